#include "framework/tools/physics/WorldPoint.h"

namespace Tsrn {

namespace {
constexpr float kAlignedLength = 1e-5f;  // about 0.0006 degrees from aligned or opposite
}  // namespace

void WorldPointTorque::Step() {
    const engine::Quaternion q = p();
    if (engine::Quaternion::Dot(q, r->rotation()) > 0.999999f) return;
    const engine::Quaternion now = transform()->rotation();
    const engine::Vector3 units[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const engine::Vector3 at = transform()->position();
    for (const engine::Vector3& unit : units) {
        const engine::Vector3 a = now * unit;
        const engine::Vector3 b = q * unit;
        const engine::Vector3 n = engine::Vector3::Cross(b, a);
        engine::Vector3 f = engine::Vector3::Cross(a - n, a);  // a x (b x a): b's part across a, toward b
        // |f| is sin(theta) for unit axes. An axis aligned with or opposite to its target adds nothing; rounding
        // leaves such an f a few 1e-8 long, which would otherwise point a full-strength couple anywhere.
        const float length = f.magnitude();
        if (length <= kAlignedLength) continue;
        f = f * (engine::Vector3::Angle(a, b) / length);
        RigidbodyEX::AddFAP(*r, f * mult(), at + a, torqueMode());
    }
}

}  // namespace Tsrn
