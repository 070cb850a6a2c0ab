/*
 * Maps the user type to a currency and carries a reward in that currency from a popup to the
 * stored balance. A popup reports first and credits afterwards, because the report takes the live
 * balance as its starting point. Credit changes the balance within the call itself, while the
 * punch, the flying copies and the change flag are timed effects around it, so a popup that
 * disappears early cuts those short but keeps the money. Delayed steps pass through After, which
 * checks the owner again when the timer fires.
 */
#include "ui/main/RewardFlight.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/log/Debug.h"
#include "gameplay/GameConfigController.h"
#include "services/StatisticsUtils.h"
#include "state/BonusManager.h"
#include "state/GameData.h"
#include "state/PropData.h"
#include "state/TimeSys.h"

namespace reward_flight {

namespace {
constexpr int kCopies = 7;
constexpr float kCopyGap = 0.03f;
constexpr float kFlightSeconds = 0.7f;
}  // namespace

// The match is exact, so any other string, an empty one included, gives None, and Credit then
// changes no balance.
Currency UserCurrency() {
    const std::string user = GameData::getUserType();
    if (user == "dollar") return Currency::Cash;
    if (user == "robux") return Currency::Diamond;
    return Currency::None;
}

engine::Decimal Balance(Currency currency) {
    switch (currency) {
        case Currency::Cash: return GameData::Cash();
        case Currency::Diamond: return GameData::Diamond();
        case Currency::None: break;
    }
    return {};
}

void ReportGetCash(Currency currency, const engine::Decimal& amount, std::string_view reason) {
    // The balance is read here, so this has to run before Credit. With 10 held and 2.5 won it
    // sends 10, 2.5 and 12.5; after Credit the same call would send 12.5, 2.5 and 15.
    const engine::Decimal before = Balance(currency);
    engine::json::Json p = engine::json::Json::object();
    p["change_before"] = before.ToDouble();
    p["change_num"] = amount.ToDouble();
    p["change_after"] = (before + amount).ToDouble();
    p["change_reason"] = std::string(reason);
    StatisticsUtils::statisics("get_cash", p);
}

void After(engine::GameObject& owner, float seconds, Tsrn::Action<> step) {
    const engine::Ref<engine::GameObject> alive(&owner);
    TimeSys* timers = TimeSys::Instance();
    // Without a timer service the step runs inside this call, so callers must have ready whatever
    // the step relies on before they call After.
    if (timers == nullptr) {
        step();
        return;
    }
    timers->AddTimerTask(seconds, [alive, step = std::move(step)] {
        if (alive.Get() != nullptr) step();
    });
}

void PunchCurrencyBar(engine::GameObject& popup, Tsrn::Action<> atEnd) {
    BonusManager* bar = BonusManager::ins.Get();
    engine::Image* icon = bar != nullptr ? bar->DiamondImage.Get() : nullptr;
    // With no bar icon there is no tween to wait for, so atEnd runs immediately.
    if (icon == nullptr) {
        if (atEnd) atEnd();
        return;
    }
    engine::Transform* iconTransform = icon->transform();
    iconTransform->SetParent(popup.transform(), true);
    if (engine::Transform* fx = iconTransform->Find("activityFX")) fx->gameObject()->SetActive(true);
    // The tween outlives this call, so both ends are checked again on completion: the icon goes
    // back only if it and the bar still exist, while atEnd runs either way.
    const engine::Ref<engine::Transform> iconRef(iconTransform);
    const engine::Ref<BonusManager> barRef(bar);
    engine::DOPunchScale(*iconTransform, {0.5f, 0.5f, 0.5f}, 1.0f, 11, 0.01f)
        .SetUpdate(true)
        .OnComplete([iconRef, barRef, atEnd] {
            if (engine::Transform* t = iconRef.Get(); t != nullptr && barRef.Get() != nullptr) {
                t->SetParent(barRef.Get()->transform(), true);
            }
            if (atEnd) atEnd();
        });
}

void FlyCopies(engine::GameObject& popup, engine::GameObject& effect, engine::Vector2 min, engine::Vector2 max,
               Tsrn::Action<> eachCopy) {
    if (auto* audio = effect.GetComponent<engine::AudioSource>()) audio->SetEnabled(GameData::Sound() == 1);
    effect.SetActive(true);
    const engine::Ref<engine::GameObject> popupRef(&popup);
    const engine::Ref<engine::GameObject> effectRef(&effect);
    // Copy i starts at i * 0.03 s, so the seventh starts at 0.18 s and lands at about 0.88 s. A
    // popup should stay up longer than that.
    for (int i = 0; i < kCopies; ++i) {
        After(popup, kCopyGap * static_cast<float>(i), [popupRef, effectRef, min, max, eachCopy] {
            engine::GameObject* owner = popupRef.Get();
            engine::GameObject* original = effectRef.Get();
            if (owner == nullptr || original == nullptr) return;
            engine::GameObject* copy = engine::Instantiate(original, owner->transform());
            copy->transform()->SetLocalPosition(
                {engine::Random::Range(min.x, max.x), engine::Random::Range(min.y, max.y), 0.0f});
            copy->SetActive(true);
            BonusManager* bar = BonusManager::ins.Get();
            // The target is read as each copy starts. Without a bar icon the copy stays at its
            // random point, and eachCopy still runs.
            if (engine::Image* icon = bar != nullptr ? bar->DiamondImage.Get() : nullptr) {
                engine::DOMove(*copy->transform(), icon->transform()->position(), kFlightSeconds);
            }
            if (eachCopy) eachCopy();
        });
    }
}

void Credit(engine::GameObject& popup, Currency currency, const engine::Decimal& amount, float flagSeconds) {
    if (currency == Currency::Cash) GameData::SetCash(GameData::Cash() + amount);
    if (currency == Currency::Diamond) GameData::SetDiamond(GameData::Diamond() + amount);
    After(popup, flagSeconds, [currency] {
        if (currency == Currency::Cash) PropData::isMoneyChange = true;
        if (currency == Currency::Diamond) PropData::isDiamoandChange = true;
    });
}

std::string ProduceRatio(std::size_t row) {
    const auto rows = GameConfigController::Instance().produce_scene_control.Rows();
    // The index counts from zero. A row past the end, a null row and an absent ratio all fall back
    // to "1".
    if (row >= rows.size() || rows[row] == nullptr || !rows[row]->produce_ratio) {
        engine::Debug::LogError("table error--produce_scene_control row " + std::to_string(row));
        return "1";
    }
    return *rows[row]->produce_ratio;
}

std::string AmountText(Currency currency, const engine::Decimal& amount) {
    // None shares the cash form, since only Diamond is singled out.
    return currency == Currency::Diamond ? amount.ToString() : amount.ToString("0.###########");
}

}  // namespace reward_flight
