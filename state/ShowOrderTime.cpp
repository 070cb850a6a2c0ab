/*
 * Shows or hides two texts according to the first entry of OrderMange's order list and fills them
 * in. Start triggers one print through ShowOrder; nothing here repeats it, so the countdown moves
 * on only when a caller prints again.
 */
#include "state/ShowOrderTime.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "state/Global.h"
#include "state/OrderMange.h"

namespace {

// One second short of 7 x 86400, so an order saved just now prints 6, 23 and 59 rather than 7 full
// days.
constexpr std::int32_t kWaitSeconds = 604799;

void SetShown(const engine::Ref<engine::Text>& text, bool shown) {
    if (engine::Text* t = text.Get()) t->gameObject()->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

}  // namespace

ShowOrderTime* ShowOrderTime::Getinstance() {
    static engine::Ref<ShowOrderTime> cached;
    if (cached.Get() == nullptr) {
        engine::GameObject* object = engine::GameObject::Find(kPath);
        cached = object != nullptr ? object->GetComponent<ShowOrderTime>() : nullptr;
    }
    return cached.Get();
}

// Awake comes before Start, so this call is done by the time ShowOrder reads the list.
void ShowOrderTime::Awake() { OrderMange::GetInstance().tmp(); }

void ShowOrderTime::Start() { ShowOrder(); }

void ShowOrderTime::ShowOrder() {
    const auto& orders = OrderMange::orderBeanList;
    const bool shown = orders && !orders->empty() && orders->front().State != 0;
    SetShown(Text, shown);
    SetShown(countDwon, shown);
    if (shown) UpdateRateUsButtonText();
}

void ShowOrderTime::UpdateRateUsButtonText() {
    const auto& orders = OrderMange::orderBeanList;
    // Checked again because this method is public and can be called without ShowOrder's test.
    if (!orders || orders->empty()) return;
    const OrderBean& first = orders->front();
    if (first.State == 2) {
        SetText(Text, Global::GetText(3));
        SetText(countDwon, engine::text::ToString(first.WaiteNumber) + Global::GetText(4));
    } else if (first.State == 1) {
        const std::int64_t left =
            static_cast<std::int64_t>(kWaitSeconds) - Global::GetSubSeconds(engine::DateTime::Now(), first.SaveTime);
        // An elapsed wait is held at 0, so no negative parts are printed.
        tmp = left >= 1 ? static_cast<std::int32_t>(left) : 0;
        day = tmp / 86400;
        hour = (tmp - day * 86400) / 3600;
        min = (tmp - day * 86400 - hour * 3600) / 60;
        SetText(countDwon, engine::text::ToString(day) + Global::GetText(5) + engine::text::ToString(hour) +
                               Global::GetText(6) + engine::text::ToString(min) + Global::GetText(7));
    }
}
