#pragma once
// The world: every live game object, the callback lists, the clocks, the routines and the frame loop. One world runs
// at a time (the host or the app makes it); game code reaches it through GameObject, Time, SceneManager and friends.
// Main thread only.
//
// One frame, in this order (the named stages are where other modules plug in their systems):
//   1 input snapshot and clocks                      -> FrameStage::BeginFrame
//   2 pending first-frame callbacks (Start)
//   3 zero or more physics steps, each: pending Starts, FixedUpdate, FrameStage::PhysicsStep (simulation and contact
//     callbacks), injected contacts, routines waiting a physics step
//   4 FrameStage::PointerEvents (UI event system, pointer on colliders), injected pointer events
//   5 Update
//   6 routines waiting a frame, seconds, real seconds or a predicate
//   7 FrameStage::Tweens
//   8 FrameStage::Animation (animation, particles, audio)
//   9 LateUpdate
//  10 per enabled camera (by depth): camera systems (drawing), then OnRenderObject
//  11 FrameStage::Gui, then OnGUI
//  12 routines waiting for the end of the frame
//  13 FrameStage::EndFrame, due timed destroys, deferred destroys
//  14 a requested scene load
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/FrameClock.h"

namespace engine {

class Camera;

enum class FrameStage : unsigned char { BeginFrame, PhysicsStep, PointerEvents, Tweens, Animation, Gui, EndFrame };

enum class MouseEvent : unsigned char { Down, Up, UpAsButton, Enter, Exit, Drag };

struct SystemRegistry;

// Ends a system's registration when destroyed; move-only. Outliving the world is safe.
class SystemHandle {
public:
    SystemHandle() = default;
    SystemHandle(std::weak_ptr<SystemRegistry> registry, std::uint64_t id) : registry_(std::move(registry)), id_(id) {}
    SystemHandle(SystemHandle&& other) noexcept : registry_(std::move(other.registry_)), id_(other.id_) {
        other.id_ = 0;
    }
    SystemHandle& operator=(SystemHandle&& other) noexcept;
    SystemHandle(const SystemHandle&) = delete;
    SystemHandle& operator=(const SystemHandle&) = delete;
    ~SystemHandle() { Reset(); }
    void Reset();
    bool Active() const { return id_ != 0; }

private:
    std::weak_ptr<SystemRegistry> registry_;
    std::uint64_t id_ = 0;
};

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The running world; made on first use when none was installed.
    static World& Current();
    static bool HasCurrent();
    // Tears the current world down (every object destroyed without callbacks) so the next Current() starts fresh.
    static void Reset();

