/*
 * Scatters pieces, then joins their open ends one step at a time. The state between steps is the
 * index set i, k (source piece and end) and j, l (goal piece and end), plus the chain handles t1,
 * t2, _pipe1 and _pipe2. RanCnt has Search settle the indices and handles, then Lnk adds a
 * connector and either docks it or puts a joint on its far end, whose outgoing end becomes the
 * next t1. CntReset puts the indices back to the first pair, so it belongs before a fresh run of
 * steps.
 */
#include "framework/tools/pipes/PipeIns.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/scene/Instantiate.h"
#include "framework/random/Num.h"

namespace Tsrn {

namespace {
float AngleOf(std::int32_t draw) {
    switch (draw) {
        case 1: return -90.0f;
        case 2: return 180.0f;
        case 3: return 90.0f;
        default: return 0.0f;
    }
}

bool Within(float v, float half) { return std::abs(v) <= half; }
bool Inside(float v, float half) { return std::abs(v) < half; }
// The dead zone around 0 counts as lined up, and 3 or more as far enough aside for a turn; only
// the band between is off centre.
bool OffCentre(float v) { return (v > -3.0f && v < -0.1f) || (v > 0.1f && v < 3.0f); }

engine::GameObject* EndPoint(const Pipe& piece, std::int32_t end) {
    if (end < 0 || static_cast<std::size_t>(end) >= piece.childPnts.size()) return nullptr;
    return piece.childPnts[static_cast<std::size_t>(end)].Get();
}

bool EndLinked(const Pipe& piece, std::int32_t end) {
    const auto e = static_cast<std::size_t>(end);
    return e < piece.LnkPs.size() && static_cast<bool>(piece.LnkPs[e]);
}
}  // namespace

Pipe* PipeIns::Piece(std::int32_t n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= alPs.size()) return nullptr;
    return alPs[static_cast<std::size_t>(n)].Get();
}

void PipeIns::RanIns() {
    float n = Num::RF(Count.x, Count.y);
    if (!bxc) bxc = gameObject()->GetComponent<engine::BoxCollider>();
    pipe = nullptr;
    if (!bxc) {
        engine::Debug::LogError("PipeIns.RanIns: no box collider; nothing scattered");
        return;
    }
    // A fractional count rounds up: 2.3 gives three passes. A pass that draws an empty template is
    // used up too.
    for (; n > 0.0f; n -= 1.0f) {
        const engine::Vector3 size = bxc->size;
        const auto whole = [](float half) {
            // The casts drop the fraction toward zero, so a half size of 2.5 draws from -2 to 2
            // and stays inside the box.
            return Num::RD(static_cast<std::int32_t>(-half), static_cast<std::int32_t>(half));
        };
        const float x = static_cast<float>(whole(size.x * 0.5f));
        const float y = static_cast<float>(whole(size.y * 0.5f));
        const float z = static_cast<float>(whole(size.z * 0.5f));
        const engine::Ref<Pipe>& tpl = ps[static_cast<std::size_t>(Num::RD(0, static_cast<std::int32_t>(ps.size()) - 1))];
        if (!tpl) {
            engine::Debug::LogError("PipeIns.RanIns: an empty piece template; this piece is skipped");
            continue;
        }
        Pipe* made = engine::Instantiate(tpl.Get());
        made->FitEnds();
        alPs.emplace_back(made);
        pipe = made;
        made->transform()->SetPosition(transform()->TransformPoint({x, y, z}));
        const float ax = AngleOf(Num::RD(0, 3));
        const float ay = AngleOf(Num::RD(0, 3));
        const float az = AngleOf(Num::RD(0, 3));
        made->transform()->SetEulerAngles({ax, ay, az});
        made->transform()->SetParent(transform(), true);
    }
}

void PipeIns::CntReset() {
    for (const auto& ref : alPs) {
        Pipe* piece = ref.Get();
        if (piece == nullptr) continue;
        // The loop below indexes all three arrays by end point, so they must be long enough first.
        piece->FitEnds();
        for (std::size_t e = 0; e < piece->childPnts.size(); ++e) {
            piece->lnkTos[e] = nullptr;
            piece->lnkBys[e] = nullptr;
            piece->LnkPs[e] = nullptr;
        }
    }
    i = 0;
    j = 1;
    k = 0;
    l = 0;
    Forget();
    cnts.clear();
    // Lnk parents connectors and joints to this holder, so destroying it removes them together.
    if (cntsParent) engine::Object::DestroyImmediate(cntsParent.Get());
    if (_vw) engine::Object::DestroyImmediate(_vw.Get());
    cntsParent = nullptr;
    _vw = nullptr;
}

