#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }

Vector2 Image::nativeSize() const {
    const auto& s = activeSprite();
    if (!s) return Vector2::zero();
    return s->rect().size();
}

void Image::SetNativeSize() {
    if (!activeSprite()) return;
    RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    // Stretched anchors keep their stretch; the size delta makes up the difference.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(nativeSize());
}

}  // namespace engine
