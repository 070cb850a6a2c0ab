/*
 * Records the transforms of an object and its active descendants as tracks, pairs the tracks with
 * objects by name and plays them. Slot 0 of trns is the root's track, so trns[j] plays on childs[j
 * - 1]. OnRunning sets position, angles and scale at nt before moving nt on, so the first step
 * shows the starting pose.
 */
#include "framework/tools/curves/CAn.h"

#include "engine/time/Time.h"

namespace Tsrn {

namespace {
template <class F>
void EachActive(engine::GameObject& o, F&& f) {
    if (!o.activeInHierarchy()) return;
    f(o);
    for (const auto& child : o.children()) EachActive(*child, f);
}
}  // namespace

CAn::CAn(engine::GameObject& t) {
    for (const auto& child : t.children()) {
        EachActive(*child, [this](engine::GameObject& o) { trns.emplace_back(*o.transform(), mt); });
    }
    // Runs before the root's track is inserted. A later LoadChild also gives that track no pair,
    // because the root's name is excluded.
    LoadChild(t);
    trns.insert(trns.begin(), CTrn(*t.transform(), mt));
    idx.assign(trns.size(), {0, 0, 0});
}

CAn::CAn(const CAn& an)
    : idx(an.trns.size(), {0, 0, 0}), name(an.name), loop(an.loop), speed(an.speed), mt(an.mt), trns(an.trns) {}

CAn& CAn::operator=(const CAn& an) {
    // Without this, assigning an animation to itself would drop its pairs and rewind the head.
    if (this == &an) return *this;
    idx.assign(an.trns.size(), {0, 0, 0});
    name = an.name;
    loop = an.loop;
    speed = an.speed;
    mt = an.mt;
    nt = 0.0f;
    childs.clear();
    trns = an.trns;
    return *this;
}

void CAn::LoadChild(engine::GameObject& root) {
    childs.clear();  // pairing twice must not shift the pairs
    const std::string& rootName = root.name();
    for (const CTrn& track : trns) {
        EachActive(root, [&](engine::GameObject& o) {
            if (o.name() == track.name && o.name() != rootName) childs.emplace_back(&o);
        });
    }
}

void CAn::OnRunning() {
    for (int k = 0; k < 3; ++k) {
        for (std::size_t j = 1; j < trns.size(); ++j) {
            const CTrn& track = trns[j];
            // A channel marked brk is left as it is, while the track's other channels still play.
            if (track.cV3[static_cast<std::size_t>(k)].brk) continue;
            if (j - 1 >= childs.size()) continue;
            engine::GameObject* child = childs[j - 1].Get();
            if (child != nullptr) track.Trn(k, nt, child->transform());
        }
    }
    nt += engine::Time::deltaTime() * speed;
    // With mt 1, a head moved to 1.03 goes to 0 when looping, else to 1. A stopped head stays
    // there, and each further step sets the end pose again.
    if (speed > 0.0f && nt > mt) nt = loop ? 0.0f : mt;
    if (speed < 0.0f && nt < 0.0f) nt = loop ? mt : 0.0f;
}

void AnM::ReSet() {
    ply = flwAll = flw = mov = false;
    trn = 0;
    k = 0;
    trnNum.clear();
    trnName.clear();
    an.reset();
    loadName.clear();
    newName.clear();
    cutName1.clear();
    cutName2.clear();
    insertName.clear();
    info.clear();
}

}  // namespace Tsrn
