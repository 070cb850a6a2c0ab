/*
 * Measures UI rectangles and places children for row, column and grid groups. Sizes are measured
 * from the bottom up: a group's preferred size asks LayoutUtility about its children, which may be
 * groups themselves. Placement runs from the top down, because a parent's layout can change the
 * rectangle a nested group then divides. LayoutRebuilder drives both directions and depends on
 * receiving parents before their descendants. Offsets inside a group are measured right and down
 * from its top-left corner, and Place converts them to anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

namespace {
// A disabled element counts as absent, so both its sizes and its ignoreLayout flag stop applying.
const LayoutElement* ElementOf(const RectTransform& rect) {
    auto* e = rect.GetComponent<LayoutElement>();
    return e != nullptr && e->enabled() ? e : nullptr;
}

// The first source with an answer wins; sources are not combined. A LayoutElement value of 0
// counts as set, while a negative one falls through to an enabled group, then text, then an image
// with a sprite, and finally the current rectangle. Width and height are resolved separately, so
// an element may fix one and leave the other to the content.
float Preferred(const RectTransform& rect, bool vertical) {
    if (const LayoutElement* e = ElementOf(rect)) {
        const float v = vertical ? e->preferredHeight : e->preferredWidth;
        if (v >= 0.0f) return v;
    }
    if (auto* group = rect.GetComponent<LayoutGroup>(); group != nullptr && group->enabled()) {
        return vertical ? group->preferredSize().y : group->preferredSize().x;
    }
    if (auto* text = rect.GetComponent<Text>(); text != nullptr && text->enabled()) {
        return vertical ? text->preferredHeight() : text->preferredWidth();
    }
    if (auto* image = rect.GetComponent<Image>(); image != nullptr && image->enabled() && image->activeSprite()) {
        return vertical ? image->nativeSize().y : image->nativeSize().x;
    }
    return vertical ? rect.rect().height : rect.rect().width;
}

// Puts a child's rectangle with its top-left corner at (x, -y) from the group's top-left corner.
void Place(RectTransform& child, float x, float y, float w, float h) {
    // With both anchors on the same point there is no stretch, so the size delta is the size
    // itself.
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    child.SetSizeDelta({w, h});
    const Vector2 p = child.pivot();
    // The anchored position locates the pivot, not the corner. A 100 by 40 child with a centred
    // pivot, placed at x 10 and y 20, gets (60, -40).
    child.SetAnchoredPosition({x + p.x * w, -y - (1.0f - p.y) * h});
}

// Alignment 0 is the start, 1 the middle and 2 the end: with room 200 and used 120 the offsets are
// 0, 40 and 80. Content that is too large starts at the leading edge and overflows at the far one,
// whatever the alignment.
float AlignOffset(float room, float used, int alignment) {
    if (room <= used) return 0.0f;
    if (alignment == 1) return (room - used) / 2.0f;
    if (alignment == 2) return room - used;
    return 0.0f;
}
}  // namespace

float LayoutUtility::GetPreferredWidth(const RectTransform& rect) { return Preferred(rect, false); }
float LayoutUtility::GetPreferredHeight(const RectTransform& rect) { return Preferred(rect, true); }

// Direct children in sibling order. Measuring and arranging both use this list, so they agree on
// which children take part.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    Transform* t = transform();
    if (t == nullptr) return out;
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* o = t->GetChild(i)->gameObject();
        if (!o->activeInHierarchy()) continue;
        auto* rt = o->GetComponent<RectTransform>();
        if (rt == nullptr) continue;
        if (const LayoutElement* e = ElementOf(*rt); e != nullptr && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

// Sums the children along the axis and takes the largest across it. A row with widths 50 and 70,
// spacing 10 and horizontal padding 10 in total prefers a width of 140.
Vector2 HorizontalOrVerticalLayoutGroup::Preferred(bool vertical) const {
    const std::vector<RectTransform*> children = LayoutChildren();
    float along = 0.0f;
    float across = 0.0f;
    for (RectTransform* c : children) {
        along += vertical ? LayoutUtility::GetPreferredHeight(*c) : LayoutUtility::GetPreferredWidth(*c);
        across = std::max(across, vertical ? LayoutUtility::GetPreferredWidth(*c) : LayoutUtility::GetPreferredHeight(*c));
    }
    if (children.size() > 1) along += spacing * static_cast<float>(children.size() - 1);
    const Vector2 pad{static_cast<float>(padding.horizontal()), static_cast<float>(padding.vertical())};
    return vertical ? Vector2{across + pad.x, along + pad.y} : Vector2{along + pad.x, across + pad.y};
}

// Runs in two passes: the first settles each child's size and the total used, the second walks a
// cursor along the axis and places them. The free room can only be known once all sizes are in.
void HorizontalOrVerticalLayoutGroup::Arrange(bool vertical) {
    RectTransform* self = RectOf(*this);
    if (self == nullptr) return;
    std::vector<RectTransform*> children = LayoutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const Rect area = self->rect();
    const float innerW = area.width - static_cast<float>(padding.horizontal());
    const float innerH = area.height - static_cast<float>(padding.vertical());
    const bool controlAlong = vertical ? childControlHeight : childControlWidth;
    const bool controlAcross = vertical ? childControlWidth : childControlHeight;
    const bool expandAlong = vertical ? childForceExpandHeight : childForceExpandWidth;
    const bool expandAcross = vertical ? childForceExpandWidth : childForceExpandHeight;

    std::vector<Vector2> sizes;
    float used = 0.0f;
    for (RectTransform* c : children) {
        Vector2 s = c->rect().size();
        if (controlAlong) (vertical ? s.y : s.x) = vertical ? LayoutUtility::GetPreferredHeight(*c) : LayoutUtility::GetPreferredWidth(*c);
        // Filling the cross axis depends on controlling it; without control the child keeps its
        // own size and is only aligned.
        if (controlAcross) {
            (vertical ? s.x : s.y) = expandAcross ? (vertical ? innerW : innerH)
                                                  : (vertical ? LayoutUtility::GetPreferredWidth(*c)
                                                              : LayoutUtility::GetPreferredHeight(*c));
        }
        sizes.push_back(s);
        used += vertical ? s.y : s.x;
    }
    if (children.size() > 1) used += spacing * static_cast<float>(children.size() - 1);
    const float room = vertical ? innerH : innerW;
    // Each child's share along the axis: its size, plus an equal part of the free room when expanding.
    float extra = 0.0f;
    if (expandAlong && !children.empty() && used < room) {
        // With room 300 and used 240, three children get 20 each. Controlled children grow by it;
        // the others keep their size and get a slot 20 longer, in which they are aligned. Children
        // that already exceed the room are not shrunk.
        extra = (room - used) / static_cast<float>(children.size());
        if (controlAlong) {
            for (auto& s : sizes) (vertical ? s.y : s.x) += extra;
            extra = 0.0f;
        }
        // The slots now fill the axis, so the starting cursor offset becomes 0.
        used = room;
    }
    // The alignment value is read as a 3 by 3 table stored row by row: 5 gives column 2 and row 1.
    const int column = static_cast<int>(childAlignment) % 3;
    const int row = static_cast<int>(childAlignment) / 3;
    float cursor = AlignOffset(room, used, vertical ? row : column);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 s = sizes[i];
        float x, y;
        if (vertical) {
            x = static_cast<float>(padding.left) + AlignOffset(innerW, s.x, column);
            y = static_cast<float>(padding.top) + cursor + AlignOffset(s.y + extra, s.y, row);
            cursor += s.y + extra + spacing;
        } else {
            x = static_cast<float>(padding.left) + cursor + AlignOffset(s.x + extra, s.x, column);
            y = static_cast<float>(padding.top) + AlignOffset(innerH, s.y, row);
            cursor += s.x + extra + spacing;
        }
        Place(*children[i], x, y, s.x, s.y);
    }
}

// Zero children give 0 by 0, which callers must check before dividing. Otherwise both results are
// at least 1, and the derived count rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
void GridLayoutGroup::Grid(int count, int& columns, int& rows) const {
    columns = 1;
    rows = 1;
    if (count <= 0) {
        columns = rows = 0;
        return;
    }
    const int fixed = constraintCount < 1 ? 1 : constraintCount;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::min(fixed, count);
        rows = (count + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::min(fixed, count);
        columns = (count + rows - 1) / rows;
    } else {
        RectTransform* self = RectOf(*this);
        const float width = self != nullptr ? self->rect().width - static_cast<float>(padding.horizontal()) : 0.0f;
        const float step = cellSize.x + spacing.x;
        // A row of n cells has n - 1 gaps, so one spacing is added to the width before dividing by
        // the step: width 320, cell 100 and spacing 10 give 330 / 110 = 3. The small addend keeps
        // an exact fit from rounding down to one cell fewer.
        int fit = step > 0.0f ? static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)) : count;
        fit = std::clamp(fit, 1, count);
        columns = fit;
        rows = (count + columns - 1) / columns;
    }
}

// Without a fixed column or row count, the columns come from the current width, so the preferred
// height is right only once the width is settled.
Vector2 GridLayoutGroup::preferredSize() const {
    int columns = 0, rows = 0;
    Grid(static_cast<int>(LayoutChildren().size()), columns, rows);
    const float w = columns > 0 ? cellSize.x * static_cast<float>(columns) + spacing.x * static_cast<float>(columns - 1) : 0.0f;
    const float h = rows > 0 ? cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1) : 0.0f;
    return {w + static_cast<float>(padding.horizontal()), h + static_cast<float>(padding.vertical())};
}

void GridLayoutGroup::ApplyLayout() {
    RectTransform* self = RectOf(*this);
    if (self == nullptr) return;
    const std::vector<RectTransform*> children = LayoutChildren();
    int columns = 0, rows = 0;
    Grid(static_cast<int>(children.size()), columns, rows);
    if (columns == 0) return;
    const Rect area = self->rect();
    // The padding is taken off again because the grid is aligned as one block inside the padded
    // area.
    const Vector2 block = preferredSize() - Vector2{static_cast<float>(padding.horizontal()), static_cast<float>(padding.vertical())};
    const float innerW = area.width - static_cast<float>(padding.horizontal());
    const float innerH = area.height - static_cast<float>(padding.vertical());
    const float offX = AlignOffset(innerW, block.x, static_cast<int>(childAlignment) % 3);
    const float offY = AlignOffset(innerH, block.y, static_cast<int>(childAlignment) / 3);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int n = static_cast<int>(i);
        // For 5 children in 3 columns and 2 rows, index 4 lands in column 1, row 1 when filling
        // along rows, and in column 2, row 0 when filling along columns. The start corner then
        // mirrors the indices.
        int col = startAxis == Axis::Horizontal ? n % columns : n / rows;
        int row = startAxis == Axis::Horizontal ? n / columns : n % rows;
        if (fromRight) col = columns - 1 - col;
        if (fromBottom) row = rows - 1 - row;
        const float x = static_cast<float>(padding.left) + offX + static_cast<float>(col) * (cellSize.x + spacing.x);
        const float y = static_cast<float>(padding.top) + offY + static_cast<float>(row) * (cellSize.y + spacing.y);
        Place(*children[i], x, y, cellSize.x, cellSize.y);
    }
}

// Expects parents before their children. The reverse pass fits inner objects first so outer
// fitters measure settled sizes. The forward pass fits again, since a parent's layout may have
// just resized the object, and does so before the object's own groups divide that size.
void LayoutRebuilder::Rebuild(const std::vector<GameObject*>& objects) {
    auto fit = [](GameObject& o) {
        for (auto* fitter : o.GetComponents<ContentSizeFitter>()) {
            if (fitter->isActiveAndEnabled()) fitter->ApplyFit();
        }
    };
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) fit(**it);
    for (GameObject* o : objects) {
        fit(*o);
        for (auto* group : o->GetComponents<LayoutGroup>()) {
            if (group->isActiveAndEnabled()) group->ApplyLayout();
        }
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    std::vector<GameObject*> objects;
    std::vector<Transform*> stack{&rect.transformRef()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        objects.push_back(t->gameObject());
        // Pushed last to first so they pop in sibling order, with every parent listed ahead of its
        // descendants as Rebuild needs.
        for (int i = t->childCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i));
    }
    rect.FollowAnchors();
    Rebuild(objects);
}

void ContentSizeFitter::ApplyFit() {
    RectTransform* self = RectOf(*this);
    if (self == nullptr) return;
    // Width goes first because the preferred height may depend on it, as in a grid whose columns
    // follow its width.
    if (horizontalFit != FitMode::Unconstrained) {
        self->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, LayoutUtility::GetPreferredWidth(*self));
    }
    if (verticalFit != FitMode::Unconstrained) {
        self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, LayoutUtility::GetPreferredHeight(*self));
    }
}

}  // namespace engine
