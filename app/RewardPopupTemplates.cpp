/*
 * Builds two reward popups in code, the slot panel and the carousel checkout, and registers each
 * as a template with a rule for the autoplayer. Both builders begin with Root for the stretched,
 * dimmed backdrop, add the panel script, then make the parts and store references to them in the
 * script's fields. The scripts do the work later: here parts are only placed, sized and, where
 * they must not show at once, deactivated. RegisterRewardPopupTemplates is the way in and can be
 * called repeatedly.
 */
#include "app/RewardPopupTemplates.h"

#include <memory>
#include <string>

#include "app/Autoplayer.h"
#include "app/UiParts.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/main/NormalRewardPanel.h"
#include "ui/main/UICarouselCheckout.h"
#include "ui/main/UIManager.h"

namespace {

using engine::Color;
using engine::GameObject;
using ui_parts::Label;
using ui_parts::Picture;

const Color kPanel(0.12f, 0.16f, 0.28f, 0.92f);
const Color kButton(0.98f, 0.74f, 0.18f);
const Color kVideo(0.3f, 0.75f, 0.45f);

// One flat symbol picture per reel index, told apart by hue (index 0, the resting symbol, grey).
std::vector<std::shared_ptr<engine::Sprite>> SymbolSprites(float saturation) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    // The parameter goes unchanged into the green channel, while red rises and blue falls with the
    // index: index 3 at 0.8 gives h = 3 / 15 = 0.2, so red 0.2, green 0.8, blue 0.8. Index 0
    // ignores the parameter and is the same grey in both lists.
    for (int i = 0; i < 15; ++i) {
        auto texture = std::make_shared<engine::Texture2D>(4, 4);
        const float h = static_cast<float>(i) / 15.0f;
        const Color c = i == 0 ? Color(0.6f, 0.6f, 0.6f) : Color(h, saturation, 1.0f - h);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, c);
        texture->Apply();
        sprites.push_back(engine::Sprite::Create(texture, {0, 0, 4, 4}));
    }
    return sprites;
}

GameObject* Root(const char* name) {
    GameObject* root = GameObject::Create(name);
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    // The dimmed backdrop takes touches so the play area under the popup is blocked.
    root->AddComponent<engine::Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.6f);
    return root;
}

GameObject* Effect(GameObject* parent, const char* name, Color colour) {
    GameObject* effect = Picture(parent, name, {0.5f, 0.5f}, {60, 60}, colour);
    // Play on awake is switched off, so activating the effect shows the picture without starting
    // its sound; that needs a separate play.
    effect->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    effect->SetActive(false);
    return effect;
}

