#pragma once
// The play loop's calls into its neighbours that are built beside it: the main page, the view manager, sound and
// vibration, the ad entry, statistics, the tips and the bonus HUD. Each is a replaceable call with a default that
// lets a level play on without that neighbour (nothing happens, queries answer "no"); a neighbour installs its real
// call when it starts, and tests install their own. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

struct PlayLoopLinks {
    // --- main page of the game scene ---
    std::function<void()> LevelSuccess;
    std::function<void()> DisableButton;
    std::function<void()> EnableButton;
    std::function<void()> ShowRevivePopUp;
    // The remaining-layer counter (`totalStackText`): its text, and whether it shows.
    std::function<void(const std::string&)> SetStackText;
    std::function<void(bool)> ShowStackText;
    // The first-launch hint flag of the main page.
    std::function<bool()> firstLogin;
    std::function<void(bool)> SetFirstLogin;

    // --- view manager, by view name ---
    std::function<bool(std::string_view view)> IsViewShown;
    std::function<void(std::string_view view)> ShowView;

    // --- sound (effect id of the sound table, volume, firing-run pitch step) and vibration ---
    std::function<void(std::int32_t soundId, float volume, std::int32_t n)> PlaySound;
    std::function<void(std::int64_t milliseconds)> Vibrate;

    // --- ad entry: the main page's medium-rectangle ad ---
    std::function<bool()> IsMrecMainShowing;
    std::function<void()> HideMrecMain;

    // --- statistics, tips, bonus HUD ---
    std::function<void(std::string_view name, const engine::json::Json& properties)> Statistics;
    std::function<void()> TipsDoFade;
    std::function<void(std::int32_t type)> UpdateAfterFire;

    // The links in force. Unset members count as their default.
    static PlayLoopLinks& Current();
    // Back to every default (tests).
    static void Reset();
};

// Calls that tolerate unset links.
namespace PlayLoop {
void LevelSuccess();
void DisableButton();
void EnableButton();
void ShowRevivePopUp();
void SetStackText(const std::string& text);
void ShowStackText(bool shown);
bool FirstLogin();
void SetFirstLogin(bool value);
bool IsViewShown(std::string_view view);
void ShowView(std::string_view view);
void PlaySound(std::int32_t soundId, float volume = 1.0f, std::int32_t n = 0);
void Vibrate(std::int64_t milliseconds);
bool IsMrecMainShowing();
void HideMrecMain();
void Statistics(std::string_view name, const engine::json::Json& properties);
void TipsDoFade();
void UpdateAfterFire(std::int32_t type);
}  // namespace PlayLoop
