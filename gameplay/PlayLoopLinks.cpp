/*
 * Holds the single set of replaceable calls and forwards the play loop's requests to it. Each
 * PlayLoop function looks its link up at call time, so a link installed or replaced later takes
 * effect from the next call. An unset link is skipped, and a query without one answers false.
 */
#include "gameplay/PlayLoopLinks.h"

namespace {
PlayLoopLinks& Links() {
    // Built on first use, so a neighbour may install its call during static initialization too.
    static PlayLoopLinks links;
    return links;
}

template <class F, class... A>
void CallIfSet(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}
}  // namespace

PlayLoopLinks& PlayLoopLinks::Current() { return Links(); }
// Assigns over the same object: references obtained from Current() stay valid, but every installed
// call is dropped.
void PlayLoopLinks::Reset() { Links() = PlayLoopLinks{}; }

namespace PlayLoop {
void LevelSuccess() { CallIfSet(Links().LevelSuccess); }
void DisableButton() { CallIfSet(Links().DisableButton); }
void EnableButton() { CallIfSet(Links().EnableButton); }
void ShowRevivePopUp() { CallIfSet(Links().ShowRevivePopUp); }
void SetStackText(const std::string& text) { CallIfSet(Links().SetStackText, text); }
void ShowStackText(bool shown) { CallIfSet(Links().ShowStackText, shown); }
bool FirstLogin() { return Links().firstLogin ? Links().firstLogin() : false; }
void SetFirstLogin(bool value) { CallIfSet(Links().SetFirstLogin, value); }
bool IsViewShown(std::string_view view) { return Links().IsViewShown ? Links().IsViewShown(view) : false; }
void ShowView(std::string_view view) { CallIfSet(Links().ShowView, view); }
void PlaySound(std::int32_t soundId, float volume, std::int32_t n) { CallIfSet(Links().PlaySound, soundId, volume, n); }
void Vibrate(std::int64_t milliseconds) { CallIfSet(Links().Vibrate, milliseconds); }
bool IsMrecMainShowing() { return Links().IsMrecMainShowing ? Links().IsMrecMainShowing() : false; }
void HideMrecMain() { CallIfSet(Links().HideMrecMain); }
void Statistics(std::string_view name, const engine::json::Json& properties) {
    CallIfSet(Links().Statistics, name, properties);
}
void TipsDoFade() { CallIfSet(Links().TipsDoFade); }
void UpdateAfterFire(std::int32_t type) { CallIfSet(Links().UpdateAfterFire, type); }
}  // namespace PlayLoop
