#pragma once
// The level-end reward popups' templates, built in code: "UIView/NormalRewardPanel" (the slot machine) and
// "UIView/CarouselCheckout" (the target slider), with active roots and children named as their fields; the
// built-in player's entries for both (a second to look, then the base reward). A template already registered (a
// test's fixture) is kept unless `replace`.
void RegisterRewardPopupTemplates(bool replace = false);

// Paths of the buttons the built-in player and the tests tap.
inline constexpr const char* kSlotNoButtonPath = "Panel/NoButton";
inline constexpr const char* kSlotVideoButtonPath = "Panel/VideoButton";
inline constexpr const char* kCarouselNextButtonPath = "Panel/NextButton";
inline constexpr const char* kCarouselVideoButtonPath = "Panel/WatcVideoButton";
