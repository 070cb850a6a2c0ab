#include "framework/ui/ImageEX.h"

#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tsrn {

namespace {

// The image's rectangle after it took its native size; null (with an error line) when there is none.
engine::RectTransform* NativeRect(engine::Image* image, const char* op) {
    if (image == nullptr || !image->IsAlive()) {
        engine::Debug::LogError(std::string("ImageEX.") + op + ": no image");
        return nullptr;
    }
    engine::RectTransform* rt = image->rectTransform();
    if (rt == nullptr) {
        engine::Debug::LogError(std::string("ImageEX.") + op + ": the image has no rectangle transform");
        return nullptr;
    }
    image->SetNativeSize();
    return rt;
}

// Scales both sides so that `side` becomes `target`. A zero native side cannot be scaled (the size would not be a
// number); the native size stays, with an error line.
void ScaleTo(engine::RectTransform& rt, float side, float target, const char* op) {
    if (side == 0.0f) {
        engine::Debug::LogError(std::string("ImageEX.") + op + ": the native size is 0; it stays native");
        return;
    }
    rt.SetSizeDelta(rt.sizeDelta() * (target / side));
}

}  // namespace

void ImageEX::SetNativeSize(engine::Image* image, float widthLimit, float heightLimit) {
    engine::RectTransform* rt = NativeRect(image, "SetNativeSize");
    if (rt == nullptr) return;
    engine::Vector2 size = rt->sizeDelta();
    if (size.x > 0.0f && widthLimit < size.x) size = size * (widthLimit / size.x);
    if (size.y > 0.0f && heightLimit < size.y) size = size * (heightLimit / size.y);
    rt->SetSizeDelta(size);
}

void ImageEX::SetNativeSize(engine::Image* image, engine::Vector2 sizeLimit) {
    SetNativeSize(image, sizeLimit.x, sizeLimit.y);
}

void ImageEX::MatchToWidth(engine::Image* image, float width) {
    engine::RectTransform* rt = NativeRect(image, "MatchToWidth");
    if (rt != nullptr) ScaleTo(*rt, rt->sizeDelta().x, width, "MatchToWidth");
}

void ImageEX::MatchToHeight(engine::Image* image, float height) {
    engine::RectTransform* rt = NativeRect(image, "MatchToHeight");
    if (rt != nullptr) ScaleTo(*rt, rt->sizeDelta().y, height, "MatchToHeight");
}

}  // namespace Tsrn
