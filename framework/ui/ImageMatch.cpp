/*
 * Fits an image to a stored box or a given size by passing its references to the shared sizing and
 * anchor helpers, and can log the resulting geometry. Reset fills the references and the box that
 * Start and the Match calls work from. The Match calls do no null checks of their own, because the
 * helpers log and return.
 */
#include "framework/ui/ImageMatch.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "framework/helpers/DModelHook.h"
#include "framework/ui/ImageEX.h"
#include "framework/ui/RectTransformEX.h"

namespace Tsrn {

namespace {
// The engine's text forms: two decimals, en-US.
std::string F2(float v) { return engine::text::ToString(v, "F2"); }
std::string Text(engine::Vector2 v) { return "(" + F2(v.x) + ", " + F2(v.y) + ")"; }
std::string Text(engine::Vector3 v) { return "(" + F2(v.x) + ", " + F2(v.y) + ", " + F2(v.z) + ")"; }
std::string Text(const engine::Rect& r) {
    return "(x:" + F2(r.x) + ", y:" + F2(r.y) + ", width:" + F2(r.width) + ", height:" + F2(r.height) + ")";
}
}  // namespace

void ImageMatch::Reset() {
    image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    // The box is the size at this moment, so a Reset after MatchSize takes the fitted size as the
    // new limit.
    if (engine::RectTransform* rt = rectTransform.Get()) size = rt->sizeDelta();
}

void ImageMatch::Start() {
    if (matchSizeOnStart) MatchSize();
}

// With a box of (100, 100), a native size of 200 x 50 is halved to 100 x 25 by the width limit,
// and the height then fits.
void ImageMatch::MatchSize() { ImageEX::SetNativeSize(image.Get(), size); }

void ImageMatch::MatchSize(engine::Vector2 box) { ImageEX::SetNativeSize(image.Get(), box); }

void ImageMatch::MatchWidth(float width) { ImageEX::MatchToWidth(image.Get(), width); }

void ImageMatch::MatchHeight(float height) { ImageEX::MatchToHeight(image.Get(), height); }

void ImageMatch::MatchAnchors() { RectTransformEX::MatchAnchors(rectTransform.Get()); }

void ImageMatch::Print() {
    engine::RectTransform* rt = rectTransform.Get();
    engine::Image* img = image.Get();
    // The image's rectangle is checked apart from rectTransform, as the two public references can
    // be set to different objects.
    engine::RectTransform* imageRect = img != nullptr ? img->rectTransform() : nullptr;
    if (rt == nullptr || imageRect == nullptr) {
        DModelHook::ColorLog("ImageMatch.Print: no image or rectangle transform", engine::Color::red());
        return;
    }
    DModelHook::ColorLog("rect : " + Text(imageRect->rect()));
    DModelHook::ColorLog("sizeDelta : " + Text(rt->sizeDelta()));
    DModelHook::ColorLog("localPosition : " + Text(rt->transformRef().localPosition()));
    DModelHook::ColorLog("anchoredPosition : " + Text(rt->anchoredPosition()));
}

}  // namespace Tsrn
