/*
 * Keeps references to the animation players and steps them once per frame from a world hook.
 * Adding a player also makes sure the hook is installed. Run steps every Animation before any
 * Animator, so where both drive one property of an object the Animator's value is written last.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/render/WorldHook.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct State {
    std::vector<Ref<Animation>> animations;
    std::vector<Ref<Animator>> animators;
    WorldHook hook;
};

State& S() {
    static State state;
    return state;
}

// Drops dead references, then returns a copy: an event handler that adds a player during the loop
// would otherwise grow the vector being iterated.
template <class T>
std::vector<Ref<T>> Live(std::vector<Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
    return list;
}

}  // namespace

void AnimationSystem::Ensure() { S().hook.Ensure(FrameStage::Animation, "animation", [] { Run(); }); }

void AnimationSystem::Add(Animation& animation) {
    S().animations.emplace_back(&animation);
    Ensure();
}

void AnimationSystem::Add(Animator& animator) {
    S().animators.emplace_back(&animator);
    Ensure();
}

void AnimationSystem::Run() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    for (auto& ref : Live(S().animations)) {
        // An earlier player's events may have destroyed this one since the copy was made.
        Animation* a = ref.Get();
        if (a != nullptr && a->isActiveAndEnabled()) a->Step(scaled);
    }
    for (auto& ref : Live(S().animators)) {
        Animator* a = ref.Get();
        if (a != nullptr && a->isActiveAndEnabled()) {
            a->Step(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
        }
    }
}

}  // namespace engine
