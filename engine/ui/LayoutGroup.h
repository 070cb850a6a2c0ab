#pragma once
// Layout groups: place the active children of a rectangle in sibling order (inactive children take no room, so a
// hidden row collapses). Children are anchored to the top-left corner of the group. Layout runs in
// Canvas::ForceUpdateCanvases, deepest groups first.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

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

// Preferred sizes as layout sees them: a LayoutElement's, else a layout group's, else a text's, else an image's
// native size, else the current rectangle.
struct LayoutUtility {
    static float GetPreferredWidth(const RectTransform& rect);
    static float GetPreferredHeight(const RectTransform& rect);
};

}  // namespace engine
