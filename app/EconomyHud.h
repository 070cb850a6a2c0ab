#pragma once
// The economy's objects of the game scene, built in code: the tip panel (drawn above the views; its masks take no
// touches), the currency bar with the chest progress, the home-page order status, and the two gift item templates.
// Every object is named as the field or child that the components look up.
#include "engine/core/GameObject.h"

class BonusManager;
class PropData;
class ShowOrderTime;
class Tips;

inline constexpr const char* kPuzzleBubbleItemTemplate = "UIView/GiftFragment/UIPuzzleBubbleItem";
inline constexpr const char* kLuckySpinItemTemplate = "UIView/GiftFragment/UILuckySpinItem";
// The guides' hands, as the built-in player meets them.
inline constexpr const char* kHandGuidePath = "Canvas/Tips/m_tips/HandTips";
inline constexpr const char* kBarGuidePath = "Canvas/Tips/m_tips/bar_hand";
inline constexpr const char* kInnerBarGuidePath = "Canvas/Tips/m_tips/bar_hand_interior";

// The gift item templates, the main page's floating-bubble call and what the built-in player taps in the economy's
// popups. Once per process.
void RegisterEconomy();

// The two gift item templates: an image that takes touches, with "icon", "imgFragment", "imgHighlight", "nameTag",
// "barTx" and "bar".
void RegisterGiftItemTemplates();

// The tips object "Tips" with its panel "m_tips" under `canvas`, its `Tips` wired; the guides point at the home page's
// "ButtonBlank" (the side-menu toggle) when `homePage` has one. Built inactive objects stay off until a tip shows them.
Tips* BuildTipPanel(engine::GameObject* canvas, engine::GameObject* homePage);

struct CurrencyBarParts {
    PropData* bar = nullptr;
    BonusManager* chests = nullptr;
};

// The currency bar "CurrencyBar" under `homePage` with the chest progress inside it. The home page's "RateUsButton"
// (with "Image"), "FSkinButton", "ShareButton", "ButtonBlank" and "CashFinger" are wired, made when missing. Build it
// after the tip panel: its creation may push tip 11.
CurrencyBarParts BuildCurrencyBar(engine::GameObject* homePage);

// The order status on the home page's "ButtonBlank": `ShowOrderTime` with its texts "Text" and "countDwon".
ShowOrderTime* AddOrderStatus(engine::GameObject* homePage);

// `Gife` and a box collider on the main page's flying gift.
void AttachFlyingGift(engine::GameObject* flyGift);
