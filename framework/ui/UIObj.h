#pragma once
// A holder of one UI element's own widgets, all set on the template; views derive from it for quick access.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tsrn {

class UIObj : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;

    void VisitRefs(engine::RefVisitor& visitor) override {
        engine::MonoBehaviour::VisitRefs(visitor);
        visitor(rectTransform, canvasGroup, button, image, text);
    }
};

}  // namespace Tsrn
