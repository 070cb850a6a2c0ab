/*
 * Holds the registered tweens in one static registry and advances them in a pass per Update call.
 * Add puts a tween in the active list, or in pending while a pass runs, and Update merges pending
 * after its loop. Killed tweens can stay in the lists until the sweep that ends a pass, so kills
 * by target, queries and counts go through ForEachLive, which skips them.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/WorldHook.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct Registry {
    std::vector<std::shared_ptr<detail::TweenCore>> active;
    std::vector<std::shared_ptr<detail::TweenCore>> pending;  // made during a pass; joins after it
    bool updating = false;
    std::uint64_t serial = 0;
    WorldHook hook;
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

// Joins the current world's tween stage; a new world starts with no tweens of the old one.
void EnsureHooked() {
    Registry& r = Reg();
    if (r.hook.installed()) return;
    // Clearing during a pass would free the tween Update holds by raw pointer and shrink the list
    // under its loop.
    if (!r.updating) {
        r.active.clear();
        r.pending.clear();
    }
    r.hook.Ensure(FrameStage::Tweens, "Tweens", [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

// Without the zero check, id 0 would match each tween whose targetId or ownerId is 0.
bool Matches(const detail::TweenCore& core, ObjectId id) {
    return id != 0 && (core.targetId == id || core.ownerId == id);
}

template <class F>
void ForEachLive(F&& f) {
    Registry& r = Reg();
    // Copy: completing a tween may start or kill others.
    std::vector<std::shared_ptr<detail::TweenCore>> all = r.active;
    all.insert(all.end(), r.pending.begin(), r.pending.end());
    // The flags are read when the loop reaches a tween, so one killed by an earlier call of f is
    // skipped even though the copy still holds it.
    for (auto& core : all) {
        if (!core->killed && !core->inSequence) f(core);
    }
}
}  // namespace

Tween Tweens::Add(std::shared_ptr<detail::TweenCore> core) {
    EnsureHooked();
    Registry& r = Reg();
    core->serial = ++r.serial;
    core->Measure();
    (r.updating ? r.pending : r.active).push_back(core);
    return Tween(std::move(core));
}

engine::Sequence Tweens::Sequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    Add(core);
    return engine::Sequence(std::move(core));
}

void Tweens::Adopt(detail::TweenCore& core) { core.inSequence = true; }

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    Registry& r = Reg();
    // A callback that calls Update from inside a pass gets no nested pass.
    if (r.updating) return;
    r.updating = true;
    // Add uses pending while updating is set, so the active list keeps its size here and the raw
    // pointers below stay valid. A tween made in this pass first advances in the next one.
    const std::size_t count = r.active.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore* core = r.active[i].get();
        if (core->killed || core->inSequence) continue;
        // Paused and finished tweens do not advance, but are still checked for a lost target so
        // that they do not outlive it in the registry.
        if (!core->playing || core->completed) {
            if (core->TargetGone()) core->Kill(true);
            continue;
        }
        core->Goto(core->position + (core->independent ? unscaledDeltaTime : deltaTime));
        // Goto can leave the tween killed, hence the second test. A completed tween without
        // autoKill stays and takes the branch above from the next pass on.
        if (!core->killed && core->completed && core->autoKill) core->Kill(false);
    }
    // Tweens adopted by a sequence leave the registry here too. Pending ones join after the sweep,
    // so one killed while pending is skipped and removed by the next pass.
    std::erase_if(r.active, [](const auto& c) { return c->killed || c->inSequence; });
    r.active.insert(r.active.end(), r.pending.begin(), r.pending.end());
    r.pending.clear();
    r.updating = false;
}

int Tweens::Kill(ObjectId targetId, bool complete) {
    int killed = 0;
    ForEachLive([&](const std::shared_ptr<detail::TweenCore>& core) {
        if (!Matches(*core, targetId)) return;
        Tween(core).Kill(complete);
        ++killed;
    });
    return killed;
}

int Tweens::Kill(const Object* target, bool complete) {
    return target != nullptr ? Kill(target->GetInstanceID(), complete) : 0;
}

void Tweens::KillAll(bool complete) {
    ForEachLive([&](const std::shared_ptr<detail::TweenCore>& core) { Tween(core).Kill(complete); });
}

bool Tweens::IsTweening(const Object* target) {
    if (target == nullptr) return false;
    bool any = false;
    ForEachLive([&](const std::shared_ptr<detail::TweenCore>& core) {
        if (Matches(*core, target->GetInstanceID()) && core->playing && !core->completed) any = true;
    });
    return any;
}

std::size_t Tweens::ActiveCount() {
    std::size_t n = 0;
    ForEachLive([&](const std::shared_ptr<detail::TweenCore>&) { ++n; });
    return n;
}

}  // namespace engine