GameObject* BuildSlot() {
    GameObject* root = Root("NormalRewardPanel");
    auto* panel = root->AddComponent<NormalRewardPanel>();
    GameObject* box = Picture(root, "Panel", {0.5f, 0.5f}, {860, 1200}, kPanel);
    auto ref = [](GameObject* o) { return engine::Ref<GameObject>(o); };
    auto text = [](engine::Text* t) { return engine::Ref<engine::Text>(t); };

    GameObject* reels = Picture(box, "Reels", {0.5f, 0.5f}, {660, 300}, Color(0.05f, 0.05f, 0.1f), false, {0, 200});
    std::vector<engine::Ref<GameObject>>* lists[] = {&panel->ReelItems1, &panel->ReelItems2, &panel->ReelItems3};
    // Offsets of the three items in a reel: item 0 near the middle, item 1 above, item 2 below.
    // Items are 200 high, so 4 to 230 leaves 26 between them and 4 to -220 leaves 24.
    static constexpr float kHeights[] = {4.0f, 230.0f, -220.0f};
    for (int r = 0; r < 3; ++r) {
        // Reels lie at -220, 0 and 220; with a width of 200 that leaves 20 between neighbours, and
        // the 640 in total fits the frame's 660.
        GameObject* reel = Picture(reels, "ReelItems" + std::to_string(r + 1), {0.5f, 0.5f}, {200, 280},
                                   Color(0.1f, 0.1f, 0.2f), false, {static_cast<float>(r - 1) * 220.0f, 0});
        for (int k = 0; k < 3; ++k) {
            lists[r]->push_back(ref(Picture(reel, "Item" + std::to_string(k), {0.5f, 0.5f}, {180, 200}, Color(1, 1, 1),
                                            false, {0, kHeights[k]})));
        }
    }
    panel->sprites_Cash = SymbolSprites(0.8f);
    panel->sprites_Diom = SymbolSprites(0.3f);

    GameObject* money = Picture(box, "MoreMoney", {0.5f, 0.5f}, {200, 120}, Color(0.3f, 0.8f, 0.4f), false, {0, -60});
    auto* moneyAnim = money->AddComponent<engine::Animation>();
    moneyAnim->playAutomatically = false;
    // The clip is empty, so playing it moves nothing, but it can be found under this name. The
    // diamond picture gets its empty clip as the default one instead, for a play without a name.
    moneyAnim->AddClip(std::make_shared<engine::AnimationClip>(), "CashIncreamAnima");
    money->SetActive(false);
    panel->MoreMoney = ref(money);
    GameObject* dia = Picture(box, "MoreDia", {0.5f, 0.5f}, {200, 120}, Color(0.4f, 0.6f, 0.95f), false, {0, -60});
    auto* diaAnim = dia->AddComponent<engine::Animation>();
    diaAnim->playAutomatically = false;
    diaAnim->SetClip(std::make_shared<engine::AnimationClip>());
    dia->SetActive(false);
    panel->MoreDia = ref(dia);
    panel->GetValue_Text = text(Label(box, "GetValue_Text", {0.5f, 0.5f}, {400, 80}, 56, {0, -160}));
    panel->m_doemObj = ref(ui_parts::Rect(box, "m_doemObj", {0.5f, 0.5f}, {10, 10}, {160, -100}));
    panel->CashEffect = ref(Effect(box, "CashEffect", Color(0.3f, 0.8f, 0.4f)));
    panel->DiamondEffect = ref(Effect(box, "DiamondEffect", Color(0.4f, 0.6f, 0.95f)));
    // Each pair holds the address of a panel field, so the assignment through it writes into the
    // panel. The parts are bare 10 by 10 rects in the middle of the box, enough for the references
    // not to be empty.
    for (auto [field, name] : {std::pair{&panel->Slider, "Slider"}, {&panel->Value, "Value"},
                               {&panel->MaxValue, "MaxValue"}, {&panel->SliderText, "SliderText"},
                               {&panel->SliderIcon, "SliderIcon"}, {&panel->MaxIcon, "MaxIcon"},
                               {&panel->GetIcon, "GetIcon"}, {&panel->Icon, "Icon"}}) {
        *field = ref(ui_parts::Rect(box, name, {0.5f, 0.5f}, {10, 10}));
    }

    GameObject* video = Picture(box, "VideoButton", {0.5f, 0.0f}, {560, 140}, kVideo, true, {0, 300});
    panel->VideoButton = ref(video);
    panel->AdIcon = ref(Picture(video, "AdIcon", {0.0f, 0.5f}, {90, 90}, Color(0.9f, 0.2f, 0.2f), false, {70, 0}));
    panel->NorMalText = text(Label(video, "NorMalText", {0.5f, 0.5f}, {400, 110}, 44, {40, 0}));
    panel->FreeTex = text(Label(video, "FreeTex", {0.5f, 0.5f}, {400, 110}, 44));
    GameObject* no = Picture(box, "NoButton", {0.5f, 0.0f}, {400, 100}, kButton, true, {0, 140});
    panel->NoButton = ref(no);
    panel->NoBtnText = text(Label(no, "NoBtnText", {0.5f, 0.5f}, {380, 90}, 40));
    return root;
}

