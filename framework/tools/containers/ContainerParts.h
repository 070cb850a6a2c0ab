#pragma once
// What the embedded containers share: their range-and-value triple, the callback shapes over value containers, and
// the range operations every container answers the same way.
#include <cmath>
#include <span>

#include "framework/Delegates.h"
#include "framework/Names.h"
#include "framework/values/IValueContainer.h"

namespace Tsrn {

using FloatContainer = IValueContainer<float>;
// Called with [from, this]; `from` may be null.
using ContainerActions = Actions<FloatContainer*>;
using ContainerCalculate = Calculate<FloatContainer*, float>;
// min and max are level values read through their value function; cur is listened.
using ContainerRange = Struct::MCN<Struct::LV_Float, Struct::LTR<float>, Struct::LV_Float>;

namespace detail {
// The embedded containers read their bounds as the plain stored value (levels ignored).
inline float LvPlainValue(float val, float, std::int32_t, std::int32_t) { return val; }

inline void SetPlainBounds(ContainerRange& range) {
    range.min.getValue = GetLvValue<float>(&LvPlainValue);
    range.max.getValue = GetLvValue<float>(&LvPlainValue);
}

// (cur - min) / (max - min), no guard against a zero range, as every container defines it.
inline float RangeOverage(float cur, float min, float max) { return (cur - min) / (max - min); }

// 0 for an empty or inverted range; else the fill fraction capped at 1 (not floored at 0).
inline float RangeFraction(float cur, float min, float max) {
    if (max - min <= 0.0f) return 0.0f;
    return std::min(RangeOverage(cur, min, max), 1.0f);
}

// What a clamped container asks for: the offer, but no more than its free room.
inline float ClampedNeed(float offer, float cur, float max) { return offer > max - cur ? max - cur : offer; }

// Give and take cut to the free room and to what lies above the minimum; they return what moved.
inline float ClampedGive(FloatContainer& c, float value) {
    if (value > c.Max() - c.Cur()) value = c.Max() - c.Cur();
    c.SetCur(c.Cur() + value);
    return value;
}
inline float ClampedTake(FloatContainer& c, float value) {
    if (value > c.Cur() - c.Min()) value = c.Cur() - c.Min();
    c.SetCur(c.Cur() - value);
    return value;
}

inline float RunCalculate(const ContainerCalculate& calc, FloatContainer* from, FloatContainer* self) {
    if (!calc) return 1.0f;
    FloatContainer* const prm[2] = {from, self};
    return calc(std::span<FloatContainer* const>(prm));
}

inline void RunActions(const ContainerActions& act, FloatContainer* from, FloatContainer* self) {
    if (!act) return;
    FloatContainer* const prm[2] = {from, self};
    act(std::span<FloatContainer* const>(prm));
}
}  // namespace detail

// The range-and-value part every container answers the same way: `Min` and `Max` write `val` directly, `Cur` goes
// through the listened value (so its listeners run), the conversion to float is the capped fill fraction.
class RangedFloatContainer : public FloatContainer {
public:
    ContainerRange val;

    float ConversionRatio() const override { return conversionRatio_; }
    void SetConversionRatio(float value) override { conversionRatio_ = value; }
    float Min() const override { return static_cast<float>(val.min); }
    void SetMin(float value) override { val.min.val = value; }
    float Cur() const override { return val.cur.val(); }
    void SetCur(float value) override { val.cur.Setval(value); }
    float Max() const override { return static_cast<float>(val.max); }
    void SetMax(float value) override { val.max.val = value; }
    float Capacity() const override { return Max() - Min(); }
    float Overage() const override { return detail::RangeOverage(Cur(), Min(), Max()); }
    explicit operator float() const { return detail::RangeFraction(Cur(), Min(), Max()); }

private:
    float conversionRatio_ = 0.0f;
};

}  // namespace Tsrn
