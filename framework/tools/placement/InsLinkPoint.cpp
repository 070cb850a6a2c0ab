/*
 * Turns an object's movement into a closed ring of linked waypoints. Update samples the position
 * and handles the keys, while the work runner drives the recording: its start calls Be, its
 * running event Step and its stop Ed. Spawn links each new waypoint to the one before, and Ed
 * joins the last to the first, whether a key or isConected stopped the run.
 */
#include "framework/tools/placement/InsLinkPoint.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/scene/Instantiate.h"

namespace Tsrn {

// Only the settings are copied. The runners' handlers capture the original's this, so a copy
// builds its own in Init.
InsLinkPoint::InsLinkPoint(const InsLinkPoint& other)
    : engine::MonoBehaviour(other), chk(other.chk), dTime(other.dTime), dDist(other.dDist) {}

void InsLinkPoint::Init() {
    work = std::make_unique<ActRunner<>>(this, UpdateModel::FixedUpdate);
    cd = std::make_unique<ActRunner<>>(dTime, this, UpdateModel::FixedUpdate);
    work->onStart += Action<>([this] { Be(); });
    work->onRunning += Action<>([this] { Step(); });
    work->onStop += Action<>([this] { Ed(); });
    cd->onStop += Action<>([this] { Spawn(); });
}

void InsLinkPoint::Update() {
    insPos = transform()->position();
    // The runner converts to true while it runs, so F cannot restart a recording in progress and G
    // does nothing when idle.
    if (engine::Input::GetKeyDown(engine::KeyCode::F) && work && !static_cast<bool>(*work)) work->Start();
    if (engine::Input::GetKeyDown(engine::KeyCode::G) && work && static_cast<bool>(*work)) work->Stop();
}

void InsLinkPoint::Be() {
    parent = engine::Ref<engine::GameObject>(engine::GameObject::Create("chk(0)"));
    Spawn();
}

void InsLinkPoint::Spawn() {
    if (!chk) {
        engine::Debug::LogError("InsLinkPoint.Spawn: no waypoint template; nothing placed");
        return;
    }
    engine::Transform* holder = parent ? parent->transform() : nullptr;
    engine::GameObject* copy = engine::Instantiate(chk->gameObject(), insPos, transform()->rotation(), holder);
    auto* point = copy->GetComponent<TransformPoint>();
    allPoint.emplace_back(point);
    _point = engine::Ref<TransformPoint>(point);
    // Names count from 0 but the holder shows the total: after the third waypoint they read "p 2"
    // and "chk(3)".
    copy->SetName("p " + std::to_string(allPoint.size() - 1));
    if (parent) parent->SetName("chk(" + std::to_string(allPoint.size()) + ")");
    if (allPoint.size() >= 2) {
        TransformPoint* before = allPoint[allPoint.size() - 2].Get();
        if (before != nullptr) {
            before->link.nxtPoint.push_back(LinkPointTransform::To(point));
            point->link.prePoint.push_back(LinkPointTransform::To(before));
        }
    }
    onSpawn(point);
}

void InsLinkPoint::Step() {
    // A dDist of 0 or less turns distance spawning off; otherwise every physics step would drop a
    // waypoint.
    if (dDist > 0.0f && _point && engine::Vector3::Distance(insPos, _point->position()) > dDist) {
        Spawn();
        cd->time.cur = 0.0f;
    }
    if (isConected()) work->Stop();
}

bool InsLinkPoint::isConected() const {
    if (allPoint.size() <= 2) return false;
    const TransformPoint* first = allPoint[0].Get();
    const TransformPoint* second = allPoint[1].Get();
    const TransformPoint* last = allPoint[allPoint.size() - 1].Get();
    const TransformPoint* beforeLast = allPoint[allPoint.size() - 2].Get();
    if (first == nullptr || second == nullptr || last == nullptr || beforeLast == nullptr) return false;
    // With dDist 4 the object must be within 2 units of the start. The comparison is strict, so a
    // dDist of 0 never closes the loop.
    if (!(engine::Vector3::Distance(insPos, first->position()) < dDist * 0.5f)) return false;
    const engine::Vector3 lastSegment = last->position() - beforeLast->position();
    const engine::Vector3 firstSegment = second->position() - first->position();
    const float lengths = lastSegment.magnitude() * firstSegment.magnitude();
    const float cosine = lengths > 0.0f ? engine::Vector3::Dot(lastSegment, firstSegment) / lengths : 0.0f;
    // About 30 degrees: a last segment 20 degrees off the first (0.94) closes the loop, one 40
    // degrees off (0.77) does not. Merely doubling back to the start gives a negative cosine.
    return cosine > 0.87f;
}

void InsLinkPoint::Ed() {
    if (allPoint.size() >= 2) {
        TransformPoint* first = allPoint.front().Get();
        TransformPoint* newest = allPoint.back().Get();
        if (first != nullptr && newest != nullptr) {
            first->link.prePoint.push_back(LinkPointTransform::To(newest));
            newest->link.nxtPoint.push_back(LinkPointTransform::To(first));
        }
    }
    // The waypoints stay in the scene; only the list is emptied, so the next recording does not
    // link onto this ring.
    allPoint.clear();
    if (cd) cd->Reset();
}

}  // namespace Tsrn
