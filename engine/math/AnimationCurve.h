#pragma once
// Keyframe curve: cubic Hermite between keys, clamped to the first and last value outside them.
// Keys stay sorted by time; two keys never share a time.
#include <vector>

#include "engine/math/Keyframe.h"

namespace engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Sorted by time; of keys sharing a time the first one stays.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    // Straight line: both tangents are the slope.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for an empty curve.
    float Evaluate(float time) const;

    // New key with the tangents the curve computes from its neighbours; -1 (and no change) when a key stands at
    // exactly that time.
    int AddKey(float time, float value);
    // Keeps the given tangents; -1 when a key stands at that time.
    int AddKey(const Keyframe& key);
    // Replaces key `index` and re-sorts; returns the key's new index. When another key stands at the new time the
    // replaced key keeps its old time. -1 for an index out of range.
    int MoveKey(int index, const Keyframe& key);
    // Out-of-range indices change nothing.
    void RemoveKey(int index);
    // Sets both tangents of key `index` from the slopes to its neighbours: weight 0 averages them, -1 takes the
    // incoming slope, 1 the outgoing one.
    void SmoothTangents(int index, float weight);

    int length() const { return static_cast<int>(keys_.size()); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    // Index must be in range.
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

    friend bool operator==(const AnimationCurve& a, const AnimationCurve& b) { return a.keys_ == b.keys_; }
    friend bool operator!=(const AnimationCurve& a, const AnimationCurve& b) { return !(a == b); }

private:
    int Insert(const Keyframe& key);  // -1 when the time is taken
    float SmoothTangent(int index, float weight) const;

    std::vector<Keyframe> keys_;
};

}  // namespace engine
