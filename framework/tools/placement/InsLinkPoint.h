#pragma once
// Records waypoints behind a moving object: F starts a recording (a new holder "chk(n)" and a first waypoint), each
// physics step drops a copy of `chk` once the object is more than dDist from the newest one, and G, or coming back to
// the start heading the first segment's way, ends it and closes the loop. `cd` is set up but never started (as
// designed: waypoints by distance only).
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Delegates.h"
#include "framework/hub/ActRunner.h"
#include "framework/tools/placement/LinkPoint.h"

namespace Tsrn {

class InsLinkPoint : public engine::MonoBehaviour {
public:
    engine::Vector3 insPos;
    engine::Ref<TransformPoint> chk;
    std::unique_ptr<ActRunner<>> work;
    std::unique_ptr<ActRunner<>> cd;
    Event<TransformPoint*> onSpawn;
    float dTime = 0.0f;
    float dDist = 0.0f;
    engine::Ref<engine::GameObject> parent;
    std::vector<engine::Ref<TransformPoint>> allPoint;
    engine::Ref<TransformPoint> _point;

    InsLinkPoint() = default;
    InsLinkPoint(const InsLinkPoint& other);

    void Init();
    void Be();
    void Spawn();
    void Ed();
    bool isConected() const;

    void Awake() override { Init(); }
    void Update() override;

    void VisitRefs(engine::RefVisitor& visitor) override {
        engine::MonoBehaviour::VisitRefs(visitor);
        visitor(chk, parent, allPoint, _point);
    }

private:
    void Step();
};

}  // namespace Tsrn
