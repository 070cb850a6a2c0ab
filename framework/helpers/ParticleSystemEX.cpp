/*
 * Works on copies: a setter pulls one module into a shared static, edits it there and assigns it
 * back, and only that last assignment alters the system. The methods refill the statics they use
 * before reading them, so no call depends on an earlier one. An index that fails its check returns
 * before the write-back.
 */
#include "framework/helpers/ParticleSystemEX.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"

namespace Tsrn {

void ParticleSystemEX::SetBurst(engine::ParticleSystem& Fx, std::int32_t burstIdx, float count,
                                std::int32_t cycleCount, float interval) {
    fEm = Fx.emission();
    // Checked against the module copy just read: with 2 bursts, 0 and 1 pass while -1 and 2 are
    // logged.
    if (burstIdx < 0 || burstIdx >= fEm.burstCount()) {
        engine::Debug::LogError("ParticleSystemEX.SetBurst: no burst " + engine::text::ToString(burstIdx) + " (" +
                                engine::text::ToString(fEm.burstCount()) + " bursts)");
        return;
    }
    // The burst is a copy taken from a copy, so it needs two writes to land: into fEm, then fEm
    // into Fx.
    fB = fEm.GetBurst(burstIdx);
    fB.count.SetConstant(count);
    fB.cycleCount = cycleCount;
    fB.repeatInterval = interval;
    fEm.SetBurst(burstIdx, fB);
    Fx.emission() = fEm;
}

void ParticleSystemEX::SetRateOverTime(engine::ParticleSystem& Fx, float time) {
    fEm = Fx.emission();
    fEm.rateOverTime.SetConstant(time);
    Fx.emission() = fEm;
}

void ParticleSystemEX::SetRateOverDistance(engine::ParticleSystem& Fx, float dist) {
    fEm = Fx.emission();
    fEm.rateOverDistance.SetConstant(dist);
    Fx.emission() = fEm;
}

void ParticleSystemEX::SetLoop(engine::ParticleSystem& Fx, bool loop) {
    fMm = Fx.main();
    fMm.loop = loop;
    Fx.main() = fMm;
}

void ParticleSystemEX::SetStopAction(engine::ParticleSystem& Fx, engine::ParticleSystemStopAction stopAction) {
    fMm = Fx.main();
    fMm.stopAction = stopAction;
    Fx.main() = fMm;
}

void ParticleSystemEX::MultTime(engine::ParticleSystem& Fx, float Mult) {
    fMm = Fx.main();
    fCurve = fMm.startLifetime;
    // The factor applies to the current lifetime, so calls compound: a range of 2 to 4 with Mult
    // 0.5 becomes 1 to 2, and a second call makes it 0.5 to 1.
    fMm.startLifetime = engine::MinMaxCurve(fCurve.constantMin * Mult, fCurve.constantMax * Mult);
    Fx.main() = fMm;
}

void ParticleSystemEX::MultLifetimeAlpha(engine::ParticleSystem& Fx, float Mult) {
    fCm = Fx.colorOverLifetime();
    gd = fCm.color.gradient();
    ag = gd.alphaKeys();
    for (auto& key : ag) key.alpha *= Mult;
    gd.SetKeys(gd.colorKeys(), ag);
    fCm.color.SetGradient(gd);
    Fx.colorOverLifetime() = fCm;
}

void ParticleSystemEX::SetLifetimeAlpha(engine::ParticleSystem& Fx, std::int32_t keyIdx, float alpha) {
    // Tested before the cast below, where -1 would become a huge size_t and leave by the silent
    // return instead of being logged.
    if (keyIdx < 0) {
        engine::Debug::LogError("ParticleSystemEX.SetLifetimeAlpha: key " + engine::text::ToString(keyIdx) +
                                " is out of range");
        return;
    }
    fCm = Fx.colorOverLifetime();
    gd = fCm.color.gradient();
    ag = gd.alphaKeys();
    if (static_cast<std::size_t>(keyIdx) >= ag.size()) return;
    ag[static_cast<std::size_t>(keyIdx)].alpha = alpha;
    gd.SetKeys(gd.colorKeys(), ag);
    fCm.color.SetGradient(gd);
    Fx.colorOverLifetime() = fCm;
}

void ParticleSystemEX::SetStartAlpha(engine::ParticleSystem& Fx, float alpha) {
    fMm = Fx.main();
    c = fMm.startColor.color();
    c.a = alpha;
    fMm.startColor = engine::MinMaxGradient(c);
    Fx.main() = fMm;
}

}  // namespace Tsrn
