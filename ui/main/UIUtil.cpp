/*
 * Fits images and texts to their parent's rectangle and stacks children in a column, by rewriting
 * anchors, sizes and anchored positions. AdaptiveUI drives the other steps: it re-anchors the
 * children, fits each active image or text, places it under the previous one and may then resize
 * the parent. No state is kept between calls. The column arithmetic takes an anchored position as
 * the child's centre, measured from the parent's top-left corner with y growing upwards, so it
 * suits children with a centred pivot.
 */
#include "ui/main/UIUtil.h"

#include <iterator>
#include <utility>

#include "engine/core/GameObject.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using Axis = RectTransform::Axis;

RectTransform* ParentRect(const engine::Component& c) {
    engine::Transform* parent = c.transform()->parent();
    return parent != nullptr ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

void SetSize(RectTransform& rect, float w, float h) {
    rect.SetSizeWithCurrentAnchors(Axis::Horizontal, w);
    rect.SetSizeWithCurrentAnchors(Axis::Vertical, h);
}

}  // namespace

void UIUtil::AdaptiveUIImage(engine::Image& mImage, bool mIsAdaptHeight, float mSize) {
    if (mImage.type != engine::Image::Type::Simple) return;
    auto* rect = mImage.gameObject()->GetComponent<RectTransform>();
    RectTransform* parent = ParentRect(mImage);
    if (rect == nullptr || parent == nullptr) return;
    // Every call starts again from the native size, so repeated calls do not shrink the image
    // further.
    mImage.SetNativeSize();
    float w = rect->rect().width;
    float h = rect->rect().height;
    const float W = parent->rect().width;
    const float H = parent->rect().height;
    // Compares with the full parent width but shrinks to mSize of it. With mSize 0.95 in a 400x300
    // parent, an 800x600 image becomes 380x285, while one 390 wide passes this step unchanged.
    if (w > W && w > 0.0f) {
        const float nw = W * mSize, nh = h * W / w * mSize;
        w = nw;
        h = nh;
        SetSize(*rect, w, h);
    }
    // Works on the sizes left by the width step: 800x1200 in 400x300 is first 380x570, then
    // 190x285.
    if (mIsAdaptHeight && h > H && h > 0.0f) SetSize(*rect, w * H / h * mSize, H * mSize);
}

void UIUtil::AdaptiveUIText(engine::Text& mText, bool mIsAdaptWide, float mSize) {
    auto* rect = mText.gameObject()->GetComponent<RectTransform>();
    if (rect == nullptr) return;
    if (mIsAdaptWide) {
        if (RectTransform* parent = ParentRect(mText)) {
            rect->SetSizeWithCurrentAnchors(Axis::Horizontal, parent->rect().width * mSize);
        }
    }
    // Comes after the width change, so the preferred height is asked of the box at its new width.
    rect->SetSizeWithCurrentAnchors(Axis::Vertical, mText.preferredHeight());
}

void UIUtil::AdaptiveUI(RectTransform& mUIParent, UILocation mUILocation, float mGap, bool mAlterUIParent) {
    engine::Transform* parent = mUIParent.transform();
    // Inactive children are re-anchored and moved to the origin too, though the second pass skips
    // them.
    for (int i = 0; i < parent->childCount(); ++i) {
        if (auto* child = parent->GetChild(i)->gameObject()->GetComponent<RectTransform>()) {
            SetAnchor(*child, AnchorPresets::TopLeft, 0, 0);
        }
    }
    RectTransform* previous = nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* object = parent->GetChild(i)->gameObject();
        auto* child = object->GetComponent<RectTransform>();
        if (!object->activeSelf() || child == nullptr) continue;
        if (auto* image = object->GetComponent<engine::Image>()) AdaptiveUIImage(*image, false, 0.95f);
        if (auto* text = object->GetComponent<engine::Text>()) AdaptiveUIText(*text, true, 0.95f);
        const float h = child->rect().height;
        Vector2 at = child->anchoredPosition();
        // The centre at which this child would touch the previous one; SetUILocation then
        // subtracts the gap. Heights 100 and 60 with gap 10 give -50, then -60 for the first
        // child, and -140, then -150 for the second.
        at.y = previous == nullptr ? -h / 2.0f
                                   : previous->anchoredPosition().y - h / 2.0f - previous->rect().height / 2.0f;
        child->SetAnchoredPosition(at);
        SetUILocation(mUIParent, *child, mUILocation, mGap);
        previous = child;
    }
    // Without an active child there is nothing to measure: the parent keeps its height.
    if (mAlterUIParent && previous != nullptr) {
        // From the parent's top to the last child's bottom edge, plus one gap: 30 + 150 + 10 = 190
        // in that example.
        mUIParent.SetSizeWithCurrentAnchors(
            Axis::Vertical, previous->rect().height / 2.0f - previous->anchoredPosition().y + mGap);
    }
}

