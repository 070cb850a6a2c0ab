/*
 * Blends two pose snapshots part by part into a new one, serving as the mixing step of VectorEX's
 * pose reduction.
 */
#include "framework/helpers/TransformSt.h"

#include "framework/helpers/VectorEX.h"

namespace Tsrn {

TransformSt TransformSt::Lerp(const TransformSt& t1, const TransformSt& t2, float t) {
    TransformSt out;
    out.pos = VectorEX::Lerp(t1.pos, t2.pos, t);
    out.rtn = engine::Quaternion::Lerp(t1.rtn, t2.rtn, t);
    out.sca = VectorEX::Lerp(t1.sca, t2.sca, t);
    return out;
}

}  // namespace Tsrn