GameObject* BuildCarousel() {
    GameObject* root = Root("CarouselCheckout");
    auto* panel = root->AddComponent<UICarouselCheckout>();
    GameObject* box = Picture(root, "Panel", {0.5f, 0.5f}, {860, 1200}, kPanel);
    auto ref = [](GameObject* o) { return engine::Ref<GameObject>(o); };
    auto text = [](engine::Text* t) { return engine::Ref<engine::Text>(t); };

    panel->Titel = text(Label(box, "Titel", {0.5f, 1.0f}, {700, 120}, 64, {0, -110}));
    panel->ScoreTxt = text(Label(box, "ScoreTxt", {0.5f, 1.0f}, {300, 80}, 40, {-180, -240}));
    panel->Score = text(Label(box, "Score", {0.5f, 1.0f}, {300, 80}, 48, {180, -240}));
    // White leaves a sprite set on this image later in its own colours.
    GameObject* icon = Picture(box, "Icon", {0.5f, 0.5f}, {160, 160}, Color(1, 1, 1), false, {0, 160});
    panel->Icon = engine::Ref<engine::Image>(icon->GetComponent<engine::Image>());
    panel->GetValueIcon = ref(Picture(box, "GetValueIcon", {0.5f, 0.5f}, {80, 80}, Color(0.3f, 0.8f, 0.4f), false,
                                      {-120, 20}));
    panel->ValueText = text(Label(box, "ValueText", {0.5f, 0.5f}, {300, 80}, 56, {40, 20}));

    GameObject* bar = Picture(box, "LuckyTimeSlider", {0.5f, 0.5f}, {700, 60}, Color(0.2f, 0.2f, 0.3f), false,
                              {0, -120});
    auto* slider = bar->AddComponent<engine::Slider>();
    // The range is set before the value, so the value is checked against 0 to 1.
    // SetValueWithoutNotify keeps listeners from being called during the build, and with
    // interactable off the bar only displays.
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    slider->SetValueWithoutNotify(0.0f);
    slider->interactable = false;
    panel->LuckyTimeSlider = engine::Ref<engine::Slider>(slider);
    panel->LuckyNumberText = text(Label(box, "LuckyNumberText", {0.5f, 0.5f}, {200, 80}, 52, {0, -40}));
    panel->CashEffect = ref(Effect(box, "CashEffect", Color(0.3f, 0.8f, 0.4f)));
    panel->DiamondEffect = ref(Effect(box, "DiamondEffect", Color(0.4f, 0.6f, 0.95f)));

    panel->WatcVideoButton = ref(Picture(box, "WatcVideoButton", {0.5f, 0.0f}, {560, 140}, kVideo, true, {0, 300}));
    GameObject* next = Picture(box, "NextButton", {0.5f, 0.0f}, {400, 100}, kButton, true, {0, 140});
    panel->NextButton = ref(next);
    panel->NextBtnTxt = text(Label(next, "NextBtnTxt", {0.5f, 0.5f}, {380, 90}, 40));
    return root;
}

// A second to look, then the base reward.
void RegisterAutoplay(UIManager::Views view, const char* buttonPath) {
    const std::string path = std::string("Canvas/") + std::string(UIManager::ViewName(view)) + "/" + buttonPath;
    // The path is captured by value, since the local string is gone by the time the autoplayer
    // calls this. For a view named "NormalRewardPanel" it begins "Canvas/NormalRewardPanel/", so
    // the names given to the root and the button have to agree with it.
    Autoplayer::RegisterView(std::string(UIManager::ViewName(view)), [path](Autoplayer& player, double openSeconds) {
        return openSeconds >= 1.0 && player.TapObject(path);
    });
}

}  // namespace

// With replace false a template registered earlier is kept; with true it is overwritten. The two
// are checked separately, so one can be kept while the other is filled in.
void RegisterRewardPopupTemplates(bool replace) {
    if (replace || !engine::Templates::IsRegistered(NormalRewardPanel::kTemplatePath)) {
        engine::Templates::Register(NormalRewardPanel::kTemplatePath, &BuildSlot);
    }
    if (replace || !engine::Templates::IsRegistered(UICarouselCheckout::kTemplatePath)) {
        engine::Templates::Register(UICarouselCheckout::kTemplatePath, &BuildCarousel);
    }
    // Runs once per process whatever replace says, so the autoplayer's rules are not registered
    // again on each scene build.
    static const bool registered = [] {
        RegisterAutoplay(UIManager::Views::NormalRewardPanel, kSlotNoButtonPath);
        RegisterAutoplay(UIManager::Views::CarouselCheckout, kCarouselNextButtonPath);
        return true;
    }();
    (void)registered;
}