    // One frame after `realSeconds` of real time.
    void RunFrame(double realSeconds);
    FrameClock& clock() { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    bool inFrame() const { return inFrame_; }

    // Systems run at their stage in registration order; they persist across scene loads.
    [[nodiscard]] SystemHandle AddSystem(FrameStage stage, std::string name, std::function<void()> run);
    // Runs once per enabled camera, before that camera's after-render callbacks.
    [[nodiscard]] SystemHandle AddCameraSystem(std::string name, std::function<void(Camera&)> run);

    // Scenes. A load requested in a callback happens at the end of the frame; LoadSceneNow runs at once.
    bool LoadSceneNow(std::string_view name);
    void RequestSceneLoad(std::string name);
    const std::string& activeSceneName() const { return activeScene_; }
    bool sceneLoadPending() const { return pendingLoad_.has_value(); }

    // Runs `build` with no callbacks; then after-load hooks, then creation and enable callbacks in creation order.
    void RunBuild(ObjectSpace space, const std::function<void()>& build);
    bool building() const { return !builds_.empty(); }
    // Runs `run` as if no build were under way: objects it makes live in the loaded scene and get their callbacks at
    // once, even when a template or scene builder is running (a service object made on first use).
    void RunOutsideBuilds(const std::function<void()>& run);

    // Clone of `original` (a live object or a prototype) with references inside the copy pointing into the copy.
    GameObject* Clone(const GameObject& original, Transform* parent, bool worldPositionStays,
                      const Vector3* position, const Quaternion* rotation,
                      std::vector<std::pair<ObjectId, Object*>>* mapping = nullptr);

    // Application events, to enabled scripts on active objects in creation order.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Contact callbacks for the scripts on `self`'s object (the physics module calls these during its step).
    void DispatchTrigger(ContactPhase phase, Collider& self, Collider& other);
    void DispatchCollision(ContactPhase phase, Collider& self, const Collision& collision);
    void DispatchTrigger2D(ContactPhase phase, Collider2D& self, Collider2D& other);
    void DispatchCollision2D(ContactPhase phase, Collider2D& self, const Collision2D& collision);
    void DispatchMouse(MouseEvent event, GameObject& target);
    // Delivered inside the next physics step (after the simulation) / at the next pointer stage.
    void QueuePhysicsEvent(std::function<void()> event);
    void QueuePointerEvent(std::function<void()> event);

    // Object graph (the engine's own use; game code goes through GameObject and Object).
    GameObject* CreateObject(std::string name);
    void Destroy(Object* object, float seconds);
    void DestroyNow(Object* object);
    void MarkPersistent(Object* object);
    void SetActive(GameObject& object, bool active);
    void OnEnabledChanged(Behaviour& behaviour);
    void Reparent(GameObject& object, GameObject* parent);
    void Attach(GameObject& object, std::unique_ptr<Component> component, std::uint32_t mask);
    RoutineHandle StartRoutine(MonoBehaviour& owner, Routine routine);
    GameObject* FindActive(std::string_view nameOrPath) const;
    std::vector<GameObject*> SceneObjects(bool includeInactive) const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    std::vector<Camera*> EnabledCameras() const;

    // Counts for tests and benchmarks.
    std::size_t ListedCount(std::uint32_t callbackBit) const;
    std::size_t PendingStartCount() const { return pendingStarts_.size(); }

private:
    struct Build {
        ObjectSpace space;
        std::vector<Ref<Component>> made;
    };
    struct TimedDestroy {
        double due;
        Ref<Object> target;
    };

    void RunStage(FrameStage stage);
    void FlushStarts();
    void Register(Component& component);
    void Activate(MonoBehaviour& script);
    void DeliverEnable(MonoBehaviour& script);
    void DeliverDisable(MonoBehaviour& script);
    void ListForFrames(MonoBehaviour& script);
    void UnlistFromFrames(MonoBehaviour& script);
    void RefreshHierarchy(GameObject& object, bool callbacks);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void Forget(Component& component);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void AdoptRoot(std::unique_ptr<GameObject> object);
    void ProcessDestroys();
    void PerformSceneLoad();
    void RunAfterLoadAndActivate(const std::vector<Ref<Component>>& made);
    std::unique_ptr<GameObject> CloneNode(const GameObject& source, ObjectSpace space,
                                          std::vector<std::pair<ObjectId, Object*>>& map,
                                          std::vector<Component*>& made);
    CallbackList& ListFor(std::uint32_t bit);
    const CallbackList& ListFor(std::uint32_t bit) const;

    FrameClock clock_;
    RoutineScheduler routines_;
    std::shared_ptr<SystemRegistry> systems_;

    std::vector<std::unique_ptr<GameObject>> roots_;       // the loaded scene and the survive-loads objects
    std::vector<std::unique_ptr<GameObject>> prototypes_;  // template prototypes, outside every scene
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;

    CallbackList update_, fixedUpdate_, lateUpdate_, renderObject_, gui_;
    CallbackList scripts_;        // every live script, for broadcasts
    CallbackList pendingStarts_;  // enabled scripts whose Start has not run
    std::vector<Camera*> cameras_;

    std::vector<Ref<Object>> deferred_;
    std::vector<TimedDestroy> timed_;
    std::vector<std::function<void()>> physicsEvents_;
    std::vector<std::function<void()>> pointerEvents_;
    std::vector<Build> builds_;

    std::string activeScene_;
    std::optional<std::string> pendingLoad_;
    std::uint64_t nextOrder_ = 1;
    bool inFrame_ = false;
    bool tearingDown_ = false;
};

}  // namespace engine
