/*
 * Stores an object's name and three curve channels, and moves channel values to and from a
 * transform. Channel 0 is position, 1 is local Euler angles and 2 is scale. LimitAng rewrites the
 * angle keys so that neighbours differ by at most half a turn on each axis.
 */
#include "framework/tools/curves/CTrn.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace Tsrn {

namespace {
// v moved by whole turns into [q - 180, q + 180); the two loops after the jump only mend rounding.
float Unwrap(float v, float q) {
    // With v = 350 and q = 10, d is 340 and the jump subtracts one turn, giving -10.
    const float d = v - q;
    if (!std::isfinite(d)) return v;
    v -= 360.0f * std::floor((d + 180.0f) / 360.0f);
    for (int guard = 0; guard < 2 && v - q < -180.0f; ++guard) v += 360.0f;
    for (int guard = 0; guard < 2 && v - q >= 180.0f; ++guard) v -= 360.0f;
    return v;
}
}  // namespace

CTrn::CTrn(const engine::Transform& trn, float mt)
    : name(trn.gameObject()->name()),
      cV3{CV3(trn.localPosition(), mt), CV3(trn.localEulerAngles(), mt), CV3(trn.localScale(), mt)} {}

void CTrn::Trn(int k, float time, engine::Transform* trn) const {
    if (trn == nullptr || k < 0 || k > 2) return;
    SetV3(k, *trn, cV3[static_cast<std::size_t>(k)].Value(time));
}

void CTrn::SetV3(int k, engine::Transform& child, engine::Vector3 v) {
    if (k == 1) child.SetLocalEulerAngles(v);
    else if (k == 2) child.SetLocalScale(v);
    else child.SetLocalPosition(v);
}

engine::Vector3 CTrn::GetV3(int k, const engine::Transform& child) {
    if (k == 1) return child.localEulerAngles();
    if (k == 2) return child.localScale();
    return child.localPosition();
}

void CTrn::LimitAng() {
    CV3& ang = cV3[1];
    // Goes forward because each key is compared with its already adjusted predecessor: 350, 10, 20
    // becomes 350, 370, 380.
    for (int i = 1; i < ang.length(); ++i) {
        const engine::Vector3 q = ang.Value(i - 1);
        engine::Vector3 v = ang.Value(i);
        v = {Unwrap(v.x, q.x), Unwrap(v.y, q.y), Unwrap(v.z, q.z)};
        ang.UpdKey(i, v);
    }
}

}  // namespace Tsrn
