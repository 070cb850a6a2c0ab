#pragma once
// Slider: a value between minValue and maxValue (always kept inside them), shown by a fill and a handle. A press or
// drag on an interactable slider sets the value from the pointer's place along its rectangle.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction : unsigned char { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    void SetMinValue(float v);
    float maxValue() const { return max_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool whole);
    float value() const { return value_; }
    // Clamped to [min, max] (rounded with wholeNumbers); a non-number is refused. Raises onValueChanged on change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void VisitRefs(RefVisitor& visitor) override {
        Selectable::VisitRefs(visitor);
        visitor(fillRect, handleRect, onValueChanged);
    }

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FromPointer(const PointerEventData& eventData);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool whole_ = false;
};

}  // namespace engine
