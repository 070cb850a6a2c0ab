/*
 * Keeps the balance texts, icons and buttons of one page in step with GameData for the user types
 * "organic", "dollar" and "robux". Awake writes the first texts and seeds the animated values,
 * then Userfunction advances the redeem target; Start applies the layout. After that GameData
 * holds the balances and the static change flags announce new ones: Update rewrites a flagged text
 * and lowers its flag. The three animations bypass the flags and run a value held on the bar
 * toward the stored balance, writing its text on the way.
 */
#include "state/PropData.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/res/Resources.h"
#include "engine/text/Decimal.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameConfigController.h"
#include "state/GameData.h"
#include "state/Global.h"
#include "state/StringUtils.h"

namespace {

constexpr float kAnimationSeconds = 0.6f;
constexpr std::int32_t kTargetTip = 11;

// An empty Ref is skipped, here and in the helpers below, so a field the scene leaves unset does
// not stop the other writes.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* i = image.Get()) i->gameObject()->SetActive(shown);
}
void SetSprite(engine::Image* image, std::string_view path) {
    if (image != nullptr) image->sprite = engine::Resources::Load<engine::Sprite>(path);
}

// The short form: w = the whole part of coins / unit, t = the whole part of the rest x 10.
std::string Short(std::int32_t coins, float unit, char letter) {
    // Worked through: 123456 / 1000 = 123.456, whole 123, tenth floor(4.56) = 4, so "123.4K".
    // Because the tenth is cut, 999999 stays "999.9K" instead of becoming "1000.0K". The tenth is
    // printed even when it is 0, as in "100.0K".
    const float scaled = static_cast<float>(coins) / unit;
    const float whole = std::floor(scaled);
    const float tenth = std::floor((scaled - whole) * 10.0f);
    return engine::text::ToString(static_cast<std::int32_t>(whole)) + "." +
           engine::text::ToString(static_cast<std::int32_t>(tenth)) + letter;
}

// The flagged rewrite: cash rounded to NumberPoint in the default decimal form (the scale it carries shows).
std::string CashText() {
    return engine::text::ToString(engine::Decimal::Round(GameData::Cash(), GameData::NumberPoint()));
}

// Target advance over one target table: while the balance covers row a and row a + 1 is of the same kind, the
// threshold moves to row a + 1 (tip 11 each time); rows of another kind are passed over.
template <class Row>
void AdvanceTargets(const TableInUse<Row>& table, std::string_view kind, const engine::Decimal& balance) {
    if (!table.list) return;
    const auto& rows = *table.list;
    const auto count = static_cast<std::int64_t>(rows.size());
    auto kindOf = [&rows, kind](std::int64_t k) {
        return rows[static_cast<std::size_t>(k)] && rows[static_cast<std::size_t>(k)]->resType == kind;
    };
    // The walk resumes at the stored stall value, so steps already taken do not push their tip
    // again. With thresholds 10, 20 and 50 of one kind, balance 25 and stall 0: row 0 is covered,
    // threshold 20, stall 1; row 1 is covered, threshold 50, stall 2; row 2 is the last, so
    // threshold 50 is set again and the walk ends after two tips.
    std::int64_t a = GameData::StallValue();
    while (a >= 0 && a < count) {
        const auto& row = rows[static_cast<std::size_t>(a)];
        if (row && kindOf(a)) {
            // The order of these tests matters: the last-row test keeps a + 1 inside the table,
            // and kindOf is false for a null row, which makes the dereference of row a + 1 further
            // down valid. A balance equal to withdrawUSD counts as covered.
            if (a == count - 1 || balance < engine::Decimal(row->withdrawUSD) || !kindOf(a + 1)) {
                GameData::SetCurrentMinimumThreshold(row->withdrawUSD);
                return;
            }
            GameData::SetCurrentMinimumThreshold(rows[static_cast<std::size_t>(a + 1)]->withdrawUSD);
            const std::int32_t stall = GameData::StallValue();
            if (stall < INT32_MAX) GameData::SetStallValue(stall + 1);
            GameConfigController::Instance().PushTips(kTargetTip);
        }
        ++a;
    }
}

}  // namespace

std::string PropData::NumToString(std::int32_t coins) {
    if (coins < 100000) return engine::text::ToString(coins);
    if (coins < 1000000) return Short(coins, 1000.0f, 'K');
    return Short(coins, 1000000.0f, 'M');
}

