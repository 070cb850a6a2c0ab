/*
 * Runs a clock per track: SetAnimation fills a track's entry, Advance moves the entries on, and an
 * entry with an empty animation name counts as a free track.
 */
#include "engine/ui/SkeletonGraphic.h"

#include <cmath>

namespace engine {

const SkeletonGraphic::Animation* SkeletonGraphic::FindAnimation(const std::string& name) const {
    for (const auto& a : animations) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

bool SkeletonGraphic::SetAnimation(int track, const std::string& name, bool loop) {
    const Animation* a = FindAnimation(name);
    if (a == nullptr || track < 0 || track > 64) return false;
    if (tracks_.size() <= static_cast<std::size_t>(track)) tracks_.resize(static_cast<std::size_t>(track) + 1);
    // The duration is copied, so later edits to `animations` don't reach a playing entry. Setting
    // the same animation again restarts it at 0.
    tracks_[static_cast<std::size_t>(track)] = TrackEntry{a->name, loop, 0.0f, a->duration};
    return true;
}

void SkeletonGraphic::ClearTrack(int track) {
    if (track >= 0 && static_cast<std::size_t>(track) < tracks_.size()) tracks_[static_cast<std::size_t>(track)] = {};
}

const SkeletonGraphic::TrackEntry* SkeletonGraphic::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    const TrackEntry& e = tracks_[static_cast<std::size_t>(track)];
    return e.animation.empty() ? nullptr : &e;
}

void SkeletonGraphic::Advance(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) return;
    for (auto& e : tracks_) {
        if (e.animation.empty()) continue;
        e.time += seconds * timeScale;
        // A loop keeps the remainder: 1.2 s into a 1 s animation becomes 0.2. Without looping the
        // time runs on past the end, which complete() tests for.
        if (e.loop && e.duration > 0.0f) e.time = std::fmod(e.time, e.duration);
    }
}

void SkeletonGraphic::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    if (!startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
}

}  // namespace engine
