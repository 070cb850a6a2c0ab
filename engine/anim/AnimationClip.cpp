/*
 * Stores curves and timed events, and writes the curves' values at a given time into an object
 * tree. SampleAnimation first evaluates every curve into per-group channel sets, then looks up
 * each group's applier and target and calls it once. Events are only stored here; sampling does
 * not fire them.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/anim/AnimationBindings.h"
#include "engine/core/GameObject.h"

namespace engine {

// With a set length of 1 s, a last key at 1.5 s and an event at 2 s the result is 2 s.
float AnimationClip::length() const {
    float end = length_;
    for (const auto& c : curves_) {
        if (c.curve.length() > 0) end = std::max(end, c.curve.keys().back().time);
    }
    for (const auto& e : events_) end = std::max(end, e.time);
    return end;
}

void AnimationClip::SetCurve(std::string path, std::string type, std::string propertyName, AnimationCurve curve) {
    auto same = [&](const AnimationCurveBinding& b) {
        return b.path == path && b.type == type && b.propertyName == propertyName;
    };
    auto found = std::find_if(curves_.begin(), curves_.end(), same);
    if (curve.length() == 0) {
        if (found != curves_.end()) curves_.erase(found);
        return;
    }
    // Replacing in place keeps the binding's position in curves_, which decides the order in which
    // SampleAnimation applies the groups.
    if (found != curves_.end()) {
        found->curve = std::move(curve);
    } else {
        curves_.push_back({std::move(path), std::move(type), std::move(propertyName), std::move(curve)});
    }
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound lands after events of equal time, which keeps them in the order added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    time = std::clamp(time, 0.0f, length());
    // Channels of one (path, type, group) go to their applier together.
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, AnimatedChannels> groups;
    // The map sorts by key, so this list remembers the order in which groups first appear among
    // the curves.
    std::vector<Key> order;
    for (const auto& b : curves_) {
        std::string_view group;
        int channel = 0;
        AnimationBindings::Split(b.propertyName, group, channel);
        Key key{b.path, b.type, std::string(group)};
        auto [it, added] = groups.try_emplace(key);
        if (added) order.push_back(key);
        // Curves for ".x" and ".z" fill slots 0 and 2 and leave 1 marked absent. If two curves
        // reach the same slot, such as ".x" and ".r" of one group, the later one wins.
        it->second.values[static_cast<std::size_t>(channel)] = b.curve.Evaluate(time);
        it->second.present[static_cast<std::size_t>(channel)] = true;
    }
    for (const Key& key : order) {
        const auto& [path, type, group] = key;
        const PropertyApplier* apply = AnimationBindings::Find(type, group);
        if (apply == nullptr) continue;
        GameObject* target = &root;
        if (!path.empty()) {
            Transform* child = root.transform()->Find(path);
            if (child == nullptr) continue;
            target = child->gameObject();
        }
        (*apply)(*target, groups[key]);
    }
}

}  // namespace engine
