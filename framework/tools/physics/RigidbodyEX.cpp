/*
 * Turns an off-centre push into two opposite halves.
 */
#include "framework/tools/physics/RigidbodyEX.h"

namespace Tsrn {

void RigidbodyEX::AddFAP(engine::Rigidbody& r, engine::Vector3 f, engine::Vector3 p, engine::ForceMode fm) {
    const engine::Vector3 half = f * 0.5f;
    r.AddForceAtPosition(half, p, fm);
    const engine::Vector3 c = r.transform()->position();
    // With c = (1, 0, 0) and p = (1, 2, 0) this half acts at (1, -2, 0).
    r.AddForceAtPosition(-half, (c + c) - p, fm);
}

}  // namespace Tsrn