void PropData::Awake() {
    const std::int32_t coins = GameData::Coin();
    SetText(m_gold, NumToString(coins));
    SetText(m_gold1, NumToString(coins));
    coin = coins;
    const std::string userType = GameData::getUserType();
    // Cash and game currency share the same two texts, so only the balance that belongs to the
    // user type is written. With another type both keep the text they had.
    if (userType == "dollar") {
        const engine::Decimal cash = GameData::Cash();
        // MoneyText drops trailing zeros, so 12.50 shows as "12.5". The animated `money` takes the
        // cash before rounding.
        const std::string text = StringUtils::MoneyText(cash, GameData::NumberPoint());
        SetText(m_diamonds, text);
        SetText(m_diamonds1, text);
        money = cash.ToFloat();
    } else if (userType == "robux") {
        const engine::Decimal gems = GameData::Diamond();
        SetText(m_diamonds, engine::text::ToString(gems));
        SetText(m_diamonds1, engine::text::ToString(gems));
        diamond = gems.ToFloat();
    }
    // This runs before Start has set `ins`, so code reached from here cannot count on `ins` being
    // this bar.
    Userfunction();
}

// The robux and dollar branches each walk their own table and kind, but both move the one
// threshold and stall value in GameData.
void PropData::Userfunction() {
    const std::string userType = GameData::getUserType();
    GameConfigController& config = GameConfigController::Instance();
    if (userType == "organic") {
        SetShown(ButtonBlank, false);
    } else if (userType == "robux") {
        AdvanceTargets(config.robux_target, "Diamond", GameData::Diamond());
    } else if (userType == "dollar") {
        if (engine::GameObject* button = RateUsButton.Get()) {
            if (engine::Transform* image = button->transform()->Find("Image"))
                SetSprite(image->gameObject()->GetComponent<engine::Image>(), "icon_lvchao");
        }
        SetShown(FSkinButton, false);
        AdvanceTargets(config.cash_target, "Cash", GameData::Cash());
        // Translate is relative to the current position: another call for a dollar user would push
        // the button a further 0.6 along world x.
        if (engine::GameObject* share = ShareButton.Get())
            share->transform()->Translate({0.6f, 0.0f, 0.0f}, engine::Space::World);
    }
}

void PropData::Start() {
    ins = engine::Ref<PropData>(this);
    mScoreSequence = engine::Tweens::Sequence();
    mScoreSequence.SetAutoKill(false);
    GetUserType();
    // Widened before the addition, so the highest 32-bit level count cannot overflow.
    const std::int64_t level = static_cast<std::int64_t>(GameData::CompleteLevel()) + 1;
    SetText(m_level, Global::GetText(2) + engine::text::ToString(level));
    SetText(m_BounsText, Global::GetText(210));
}

// Applies icons and visibility for the stored user type and returns nothing. Start calls it once
// and DiamondUser again after a change of type; a type not listed here changes nothing.
void PropData::GetUserType() {
    const std::string userType = GameData::getUserType();
    if (userType == "organic") {
        SetShown(DiamondImageH, false);
        SetShown(DiamondBar, false);
        SetShown(DiamondImageS, false);
        if (engine::Text* t = m_diamonds1.Get()) t->gameObject()->SetActive(false);
    } else if (userType == "dollar") {
        SetSprite(DiamondImageH.Get(), "icon_lvchao");
        SetSprite(DiamondImageS.Get(), "icon_lvchao");
        SetShown(DiamondImageH, true);
        SetShown(DiamondBar, true);
    } else if (userType == "robux") {
        SetSprite(DiamondImageH.Get(), "icon_zuanshi");
        SetShown(DiamondImageH, true);
        SetShown(DiamondBar, true);
    }
}

void PropData::Update() {
    const std::string userType = GameData::getUserType();
    if (isCoinChange) {
        const std::string text = engine::text::ToString(GameData::Coin());
        SetText(m_gold, text);
        SetText(m_gold1, text);
        isCoinChange = false;
    }
    // The flag is lowered only where its text is written. A money flag raised while the type is
    // not "dollar" stays up until it is, and the robux flag below works the same way.
    if (userType == "dollar" && isMoneyChange) {
        SetText(m_diamonds, CashText());
        SetText(m_diamonds1, CashText());
        isMoneyChange = false;
    }
    if (userType == "robux" && isDiamoandChange) {
        const std::string text = engine::text::ToString(GameData::Diamond());
        SetText(m_diamonds, text);
        SetText(m_diamonds1, text);
        isDiamoandChange = false;
    }
}

