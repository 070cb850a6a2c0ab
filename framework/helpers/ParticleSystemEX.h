#pragma once
// One-call changes of single particle-system settings: each reads the module value, changes one thing and writes
// the value back. Main thread only: the scratch statics hold the values of the latest call.
#include <cstdint>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/MinMaxCurve.h"

namespace Tsrn {

class ParticleSystemEX {
public:
    inline static engine::Color c;
    inline static engine::Gradient gd;
    inline static std::vector<engine::GradientAlphaKey> ag;
    inline static engine::ParticleSystem::Burst fB;
    inline static engine::ParticleSystem::MainModule fMm;
    inline static engine::ParticleSystem::EmissionModule fEm;
    inline static engine::MinMaxCurve fCurve;
    inline static engine::ParticleSystem::ColorOverLifetimeModule fCm;

    // Burst burstIdx gets count as its count constant, cycleCount and interval (seconds). A burst number the
    // system lacks is an error: logged, nothing changed.
    static void SetBurst(engine::ParticleSystem& Fx, std::int32_t burstIdx, float count, std::int32_t cycleCount,
                         float interval);
    // Particles per second.
    static void SetRateOverTime(engine::ParticleSystem& Fx, float time);
    // Particles per unit moved.
    static void SetRateOverDistance(engine::ParticleSystem& Fx, float dist);
    static void SetLoop(engine::ParticleSystem& Fx, bool loop);
    static void SetStopAction(engine::ParticleSystem& Fx, engine::ParticleSystemStopAction stopAction);
    // Start lifetime becomes the random range (min constant * Mult, max constant * Mult).
    static void MultTime(engine::ParticleSystem& Fx, float Mult);
    // Every alpha key of the colour-over-lifetime gradient times Mult; the colour keys stay.
    static void MultLifetimeAlpha(engine::ParticleSystem& Fx, float Mult);
    // Nothing for a keyIdx at or past the key count; a negative one is an error (logged, nothing changed).
    static void SetLifetimeAlpha(engine::ParticleSystem& Fx, std::int32_t keyIdx, float alpha);
    // One plain start colour: the current one's red, green and blue (its maximum colour for a range or gradient)
    // with this alpha.
    static void SetStartAlpha(engine::ParticleSystem& Fx, float alpha);
};

}  // namespace Tsrn
