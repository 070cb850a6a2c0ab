#pragma once
// Sizes its image to the sprite within the box `size`, on its first frame when asked and on demand. A builder calls
// Reset() right after adding it, as the scene editor does, to take the object's own image and rectangle and the
// current size as the box.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tsrn {

class ImageMatch : public engine::MonoBehaviour {
public:
    bool matchSizeOnStart = false;
    // The limit box (width, height).
    engine::Vector2 size;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> rectTransform;

    void Reset();
    void Start() override;

    void MatchSize();
    void MatchSize(engine::Vector2 box);
    void MatchWidth(float width);
    void MatchHeight(float height);
    void MatchAnchors();
    // Four lines through the debug overlay's colour log (always in the engine log).
    void Print();

    void VisitRefs(engine::RefVisitor& visitor) override {
        engine::MonoBehaviour::VisitRefs(visitor);
        visitor(image, rectTransform);
    }
};

}  // namespace Tsrn
