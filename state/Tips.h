#pragma once
// The game scene's short messages, on the main page's tip panel: fixed toasts and guides by number
// (`ShowCountNotHave`), a stack of pending reminder tips of which only the newest is shown (`PopTipsStack`), the three
// kinds of reminder tips (a fading hint, the progress popup, a broadcast), and the placeholders that fill tip texts
// with the player's numbers and with generated sample details (`TipsHelp`). One per game scene; main thread only.
#include <cstdint>
#include <optional>
#include <stack>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/Delegates.h"

class Tips : public engine::MonoBehaviour {
public:
    // --- set by the scene, in the design's order ---
    engine::Ref<engine::GameObject> m_tips;  // the tip panel
    engine::Ref<engine::Text> tips_dom;      // balance tip
    engine::Ref<engine::Text> tips_video;
    engine::Ref<engine::Text> tips_coin;
    engine::Ref<engine::Text> tips_firstTime;  // first-play guide text
    engine::Ref<engine::GameObject> HandTips;  // the guiding hand
    engine::Ref<engine::Text> tips_bar;        // bar guide text
    engine::Ref<engine::GameObject> bar_hand;
    engine::Ref<engine::GameObject> OutMask;
    engine::Ref<engine::GameObject> bar_hand_interior;
    engine::Ref<engine::GameObject> InteriorMask;
    engine::Ref<engine::Text> interiorTips_bar;
    engine::Ref<engine::Text> tip_ad;
    engine::Ref<engine::Text> hint;  // rich-text hint label
    engine::Ref<engine::Text> broadcastTxt_gift;
    engine::Ref<engine::Text> broadcastTxt_exchange;
    engine::Ref<engine::Text> broadcastTxt_game;
    // The live tips component of the game scene (empty between scenes).
    inline static engine::Ref<Tips> ins;
    engine::Ref<engine::GameObject> broadcast_gift;
    engine::Ref<engine::GameObject> broadcast_exchange;
    engine::Ref<engine::GameObject> broadcast_game;
    engine::Ref<engine::CanvasGroup> CG;      // of m_tips, taken at creation
    engine::Ref<engine::CanvasGroup> GameCg;  // the group GameObjectDoFade fades
    std::optional<std::stack<Tsrn::Action<>>> Stack;  // created on the first push
    std::string chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    // The generated-name suffixes, on reserved example domains; one is listed twice.
    static constexpr std::string_view kMailSuffixes[10] = {
        "@example.com ", "@example.net ", "@example.org ", "@mail.example ", "@inbox.example ",
        "@post.test ",   "@example.com ", "@letters.test ", "@box.invalid ", "@demo.example "};
    // Invented channels that name no real payment service.
    static constexpr std::string_view kChannels[6] = {"Demo Wallet", "Sample Pay",    "Test Card",
                                                      "Practice Bank", "Mock Transfer", "Example Pay"};
    // The game's own titles (texts 33 to 38 in English).
    static constexpr std::string_view kGameTitles[6] = {"Sky Racers", "Block Castle", "Pixel Ninja",
                                                        "Ocean Quest", "Star Farm",   "Robo Arena"};
    static constexpr std::string_view kHighlight = "<color=#FFE100><b>";

    void Awake() override;

    // A fixed toast or guide by number: 1 coins, 2 balance, 3 video, 4 first-play guide, 5 bar guide, 6 inner bar
    // guide, 7 ad tip, -1 all off; any other number only switches the panel on.
    void ShowCountNotHave(std::int32_t tmp);
    void PushTips(std::int32_t tip_type, const std::string& Tip_English, std::int32_t percent_show,
                  std::int32_t Tip_timing, float Tip_value, const std::optional<std::string>& tip_icon);
    void PushTipsStack(Tsrn::Action<> actio);
    // Runs the newest pending tip and drops every older one.
    void PopTipsStack();
    // 2 a hint, 1 the progress popup, 3 a broadcast (with reachability, in its open view); `Tip_value` is unused.
    void ShowTips(std::int32_t tip_type, const std::string& Tip_English, std::int32_t percent_show,
                  std::int32_t Tip_timing, float Tip_value, const std::optional<std::string>& tip_icon);
    // Ends a toast: the hand off, the panel faded out over 1.5 s, then off at full opacity again.
    void DoFade();
    // `time` seconds later fades `go` out over 1.5 s, then switches it and its children off.
    void GameObjectDoFade(engine::GameObject* go, std::int32_t time);
    // Fills the placeholders of a tip text.
    std::string TipsHelp(std::string help);
    std::string Redeem();
    std::string RandomName();
    std::string Payment();
    // The target row a draw r (1 to 100) of Redeem gives.
    static std::int32_t RedeemRow(float r);
    // B / T x 100 rounded to NumberPoint decimals, within 0 to 100; 0 when T is 0 or below.
    static std::string PercentText(std::int32_t threshold);

    // Hint 4 also marks the main page's first login and disables its buttons; the main page sets this.
    inline static Tsrn::Action<> onFirstPlayGuide;

    // True from hint 4 until DoFade.
    bool handGuideShown() const { return handGuide_; }

    void VisitRefs(engine::RefVisitor& visitor) override;

private:
    void ToastEnding();
    // Every toast and guide object but the panel and the ad tip off.
    void EveryTipOff();
    bool handGuide_ = false;
};
