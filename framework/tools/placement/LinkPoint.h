#pragma once
// Waypoint links. A link record stands for one waypoint (`point`, a weak handle) and lists the records of the
// previous and next waypoints; an entry is followed through its `point`, never by its identity, and names nothing
// once that waypoint is gone.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/random/Num.h"

namespace Tsrn {

template <class T, class L>
struct LinkPoint {
    engine::Ref<T> point;
    std::vector<L> prePoint;
    std::vector<L> nxtPoint;

    // A random entry (each equally likely), or null when the list is empty.
    const L* getPre() const { return Pick(prePoint); }
    const L* getNxt() const { return Pick(nxtPoint); }

    // An entry naming `waypoint`, with no lists of its own.
    static L To(T* waypoint) {
        L entry;
        entry.point = engine::Ref<T>(waypoint);
        return entry;
    }

private:
    static const L* Pick(const std::vector<L>& list) {
        if (list.empty()) return nullptr;
        return &list[static_cast<std::size_t>(Num::RD(0, static_cast<std::int32_t>(list.size()) - 1))];
    }
};

class TransformPoint;
struct LinkPointTransform : LinkPoint<TransformPoint, LinkPointTransform> {};

// A waypoint: its link record names itself (in copies too).
class TransformPoint : public engine::MonoBehaviour {
public:
    LinkPointTransform link;

    engine::Vector3 position() const { return transform()->position(); }
    engine::Vector3 eulerAngles() const { return transform()->eulerAngles(); }

    void Awake() override { Reset(); }
    // The editor's add and reset: the record names this waypoint.
    void Reset() { link.point = engine::Ref<TransformPoint>(this); }

    void VisitRefs(engine::RefVisitor& visitor) override {
        engine::MonoBehaviour::VisitRefs(visitor);
        visitor(link.point);
    }
};

}  // namespace Tsrn
