#pragma once
// Static operations on transforms: jump arcs, pose snapshots, per-component setters, a frame-by-frame approach
// toward a target, pose blending and floating labels through the debug overlay. Main thread only: the scratch
// statics are shared by every call.
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/helpers/TransformSt.h"

namespace Tsrn {

class TransformEX {
public:
    inline static std::vector<TransformSt> tfss;  // the snapshots of the latest Lerps
    inline static engine::Vector3 v3;             // used by the component setters

    // x and z straight, y on an arc of height h. Self: local position; World: world position.
    static void Jump(engine::Transform& tfm, engine::Vector3 pos1, engine::Vector3 pos2, float h, float t,
                     engine::Space space);

    // World position, world rotation, local scale.
    static TransformSt GetTfs(const engine::Transform& trns);
    // Sets them in that order.
    static void SetTfs(engine::Transform& trns, const TransformSt& trn);

    // Each replaces one component and keeps the other two.
    static void PositionX(engine::Transform& tfm, float value);
    static void PositionY(engine::Transform& tfm, float value);
    static void PositionZ(engine::Transform& tfm, float value);
    static void LocalPositionX(engine::Transform& tfm, float value);
    static void LocalPositionY(engine::Transform& tfm, float value);
    static void LocalPositionZ(engine::Transform& tfm, float value);
    static void EulerAnglesX(engine::Transform& tfm, float value);
    static void EulerAnglesY(engine::Transform& tfm, float value);
    static void EulerAnglesZ(engine::Transform& tfm, float value);
    static void LocalEulerAnglesX(engine::Transform& tfm, float value);
    static void LocalEulerAnglesY(engine::Transform& tfm, float value);
    static void LocalEulerAnglesZ(engine::Transform& tfm, float value);
    static void LocalScaleX(engine::Transform& tfm, float value);
    static void LocalScaleY(engine::Transform& tfm, float value);
    static void LocalScaleZ(engine::Transform& tfm, float value);

    // Each call closes the fraction (time scale / frame) of the remaining gap; frame is the number of calls the
    // gap takes at time scale 1. A frame of 0 (or not a number) is refused with an error line.
    static void ToPosV3(engine::Transform& tfm, engine::Vector3 pos, float frame);
    static void ToLocaPosV3(engine::Transform& tfm, engine::Vector3 pos, float frame);
    static void ToLocalScale(engine::Transform& tfm, engine::Vector3 scale, float frame);
    // Angle gaps are wrapped into [-180, 180) first, so the turn takes the short way.
    static void ToAngV3(engine::Transform& tfm, engine::Vector3 ang, float frame);
    static void ToLocaAngV3(engine::Transform& tfm, engine::Vector3 ang, float frame);

    static void Lerp(engine::Transform& tfm, const engine::Transform& t1, const engine::Transform& t2, float t);
    // Applies the pose at t of the Bezier curve over the poses of ts. An empty array or a null entry is an error:
    // logged, nothing applied.
    static void Lerps(engine::Transform& tfm, float t, std::span<engine::Transform* const> ts);

    // A floating label that follows tfm for `time` seconds, through the debug overlay (nothing without one).
    static void Log(engine::Transform& tfm, std::string_view text, float time, float fontSizeScaler);
};

}  // namespace Tsrn
