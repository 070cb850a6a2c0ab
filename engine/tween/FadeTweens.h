#pragma once
// Fades and colour tweens on canvas groups, UI graphics and materials. Component tweens target the component (they
// end silently with it); a material tween ends silently once the material is freed, and Tweens::Kill(material)
// reaches it.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

Tween DOFade(CanvasGroup& group, float to, float duration);
Tween DOFade(Graphic& graphic, float to, float duration);
Tween DOColor(Graphic& graphic, Color to, float duration);
Tween DOFillAmount(Image& image, float to, float duration);
// Alpha of the material's main colour ("_Color").
Tween DOFade(const std::shared_ptr<Material>& material, float to, float duration);
Tween DOColor(const std::shared_ptr<Material>& material, Color to, float duration);

}  // namespace engine
