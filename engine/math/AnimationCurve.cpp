/*
 * Keeps keyframes in a vector sorted by time and interpolates between the two that surround the
 * requested time. Evaluate relies on that order for its binary search and on distinct times for
 * its division, so edits go through SetKeys or Insert, which uphold both. Tangents are stored per
 * key and change only when a key is set or smoothed, not when a neighbour moves.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // The sort must be stable and come before unique, which drops only adjacent duplicates: of two
    // keys given for time 1, the earlier in the input stays.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    keys_ = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // The outer tangents can be 0 because Evaluate clamps outside the keys and never reads them.
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN has to leave here: it fails both clamps, and the search below would then return end().
    if (time <= keys_.front().time || std::isnan(time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // After the clamps the time lies strictly between the first and last key, so the result is
    // neither begin() nor end() and has a predecessor.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    // An infinite tangent on either side of the segment makes it a step that holds the left value
    // until the next key.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float dt = k1.time - k0.time;
    float s = (time - k0.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt. With
    // flat keys (0, 0) and (2, 10), time 0.5 gives s = 0.25, h01 = 0.15625 and a result of 1.5625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::Insert(const Keyframe& key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) return -1;
    auto inserted = keys_.insert(it, key);
    return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (std::isnan(key.time)) return -1;
    return Insert(key);
}

int AnimationCurve::AddKey(float time, float value) {
    int index = AddKey(Keyframe(time, value));
    if (index >= 0) {
        // Computed after insertion, because the slopes need the key's final neighbours.
        float t = SmoothTangent(index, 0.0f);
        keys_[static_cast<std::size_t>(index)].inTangent = t;
        keys_[static_cast<std::size_t>(index)].outTangent = t;
    }
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length() || std::isnan(key.time)) return -1;
    Keyframe old = keys_[static_cast<std::size_t>(index)];
    keys_.erase(keys_.begin() + index);
    int moved = Insert(key);
    if (moved >= 0) return moved;
    // The new time is taken, so the key goes back to its old time, which the erase above freed,
    // with the new value and tangents.
    Keyframe kept = key;
    kept.time = old.time;
    return Insert(kept);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

float AnimationCurve::SmoothTangent(int index, float weight) const {
    const std::size_t i = static_cast<std::size_t>(index);
    const Keyframe& k = keys_[i];
    bool hasPrev = i > 0;
    bool hasNext = i + 1 < keys_.size();
    float in = hasPrev ? (k.value - keys_[i - 1].value) / (k.time - keys_[i - 1].time) : 0.0f;
    float out = hasNext ? (keys_[i + 1].value - k.value) / (keys_[i + 1].time - k.time) : 0.0f;
    if (!hasPrev && !hasNext) return 0.0f;
    if (!hasPrev) return out;
    if (!hasNext) return in;
    weight = Mathf::Clamp(weight, -1.0f, 1.0f);
    // With slopes 1 in and 3 out, weight 0 gives 2 and weight 0.5 gives 0.25 + 2.25 = 2.5.
    return in * (1.0f - weight) * 0.5f + out * (1.0f + weight) * 0.5f;
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length()) return;
    float t = SmoothTangent(index, weight);
    keys_[static_cast<std::size_t>(index)].inTangent = t;
    keys_[static_cast<std::size_t>(index)].outTangent = t;
}

}  // namespace engine