// These four handles describe one chain. They are dropped together whenever an index moves, or the
// next connector would start from an end of the old pair.
void PipeIns::Forget() {
    t1 = nullptr;
    t2 = nullptr;
    _pipe1 = nullptr;
    _pipe2 = nullptr;
}

// A dead piece counts as fully linked: it has no end to offer.
bool PipeIns::Search() {
    const auto count = static_cast<std::int32_t>(alPs.size());
    const auto linked = [this](std::int32_t n) {
        const Pipe* piece = Piece(n);
        return piece == nullptr || piece->allChildLnk();
    };
    // Stops at a live piece with an open end, which is why Piece(i) can be dereferenced below.
    // Restarting j at i + 1 tries each pair in one direction only. With two pieces of two ends,
    // two docks fill both; the next search moves i to 2 and j to 3, and the run ends.
    while (i < count && linked(i)) {
        ++i;
        j = i + 1;
        Forget();
    }
    if (i >= count) return false;
    while (static_cast<std::size_t>(k) < Piece(i)->ends() && EndLinked(*Piece(i), k)) {
        ++k;
        Forget();
    }
    if (static_cast<std::size_t>(k) >= Piece(i)->ends()) return false;
    while (j < count && linked(j)) {
        ++j;
        Forget();
    }
    if (j >= count) return false;
    while (static_cast<std::size_t>(l) < Piece(j)->ends() && EndLinked(*Piece(j), l)) {
        ++l;
        Forget();
    }
    if (static_cast<std::size_t>(l) >= Piece(j)->ends()) return false;
    if (!t1) t1 = EndPoint(*Piece(i), k);
    if (!t2) {
        t2 = EndPoint(*Piece(j), l);
        // The approach point lies 6 to 9 units out in front of the goal end. It is drawn once per
        // chain, so successive steps steer toward the same spot.
        if (t2) t2Pos = t2->transform()->position() + t2->transform()->forward() * static_cast<float>(Num::RD(6, 9));
    }
    if (!t1 || !t2) {
        engine::Debug::LogError("PipeIns.RanCnt: a piece has a missing end point; no step");
        return false;
    }
    Aim();
    return true;
}

// Both results are in t1's frame, so they go stale as soon as t1 changes or turns.
void PipeIns::Aim() {
    p = t1->transform()->InverseTransformPoint(t2Pos);
    p2 = t1->transform()->InverseTransformPoint(t2->transform()->position());
}

void PipeIns::RanCnt() {
    if (vw && !_vw) _vw = engine::Instantiate(vw.Get());
    if (!cntsParent) cntsParent = engine::GameObject::Create("p");
    if (Search()) Lnk();
    if (j >= static_cast<std::int32_t>(alPs.size())) ing = false;
}

void PipeIns::Dock(Pipe& from, Pipe& goal) {
    const auto kk = static_cast<std::size_t>(k);
    const auto ll = static_cast<std::size_t>(l);
    goal.lnkBys[ll] = _pipe1;
    goal.Linking();
    // Linking both sides is what makes Search pass over these two ends from now on.
    from.LnkPs[kk] = engine::Ref<Pipe>(&goal);
    goal.LnkPs[ll] = engine::Ref<Pipe>(&from);
    k = 0;
    l = 0;
    // The next step starts a new chain: nothing of this one is extended again.
    Forget();
    engine::Debug::Log("对接");
}

