#pragma once
// A pipe piece with open ends: child end points whose z axis points outward, and per end the connector arriving at
// it, the connector leaving it and the piece linked there. The per-end arrays are brought up to the end-point count
// when a piece is scattered; every operation stays inside them.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Tsrn {

class Pipe : public engine::MonoBehaviour {
public:
    enum class Ty : std::int32_t { ty2 = 0, ty3 = 1, ty4 = 2 };

    Ty ty = Ty::ty2;
    std::vector<engine::Ref<engine::GameObject>> lnkBys;
    std::vector<engine::Ref<engine::GameObject>> lnkTos;
    std::vector<engine::Ref<engine::GameObject>> childPnts;
    std::vector<engine::Ref<Pipe>> LnkPs;
    engine::Vector3 dPos;

    // Every end point has a live linked piece.
    bool allChildLnk() const;
    // Stretches each arriving connector to its end point's plane and puts each leaving one at its end point.
    void Linking();
    // The per-end arrays, at least as long as childPnts.
    void FitEnds();
    std::size_t ends() const { return childPnts.size(); }

    // Rolls pipe2 (relative to parent) toward worldPoint by the direction rules; logs the rule's word. Returns it
    // (empty for none).
    static std::string Pipe2Ang(engine::Transform& parent, engine::Transform& pipe2, engine::Vector3 worldPoint);

    void VisitRefs(engine::RefVisitor& visitor) override {
        engine::MonoBehaviour::VisitRefs(visitor);
        visitor(lnkBys, lnkTos, childPnts, LnkPs);
    }
};

}  // namespace Tsrn
