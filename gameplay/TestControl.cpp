/*
 * Casts a ray from the camera through the pointer while button 0 is held and swaps material lists
 * on the object it hits. Start prepares what Update needs: the camera, the two registered
 * materials and the one- and two-entry lists built from them. No flag records which object is
 * outlined; the number of shared materials on its renderer decides, and `item` remembers the
 * latest tagged object.
 */
#include "gameplay/TestControl.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/res/Resources.h"
#include "state/TimeSys.h"

namespace {
// The 3-second task the tool adds has no work of its own.
void NoAction() {}
}  // namespace

void TestControl::RegisterMaterials() {
    // Built on the first load of each path, then kept.
    engine::Resources::RegisterLazy<engine::Material>("Materials/01", [] {
        auto plain = engine::Material::Create("Standard");
        plain->SetName("01");
        return plain;
    });
    engine::Resources::RegisterLazy<engine::Material>("Shader/OutLineMaterial", [] {
        auto outline = engine::Material::Create("Outline");
        outline->SetName("OutLineMaterial");
        return outline;
    });
}

void TestControl::Start() {
    if (engine::GameObject* camera = engine::GameObject::Find("Main Camera")) {
        SenceCamera = camera->GetComponent<engine::Camera>();
    }
    // Must precede the two loads below, whose paths are registered here in code.
    RegisterMaterials();
    mat1 = engine::Resources::Load<engine::Material>("Materials/01");
    mat2 = engine::Resources::Load<engine::Material>("Shader/OutLineMaterial");
    mats1 = {mat1};
    mats2 = {mat1, mat2};
    if (TimeSys* timers = TimeSys::Instance()) timers->AddTimerTask(3.0f, &NoAction, TimeType::Second, 1);
}

void TestControl::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        // No return here, so the frame of the press already casts its ray; later frames continue
        // only while `state` is 1.
        state = 1;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        state = 0;
        return;
    } else if (state != 1) {
        return;
    }
    engine::Camera* camera = SenceCamera.Get();
    if (camera == nullptr) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    // A ray that meets nothing within 100 units ends the frame, so the outline stays as it was.
    if (!engine::Physics::Raycast(ray, objhit, 100.0f)) return;
    engine::GameObject* hit = objhit.collider ? objhit.collider->gameObject() : nullptr;
    if (hit == nullptr) return;
    if (hit->CompareTag("items")) {
        item = hit;
        auto* renderer = hit->GetComponent<engine::MeshRenderer>();
        // One material means not outlined yet. The check stops the list from being set again on
        // every frame of the hold.
        if (renderer != nullptr && renderer->sharedMaterials().size() == 1) renderer->SetSharedMaterials(mats2);
        return;
    }
    if (engine::GameObject* latest = item.Get()) {
        // Reached only when the hit object is not tagged "items". Two materials mean outlined;
        // once back to one, further frames change nothing.
        auto* renderer = latest->GetComponent<engine::MeshRenderer>();
        if (renderer != nullptr && renderer->sharedMaterials().size() == 2) renderer->SetSharedMaterials(mats1);
    }
}
