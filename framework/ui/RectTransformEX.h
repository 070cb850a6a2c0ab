#pragma once
// Operations over UI rectangle transforms. Main thread only.
namespace engine {
class RectTransform;
}

namespace Tsrn {

class RectTransformEX {
public:
    // Turns the rectangle's current placement in its parent into stretching anchors (size delta and anchored
    // position become zero), so it keeps its place for a parent pivoted at its centre and from then on stretches
    // with the parent. Refused with an error line without a parent rectangle of non-zero width and height.
    static void MatchAnchors(engine::RectTransform* rectTransform);
};

}  // namespace Tsrn
