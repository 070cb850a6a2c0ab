/*
 * Edits one animated channel by giving the same change to x, y, z, T and T2, so that a key index
 * keeps naming one keyframe in all five curves. Index-based edits pass InRange first, and AddKey
 * tests every curve before it touches one. T holds key times and T2 the same times divided by mt,
 * so a change of mt has to rewrite one side: UpdMt picks the side, InsertCV3 rewrites T2. Value by
 * time evaluates the curves, Value by index reads the stored keys.
 */
#include "framework/tools/curves/CV3.h"

#include <cmath>
#include <string>

#include "engine/log/Debug.h"

namespace Tsrn {

namespace {
bool PositiveFinite(float v) { return std::isfinite(v) && v > 0.0f; }

bool HasKeyAt(const engine::AnimationCurve& c, float time) {
    for (const auto& k : c.keys()) {
        if (k.time == time) return true;
    }
    return false;
}

// Key idx of `c` moved to `time`, keeping its value, with flat tangents; the key's new index.
int MoveFlat(engine::AnimationCurve& c, int idx, float time) {
    return c.MoveKey(idx, engine::Keyframe(time, c[idx].value, 0.0f, 0.0f));
}
}  // namespace

CV3::CV3(engine::Vector3 v, float mt_) : mt(mt_) {
    if (!PositiveFinite(mt)) {
        engine::Debug::LogError("CV3: a total time of " + std::to_string(mt) + " is no positive number; 1 is used");
        mt = 1.0f;
    }
    x = engine::AnimationCurve::Linear(0.0f, v.x, mt, v.x);
    y = engine::AnimationCurve::Linear(0.0f, v.y, mt, v.y);
    z = engine::AnimationCurve::Linear(0.0f, v.z, mt, v.z);
    T = engine::AnimationCurve::Linear(0.0f, -1.0f, mt, -1.0f);
    T2 = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
}

bool CV3::InRange(int idx, const char* call) const {
    // The curves are public and can be edited one by one, so the index is checked against each
    // length and not just T's.
    if (idx >= 0 && idx < length() && idx < x.length() && idx < y.length() && idx < z.length() && idx < T2.length()) {
        return true;
    }
    engine::Debug::LogError(std::string("CV3.") + call + ": no key " + std::to_string(idx));
    return false;
}

engine::Vector3 CV3::Value(float time) const { return {x.Evaluate(time), y.Evaluate(time), z.Evaluate(time)}; }

engine::Vector3 CV3::Value(int idx) const {
    if (!InRange(idx, "Value")) return engine::Vector3::zero();
    return {x[idx].value, y[idx].value, z[idx].value};
}

void CV3::UpdKey(int idx, engine::Vector3 v) {
    if (!InRange(idx, "UpdKey")) return;
    // T supplies the time, so only the values change; T and T2 stay as they are.
    const float time = T[idx].time;
    x.MoveKey(idx, engine::Keyframe(time, v.x, 0.0f, 0.0f));
    y.MoveKey(idx, engine::Keyframe(time, v.y, 0.0f, 0.0f));
    z.MoveKey(idx, engine::Keyframe(time, v.z, 0.0f, 0.0f));
}

int CV3::AddKey(float time, engine::Vector3 v) {
    // NaN equals nothing, so HasKeyAt would not stop it; it has to be refused here.
    if (!std::isfinite(time) || !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
        engine::Debug::LogError("CV3.AddKey: keys must be finite numbers; nothing added");
        return -1;
    }
    const float normalised = time / mt;
    // T2 is searched separately because the division can round two different times to the same
    // normalised one.
    if (HasKeyAt(T, time) || HasKeyAt(x, time) || HasKeyAt(y, time) || HasKeyAt(z, time) ||
        HasKeyAt(T2, normalised)) {
        return -1;
    }
    T.AddKey(time, sm ? 1.0f : -1.0f);
    x.AddKey(time, v.x);
    y.AddKey(time, v.y);
    z.AddKey(time, v.z);
    return T2.AddKey(normalised, 0.0f);
}

int CV3::MovKey(int idx, float time) {
    if (!InRange(idx, "MovKey") || !std::isfinite(time)) return -1;
    MoveFlat(T, idx, time);
    MoveFlat(x, idx, time);
    MoveFlat(y, idx, time);
    MoveFlat(z, idx, time);
    return MoveFlat(T2, idx, time / mt);
}

int CV3::MovKeyD(int idx, float dTime) {
    if (!InRange(idx, "MovKeyD") || !std::isfinite(dTime)) return -1;
    // Both targets are read before the first move: afterwards idx may name another key in T.
    const float time = T[idx].time + dTime;
    const float normalised = T2[idx].time + dTime / mt;
    MoveFlat(T, idx, time);
    MoveFlat(x, idx, time);
    MoveFlat(y, idx, time);
    MoveFlat(z, idx, time);
    return MoveFlat(T2, idx, normalised);
}

void CV3::DelKey(int idx) {
    if (!InRange(idx, "DelKey")) return;
    x.RemoveKey(idx);
    y.RemoveKey(idx);
    z.RemoveKey(idx);
    T.RemoveKey(idx);
    T2.RemoveKey(idx);
}

float CV3::Time(int idx) const { return InRange(idx, "Time") ? T[idx].time : 0.0f; }

float CV3::TimeT(int idx) const { return InRange(idx, "TimeT") ? T2[idx].time : 0.0f; }

int CV3::Idx(float time) const {
    for (int i = 0; i < T.length(); ++i) {
        if (T[i].time == time) return i;
    }
    return -1;
}

void CV3::InsertCV3(float t, const CV3& other) {
    // Two finite totals can still add up to infinity.
    if (!PositiveFinite(mt + other.mt)) {
        engine::Debug::LogError("CV3.InsertCV3: the joined total time is no positive number; nothing merged");
        return;
    }
    for (int i = 0; i < other.length(); ++i) {
        const float at = other.Time(i) + t;
        // AddKey still divides by the old mt, so T2 may pass 1 until the loop below. Example: mt 2
        // with keys at 0 and 2, joined at t 2 by a channel of total 3 with keys at 0 and 3. Time 2
        // is taken, 5 is added at 2.5, and the total of 5 turns T2 into 0, 0.4 and 1.
        if (Idx(at) < 0) AddKey(at, other.Value(i));
    }
    // Every normalised time shrinks when the total grows: visiting from the first key on, no key lands on one not yet
    // moved (from the last, the last key would land on the old end key's time and stay behind, past 1).
    const float joined = mt + other.mt;
    const int n = length();
    const bool backwards = joined < mt;
    for (int step = 0; step < n; ++step) {
        const int i = backwards ? n - 1 - step : step;
        MoveFlat(T2, i, T[i].time / joined);
    }
    mt = joined;
}

void CV3::UpdMt(float mt2, bool lockKey) {
    if (!PositiveFinite(mt2)) {
        engine::Debug::LogError("CV3.UpdMt: a total time of " + std::to_string(mt2) + " is no positive number; kept " +
                                std::to_string(mt));
        return;
    }
    const int n = length();
    // Visit so that no key passes one not yet moved.
    const bool backwards = lockKey ? mt2 > mt : mt2 < mt;
    for (int step = 0; step < n; ++step) {
        const int i = backwards ? n - 1 - step : step;
        // lockKey keeps the normalised times and moves the real ones; otherwise the reverse. With
        // mt going from 2 to 4, a key at time 1 (normalised 0.5) moves to time 2 when locked, else
        // stays at 1 and becomes 0.25.
        if (lockKey) {
            const float time = T2[i].time * mt2;
            MoveFlat(x, i, time);
            MoveFlat(y, i, time);
            MoveFlat(z, i, time);
            MoveFlat(T, i, time);
        } else {
            MoveFlat(T2, i, T[i].time / mt2);
        }
    }
    mt = mt2;
}

}  // namespace Tsrn
