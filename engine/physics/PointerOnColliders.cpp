#include "engine/physics/PointerOnColliders.h"

#include <cmath>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

// What one world's pointer remembers from frame to frame.
struct PointerState {
    Ref<GameObject> pressed;  // the object the current press went down on
    Ref<GameObject> hovered;  // the object under the pointer at the last cast
    bool pressTakenByUi = false;
};

struct Installation {
    SystemHandle handle;
    std::weak_ptr<PointerState> state;  // the registered system holds the strong end; it dies with its world
};

Installation& Installed() {
    static Installation installation;
    return installation;
}

std::function<bool()>& OverUiCheck() {
    static std::function<bool()> check;
    return check;
}

bool PointerOverUi() {
    const std::function<bool()>& check = OverUiCheck();
    if (!check) return false;
    try {
        return check();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("PointerOnColliders: the over-UI check failed");
    }
    return false;
}

GameObject* HitUnderPointer() {
    Camera* camera = PointerOnColliders::RayCamera();
    if (camera == nullptr) return nullptr;
    const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    // Only what the camera can show is under the pointer: the ray starts on the near plane and ends at the far one.
    const float reach = camera->farClipPlane - camera->nearClipPlane;
    const float maxDistance = std::isfinite(reach) && reach > 0.0f ? reach : Mathf::Infinity;
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, maxDistance, Physics::DefaultRaycastLayers)) return nullptr;
    return hit.gameObject();
}

void Send(MouseEvent event, const Ref<GameObject>& target) {
    if (GameObject* object = target.Get()) World::Current().DispatchMouse(event, *object);
}

void MoveHover(PointerState& state, const Ref<GameObject>& now) {
    if (state.hovered.Get() == now.Get()) return;
    const Ref<GameObject> left = std::exchange(state.hovered, now);
    Send(MouseEvent::Exit, left);
    Send(MouseEvent::Enter, now);
}

void RunPass(PointerState& state) {
    const bool down = Input::GetMouseButtonDown(0);
    const bool held = Input::GetMouseButton(0);
    const bool up = Input::GetMouseButtonUp(0);
    if (!down && !held && !up) {
        // A release this stage never saw (a world reloaded mid-press, the source swapped) ends the press quietly.
        state.pressed.Reset();
        state.pressTakenByUi = false;
        MoveHover(state, Ref<GameObject>());
        return;
    }
    if (down) state.pressTakenByUi = PointerOverUi();
    Ref<GameObject> hit;
    if (!state.pressTakenByUi) hit = Ref<GameObject>(HitUnderPointer());

    MoveHover(state, hit);
    if (down) {
        state.pressed = hit;
        Send(MouseEvent::Down, state.pressed);
    } else if (held) {
        Send(MouseEvent::Drag, state.pressed);
    }
    if (up) {
        const Ref<GameObject> pressed = std::exchange(state.pressed, Ref<GameObject>());
        Send(MouseEvent::Up, pressed);
        if (pressed && pressed.Get() == hit.Get()) Send(MouseEvent::UpAsButton, pressed);
        state.pressTakenByUi = false;
        MoveHover(state, Ref<GameObject>());
    }
}

}  // namespace

void PointerOnColliders::EnsureInstalled() {
    Installation& installed = Installed();
    if (!installed.state.expired()) return;
    auto state = std::make_shared<PointerState>();
    installed.state = state;
    installed.handle = World::Current().AddSystem(FrameStage::PointerEvents, "PointerOnColliders", [state] {
        // Queued behind the stage's systems, so the UI event system has decided this frame's "over UI" whatever
        // the order the two were registered in.
        World::Current().QueuePointerEvent([state] { RunPass(*state); });
    });
}

void PointerOnColliders::SetPointerOverUi(std::function<bool()> check) { OverUiCheck() = std::move(check); }

Camera* PointerOnColliders::RayCamera() {
    if (Camera* main = Camera::main()) return main;
    const std::vector<Camera*> cameras = Camera::allCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace engine
