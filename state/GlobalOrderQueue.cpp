// The redeem queue side of Global: the 60-second tick and the drop of one queue position.
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Time.h"
#include "framework/random/Num.h"
#include "gameplay/GameConfigController.h"
#include "state/GameData.h"
#include "state/Global.h"
#include "state/OrderMange.h"
#include "state/ShowOrderTime.h"

namespace {

constexpr float kTickSeconds = 60.0f;
constexpr std::int32_t kQueueTip = 15;

struct Band {
    std::int32_t low, high;  // the band, both ends included
    std::int32_t dropMin, dropMax;
};

// Applied top to bottom, each to the number the bands above left.
constexpr Band kBands[] = {
    {9000, std::numeric_limits<std::int32_t>::max(), 8, 10},
    {8000, 8999, 7, 9},
    {7000, 7999, 6, 8},
    {6000, 6999, 5, 7},
    {5000, 5999, 4, 6},
    {4000, 4999, 3, 5},
    {3000, 3999, 2, 4},
    {2000, 2999, 1, 3},
    {1000, 1999, 1, 2},
    {10, 999, 1, 1},
};

}  // namespace

Global* Global::Instance() {
    static engine::Ref<Global> cached;
    // A failed search leaves the reference null, so the next call searches again; callers must be
    // ready for null.
    if (cached.Get() == nullptr) {
        engine::GameObject* object = engine::GameObject::Find("Global");
        cached = object != nullptr ? object->GetComponent<Global>() : nullptr;
    }
    return cached.Get();
}

// The number changes inside the loop, so one call can pass through two bands: 9003 with a draw of
// 8 becomes 8995, which the 8000 band lowers again. Below 10 no band matches and the position
// stays as it is.
std::int32_t Global::FushWaiteNumber(std::int32_t number) {
    for (const Band& band : kBands) {
        if (number >= band.low && number <= band.high) number -= Tsrn::Num::RD(band.dropMin, band.dropMax);
    }
    return number;
}

void Global::Update() {
    WaitTime += engine::Time::deltaTime();
    if (WaitTime < kTickSeconds || Lock) return;
    const auto& orders = OrderMange::orderBeanList;
    if (!orders || orders->empty()) {
        WaitTime = 0.0f;
        return;
    }
    OrderMange& store = OrderMange::GetInstance();
    // By index, read afresh each time: a tip's display may reload the list.
    for (std::size_t i = 0; OrderMange::orderBeanList && i < OrderMange::orderBeanList->size(); ++i) {
        // A copy, not a reference: State and WaiteNumber are still read after PushTips, when a
        // reload may have replaced the vector.
        const OrderBean order = (*OrderMange::orderBeanList)[i];
        if (order.State != 2) continue;
        const std::int32_t next = FushWaiteNumber(order.WaiteNumber);
        GameData::SetJumpNumber(order.WaiteNumber - next);
        GameConfigController::Instance().PushTips(kQueueTip);
        // UpdateData tests the index again, so a list that became shorter during the tip gives an
        // error line instead of a write past its end.
        store.UpdateData(static_cast<std::int32_t>(i), order.State, next);
    }
    const std::string userType = GameData::getUserType();
    // The callback is tested first because calling an empty std::function throws.
    if (userType == "robux" && gameCurrencyFlushOrderText) gameCurrencyFlushOrderText();
    if (userType == "dollar" && exchangeFlushOrderText) exchangeFlushOrderText();
    if (ShowOrderTime* status = ShowOrderTime::Getinstance()) status->UpdateRateUsButtonText();
    // Set to 0 rather than lowered by 60, so a tick held for several minutes still gives one drop,
    // not one per minute missed.
    WaitTime = 0.0f;
}