void UIUtil::SetAnchor(RectTransform& source, AnchorPresets allign, int offsetX, int offsetY) {
    // Runs before the switch, so the position changes even for a preset that leaves the anchors
    // alone.
    source.SetAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
    // Minimum and maximum anchor as fractions of the parent, y 1 being the top. Equal corners pin
    // the rectangle to a point; differing ones stretch it.
    std::pair<Vector2, Vector2> a;
    switch (allign) {
        case AnchorPresets::TopLeft: a = {{0, 1}, {0, 1}}; break;
        case AnchorPresets::TopCenter: a = {{0.5f, 1}, {0.5f, 1}}; break;
        case AnchorPresets::TopRight: a = {{1, 1}, {1, 1}}; break;
        case AnchorPresets::MiddleLeft: a = {{0, 0.5f}, {0, 0.5f}}; break;
        case AnchorPresets::MiddleCenter: a = {{0.5f, 0.5f}, {0.5f, 0.5f}}; break;
        case AnchorPresets::MiddleRight: a = {{1, 0.5f}, {1, 0.5f}}; break;
        case AnchorPresets::BottomLeft: a = {{0, 0}, {0, 0}}; break;
        case AnchorPresets::BottonCenter: a = {{0.5f, 0}, {0.5f, 0}}; break;
        case AnchorPresets::BottomRight: a = {{1, 0}, {1, 0}}; break;
        case AnchorPresets::VertStretchLeft: a = {{0, 0}, {0, 1}}; break;
        case AnchorPresets::VertStretchRight: a = {{1, 0}, {1, 1}}; break;
        case AnchorPresets::VertStretchCenter: a = {{0.5f, 0}, {0.5f, 1}}; break;
        case AnchorPresets::HorStretchTop: a = {{0, 1}, {1, 1}}; break;
        case AnchorPresets::HorStretchMiddle: a = {{0, 0.5f}, {1, 0.5f}}; break;
        case AnchorPresets::HorStretchBottom: a = {{0, 0}, {1, 0}}; break;
        case AnchorPresets::StretchAll: a = {{0, 0}, {1, 1}}; break;
        case AnchorPresets::BottomStretch:
        default: return;
    }
    source.SetAnchorMin(a.first);
    source.SetAnchorMax(a.second);
}

void UIUtil::SetPivot(RectTransform& source, PivotPresets preset) {
    static constexpr Vector2 kPivots[] = {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f},
                                          {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};
    // The preset's number is the table index, so kPivots must follow the order of PivotPresets.
    // Numbers outside the table are ignored.
    const auto i = static_cast<std::size_t>(preset);
    if (i < std::size(kPivots)) source.SetPivot(kPivots[i]);
}

// The horizontal place is absolute, but each call lowers y by mGap, so a second call moves the
// target again. With W 400, w 100 and gap 10, Left gives x 60, Center 200 and Right 340.
void UIUtil::SetUILocation(RectTransform& mUIParent, RectTransform& mTaggetUI, UILocation mUILocation, float mGap) {
    const float w = mTaggetUI.rect().width, W = mUIParent.rect().width;
    Vector2 at = mTaggetUI.anchoredPosition();
    switch (mUILocation) {
        case UILocation::Left: at.x = w / 2.0f + mGap; break;
        case UILocation::Center: at.x = W / 2.0f; break;
        case UILocation::Right: at.x = W - w / 2.0f - mGap; break;
        default: at.x = 0.0f; break;
    }
    at.y -= mGap;
    mTaggetUI.SetAnchoredPosition(at);
}
