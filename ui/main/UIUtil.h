#pragma once
// Helpers over layout rectangles: preset anchors and pivots, fitting an image or a text box into its parent, and
// stacking a parent's active children from the top down. Main thread only.
#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIUtil {
public:
    enum class AnchorPresets : std::int32_t {
        TopLeft = 0, TopCenter = 1, TopRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5, BottomLeft = 6,
        BottonCenter = 7, BottomRight = 8, BottomStretch = 9, VertStretchLeft = 10, VertStretchRight = 11,
        VertStretchCenter = 12, HorStretchTop = 13, HorStretchMiddle = 14, HorStretchBottom = 15, StretchAll = 16,
    };
    enum class PivotPresets : std::int32_t {
        TopLeft = 0, TopCenter = 1, TopRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5, BottomLeft = 6,
        BottomCenter = 7, BottomRight = 8,
    };
    enum class UILocation : std::int32_t { Left = 0, Center = 1, Right = 2 };

    // A simple image at its native size, shrunk to `mSize` of its parent's width when wider (and of its height
    // when `mIsAdaptHeight` and higher), keeping the aspect ratio. Other image kinds are left alone.
    static void AdaptiveUIImage(engine::Image& mImage, bool mIsAdaptHeight, float mSize);
    // With `mIsAdaptWide` the width becomes `mSize` of the parent's; then the height the text's preferred height.
    static void AdaptiveUIText(engine::Text& mText, bool mIsAdaptWide, float mSize);
    // Stacks the active children from the top down, each `mGap` below the one before; with `mAlterUIParent` the
    // parent's height follows (unchanged without an active child).
    static void AdaptiveUI(engine::RectTransform& mUIParent, UILocation mUILocation, float mGap, bool mAlterUIParent);
    // The anchored position (offsetX, offsetY), then the preset's anchors (BottomStretch leaves them).
    static void SetAnchor(engine::RectTransform& source, AnchorPresets allign, int offsetX = 0, int offsetY = 0);
    static void SetPivot(engine::RectTransform& source, PivotPresets preset);
    static void SetUILocation(engine::RectTransform& mUIParent, engine::RectTransform& mTaggetUI,
                              UILocation mUILocation, float mGap);
};