// The type must be stored first, because GetUserType reads it back from GameData. Only the layout
// follows at once; the balance text waits for its change flag.
void PropData::DiamondUser(const std::string& userType) {
    GameData::SetgetUserType(userType);
    GetUserType();
}

void PropData::MoneyUser() {
    DiamondUser("dollar");
}

void PropData::CoinAnimation() {
    const engine::Ref<PropData> self(this);
    // The lambdas hold a Ref rather than the bare pointer because the bar can be destroyed while
    // the tween runs; they then do nothing, or yield 0. The end value is fixed at the balance
    // stored when this is called.
    engine::Tweens::To<float>([self] { return self.Get() ? static_cast<float>(self->coin) : 0.0f; },
                              [self](float v) {
                                  PropData* bar = self.Get();
                                  if (bar == nullptr) return;
                                  // `coin` is whole, so each step cuts the running value: 150.7
                                  // shows as 150.
                                  bar->coin = static_cast<std::int32_t>(v);
                                  SetText(bar->m_gold, engine::text::ToString(bar->coin));
                              },
                              static_cast<float>(GameData::Coin()), kAnimationSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .OnComplete([self] {
            // The balance is read again for the closing text: it may have changed during the run,
            // and a float holds every whole number exactly only up to 16777216.
            if (PropData* bar = self.Get()) SetText(bar->m_gold, engine::text::ToString(GameData::Coin()));
        });
}

void PropData::DiamondAnimation() {
    const engine::Ref<PropData> self(this);
    engine::Tweens::To<float>(
        [self] { return self.Get() ? self->diamond : 0.0f; },
        [self](float v) {
            PropData* bar = self.Get();
            if (bar == nullptr) return;
            bar->diamond = v;
            // A float turned into a Decimal can carry a long tail of digits, so the running text
            // is rounded to 2 places. The closing text prints the stored Decimal instead.
            SetText(bar->m_diamonds, engine::text::ToString(engine::Decimal::Round(engine::Decimal::FromFloat(v), 2)));
        },
        GameData::Diamond().ToFloat(), kAnimationSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .OnComplete([self] {
            if (PropData* bar = self.Get()) SetText(bar->m_diamonds, engine::text::ToString(GameData::Diamond()));
        });
}

// Writes the same m_diamonds text as DiamondAnimation, so the two would overwrite each other if
// run together.
void PropData::MoneyAnimation() {
    const engine::Ref<PropData> self(this);
    engine::Tweens::To<float>([self] { return self.Get() ? self->money : 0.0f; },
                              [self](float v) {
                                  PropData* bar = self.Get();
                                  if (bar == nullptr) return;
                                  bar->money = v;
                                  SetText(bar->m_diamonds,
                                          engine::text::ToString(engine::Decimal::Round(engine::Decimal::FromFloat(v),
                                                                                        GameData::NumberPoint())));
                              },
                              GameData::Cash().ToFloat(), kAnimationSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .OnComplete([self] {
            // CashText is also what Update writes, so a later flagged rewrite of an unchanged
            // balance leaves the text as it is.
            if (PropData* bar = self.Get()) SetText(bar->m_diamonds, CashText());
        });
}

// Writes the stored balances at once, without waiting for the next frame, and leaves the change
// flags as they are. Cash appears with its stored decimals, not rounded to NumberPoint.
void PropData::GMrefresh() {
    SetText(m_gold, engine::text::ToString(GameData::Coin()));
    const std::string userType = GameData::getUserType();
    if (userType == "dollar") SetText(m_diamonds, engine::text::ToString(GameData::Cash()));
    if (userType == "robux") SetText(m_diamonds, engine::text::ToString(GameData::Diamond()));
}

void PropData::VisitRefs(engine::RefVisitor& visitor) {
    visitor(RateUsButton, FSkinButton, ShareButton, ButtonBlank, CashFinger, m_gold, m_gold1, m_diamonds, m_diamonds1,
            DiamondImageH, DiamondImageS, DiamondBar, m_level, m_BounsText);
}
