#pragma once
// ParticleSystem: a small deterministic CPU simulation of emitted particles, enough for the backend to draw and
// for game code to read its state. Modules are plain values reached by reference (ps.main().loop = false).
//
// States: stopped (nothing emitted, no particle alive), playing (emitting, or particles still alive after the
// emission ended), paused. Emission ends after main.duration unless the system loops, or on Stop. Once emission
// is over and the last particle died the system is stopped again and its stop action runs. The engine steps it in
// the animation stage by frame time (unscaled when main.useUnscaledTime) times main.simulationSpeed, only while
// its object is active. With playOnAwake it starts afresh whenever its object becomes active.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MinMaxCurve.h"
#include "engine/math/MinMaxGradient.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemStopAction : unsigned char { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemStopBehavior : unsigned char { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemSimulationSpace : unsigned char { Local = 0, World = 1 };
enum class ParticleSystemScalingMode : unsigned char { Hierarchy = 0, Local = 1, Shape = 2 };
enum class ParticleSystemShapeType : unsigned char { Sphere = 0, Hemisphere = 1, Cone = 4, Box = 5, Circle = 10 };

// Scripts on the object that implement this hear the Callback stop action.
class ParticleSystemStoppedReceiver {
public:
    virtual ~ParticleSystemStoppedReceiver() = default;
    virtual void OnParticleSystemStopped() = 0;
};

class ParticleSystem : public MonoBehaviour {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        MinMaxCurve startDelay = 0.0f;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        MinMaxCurve startRotation = 0.0f;  // radians
        MinMaxGradient startColor = Color::white();
        MinMaxCurve gravityModifier = 0.0f;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct Burst {
        float time = 0.0f;
        MinMaxCurve count = 30.0f;
        int cycleCount = 1;  // 0: every repeatInterval for ever
        float repeatInterval = 0.01f;
        float probability = 1.0f;
        Burst() = default;
        Burst(float t, float c) : time(t), count(c) {}
        Burst(float t, float c, int cycles, float interval) : time(t), count(c), cycleCount(cycles), repeatInterval(interval) {}
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = 10.0f;      // particles per second, over the duration
        MinMaxCurve rateOverDistance = 0.0f;   // particles per unit moved (world space)
        std::vector<Burst> bursts;
        int burstCount() const { return static_cast<int>(bursts.size()); }
        // Out-of-range indices read as a default burst and write nothing.
        Burst GetBurst(int index) const;
        void SetBurst(int index, const Burst& burst);
        void SetBursts(std::vector<Burst> list) { bursts = std::move(list); }
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        MinMaxGradient color = Color::white();
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve size = 1.0f;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        float angle = 25.0f;  // cone half angle, degrees
        Vector3 scale = Vector3::one();
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float startLifetime = 1.0f;
        float remainingLifetime = 1.0f;
        float startSize = 1.0f;
        float rotation = 0.0f;
        Color startColor = Color::white();
        std::uint32_t randomSeed = 0;
        // Fraction of the life lived, 0 to 1.
        float age01() const { return startLifetime > 0.0f ? 1.0f - remainingLifetime / startLifetime : 1.0f; }
    };

    ParticleSystem() = default;
    // A copy starts stopped with no particles.
    ParticleSystem(const ParticleSystem& other);

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }
    ColorOverLifetimeModule& colorOverLifetime() { return colorOverLifetime_; }
    const ColorOverLifetimeModule& colorOverLifetime() const { return colorOverLifetime_; }
    SizeOverLifetimeModule& sizeOverLifetime() { return sizeOverLifetime_; }
    ShapeModule& shape() { return shape_; }
    const ShapeModule& shape() const { return shape_; }
    std::uint32_t randomSeed = 1;  // the same seed gives the same particles

    // withChildren: also the particle systems on descendants (inactive ones too).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Restarts (when asked) and runs `seconds` at once in steps of the fixed time step, then leaves it paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    // Emits now, whatever the state; the particles then live out their lives.
    void Emit(int count);

    bool isPlaying() const { return state_ == RunState::Playing; }
    bool isPaused() const { return state_ == RunState::Paused; }
    bool isStopped() const { return state_ == RunState::Stopped; }
    bool isEmitting() const { return state_ != RunState::Stopped && emitting_; }
    // Still emitting or has live particles (with the children when asked). The flag is required: IsAlive()
    // without it stays the engine object's "not destroyed".
    using Object::IsAlive;
    bool IsAlive(bool withChildren) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle of the duration.
    float time() const { return static_cast<float>(time_); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Its start colour times the colour over lifetime (when enabled) at its age.
    Color ParticleColor(const Particle& p) const;
    float ParticleSize(const Particle& p) const;
    // The size as drawn, width and height: the particle's size times the system's scale as its scaling mode takes
    // it (Local: its own local scale; Hierarchy: its world scale; Shape: none), so a rescaled effect draws rescaled.
    Vector2 DrawnSize(const Particle& p) const;

    // One step of `seconds` of simulation time (the engine calls it every frame, already scaled).
    void Step(float seconds);

    void OnEnable() override;

protected:
    void OnAddedToWorld() override;

private:
    enum class RunState : unsigned char { Stopped, Playing, Paused };
    std::vector<ParticleSystem*> Family(bool withChildren);
    void PlaySelf();
    void Restart();
    void EmitParticles(int count);
    void EmitOver(double from, double to);
    void EndIfDone();
    float Random01();

    MainModule main_;
    EmissionModule emission_;
    ColorOverLifetimeModule colorOverLifetime_;
    SizeOverLifetimeModule sizeOverLifetime_;
    ShapeModule shape_;

    std::vector<Particle> particles_;
    RunState state_ = RunState::Stopped;
    bool emitting_ = false;
    double time_ = 0.0;       // within the current cycle
    double delayLeft_ = 0.0;  // start delay still to wait
    double rateCarry_ = 0.0;  // fractional particles owed by the rate
    float distanceCarry_ = 0.0f;
    Vector3 lastPosition_;
    bool hasLastPosition_ = false;
    std::uint32_t rng_ = 1;
};

// Draws the particles of the ParticleSystem on its object; carries their material and sorting.
class ParticleSystemRenderer : public Renderer {
public:
    float sortingFudge = 0.0f;
    float minParticleSize = 0.0f;
    float maxParticleSize = 0.5f;
    const ParticleSystem* system() const;
    bool HasContent() const override;
};

}  // namespace engine
