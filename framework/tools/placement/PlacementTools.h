#pragma once
// Level-design tools the editing tool calls: ConectLinkPoints links the waypoints under an object each to the next
// (the last to the first); ObjConect stretches a copy of a unit connector from this node to each next node;
// RandomInsObj scatters copies of random templates in a local range or a box (optionally dropped onto what lies
// below) and deletes everything under it. They make and destroy scene objects at once.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "framework/tools/placement/LinkPoint.h"
#include "framework/vectors/Vctr2.h"
#include "framework/vectors/Vctr3.h"

namespace Tsrn {

class ConectLinkPoints : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<TransformPoint>> chks;
    void Work();
};

class ObjConect : public engine::MonoBehaviour {
public:
    bool ran = false;
    float ranDist = 0.0f;
    engine::Ref<engine::GameObject> l;
    engine::Ref<engine::GameObject> d;
    std::vector<engine::Ref<engine::GameObject>> nxt;
    engine::Vector3 a;
    engine::Vector3 p;
    engine::Vector3 s;

    // A next node at this node's very position gets no connector (its angles would have no value), with one line.
    void Work();

    void VisitRefs(engine::RefVisitor& visitor) override {
        engine::MonoBehaviour::VisitRefs(visitor);
        visitor(l, d, nxt);
    }
};

class RandomInsObj : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> ins;
    engine::Ref<engine::GameObject> t;
    bool p = false, a = false, c = false;
    engine::Vector3 p1, p2, a1, a2;
    Vctr2 c0{1.0f, 1.0f};
    Vctr3 c1{1.0f, 1.0f, 1.0f};
    Vctr3 c2{1.0f, 1.0f, 1.0f};
    engine::Vector2 Count;
    bool box = false;
    bool cast = false;
    engine::Ref<engine::BoxCollider> bxc;

    void Work();
    // Destroys this object's children at once, first child first; stops when one cannot be destroyed.
    void Delete();

    void VisitRefs(engine::RefVisitor& visitor) override {
        engine::MonoBehaviour::VisitRefs(visitor);
        visitor(ins, t, bxc);
    }

private:
    // A copy of a random template (none for an empty list), at `at` when given.
    engine::GameObject* Copy(const engine::Vector3* at);
};

}  // namespace Tsrn
