/*
 * Moves, turns and scales transforms by reading their current state, computing a new value and
 * writing it straight back. The component setters go through one template, and the gradual
 * approaches share a frame check and a step function; they keep no progress of their own, so the
 * caller repeats the call for as long as the motion should go on. Blending over many transforms
 * first turns them into pose snapshots, lets VectorEX reduce these to one pose and then applies
 * it.
 */
#include "framework/helpers/TransformEX.h"

#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "framework/helpers/DModelHook.h"
#include "framework/values/NumEX.h"
#include "framework/vectors/VctrX.h"
#include "framework/helpers/VectorEX.h"

namespace Tsrn {
namespace {

using Tf = engine::Transform;
using V3 = engine::Vector3;

// A zero frame would write infinities (or NaN) into the transform.
bool FrameOk(const char* what, float frame) {
    // NaN compares unequal to 0, so it would pass the first test and needs one of its own.
    if (frame != 0.0f && !std::isnan(frame)) return true;
    engine::Debug::LogError(std::string("TransformEX.") + what + ": frame must be a non-zero number");
    return false;
}

// The gap is measured afresh on each call, so steps shrink as the target nears: at time scale 1
// with frame 5, a gap of 10 moves 2, then the remaining 8 moves 1.6. Frame 1 covers the whole gap
// at once, and a time scale of 0 gives a zero step.
engine::Vector3 Step(engine::Vector3 gap, float frame) {
    const float scale = engine::Time::timeScale();
    return {gap.x * scale / frame, gap.y * scale / frame, gap.z * scale / frame};
}

// Reads one vector of the transform, replaces one component and writes it back (through the shared scratch).
template <auto Get, auto Set, auto Axis>
void SetOne(engine::Transform& tfm, float value, engine::Vector3& scratch) {
    // Getter, setter and axis are template arguments, fixed by each caller below. Getter and
    // setter must belong to the same space, or the two kept components would be written back in
    // the wrong one.
    scratch = (tfm.*Get)();
    scratch.*Axis = value;
    (tfm.*Set)(scratch);
}

}  // namespace

void TransformEX::Jump(engine::Transform& tfm, engine::Vector3 pos1, engine::Vector3 pos2, float h, float t,
                       engine::Space space) {
    const engine::Vector3 p{NumEX::Lerp(pos1.x, pos2.x, t), NumEX::Jump(pos1.y, pos2.y, h, t),
                            NumEX::Lerp(pos1.z, pos2.z, t)};
    // The same point is used for both spaces and only the setter differs; any other enum value
    // leaves the transform where it is.
    switch (space) {
        case engine::Space::Self: tfm.SetLocalPosition(p); break;
        case engine::Space::World: tfm.SetPosition(p); break;
        default: break;
    }
}

// The braces fill TransformSt by position, so the order here must follow its fields: pos, rtn,
// sca.
TransformSt TransformEX::GetTfs(const engine::Transform& trns) {
    return {trns.position(), trns.rotation(), trns.localScale()};
}

// The scale is local while position and rotation are world values, so under a parent with another
// scale the same snapshot can show a different size.
void TransformEX::SetTfs(engine::Transform& trns, const TransformSt& trn) {
    trns.SetPosition(trn.pos);
    trns.SetRotation(trn.rtn);
    trns.SetLocalScale(trn.sca);
}

// The whole vector is read and written on each call, so setting two axes in a row works: the
// second call reads back what the first one wrote.
void TransformEX::PositionX(engine::Transform& tfm, float value) {
    SetOne<&Tf::position, &Tf::SetPosition, &V3::x>(tfm, value, v3);
}
void TransformEX::PositionY(engine::Transform& tfm, float value) {
    SetOne<&Tf::position, &Tf::SetPosition, &V3::y>(tfm, value, v3);
}
void TransformEX::PositionZ(engine::Transform& tfm, float value) {
    SetOne<&Tf::position, &Tf::SetPosition, &V3::z>(tfm, value, v3);
}
void TransformEX::LocalPositionX(engine::Transform& tfm, float value) {
    SetOne<&Tf::localPosition, &Tf::SetLocalPosition, &V3::x>(tfm, value, v3);
}
void TransformEX::LocalPositionY(engine::Transform& tfm, float value) {
    SetOne<&Tf::localPosition, &Tf::SetLocalPosition, &V3::y>(tfm, value, v3);
}
void TransformEX::LocalPositionZ(engine::Transform& tfm, float value) {
    SetOne<&Tf::localPosition, &Tf::SetLocalPosition, &V3::z>(tfm, value, v3);
}
void TransformEX::EulerAnglesX(engine::Transform& tfm, float value) {
    SetOne<&Tf::eulerAngles, &Tf::SetEulerAngles, &V3::x>(tfm, value, v3);
}
void TransformEX::EulerAnglesY(engine::Transform& tfm, float value) {
    SetOne<&Tf::eulerAngles, &Tf::SetEulerAngles, &V3::y>(tfm, value, v3);
}
void TransformEX::EulerAnglesZ(engine::Transform& tfm, float value) {
    SetOne<&Tf::eulerAngles, &Tf::SetEulerAngles, &V3::z>(tfm, value, v3);
}
void TransformEX::LocalEulerAnglesX(engine::Transform& tfm, float value) {
    SetOne<&Tf::localEulerAngles, &Tf::SetLocalEulerAngles, &V3::x>(tfm, value, v3);
}
void TransformEX::LocalEulerAnglesY(engine::Transform& tfm, float value) {
    SetOne<&Tf::localEulerAngles, &Tf::SetLocalEulerAngles, &V3::y>(tfm, value, v3);
}
void TransformEX::LocalEulerAnglesZ(engine::Transform& tfm, float value) {
    SetOne<&Tf::localEulerAngles, &Tf::SetLocalEulerAngles, &V3::z>(tfm, value, v3);
}
void TransformEX::LocalScaleX(engine::Transform& tfm, float value) {
    SetOne<&Tf::localScale, &Tf::SetLocalScale, &V3::x>(tfm, value, v3);
}
void TransformEX::LocalScaleY(engine::Transform& tfm, float value) {
    SetOne<&Tf::localScale, &Tf::SetLocalScale, &V3::y>(tfm, value, v3);
}
void TransformEX::LocalScaleZ(engine::Transform& tfm, float value) {
    SetOne<&Tf::localScale, &Tf::SetLocalScale, &V3::z>(tfm, value, v3);
}

void TransformEX::ToPosV3(engine::Transform& tfm, engine::Vector3 pos, float frame) {
    if (!FrameOk("ToPosV3", frame)) return;
    const engine::Vector3 cur = tfm.position();
    tfm.SetPosition(cur + Step(pos - cur, frame));
}

void TransformEX::ToLocaPosV3(engine::Transform& tfm, engine::Vector3 pos, float frame) {
    if (!FrameOk("ToLocaPosV3", frame)) return;
    const engine::Vector3 cur = tfm.localPosition();
    tfm.SetLocalPosition(cur + Step(pos - cur, frame));
}

void TransformEX::ToLocalScale(engine::Transform& tfm, engine::Vector3 scale, float frame) {
    if (!FrameOk("ToLocalScale", frame)) return;
    const engine::Vector3 cur = tfm.localScale();
    tfm.SetLocalScale(cur + Step(scale - cur, frame));
}

void TransformEX::ToAngV3(engine::Transform& tfm, engine::Vector3 ang, float frame) {
    if (!FrameOk("ToAngV3", frame)) return;
    const engine::Vector3 cur = tfm.eulerAngles();
    // Wrapping has to come before the division. From 350 to 10 the gap is -340, which wraps to 20
    // and with frame 4 at time scale 1 turns 5 degrees; dividing first would give -85, already in
    // range, and turn the long way round.
    tfm.SetEulerAngles(cur + Step(VctrX::LimitAng(Vctr3(ang - cur)), frame));
}

void TransformEX::ToLocaAngV3(engine::Transform& tfm, engine::Vector3 ang, float frame) {
    if (!FrameOk("ToLocaAngV3", frame)) return;
    const engine::Vector3 cur = tfm.localEulerAngles();
    // The sum is not wrapped again: from 358 toward 10 with frame 4 at time scale 1 the step is 3,
    // and the setter receives 361.
    tfm.SetLocalEulerAngles(cur + Step(VctrX::LimitAng(Vctr3(ang - cur)), frame));
}

void TransformEX::Lerp(engine::Transform& tfm, const engine::Transform& t1, const engine::Transform& t2, float t) {
    tfm.SetPosition(VectorEX::Lerp(t1.position(), t2.position(), t));
    tfm.SetRotation(engine::Quaternion::Lerp(t1.rotation(), t2.rotation(), t));
    tfm.SetLocalScale(VectorEX::Lerp(t1.localScale(), t2.localScale(), t));
}

void TransformEX::Lerps(engine::Transform& tfm, float t, std::span<engine::Transform* const> ts) {
    if (ts.empty()) {
        engine::Debug::LogError("TransformEX.Lerps: no transform to take a pose from");
        return;
    }
    // All poses are read before tfm is written, so ts may contain tfm itself or its children
    // without the write disturbing the input.
    std::vector<TransformSt> snapshots;
    snapshots.reserve(ts.size());
    for (const engine::Transform* each : ts) {
        if (each == nullptr) {
            engine::Debug::LogError("TransformEX.Lerps: a transform of the array is null");
            return;
        }
        snapshots.push_back(GetTfs(*each));
    }
    // Replaced only once all entries have passed the null check, so a refused call leaves the
    // earlier snapshots in place.
    tfss = snapshots;
    // front() is valid because ts is not empty and the reduction of one or more poses ends with
    // exactly one. A single transform's pose is applied unchanged whatever t is.
    SetTfs(tfm, VectorEX::Lerps(t, std::span<const TransformSt>(tfss)).front());
}

void TransformEX::Log(engine::Transform& tfm, std::string_view text, float time, float fontSizeScaler) {
    DModelHook::ObjLog(text, time, fontSizeScaler, &tfm);
}

}  // namespace Tsrn
