#pragma once
// Level values: worth and upgrade cost come from formulas that the owner supplies before first use. Converting or
// asking the cost before that logs an error and gives 0.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/log/Debug.h"
#include "framework/Delegates.h"
#include "framework/values/LTR.h"

namespace Tsrn {

namespace detail {
template <class T, class L>
T LvValue(const L& lv) {
    if (!lv.getValue) {
        engine::Debug::LogError("LV: converted before its value function was set");
        return T{};
    }
    return lv.getValue(lv.val, lv.add, lv.maxLv, lv.curLv());
}
template <class L>
float LvCost(const L& lv) {
    if (!lv.getCost) {
        engine::Debug::LogError("LV.GetCost: asked before its cost function was set");
        return 0.0f;
    }
    return lv.getCost(lv.upLvCost, lv.curLv());
}
}  // namespace detail

namespace Struct {
template <class T>
struct LV {
    T val{};
    T add{};
    float upLvCost = 0.0f;
    std::int32_t maxLv = 0;
    Struct::LTR<std::int32_t> curLvLtr;
    std::string displayName;
    std::string displayDesc;
    GetLvUpCost<float> getCost;
    GetLvValue<T> getValue;

    std::int32_t curLv() const { return curLvLtr.val(); }
    void SetcurLv(std::int32_t v) { curLvLtr.Setval(v); }
    operator T() const { return detail::LvValue<T>(*this); }  // NOLINT: implicit, as designed
    float GetCost() const { return detail::LvCost(*this); }
};
}  // namespace Struct

namespace Class {
template <class T>
class LV {
public:
    T val{};
    T add{};
    float upLvCost = 0.0f;
    std::int32_t maxLv = 0;
    Struct::LTR<std::int32_t> curLvLtr;
    std::string displayName;
    std::string displayDesc;
    GetLvUpCost<float> getCost;
    GetLvValue<T> getValue;

    LV() = default;
    LV(const LV&) = delete;
    LV& operator=(const LV&) = delete;
    virtual ~LV() = default;

    std::int32_t curLv() const { return curLvLtr.val(); }
    void SetcurLv(std::int32_t v) { curLvLtr.Setval(v); }
    operator T() const { return detail::LvValue<T>(*this); }  // NOLINT: implicit, as designed
    float GetCost() const { return detail::LvCost(*this); }
};
}  // namespace Class

}  // namespace Tsrn
