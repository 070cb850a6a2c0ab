/*
 * Keeps the object trees, runs the stages of a frame in a fixed order and delivers lifecycle
 * callbacks to scripts. A new script passes through Register, Activate and DeliverEnable into the
 * start queue, and joins the per-frame lists only after its Start. During a build this is held
 * back with inBuild_ until the build ends. Destroy requests wait for ProcessDestroys late in the
 * frame, and the memory is released after that. Callbacks may change the world while it is being
 * walked, so many loops run over copies and ask a Ref again before using its target.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/Camera.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace engine {

// The world holds this by shared pointer and each handle has to lock its own reference, so a
// handle that outlives the world finds nothing and does no harm on Reset.
struct SystemRegistry {
    struct Entry {
        std::uint64_t id;
        std::string name;
        FrameStage stage;
        bool camera;
        std::function<void()> run;
        std::function<void(Camera&)> runCamera;
    };
    std::vector<Entry> entries;
    // Ids start at 1 because 0 marks a handle that holds no system.
    std::uint64_t nextId = 1;

    void Remove(std::uint64_t id) {
        entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }),
                      entries.end());
    }
};

SystemHandle& SystemHandle::operator=(SystemHandle&& other) noexcept {
    // Without this test a self-move would remove the handle's own system in Reset.
    if (this != &other) {
        Reset();
        registry_ = std::move(other.registry_);
        // The source is left with id 0, so its own Reset will not remove the system that has just
        // moved here.
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void SystemHandle::Reset() {
    if (id_ != 0) {
        if (auto registry = registry_.lock()) registry->Remove(id_);
    }
    id_ = 0;
    registry_.reset();
}

namespace {
std::unique_ptr<World>& CurrentSlot() {
    static std::unique_ptr<World> world;
    return world;
}

// Runs one callback: a throw is logged and the caller goes on.
template <class F>
void Guard(F&& call) {
    // A throw from a system or a Start would otherwise leave RunFrame halfway, with the later
    // stages skipped and inFrame_ still set.
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("a callback threw an unknown exception");
    }
}

MonoBehaviour* AsScript(Component* component) { return dynamic_cast<MonoBehaviour*>(component); }

// Lists a node before its children, depth first, and callbacks that walk the result follow that
// order.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (const auto& child : root.children()) CollectSubtree(*child, out);
}

// The result holds raw pointers to living scripts. Callers wrap them in Ref before running
// callbacks, since a callback may destroy a script further down the list.
std::vector<MonoBehaviour*> ScriptsOf(const std::vector<GameObject*>& objects) {
    std::vector<MonoBehaviour*> out;
    for (GameObject* o : objects) {
        for (const auto& c : o->components()) {
            if (auto* s = AsScript(c.get()); s != nullptr && s->IsAlive()) out.push_back(s);
        }
    }
    return out;
}

// Drops empty parts, so "/a//b/" gives "a" and "b". The parts are views into the given text, which
// must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}
}  // namespace

World::World() : systems_(std::make_shared<SystemRegistry>()) { Time::Install(&clock_); }

World::~World() {
    tearingDown_ = true;
    routines_.StopEverything();
    // Objects go without callbacks: the process or the test is ending this world.
    for (auto* list : {&update_, &fixedUpdate_, &lateUpdate_, &renderObject_, &gui_, &scripts_, &pendingStarts_}) {
        list->Clear();
    }
    // The callback lists hold raw pointers to scripts inside these trees, so they are emptied
    // before the objects are freed.
    roots_.clear();
    prototypes_.clear();
    deadObjects_.clear();
    deadComponents_.clear();
    // Another world may have installed its clock since; only this world's own clock is taken out.
    if (&Time::Clock() == &clock_) Time::Install(nullptr);
}

// The first call creates the world, and so does the first call after Reset. HasCurrent asks
// without creating one.
World& World::Current() {
    auto& slot = CurrentSlot();
    if (!slot) slot = std::make_unique<World>();
    return *slot;
}

bool World::HasCurrent() { return CurrentSlot() != nullptr; }

void World::Reset() {
    auto& slot = CurrentSlot();
    // The slot is emptied before the old world is destroyed, so HasCurrent already answers false
    // while its destructor runs.
    std::unique_ptr<World> old = std::move(slot);
    old.reset();
}

// ---- systems ----

SystemHandle World::AddSystem(FrameStage stage, std::string name, std::function<void()> run) {
    const std::uint64_t id = systems_->nextId++;
    systems_->entries.push_back({id, std::move(name), stage, false, std::move(run), {}});
    return SystemHandle(systems_, id);
}

SystemHandle World::AddCameraSystem(std::string name, std::function<void(Camera&)> run) {
    const std::uint64_t id = systems_->nextId++;
    // The stage is only a filler here: RunStage skips camera entries, and RunFrame runs them once
    // per enabled camera.
    systems_->entries.push_back({id, std::move(name), FrameStage::BeginFrame, true, {}, std::move(run)});
    return SystemHandle(systems_, id);
}

void World::RunStage(FrameStage stage) {
    // Copy: a system may add or remove systems.
    std::vector<std::pair<std::uint64_t, std::function<void()>>> runs;
    for (const auto& e : systems_->entries) {
        if (!e.camera && e.stage == stage && e.run) runs.emplace_back(e.id, e.run);
    }
    // These are copies, so a system removed earlier in this pass still runs now, and one added in
    // this pass waits until the stage runs again.
    for (auto& [id, run] : runs) Guard(run);
}

// ---- the frame ----

void World::RunFrame(double realSeconds) {
    inFrame_ = true;
    // 1
    clock_.BeginFrame(realSeconds);
    Input::BeginFrame();
    RunStage(FrameStage::BeginFrame);
    // 2
    FlushStarts();
    // 3
    while (clock_.BeginFixedStep()) {
        // Scripts enabled during the previous step get their Start here, and with it their place
        // on the lists, before this step's FixedUpdate. A frame can hold no step or several.
        FlushStarts();
        fixedUpdate_.ForEach([](MonoBehaviour* s) { s->FixedUpdate(); });
        RunStage(FrameStage::PhysicsStep);
        std::vector<std::function<void()>> events;
        // Swapped out first, so an event queued by a handler lands in the emptied member and waits
        // for the next step instead of growing the vector being walked.
        events.swap(physicsEvents_);
        for (auto& e : events) Guard(e);
        routines_.ResumeFixedStep();
        clock_.EndFixedStep();
    }
    // 4
    RunStage(FrameStage::PointerEvents);
    {
        std::vector<std::function<void()>> events;
        events.swap(pointerEvents_);
        for (auto& e : events) Guard(e);
    }
    // 5
    update_.ForEach([](MonoBehaviour* s) { s->Update(); });
    // 6
    routines_.ResumeAfterUpdate();
    // 7, 8
    RunStage(FrameStage::Tweens);
    // Animation follows the tweens, and both come before LateUpdate, so LateUpdate sees what they
    // wrote this frame.
    RunStage(FrameStage::Animation);
    // 9
    lateUpdate_.ForEach([](MonoBehaviour* s) { s->LateUpdate(); });
    // 10
    for (Camera* camera : EnabledCameras()) {
        // A camera system may destroy its camera, so the handle is asked again before each
        // following one.
        Ref<Camera> alive(camera);
        std::vector<std::function<void(Camera&)>> runs;
        for (const auto& e : systems_->entries) {
            if (e.camera && e.runCamera) runs.push_back(e.runCamera);
        }
        for (auto& run : runs) {
            if (Camera* c = alive.Get()) Guard([&] { run(*c); });
        }
        // This sits inside the camera loop: with two enabled cameras each listed script gets
        // OnRenderObject twice a frame.
        renderObject_.ForEach([](MonoBehaviour* s) { s->OnRenderObject(); });
    }
    // 11
    RunStage(FrameStage::Gui);
    gui_.ForEach([](MonoBehaviour* s) { s->OnGUI(); });
    // 12
    routines_.ResumeEndOfFrame();
    // 13
    RunStage(FrameStage::EndFrame);
    // Destroys come before the scene load, so objects already asked to go are finished before the
    // rest of the old scene is taken down.
    ProcessDestroys();
    // 14
    if (pendingLoad_) PerformSceneLoad();
    // Cleared after the scene load, because the load puts the old scene's objects on these lists
    // as well.
    deadObjects_.clear();
    deadComponents_.clear();
    inFrame_ = false;
}

// RunFrame calls this before the fixed steps and again in each step, so a script first enabled in
// Update gets its Start in the next frame.
void World::FlushStarts() {
    // Loops because a Start may create or enable further scripts, which are then started in the
    // same flush.
    while (!pendingStarts_.empty()) {
        std::vector<MonoBehaviour*> batch = pendingStarts_.Drain();
        std::vector<Ref<MonoBehaviour>> refs(batch.begin(), batch.end());
        for (auto& ref : refs) {
            MonoBehaviour* s = ref.Get();
            if (s == nullptr) continue;
            s->startQueued_ = false;
            // The batch is a copy, so an earlier Start may have disabled this script meanwhile. If
            // it was also enabled again it sits in the queue a second time, and started_ stops the
            // second Start.
            if (s->started_ || !s->enableDelivered_) continue;
            // Set before the call, so a Start that throws is not repeated, and one that switches
            // its script off and on does not queue another.
            s->started_ = true;
            Guard([s] { s->Start(); });
            // A script that disabled or destroyed itself in Start stays off the lists. If it was
            // re-enabled there, DeliverEnable has listed it already and the listed_ bits prevent a
            // second entry.
            if (ref && s->enableDelivered_) ListForFrames(*s);
        }
    }
}

// ---- lifecycle ----

CallbackList& World::ListFor(std::uint32_t bit) {
    switch (bit) {
        case kCallUpdate: return update_;
        case kCallFixedUpdate: return fixedUpdate_;
        case kCallLateUpdate: return lateUpdate_;
        case kCallRenderObject: return renderObject_;
        // Takes any bit not named above, so callers must pass a single per-frame bit.
        default: return gui_;
    }
}

const CallbackList& World::ListFor(std::uint32_t bit) const { return const_cast<World*>(this)->ListFor(bit); }

std::size_t World::ListedCount(std::uint32_t bit) const { return ListFor(bit).size(); }

// listed_ records which lists hold the script, so calling this again adds nothing twice.
void World::ListForFrames(MonoBehaviour& s) {
    for (std::uint32_t bit = 1; bit < kCallAllPerFrame; bit <<= 1) {
        if ((s.callbackMask_ & bit) && !(s.listed_ & bit)) {
            ListFor(bit).Add(&s, s.order_);
            s.listed_ |= bit;
        }
    }
}

// Goes by listed_ and not by the mask, so it undoes just what was added. Removal passes the same
// order_ as Add did, so that value must not change while a script is listed.
void World::UnlistFromFrames(MonoBehaviour& s) {
    for (std::uint32_t bit = 1; bit < kCallAllPerFrame; bit <<= 1) {
        if (s.listed_ & bit) ListFor(bit).Remove(&s, s.order_);
    }
    s.listed_ = 0;
}

void World::Register(Component& c) {
    // The order comes from a growing counter, so it follows registration. Template components get
    // a number too but go no further: no script list and no OnAddedToWorld.
    c.order_ = nextOrder_++;
    if (c.gameObject_->space_ == ObjectSpace::Prototype) return;
    // Forget reads this flag, so OnRemovedFromWorld reaches only components that were added.
    c.inWorld_ = true;
    if (auto* s = AsScript(&c)) scripts_.Add(s, c.order_);
    Guard([&c] { c.OnAddedToWorld(); });
}

void World::Attach(GameObject& object, std::unique_ptr<Component> component, std::uint32_t mask) {
    // Taken before the pointer is moved into the object; the component itself keeps its address.
    Component& c = *component;
    auto* script = AsScript(&c);
    if (dynamic_cast<Transform*>(&c) != nullptr && object.transform_ != nullptr) {
        Debug::LogError("'" + object.name() + "' already has a Transform; a second one is not added");
        c.MarkDestroyed();
        // The refused component is kept until the end of the frame, so a raw pointer taken before
        // the call can still be read.
        deadComponents_.push_back(std::move(component));
        return;
    }
    if (script != nullptr) script->callbackMask_ = mask;
    // Must be set before Register, which reads the object's space through it.
    c.gameObject_ = &object;
    object.components_.push_back(std::move(component));
    Register(c);
    if (script == nullptr || object.space_ == ObjectSpace::Prototype) return;
    if (building()) {
        // Held back while a build is open: the component is recorded, and its load hook and Awake
        // follow when the build ends.
        script->inBuild_ = true;
        builds_.back().made.emplace_back(&c);
        return;
    }
    // A script on an inactive object gets no Awake yet; RefreshHierarchy activates it once the
    // object turns on.
    if (object.activeInHierarchy_) Activate(*script);
}

// Awake runs once, on the first activation, even if the script is disabled. OnEnable also needs
// the script to be enabled and its object active.
void World::Activate(MonoBehaviour& s) {
    if (!s.IsAlive() || s.inBuild_) return;
    Ref<MonoBehaviour> alive(&s);
    if (!s.awoken_) {
        s.awoken_ = true;
        Guard([&s] { s.Awake(); });
        if (!alive) return;
    }
    GameObject* o = s.gameObject_;
    // Read after Awake, which may have switched the object or script off, or already caused
    // OnEnable to be delivered.
    if (o->activeInHierarchy_ && s.enabled() && !s.enableDelivered_) DeliverEnable(s);
}

void World::DeliverEnable(MonoBehaviour& s) {
    Ref<MonoBehaviour> alive(&s);
    // Set before the call, so a script that disables itself inside OnEnable gets its matching
    // OnDisable; the next test then stops the rest.
    s.enableDelivered_ = true;
    Guard([&s] { s.OnEnable(); });
    if (!alive || !s.enableDelivered_) return;
    // The first enable queues Start, which lists the script later. After Start has run, an enable
    // lists it directly.
    if (!s.started_) {
        if (!s.startQueued_) {
            s.startQueued_ = true;
            pendingStarts_.Add(&s, s.order_);
        }
    } else {
        ListForFrames(s);
    }
}

// The script leaves the lists and the start queue before OnDisable runs. If OnDisable enables it
// again, the new entries are therefore kept. Its routines go on: only deactivation or destruction
// of the object, or destruction of the script, stops them.
void World::DeliverDisable(MonoBehaviour& s) {
    s.enableDelivered_ = false;
    UnlistFromFrames(s);
    if (s.startQueued_) {
        pendingStarts_.Remove(&s, s.order_);
        s.startQueued_ = false;
    }
    Guard([&s] { s.OnDisable(); });
}

void World::OnEnabledChanged(Behaviour& behaviour) {
    auto* s = dynamic_cast<MonoBehaviour*>(&behaviour);
    // Scripts in an open build or in a template only store the new value; activation reads it
    // later if it comes to that.
    if (s == nullptr || !s->IsAlive() || s->inBuild_ || !s->inWorld_) return;
    GameObject* o = s->gameObject_;
    if (o == nullptr || !o->activeInHierarchy_ || o->destroying_) return;
    // Happens when a callback of one script changes another of the same batch before its turn.
    // That one wakes now, and the batch's own Activate then finds awoken_ set.
    if (!s->awoken_) {
        Activate(*s);
        return;
    }
    if (s->enabled() && !s->enableDelivered_) {
        DeliverEnable(*s);
    } else if (!s->enabled() && s->enableDelivered_) {
        DeliverDisable(*s);
    }
}

void World::SetActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    RefreshHierarchy(object, true);
}

// Updates the flags of the whole subtree first and runs callbacks afterwards, so a callback sees
// the tree in its final state.
void World::RefreshHierarchy(GameObject& object, bool callbacks) {
    std::vector<GameObject*> turnedOn, turnedOff;
    auto walk = [&](auto&& self, GameObject& node, bool parentActive) -> void {
        // A node is active only if its own switch and its parent's state are both on. Turning a
        // parent back on thus revives its children, except those switched off themselves.
        const bool now = node.space_ != ObjectSpace::Prototype && node.activeSelf_ && parentActive && !node.destroying_;
        // When a node keeps its state, so does everything below it.
        if (now == node.activeInHierarchy_) return;
        node.activeInHierarchy_ = now;
        (now ? turnedOn : turnedOff).push_back(&node);
        for (const auto& child : node.children_) self(self, *child, now);
    };
    // A root has no parent to hold it back and counts as having an active one.
    const bool parentActive = object.parent_ == nullptr || object.parent_->activeInHierarchy_;
    walk(walk, object, parentActive);
    if (!callbacks) return;
    std::vector<Ref<MonoBehaviour>> off;
    for (MonoBehaviour* s : ScriptsOf(turnedOff)) off.emplace_back(s);
    for (auto& ref : off) {
        MonoBehaviour* s = ref.Get();
        if (s == nullptr) continue;
        if (s->enableDelivered_) DeliverDisable(*s);
        // Deactivating the object ends its routines, even those of scripts that were already
        // disabled. The handle is asked again because OnDisable may have destroyed the script.
        if (ref) routines_.StopAll(*s);
    }
    std::vector<Ref<MonoBehaviour>> on;
    for (MonoBehaviour* s : ScriptsOf(turnedOn)) on.emplace_back(s);
    for (auto& ref : on) {
        MonoBehaviour* s = ref.Get();
        // An earlier callback may have turned the object off again, so its state is read afresh.
        if (s != nullptr && s->gameObject_->activeInHierarchy_) Activate(*s);
    }
}

// Asks only for a living owner on an active object; a disabled script may still start a routine.
// On refusal the returned handle is empty.
RoutineHandle World::StartRoutine(MonoBehaviour& owner, Routine routine) {
    GameObject* o = owner.gameObject_;
    if (!owner.IsAlive() || o == nullptr || !o->activeInHierarchy_) {
        Debug::LogError("A routine cannot start on '" + (o ? o->name() : std::string("?")) +
                        "': the object is inactive or destroyed");
        return {};
    }
    return routines_.Start(owner, std::move(routine));
}

// ---- building ----

void World::RunBuild(ObjectSpace space, const std::function<void()>& build) {
    // Builds nest as a stack: the innermost one sets the space of new objects and collects their
    // scripts.
    builds_.push_back(Build{space, {}});
    // If the builder throws, the objects made so far stay and are activated like the others, and
    // the build is still popped.
    Guard(build);
    // The list is moved out and the build closed before the hooks run, so the next call sees the
    // outer build, if there is one, and not this one.
    std::vector<Ref<Component>> made = std::move(builds_.back().made);
    builds_.pop_back();
    RunAfterLoadAndActivate(made);
}

void World::RunOutsideBuilds(const std::function<void()>& run) {
    // Sets the open builds aside, so scripts added during run wake at once instead of waiting for
    // an outer build.
    std::vector<Build> outer;
    outer.swap(builds_);
    struct Restore {
        std::vector<Build>& builds;
        std::vector<Build>& outer;
        // Done in a destructor because run is not guarded here: the builds come back even when it
        // throws.
        ~Restore() { builds.swap(outer); }
    } restore{builds_, outer};
    run();
}

void World::RunAfterLoadAndActivate(const std::vector<Ref<Component>>& made) {
    std::vector<MonoBehaviour*> scripts;
    for (const auto& ref : made) {
        // Targets destroyed during the build come back as null and are dropped, as are template
        // scripts, which get neither hook nor Awake.
        auto* s = dynamic_cast<MonoBehaviour*>(ref.Get());
        if (s != nullptr && s->gameObject_->space_ != ObjectSpace::Prototype) scripts.push_back(s);
    }
    if (building()) {
        // Made inside an outer build (a clone in a scene builder): that build runs the hooks and the activation.
        for (MonoBehaviour* s : scripts) {
            s->inBuild_ = true;
            builds_.back().made.emplace_back(s);
        }
        return;
    }
    std::vector<Ref<MonoBehaviour>> refs(scripts.begin(), scripts.end());
    // Cleared for the whole batch before the first hook, so a hook that enables another script of
    // the batch is not ignored.
    for (auto& ref : refs) ref->inBuild_ = false;
    // The hooks form a pass of their own, so an Awake run by the second pass can read the other
    // scripts of the batch with their hooks already done.
    for (auto& ref : refs) {
        if (MonoBehaviour* s = ref.Get()) Guard([s] { s->OnAfterDeserialize(); });
    }
    for (auto& ref : refs) {
        MonoBehaviour* s = ref.Get();
        if (s != nullptr && s->gameObject_->activeInHierarchy_) Activate(*s);
    }
}

// ---- objects ----

GameObject* World::CreateObject(std::string name) {
    // Outside a build a new object belongs to the scene; inside one it takes the innermost build's
    // space.
    const ObjectSpace space = building() ? builds_.back().space : ObjectSpace::Scene;
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), space));
    GameObject* raw = object.get();
    object->activeInHierarchy_ = space != ObjectSpace::Prototype && object->activeSelf_;
    auto transform = std::unique_ptr<Transform>(new Transform());
    raw->transform_ = transform.get();
    transform->gameObject_ = raw;
    raw->components_.push_back(std::move(transform));
    // raw stays valid through the moves around it, since moving a unique_ptr does not move the
    // object.
    Register(*raw->transform_);
    AdoptRoot(std::move(object));
    return raw;
}

// Templates go into a list of their own, which keeps them out of SceneObjects and of the teardown
// on a scene load.
void World::AdoptRoot(std::unique_ptr<GameObject> object) {
    object->parent_ = nullptr;
    if (object->space_ == ObjectSpace::Prototype) {
        prototypes_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
}

// Passes ownership to the caller, so dropping the result frees the whole subtree. Null means the
// object was not in the list expected to hold it.
std::unique_ptr<GameObject> World::Detach(GameObject& object) {
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& from) -> std::unique_ptr<GameObject> {
        for (auto it = from.begin(); it != from.end(); ++it) {
            if (it->get() == &object) {
                std::unique_ptr<GameObject> owned = std::move(*it);
                from.erase(it);
                return owned;
            }
        }
        return nullptr;
    };
    std::unique_ptr<GameObject> owned;
    if (object.parent_ != nullptr) {
        owned = take(object.parent_->children_);
    } else {
        // The list is chosen by space_, so the space must not be changed before the object is
        // detached.
        owned = take(object.space_ == ObjectSpace::Prototype ? prototypes_ : roots_);
    }
    object.parent_ = nullptr;
    return owned;
}

void World::Reparent(GameObject& object, GameObject* parent) {
    const bool wasPrototype = object.space_ == ObjectSpace::Prototype;
    std::unique_ptr<GameObject> owned = Detach(object);
    if (!owned) return;
    if (parent == nullptr) {
        AdoptRoot(std::move(owned));
    } else {
        owned->parent_ = parent;
        // The subtree takes the new parent's space: under a persistent parent it survives scene
        // loads from now on. Moving to the root leaves the space as it is.
        if (parent->space_ != object.space_) {
            std::vector<GameObject*> nodes;
            CollectSubtree(object, nodes);
            for (GameObject* n : nodes) n->space_ = parent->space_;
        }
        parent->children_.push_back(std::move(owned));
    }
    // The new parent may be active where the old one was not, or the reverse, so states are worked
    // out again. Scripts of a former template get no callbacks.
    RefreshHierarchy(object, !wasPrototype);
}

void World::MarkPersistent(Object* target) {
    GameObject* object = dynamic_cast<GameObject*>(target);
    // A component stands for the object that carries it.
    if (auto* c = dynamic_cast<Component*>(target)) object = c->gameObject_;
    if (object == nullptr || !object->IsAlive()) return;
    if (object->parent_ != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects; '" + object->name() + "' is not one");
        return;
    }
    if (object->space_ == ObjectSpace::Prototype) return;
    std::vector<GameObject*> nodes;
    CollectSubtree(*object, nodes);
    // The whole subtree is marked, so a child later moved to the root stays persistent too.
    for (GameObject* n : nodes) n->space_ = ObjectSpace::Persistent;
}

void World::Destroy(Object* target, float seconds) {
    if (target == nullptr || !target->IsAlive()) return;
    if (seconds > 0.0f) {
        // The due time is absolute: 2.5 seconds asked for at frame time 10 gives 12.5, and the
        // first ProcessDestroys at or past that time takes it. Zero or a negative delay uses the
        // deferred list below.
        timed_.push_back({clock_.frameTime() + static_cast<double>(seconds), Ref<Object>(target)});
        return;
    }
    deferred_.emplace_back(target);
}

void World::DestroyNow(Object* target) {
    // Null is normal here: a queued target may be gone before its turn, for example when it was
    // queued twice.
    if (target == nullptr || !target->IsAlive()) return;
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        DestroyObjectNow(*object);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
        DestroyComponentNow(*component);
    } else {
        target->MarkDestroyed();
    }
}

// The last step of both destroy paths, after OnDisable and OnDestroy.
void World::Forget(Component& c) {
    if (auto* s = AsScript(&c)) {
        // Repeats part of DeliverDisable, because a script added by a destruction callback arrives
        // here still queued or listed.
        UnlistFromFrames(*s);
        if (s->startQueued_) pendingStarts_.Remove(s, s->order_);
        s->startQueued_ = false;
        scripts_.Remove(s, s->order_);
        routines_.StopAll(*s);
    }
    if (c.inWorld_) {
        // Cleared before the callback, so it is delivered once. The component is marked destroyed
        // only afterwards and still counts as alive inside it.
        c.inWorld_ = false;
        Guard([&c] { c.OnRemovedFromWorld(); });
    }
    c.MarkDestroyed();
}

void World::DestroyObjectNow(GameObject& object) {
    // Stops a callback that destroys the same object, or one below it, from starting the work
    // again.
    if (object.destroying_) return;
    std::vector<GameObject*> nodes;
    CollectSubtree(object, nodes);
    // Marked before any callback, so Clone refuses these objects as parents and changes of enabled
    // on their scripts are ignored.
    for (GameObject* n : nodes) n->destroying_ = true;
    std::vector<Ref<MonoBehaviour>> scripts;
    for (MonoBehaviour* s : ScriptsOf(nodes)) scripts.emplace_back(s);
    // Two passes: the OnDisable calls for the subtree are done before the first OnDestroy.
    for (auto& ref : scripts) {
        if (MonoBehaviour* s = ref.Get(); s != nullptr && s->enableDelivered_) DeliverDisable(*s);
    }
    for (auto& ref : scripts) {
        MonoBehaviour* s = ref.Get();
        if (s == nullptr) continue;
        routines_.StopAll(*s);
        // A script that never woke, as on an object that was never active, goes without OnDestroy.
        if (s->awoken_) Guard([s] { s->OnDestroy(); });
    }
    // Detached only after the callbacks, which can therefore still reach the parent.
    std::unique_ptr<GameObject> owned = Detach(object);
    nodes.clear();
    CollectSubtree(object, nodes);  // again: destruction callbacks may have added objects
    for (GameObject* n : nodes) {
        n->activeInHierarchy_ = false;
        for (const auto& c : n->components_) Forget(*c);
        n->MarkDestroyed();
    }
    // Freed at the end of the frame: the caller may still be running inside one of these objects.
    if (owned) deadObjects_.push_back(std::move(owned));
}

void World::DestroyComponentNow(Component& c) {
    GameObject* object = c.gameObject_;
    if (dynamic_cast<Transform*>(&c) != nullptr) {
        Debug::LogError("A Transform cannot be destroyed on its own; destroy its object '" +
                        (object ? object->name() : std::string()) + "' instead");
        return;
    }
    Ref<Component> alive(&c);
    if (auto* s = AsScript(&c)) {
        if (s->enableDelivered_) DeliverDisable(*s);
        // Each callback may destroy this same component, in which case the inner call has already
        // finished the job.
        if (!alive) return;
        routines_.StopAll(*s);
        if (s->awoken_) Guard([s] { s->OnDestroy(); });
        if (!alive) return;
    }
    Forget(c);
    if (object == nullptr) return;
    auto& list = object->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            // Moved to the dead list and not freed, since the call may come from one of the
            // component's own methods.
            deadComponents_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

// Moves timed requests that have come due behind the deferred ones, then destroys in batches until
// no request is left.
void World::ProcessDestroys() {
    const double now = clock_.frameTime();
    for (auto it = timed_.begin(); it != timed_.end();) {
        if (it->due <= now) {
            deferred_.push_back(std::move(it->target));
            it = timed_.erase(it);
        } else {
            ++it;
        }
    }
    // Destruction callbacks may ask for more destroys; they happen in this frame too.
    while (!deferred_.empty()) {
        std::vector<Ref<Object>> batch;
        // DestroyNow may lead to new requests, which go into the emptied member and form the next
        // batch.
        batch.swap(deferred_);
        for (auto& ref : batch) DestroyNow(ref.Get());
    }
}

// ---- scenes ----

void World::RequestSceneLoad(std::string name) { pendingLoad_ = std::move(name); }

void World::PerformSceneLoad() {
    std::string name = std::move(*pendingLoad_);
    // Cleared before loading, so a load requested by the new scene's own scripts is kept for the
    // next frame.
    pendingLoad_.reset();
    LoadSceneNow(name);
}

bool World::LoadSceneNow(std::string_view name) {
    const SceneManager::Builder* builder = SceneManager::FindBuilder(name);
    if (builder == nullptr) {
        Debug::LogError("Scene '" + std::string(name) + "' is not registered; the current scene stays");
        return false;
    }
    // Copied, so the pointer into SceneManager is not needed once the old scene's callbacks start
    // to run.
    SceneManager::Builder build = *builder;
    std::vector<Ref<GameObject>> leaving;
    for (const auto& root : roots_) {
        // Persistent roots are passed over and live on in the new scene.
        if (root->space_ == ObjectSpace::Scene) leaving.emplace_back(root.get());
    }
    for (auto& ref : leaving) DestroyNow(ref.Get());
    // Set between teardown and build: OnDestroy in the old scene still sees the old name, Awake in
    // the new one sees the new name.
    activeScene_ = std::string(name);
    clock_.MarkLevelLoaded();
    RunBuild(ObjectSpace::Scene, build);
    Scene scene{activeScene_};
    // Comes after Awake and OnEnable of the new scene but before its Start calls, which wait for
    // the next flush.
    Guard([&] { SceneManager::sceneLoaded(scene); });
    return true;
}

// ---- cloning ----

std::unique_ptr<GameObject> World::CloneNode(const GameObject& source, ObjectSpace space,
                                             std::vector<std::pair<ObjectId, Object*>>& map,
                                             std::vector<Component*>& made) {
    // Copies the node without registering it or running lifecycle callbacks; Clone does that once
    // the whole tree exists.
    std::unique_ptr<GameObject> copy(new GameObject(source.name(), space));
    copy->tag_ = source.tag_;
    copy->layer_ = source.layer_;
    copy->activeSelf_ = source.activeSelf_;
    auto transform = std::unique_ptr<Transform>(new Transform(*source.transform_));
    copy->transform_ = transform.get();
    transform->gameObject_ = copy.get();
    copy->components_.push_back(std::move(transform));
    // Pairs the original's id with its copy, which Clone needs to redirect references.
    map.emplace_back(source.GetInstanceID(), copy.get());
    map.emplace_back(source.transform_->GetInstanceID(), copy->transform_);
    made.push_back(copy->transform_);
    for (const auto& c : source.components_) {
        if (c.get() == source.transform_ || !c->IsAlive()) continue;
        if (c->cloner_ == nullptr) {
            Debug::LogError("A component of '" + source.name() + "' cannot be copied; the clone leaves it out");
            continue;
        }
        std::unique_ptr<Component> cc = c->cloner_(*c);
        // Handed on so that the clone can itself be cloned.
        cc->cloner_ = c->cloner_;
        cc->gameObject_ = copy.get();
        // Set by hand because Attach, which stores the mask for an added component, is not used
        // here.
        if (auto* s = AsScript(cc.get())) s->callbackMask_ = static_cast<const MonoBehaviour&>(*AsScript(c.get())).callbackMask_;
        map.emplace_back(c->GetInstanceID(), cc.get());
        made.push_back(cc.get());
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& child : source.children_) {
        if (!child->IsAlive()) continue;
        std::unique_ptr<GameObject> cchild = CloneNode(*child, space, map, made);
        // The recursion adds a node's components before those of its children, so registration and
        // Awake run from the parent down.
        cchild->parent_ = copy.get();
        copy->children_.push_back(std::move(cchild));
    }
    return copy;
}

GameObject* World::Clone(const GameObject& original, Transform* parent, bool worldPositionStays,
                         const Vector3* position, const Quaternion* rotation,
                         std::vector<std::pair<ObjectId, Object*>>* mapping) {
    if (!original.IsAlive()) return nullptr;
    GameObject* parentObject = parent != nullptr ? parent->gameObject_ : nullptr;
    if (parentObject != nullptr && (!parentObject->IsAlive() || parentObject->destroying_)) {
        Debug::LogError("Instantiate: the parent of the clone of '" + original.name() + "' is destroyed");
        return nullptr;
    }
    // A parent decides the space. Without one, only an open template build makes a template, so
    // the clone of a persistent object is an ordinary scene object.
    ObjectSpace space = ObjectSpace::Scene;
    if (parentObject != nullptr) {
        space = parentObject->space_;
    } else if (building() && builds_.back().space == ObjectSpace::Prototype) {
        space = ObjectSpace::Prototype;
    }
    const Vector3 worldPosition = original.transform_->position();
    const Quaternion worldRotation = original.transform_->rotation();

    std::vector<std::pair<ObjectId, Object*>> map;
    std::vector<Component*> made;
    std::unique_ptr<GameObject> copy = CloneNode(original, space, map, made);
    GameObject* root = copy.get();

    // References into the original tree now point into the copy.
    struct Remapper final : RefVisitor {
        std::unordered_map<ObjectId, Object*> targets;
        std::shared_ptr<detail::ObjectAnchor> Remap(const std::shared_ptr<detail::ObjectAnchor>& original) override {
            auto it = targets.find(original->id);
            // Null tells that the target lies outside the copied tree.
            return it == targets.end() ? nullptr : it->second->Anchor();
        }
    } remapper;
    for (const auto& [id, object] : map) remapper.targets.emplace(id, object);
    // Done after the whole tree is copied, since a reference may point to a node that was copied
    // later.
    for (Component* c : made) Guard([&] { c->VisitRefs(remapper); });

    if (parentObject != nullptr) {
        copy->parent_ = parentObject;
        parentObject->children_.push_back(std::move(copy));
    } else {
        AdoptRoot(std::move(copy));
    }
    Transform* t = root->transform_;
    // A given position and rotation are world values, and a missing rotation means identity.
    // Otherwise worldPositionStays keeps the original's world pose: at 5 under an unrotated,
    // unscaled parent at 10 the clone gets local -5. Without it the copied local 5 stays and the
    // clone ends up at world 15.
    if (position != nullptr) {
        t->SetPosition(*position);
        t->SetRotation(rotation != nullptr ? *rotation : Quaternion::identity());
    } else if (parentObject != nullptr && worldPositionStays) {
        t->SetPosition(worldPosition);
        t->SetRotation(worldRotation);
    }
    // Sets the flags without callbacks; the scripts are not registered yet and are activated at
    // the end.
    RefreshHierarchy(*root, false);

    // Comes after references, parent and pose are in place, so OnAddedToWorld finds them final.
    for (Component* c : made) Register(*c);
    if (mapping != nullptr) *mapping = map;
    if (space == ObjectSpace::Prototype) return root;

    std::vector<Ref<Component>> scripts;
    for (Component* c : made) {
        if (auto* s = AsScript(c)) {
            // Keeps callbacks of earlier clones from waking this script before the batch reaches
            // it.
            s->inBuild_ = true;
            scripts.emplace_back(c);
        }
    }
    RunAfterLoadAndActivate(scripts);
    // An Awake may have destroyed the clone. The pointer can still be read, as destroyed objects
    // are kept until the end of the frame.
    return root->IsAlive() ? root : nullptr;
}

// ---- queries ----

std::vector<GameObject*> World::SceneObjects(bool includeInactive) const {
    std::vector<GameObject*> out;
    auto walk = [&](auto&& self, GameObject& node) -> void {
        if (!node.IsAlive() || node.destroying_) return;
        // Skips the whole subtree, which loses nothing because nothing below an inactive node is
        // active.
        if (!includeInactive && !node.activeInHierarchy_) return;
        out.push_back(&node);
        for (const auto& child : node.children_) self(self, *child);
    };
    for (const auto& root : roots_) walk(walk, *root);
    return out;
}

GameObject* World::FindActive(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') == std::string_view::npos) {
        for (GameObject* o : SceneObjects(false)) {
            if (o->name() == nameOrPath) return o;
        }
        return nullptr;
    }
    // The text holds at least one slash here, so it has a first character. "/a/b" accepts only a
    // root named "a", while "a/b" may start at any active "a".
    const bool fromRoot = nameOrPath.front() == '/';
    std::vector<std::string_view> parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    for (GameObject* start : SceneObjects(false)) {
        if (start->name() != parts[0] || (fromRoot && start->parent_ != nullptr)) continue;
        GameObject* at = start;
        for (std::size_t i = 1; i < parts.size() && at != nullptr; ++i) {
            GameObject* next = nullptr;
            for (const auto& child : at->children_) {
                if (child->IsAlive() && child->activeInHierarchy_ && child->name() == parts[i]) {
                    next = child.get();
                    break;
                }
            }
            at = next;
        }
        // A start that leads nowhere does not end the search; the next active object with the same
        // name is tried.
        if (at != nullptr) return at;
    }
    return nullptr;
}

// ---- application events and contacts ----

void World::SendApplicationPause(bool paused) {
    // Runs over a snapshot because a handler may add or destroy scripts. A destroyed one is
    // skipped, as is one that is not enabled at its turn.
    for (MonoBehaviour* s : scripts_.Snapshot()) {
        Ref<MonoBehaviour> alive(s);
        if (alive && s->enableDelivered_) Guard([s, paused] { s->OnApplicationPause(paused); });
    }
}

void World::SendApplicationFocus(bool focused) {
    for (MonoBehaviour* s : scripts_.Snapshot()) {
        Ref<MonoBehaviour> alive(s);
        if (alive && s->enableDelivered_) Guard([s, focused] { s->OnApplicationFocus(focused); });
    }
}

void World::SendApplicationQuit() {
    for (MonoBehaviour* s : scripts_.Snapshot()) {
        Ref<MonoBehaviour> alive(s);
        if (alive && s->enableDelivered_) Guard([s] { s->OnApplicationQuit(); });
    }
}

namespace {
// Collects the object's living scripts before calling the first, since a handler may change the
// component list. With enabledOnly each script is also tested right before its call.
template <class F>
void ToScriptsOf(GameObject* object, bool enabledOnly, F&& call) {
    if (object == nullptr || !object->IsAlive() || !object->activeInHierarchy()) return;
    std::vector<Ref<MonoBehaviour>> scripts;
    for (const auto& c : object->components()) {
        if (auto* s = dynamic_cast<MonoBehaviour*>(c.get()); s != nullptr && s->IsAlive()) scripts.emplace_back(s);
    }
    for (auto& ref : scripts) {
        MonoBehaviour* s = ref.Get();
        if (s == nullptr || (enabledOnly && !s->isActiveAndEnabled())) continue;
        Guard([&] { call(*s); });
    }
}
}  // namespace

void World::DispatchTrigger(ContactPhase phase, Collider& self, Collider& other) {
    // One script may destroy the other collider, and the remaining scripts are then skipped
    // instead of getting a dead one.
    Ref<Collider> keep(&other);
    ToScriptsOf(self.gameObject(), false, [&](MonoBehaviour& s) {
        Collider* o = keep.Get();
        if (o == nullptr) return;
        switch (phase) {
            case ContactPhase::Enter: s.OnTriggerEnter(*o); break;
            case ContactPhase::Stay: s.OnTriggerStay(*o); break;
            case ContactPhase::Exit: s.OnTriggerExit(*o); break;
        }
    });
}

void World::DispatchCollision(ContactPhase phase, Collider& self, const Collision& collision) {
    // Passing false lets disabled scripts receive contacts too, as long as their object is active.
    ToScriptsOf(self.gameObject(), false, [&](MonoBehaviour& s) {
        switch (phase) {
            case ContactPhase::Enter: s.OnCollisionEnter(collision); break;
            case ContactPhase::Stay: s.OnCollisionStay(collision); break;
            case ContactPhase::Exit: s.OnCollisionExit(collision); break;
        }
    });
}

void World::DispatchTrigger2D(ContactPhase phase, Collider2D& self, Collider2D& other) {
    // Guards the other collider between calls in the same way as the 3D version.
    Ref<Collider2D> keep(&other);
    ToScriptsOf(self.gameObject(), false, [&](MonoBehaviour& s) {
        Collider2D* o = keep.Get();
        if (o == nullptr) return;
        switch (phase) {
            case ContactPhase::Enter: s.OnTriggerEnter2D(*o); break;
            case ContactPhase::Stay: s.OnTriggerStay2D(*o); break;
            case ContactPhase::Exit: s.OnTriggerExit2D(*o); break;
        }
    });
}

void World::DispatchCollision2D(ContactPhase phase, Collider2D& self, const Collision2D& collision) {
    ToScriptsOf(self.gameObject(), false, [&](MonoBehaviour& s) {
        switch (phase) {
            case ContactPhase::Enter: s.OnCollisionEnter2D(collision); break;
            case ContactPhase::Stay: s.OnCollisionStay2D(collision); break;
            case ContactPhase::Exit: s.OnCollisionExit2D(collision); break;
        }
    });
}

void World::DispatchMouse(MouseEvent event, GameObject& target) {
    // Unlike contacts, mouse events go only to scripts that are active and enabled.
    ToScriptsOf(&target, true, [&](MonoBehaviour& s) {
        switch (event) {
            case MouseEvent::Down: s.OnMouseDown(); break;
            case MouseEvent::Up: s.OnMouseUp(); break;
            case MouseEvent::UpAsButton: s.OnMouseUpAsButton(); break;
            case MouseEvent::Enter: s.OnMouseEnter(); break;
            case MouseEvent::Exit: s.OnMouseExit(); break;
            case MouseEvent::Drag: s.OnMouseDrag(); break;
        }
    });
}

// Queued events run in RunFrame right after the PhysicsStep stage of a fixed step, so in a frame
// without a fixed step they wait.
void World::QueuePhysicsEvent(std::function<void()> event) { physicsEvents_.push_back(std::move(event)); }
// Run once per frame after the PointerEvents stage and before Update; those queued by a handler
// wait for the next frame.
void World::QueuePointerEvent(std::function<void()> event) { pointerEvents_.push_back(std::move(event)); }

// ---- cameras ----

void World::AddCamera(Camera* camera) { cameras_.push_back(camera); }

// The list does not own its cameras, so a camera must be taken out before it is freed.
void World::RemoveCamera(Camera* camera) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), camera), cameras_.end());
}

std::vector<Camera*> World::EnabledCameras() const {
    std::vector<Camera*> out;
    for (Camera* c : cameras_) {
        if (c->IsAlive() && c->isActiveAndEnabled()) out.push_back(c);
    }
    // Lower depth comes first and equal depths go by creation: depths 0, -1 and 0, created in that
    // order, give the second, the first, then the third.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->creationOrder() < b->creationOrder();
    });
    return out;
}

}  // namespace engine
