#pragma once
// Layout groups: place the active children of a rectangle in sibling order (inactive children take no room, so a
// hidden row collapses). Children are anchored to the top-left corner of the group. Layout runs in
// Canvas::ForceUpdateCanvases or LayoutRebuilder: content sizes first, then parents before children, so one pass
// gives the final layout.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void ApplyLayout() = 0;
    // The size the content needs, padding included.
    virtual Vector2 preferredSize() const = 0;

    // Active children that take part (no LayoutElement with ignoreLayout), in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    // On: the children share the free room. A child whose size the group controls grows into its share; one whose
    // size it does not control keeps its size and is aligned inside its share.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    // On: the group sets the children's sizes (their preferred sizes); off: it only moves them.
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

protected:
    void Arrange(bool vertical);
    Vector2 Preferred(bool vertical) const;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void ApplyLayout() override { Arrange(true); }
    Vector2 preferredSize() const override { return Preferred(true); }
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void ApplyLayout() override { Arrange(false); }
    Vector2 preferredSize() const override { return Preferred(false); }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : unsigned char { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis : unsigned char { Horizontal, Vertical };
    enum class Constraint : unsigned char { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void ApplyLayout() override;
    Vector2 preferredSize() const override;

private:
    // Columns and rows for `count` children.
    void Grid(int count, int& columns, int& rows) const;
};

struct LayoutRebuilder {
    // Lays out `rect` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Lays out `objects`, given parents before children (hierarchy order): content size fitters deepest first (so
    // sizes that come from content are known), then per object its fitters and its groups, parents first (so each
    // group arranges inside its final size).
    static void Rebuild(const std::vector<GameObject*>& objects);
};

// Preferred sizes as layout sees them: a LayoutElement's, else a layout group's, else a text's, else an image's
// native size, else the current rectangle.
struct LayoutUtility {
    static float GetPreferredWidth(const RectTransform& rect);
    static float GetPreferredHeight(const RectTransform& rect);
};

}  // namespace engine
