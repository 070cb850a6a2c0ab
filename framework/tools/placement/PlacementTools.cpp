/*
 * Three separate tools, each run by its own Work on the object that carries it. The first writes
 * links between existing waypoints, the second builds connectors from this node to those in nxt,
 * and the third fills an area with random copies parented to itself. They share no state; the last
 * object made stays in a member (d or t) of the tool that made it.
 */
#include "framework/tools/placement/PlacementTools.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Instantiate.h"
#include "framework/random/Num.h"

namespace Tsrn {

void ConectLinkPoints::Work() {
    chks.clear();
    for (TransformPoint* point : gameObject()->GetComponentsInChildren<TransformPoint>()) chks.emplace_back(point);
    for (std::size_t i = 0; i < chks.size(); ++i) {
        TransformPoint* here = chks[i].Get();
        // The remainder closes the ring: with 4 waypoints, index 3 links to 0. A lone waypoint
        // links to itself.
        TransformPoint* next = chks[(i + 1) % chks.size()].Get();
        if (here == nullptr) continue;
        auto& entries = here->link.nxtPoint;
        // Only the first entry is filled, and only when absent or dead, so a live link set earlier
        // survives another run.
        if (entries.empty()) entries.push_back(LinkPointTransform::To(next));
        else if (!entries.front().point) entries.front().point = engine::Ref<TransformPoint>(next);
    }
}

void ObjConect::Work() {
    if (!l) {
        engine::Debug::LogError("ObjConect.Work: no connector template; nothing made");
        return;
    }
    // The cross-section comes from the template; only z is stretched further down.
    s.x = l->transform()->localScale().x;
    s.y = l->transform()->localScale().y;
    const engine::Vector3 here = transform()->position();
    if (ran) {
        for (ObjConect* node : engine::FindObjectsOfType<ObjConect>()) {
            if (node == this) continue;
            // A node is free when it has no next node or its first one is already this object. The
            // search takes the first match in the order returned, not the nearest, and the entry
            // stays in nxt for later runs.
            const bool free = node->nxt.empty() || node->nxt.front().Get() == gameObject();
            if (free && engine::Vector3::Distance(node->transform()->position(), here) < ranDist) {
                nxt.emplace_back(node->gameObject());
                break;
            }
        }
    }
    for (const auto& node : nxt) {
        if (!node) continue;
        const engine::Vector3 there = node->transform()->position();
        const engine::Vector3 mid = (here + there) * 0.5f;
        // The connector is centred on the midpoint, so span covers half the gap. Its direction
        // equals that of the whole gap, which is all the angles need.
        const engine::Vector3 span = there - mid;
        const float length = span.magnitude();
        if (!(length > 0.0f)) {
            engine::Debug::LogWarning("ObjConect.Work: \"" + node->name() + "\" stands on this node; no connector");
            continue;
        }
        p = span;
        engine::GameObject* made = engine::Instantiate(l.Get(), mid, l->transform()->rotation());
        d = engine::Ref<engine::GameObject>(made);
        // Pitch is negated because a positive x rotation tips the z axis down. From the origin to
        // (0, 3, 4), span is (0, 1.5, 2) and length 2.5, giving a pitch of about -36.9 degrees,
        // yaw 0 and, below, a z scale of 5.
        a = {-std::asin(p.y / length) * 57.29578f, std::atan2(p.x, p.z) * 57.29578f, 0.0f};
        made->transform()->SetEulerAngles(a);
        s.z = 2.0f * length;
        made->transform()->SetLocalScale(s);
    }
}

engine::GameObject* RandomInsObj::Copy(const engine::Vector3* at) {
    if (ins.empty()) return nullptr;
    const auto& tpl = ins[static_cast<std::size_t>(Num::RD(0, static_cast<std::int32_t>(ins.size()) - 1))];
    // An empty slot in the list yields no copy, and the caller's pass is spent on it.
    if (!tpl) return nullptr;
    if (at == nullptr) return engine::Instantiate(tpl.Get());
    return engine::Instantiate(tpl.Get(), *at, tpl->transform()->rotation());
}

void RandomInsObj::Work() {
    float n = Num::RF(Count.x, Count.y);
    if (box && !bxc) bxc = gameObject()->GetComponent<engine::BoxCollider>();
    t = nullptr;
    if (ins.empty()) engine::Debug::LogWarning("RandomInsObj.Work: no templates; nothing placed");
    // A fractional count rounds up, so 2.3 makes three passes; passes that place nothing still
    // count.
    for (; n > 0.0f && !ins.empty(); n -= 1.0f) {
        engine::GameObject* made = nullptr;
        if (box) {
            // Box mode without a collider places nothing; it does not fall back to the p, a and c
            // ranges.
            if (!bxc) continue;
            const engine::Vector3 size = bxc->size;
            if (cast) {
                const float x = Num::RF(-size.x, size.x) * 0.5f;
                const float z = Num::RF(-size.z, size.z) * 0.5f;
                const engine::Vector3 origin = transform()->TransformPoint({x, size.y * 0.5f, z});
                // The ray starts on the box's own top face, which the engine reports at distance 0: the nearest hit
                // on anything but the tool's own colliders is the ground.
                for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, -transform()->up(), size.y)) {
                    // If the ray meets nothing else within the box's height, made stays null and
                    // this pass places nothing.
                    if (hit.gameObject() == gameObject()) continue;
                    made = Copy(&hit.point);
                    break;
                }
            } else {
                const float x = Num::RF(-size.x, size.x) * 0.5f;
                const float y = Num::RF(-size.y, size.y) * 0.5f;
                const float z = Num::RF(-size.z, size.z) * 0.5f;
                const engine::Vector3 at = transform()->TransformPoint({x, y, z});
                made = Copy(&at);
            }
        } else if (p || a || c) {
            // Without p the copy stays where the template puts it; a and c below also apply to box
            // placements.
            made = Copy(nullptr);
            if (made != nullptr && p) {
                const float x = Num::RF(p1.x, p2.x);
                const float y = Num::RF(p1.y, p2.y);
                const float z = Num::RF(p1.z, p2.z);
                made->transform()->SetPosition(transform()->TransformPoint({x, y, z}));
            }
        }
        if (made == nullptr) continue;
        t = engine::Ref<engine::GameObject>(made);
        if (a) {
            const float x = Num::RF(a1.x, a2.x);
            const float y = Num::RF(a1.y, a2.y);
            const float z = Num::RF(a1.z, a2.z);
            made->transform()->SetEulerAngles({x, y, z});
        }
        if (c) {
            const float x = Num::RF(c1.x, c2.x);
            const float y = Num::RF(c1.y, c2.y);
            const float z = Num::RF(c1.z, c2.z);
            const float k = Num::RF(c0.x, c0.y);
            const engine::Vector3 scale = made->transform()->localScale();
            // The draws multiply the template's own scale: 2 with an axis factor of 1.5 and a
            // common factor k of 0.5 becomes 1.5. One k serves all three axes, so it changes size
            // without changing proportions.
            made->transform()->SetLocalScale({scale.x * x * k, scale.y * y * k, scale.z * z * k});
        }
        made->transform()->SetParent(transform(), true);
    }
}

void RandomInsObj::Delete() {
    while (!gameObject()->children().empty()) {
        const std::size_t before = gameObject()->children().size();
        engine::Object::DestroyImmediate(gameObject()->children().front().get());
        // The list is read again after each destroy; if it did not shrink, the loop would try the
        // same first child forever.
        if (gameObject()->children().size() >= before) {
            engine::Debug::LogError("RandomInsObj.Delete: a child could not be destroyed; stopped");
            return;
        }
    }
}

}  // namespace Tsrn