void PipeIns::Lnk() {
    if (_vw && t2) {
        _vw->transform()->SetPosition(t2Pos);
        _vw->transform()->SetEulerAngles(t2->transform()->eulerAngles());
    }
    Pipe* from = Piece(i);
    Pipe* goal = Piece(j);
    if (from == nullptr || goal == nullptr || !t1 || !t2) return;
    from->FitEnds();
    goal->FitEnds();
    if (goal->lnkBys[static_cast<std::size_t>(l)]) return;
    if (!pipe1) {
        engine::Debug::LogError("PipeIns.Lnk: no connector template; nothing made");
        return;
    }
    engine::GameObject* connector = engine::Instantiate(pipe1.Get());
    _pipe1 = connector;
    cnts.emplace_back(connector);
    connector->transform()->SetParent(cntsParent ? cntsParent->transform() : nullptr, true);
    // Only the chain's first connector takes the source end's slot; Linking then moves it there.
    // Later ones are placed by the previous joint's slot 1 below.
    if (!from->lnkTos[static_cast<std::size_t>(k)]) {
        from->lnkTos[static_cast<std::size_t>(k)] = connector;
        from->Linking();
    }
    if (Pipe* joint = _pipe2.Get()) {
        joint->FitEnds();
        if (joint->lnkTos.size() > 1) {
            joint->lnkTos[1] = connector;
            joint->Linking();
        }
    }
    const engine::Vector3 up = t1->transform()->forward();
    // Docking needs the goal end straight ahead and facing back: p2 = (0.1, -0.1, 12) with opposed
    // forwards docks, but x = 0.2 does not, as the bounds are strict.
    if (Inside(p2.x, rectLit.x) && Inside(p2.y, rectLit.y) && p2.z > 0.0f &&
        engine::Vector3::Dot(up, t2->transform()->forward()) < 0.0f) {
        Dock(*from, *goal);
        return;
    }
    // With p = (5, 0, 20) the run is 18.5, stopping 1.5 short of level with the approach point so
    // the joint can turn there. With p = (1, 0, 20) the point is too close aside for that, so a
    // random 6 to 9 is used.
    const float length = p.z < 3.0f || OffCentre(p.x) || OffCentre(p.y) ? static_cast<float>(Num::RD(6, 9)) : p.z - 1.5f;
    connector->transform()->SetLocalScale({1.0f, 1.0f, length});

    if (!ps[0]) {
        engine::Debug::LogError("PipeIns.Lnk: no joint template; the chain ends at its connector");
        return;
    }
    Pipe* joint = engine::Instantiate(ps[0].Get());
    joint->FitEnds();
    _pipe2 = joint;
    joint->transform()->SetParent(cntsParent ? cntsParent->transform() : nullptr, true);
    cnts.emplace_back(joint->gameObject());
    // Local z = 1 is scaled by the length just set, so the scale must come first: length 7 puts
    // the joint 7 units along.
    joint->transform()->SetPosition(connector->transform()->TransformPoint({0, 0, 1}));
    // Pipe2Ang measures the target in the joint's own frame and rolls from its current rotation,
    // so the joint must take t1's heading beforehand.
    joint->transform()->SetEulerAngles(t1->transform()->eulerAngles());
    const bool straight = Within(p.x, rectLit.x) && Within(p.y, rectLit.y);
    Pipe::Pipe2Ang(*joint->transform(), *joint->transform(), straight ? t2->transform()->position() : engine::Vector3(t2Pos));
    if (joint->childPnts.size() < 2 || !joint->childPnts[1]) {
        engine::Debug::LogError("PipeIns.Lnk: the joint template has no outgoing end; the chain stops");
        return;
    }
    t1 = joint->childPnts[1];
    // Linking now resizes the connector to reach the joint's incoming end instead of its origin.
    joint->lnkBys[0] = connector;
    joint->Linking();
    Aim();
    const engine::Vector3 a = t1->transform()->forward();
    const engine::Vector3 b = t2->transform()->forward();
    const float lengths = a.magnitude() * b.magnitude();
    const float cosine = lengths > 0.0f ? engine::Vector3::Dot(a, b) / lengths : 0.0f;
    // The new end is in line with the approach point but faces within 60 degrees of the goal end's
    // own direction, whereas docking needs opposed directions. A quarter roll to either side sends
    // the chain off that line; the next Search aims again.
    if (Within(p.x, rectLit.x) && Within(p.y, rectLit.y) && cosine > 0.5f) {
        joint->transform()->Rotate({0, 0, Num::IsDo(0.5f) ? -90.0f : 90.0f}, engine::Space::Self);
    }
}

void PipeIns::Delete() {
    while (!alPs.empty()) {
        if (Pipe* piece = alPs.back().Get()) engine::Object::DestroyImmediate(piece->gameObject());
        alPs.pop_back();
    }
}

}  // namespace Tsrn
