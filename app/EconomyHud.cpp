/*
 * Builds the economy's screen objects out of rectangles, images and texts, and hands pointers to
 * them to the state components as plain fields. Small local helpers make the pieces; the public
 * builders combine them and wire the result. The builders meet on the home page by object name:
 * one that needs a button takes the page's own or makes it, and a later builder then finds that
 * same object. Registration is separate from building: it supplies the item templates, the bubble
 * callback and the taps for unattended runs.
 */
#include "app/EconomyHud.h"

#include <memory>
#include <string>
#include <string_view>

#include "app/Autoplayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/res/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "state/BonusManager.h"
#include "state/Gife.h"
#include "state/GiftCrtl.h"
#include "state/PropData.h"
#include "state/ShowOrderTime.h"
#include "state/Tips.h"
#include "ui/main/UIManager.h"
#include "ui/main/UIManager_Wendrake.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Both anchors are set to the same point, so `size` is the object's full size and does not stretch
// with the parent; `offset` is measured from that point. An anchor outside 0 to 1 is allowed and
// places the object beyond the parent's edge, which several callers use.
GameObject* UiChild(GameObject* parent, std::string name, Vector2 anchor, Vector2 size, Vector2 offset = {}) {
    GameObject* object = GameObject::Create(std::move(name));
    auto* rect = object->AddComponent<engine::RectTransform>();
    // A null parent leaves the object at the top level, as the gift items need. With `false` the
    // local values are kept instead of the world position, so the object takes its place relative
    // to the parent.
    if (parent != nullptr) object->transform()->SetParent(parent->transform(), false);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return object;
}

// An empty `sprite` skips the load and leaves the image without one: it then shows as a plain
// coloured area, or waits for a component to give it a picture. `touchable` decides whether the
// image catches touches or lets them pass to what lies beneath.
engine::Image* AddImage(GameObject* object, std::string_view sprite, bool touchable,
                        engine::Color colour = engine::Color::white()) {
    auto* image = object->AddComponent<engine::Image>();
    if (!sprite.empty()) image->sprite = engine::Resources::Load<engine::Sprite>(sprite);
    image->raycastTarget = touchable;
    image->color = colour;
    return image;
}

// Texts made here do not catch touches, so a label lying over a button cannot swallow the tap
// meant for the button.
engine::Text* AddText(GameObject* object, int fontSize,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->raycastTarget = false;
    return text;
}

// A text object of its own, off until a tip shows it.
engine::Text* TipText(GameObject* parent, std::string name, Vector2 anchor, Vector2 offset, int fontSize = 40) {
    // The object is switched off, but the caller gets its Text: showing the tip means activating
    // the text's game object, not just setting the string.
    GameObject* object = UiChild(parent, std::move(name), anchor, {900.0f, 120.0f}, offset);
    object->SetActive(false);
    return AddText(object, fontSize);
}

// Returns the object, not its image, because the tip fields filled from here hold objects to
// switch on and off. The image has no sprite and ignores touches, so masks and hands are flat
// coloured shapes.
GameObject* TipImage(GameObject* parent, std::string name, Vector2 anchor, Vector2 size, Vector2 offset,
                     engine::Color colour) {
    GameObject* object = UiChild(parent, std::move(name), anchor, size, offset);
    object->SetActive(false);
    AddImage(object, "", false, colour);
    return object;
}

// Where an object of the home page sits: its anchor and its offset from it.
struct Place {
    Vector2 anchor;
    Vector2 offset;
};

// The place of `name` under the home page, or `fallback`.
Place PlaceOf(GameObject* homePage, std::string_view name, Place fallback) {
    // Three cases end in `fallback`: no page, no child of that name, and a child without a
    // RectTransform. The builders can therefore run on a bare page or on none.
    if (homePage == nullptr) return fallback;
    engine::Transform* found = homePage->transform()->Find(name);
    if (found == nullptr) return fallback;
    auto* rect = found->gameObject()->GetComponent<engine::RectTransform>();
    // Only the lower anchor is read, which describes the place fully when both anchors are one
    // point, as `UiChild` sets them. For a stretched object it would be just the lower-left corner
    // of its anchor area.
    return rect != nullptr ? Place{rect->anchorMin(), rect->anchoredPosition()} : fallback;
}

// A point `by` from a place (a hand just below what it points at, its text below the hand).
Vector2 Near(Place place, Vector2 by) {
    // Only the offset moves; the caller must pass the same place's anchor along with the result.
    // Example: a place with offset (-100, -100) and `by` (-30, -90) gives (-130, -190).
    return {place.offset.x + by.x, place.offset.y + by.y};
}

// Both item templates share this layout and differ only in the root's name. The root alone catches
// touches, so a tap on the icon, the fragment or a text reaches the item itself. The child names
// are the contract with the code that fills the item, so rename them only together with it.
GameObject* GiftItem(const char* name) {
    GameObject* root = UiChild(nullptr, name, {0.5f, 0.5f}, {220.0f, 260.0f});
    AddImage(root, "Images/ReUseUi/green_btn", true);
    AddImage(UiChild(root, "icon", {0.5f, 0.6f}, {150.0f, 150.0f}), "", false);
    AddImage(UiChild(root, "imgFragment", {0.8f, 0.8f}, {70.0f, 70.0f}), "", false);
    GameObject* highlight = UiChild(root, "imgHighlight", {0.5f, 0.5f}, {230.0f, 270.0f});
    // Half transparent, so the item stays visible with the highlight on. At 230 x 270 it reaches 5
    // units past the 220 x 260 root on each side, which gives a visible rim.
    AddImage(highlight, "", false, engine::Color(1.0f, 0.88f, 0.0f, 0.5f));
    highlight->SetActive(false);
    AddText(UiChild(root, "nameTag", {0.5f, 0.15f}, {220.0f, 40.0f}), 24);
    GameObject* bar = UiChild(root, "bar", {0.5f, 0.02f}, {200.0f, 24.0f});
    AddImage(bar, "Images/ReUseUi/progress_bar_bg", false);
    auto* slider = bar->AddComponent<engine::Slider>();
    // The fill is as wide as the bar and is tied to its left edge. The slider drives it through
    // `fillRect`, so that field must be set for a value to show.
    GameObject* fill = UiChild(bar, "Fill", {0.0f, 0.5f}, {200.0f, 24.0f});
    AddImage(fill, "Images/ReUseUi/progress_bar_yellow", false);
    slider->fillRect = fill->GetComponent<engine::RectTransform>();
    // The bar only displays progress; without this a finger on it could drag the value.
    slider->interactable = false;
    AddText(UiChild(root, "barTx", {0.5f, 0.02f}, {200.0f, 24.0f}), 20);
    return root;
}

// The home page's object `name`, made (an image that takes touches) when the page has none.
GameObject* PageObject(GameObject* homePage, std::string_view name, Vector2 anchor) {
    // An existing object is returned untouched: `anchor` is ignored and no image is added. A made
    // one becomes a child of the page, so the next call with the same name finds it instead of
    // making a second. Without a page nothing can be found, and each call makes a new top-level
    // object.
    if (homePage != nullptr) {
        if (engine::Transform* found = homePage->transform()->Find(name)) return found->gameObject();
    }
    GameObject* made = UiChild(homePage, std::string(name), anchor, {140.0f, 140.0f});
    AddImage(made, "Images/ReUseUi/blue_btn", true);
    return made;
}

// An icon with its amount text and the "activityFX" burst the flying rewards aim at.
engine::Image* CurrencyIcon(GameObject* parent, std::string name, std::string_view sprite, Vector2 anchor,
                            const char* textName) {
    // The text hangs to the right of the icon: anchor 2.2 on an 80 wide icon lies 176 units from
    // its left edge, 96 past its right edge. As a child it moves and hides with the icon.
    // "activityFX" starts switched off.
    GameObject* icon = UiChild(parent, std::move(name), anchor, {80.0f, 80.0f});
    engine::Image* image = AddImage(icon, sprite, false);
    AddText(UiChild(icon, textName, {2.2f, 0.5f}, {180.0f, 60.0f}), 34, engine::TextAnchor::MiddleLeft);
    UiChild(icon, "activityFX", {0.5f, 0.5f}, {120.0f, 120.0f})->SetActive(false);
    return image;
}

}  // namespace

void RegisterEconomy() {
    // A local static is initialised on the first call only, so the lambda's body runs once and
    // later calls do nothing. The returned `true` just gives the static a value.
    static const bool registered = [] {
        RegisterGiftItemTemplates();
        // The main page calls the bubble through this slot and so needs no knowledge of
        // `GiftCrtl`.
        UIManager_Wendrake::ShowFloatingBubble = Tsrn::Action<engine::Transform*>(&GiftCrtl::TryShowFloatingBubble);
        // A player passes on the fragment's video and closes the progress popup after a look.
        Autoplayer::RegisterView(std::string(UIManager::ViewName(UIManager::Views::UIBubbleView)),
                                 [](Autoplayer& player, double openSeconds) {
                                     // In the first second the left side is false, so nothing is
                                     // tapped and the player asks again next frame. After that the
                                     // result is that of `TapObject`: a button not found yet also
                                     // gives false, and the tap is tried again on the next frame.
                                     return openSeconds >= 1.0 && player.TapObject("UIBubbleView/btnLose");
                                 });
        // The guides: the first-play hand is followed by holding the play area (the player holds anyway); the bar
        // guides by a tap on what their hand points at.
        Autoplayer::RegisterView(kHandGuidePath, [](Autoplayer&, double) { return true; });
        // The wait is 0.5 s here against 1 s for the popups. The path is that of the button the
        // hand points at, not of the hand, so it must change if the button moves to another
        // parent.
        Autoplayer::RegisterView(kBarGuidePath, [](Autoplayer& player, double openSeconds) {
            return openSeconds >= 0.5 && player.TapObject("Canvas/Homepage/ButtonBlank");
        });
        // Same pattern for the inner guide, but "RedeemIcon" is not made by the builders here. As
        // long as the page has no such object the action returns false and the guide counts as
        // unhandled.
        Autoplayer::RegisterView(kInnerBarGuidePath, [](Autoplayer& player, double openSeconds) {
            return openSeconds >= 0.5 && player.TapObject("Canvas/Homepage/RedeemIcon");
        });
        Autoplayer::RegisterView(std::string(UIManager::ViewName(UIManager::Views::GetSomethingsPop)),
                                 [](Autoplayer& player, double openSeconds) {
                                     return openSeconds >= 1.0 && player.TapObject("GetSomethingsPop/Button");
                                 });
        return true;
    }();
    (void)registered;
}

// Only functions are handed over here, and each call of one builds a complete new item. The keys
// must match the paths under which the items are loaded, which is why they are shared constants in
// the header.
void RegisterGiftItemTemplates() {
    engine::Templates::Register(kPuzzleBubbleItemTemplate, [] { return GiftItem("UIPuzzleBubbleItem"); });
    engine::Templates::Register(kLuckySpinItemTemplate, [] { return GiftItem("UILuckySpinItem"); });
}

// The root stays active and carries `Tips`, while the panel below it is off. The pieces inside the
// panel are off as well, so a tip is visible only when both the panel and its own object are on.
// Positions next to home-page buttons are read once, here: a button moved afterwards leaves its
// hand and text behind.
Tips* BuildTipPanel(GameObject* canvas, GameObject* homePage) {
    const engine::Color shade(0.0f, 0.0f, 0.0f, 0.55f);
    const engine::Color hand(1.0f, 0.85f, 0.6f, 1.0f);
    GameObject* root = UiChild(canvas, "Tips", {0.5f, 0.5f}, {1080.0f, 1920.0f});
    GameObject* panel = UiChild(root, "m_tips", {0.5f, 0.5f}, {1080.0f, 1920.0f});
    // The panel and everything in it let touches through: a guide never strands the player.
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    panel->SetActive(false);

    // The bar guide points at the side-menu toggle, the inner one at the redeem entry the menu shows.
    const Place toggle = PlaceOf(homePage, "ButtonBlank", {{1.0f, 1.0f}, {-100.0f, -100.0f}});
    // The fallback is built on the toggle's place, so the redeem hand follows the toggle even when
    // the page lacks the entry. With the toggle's own fallback of (-100, -100) it becomes (-100,
    // -260) from the top right corner.
    const Place redeemEntry = PlaceOf(homePage, "RedeemIcon", {toggle.anchor, Near(toggle, {0.0f, -160.0f})});
    Tips* tips = root->AddComponent<Tips>();
    tips->m_tips = panel;
    tips->tips_dom = TipText(panel, "tips_dom", {0.5f, 0.55f}, {});
    tips->tips_video = TipText(panel, "tips_video", {0.5f, 0.55f}, {});
    tips->tips_coin = TipText(panel, "tips_coin", {0.5f, 0.55f}, {});
    tips->tips_firstTime = TipText(panel, "tips_firstTime", {0.5f, 0.3f}, {}, 48);
    tips->HandTips = TipImage(panel, "HandTips", {0.5f, 0.2f}, {120.0f, 120.0f}, {}, hand);
    // The wide shift to the left keeps the 900 wide text on the page. From the fallback toggle,
    // -100 - 360 puts its centre 460 units left of the right edge, so it reaches from 910 to 10
    // units inside that edge.
    tips->tips_bar = TipText(panel, "tips_bar", toggle.anchor, Near(toggle, {-360.0f, -200.0f}));
    tips->bar_hand = TipImage(panel, "bar_hand", toggle.anchor, {100.0f, 100.0f}, Near(toggle, {-30.0f, -90.0f}), hand);
    tips->OutMask = TipImage(panel, "OutMask", {0.5f, 0.5f}, {1080.0f, 1920.0f}, {}, shade);
    tips->bar_hand_interior = TipImage(panel, "bar_hand_interior", redeemEntry.anchor, {100.0f, 100.0f},
                                       Near(redeemEntry, {-30.0f, -90.0f}), hand);
    tips->InteriorMask = TipImage(panel, "InteriorMask", {0.5f, 0.5f}, {1080.0f, 1920.0f}, {}, shade);
    tips->interiorTips_bar =
        TipText(panel, "interiorTips_bar", redeemEntry.anchor, Near(redeemEntry, {-360.0f, -200.0f}));
    tips->tip_ad = TipText(panel, "tip_ad", {0.5f, 0.55f}, {});
    tips->hint = TipText(panel, "hint", {0.5f, 0.7f}, {}, 36);
    // Each row pairs two object names with the addresses of the two `Tips` fields they fill, so
    // one loop builds and wires all the strips. The addresses stay valid because `tips` is a live
    // component for the whole loop.
    struct Broadcast {
        const char* panel;
        const char* text;
        engine::Ref<GameObject>* object;
        engine::Ref<engine::Text>* label;
    };
    for (const Broadcast& b :
         {Broadcast{"broadcast_gift", "broadcastTxt_gift", &tips->broadcast_gift, &tips->broadcastTxt_gift},
          Broadcast{"broadcast_exchange", "broadcastTxt_exchange", &tips->broadcast_exchange,
                    &tips->broadcastTxt_exchange},
          Broadcast{"broadcast_game", "broadcastTxt_game", &tips->broadcast_game, &tips->broadcastTxt_game}}) {
        // The strips share one place, so two shown at once would cover each other. The label
        // starts off just like its strip, and both must be on for the text to be seen.
        GameObject* strip = TipImage(panel, b.panel, {0.5f, 0.85f}, {1000.0f, 80.0f}, {}, shade);
        *b.object = strip;
        *b.label = TipText(strip, b.text, {0.5f, 0.5f}, {}, 30);
    }
    tips->CG = group;
    return tips;
}

// Works in three stages: make the objects under two holders that are switched off, add the
// components and fill their fields, then switch the holders on. A field that the components read
// at creation must be set before that last stage.
CurrencyBarParts BuildCurrencyBar(GameObject* homePage) {
    GameObject* root = UiChild(homePage, "CurrencyBar", {0.5f, 0.95f}, {1080.0f, 160.0f});
    PropData* bar = nullptr;
    BonusManager* chests = nullptr;
    // Fields first, components last: the bar's creation reads them.
    GameObject* holder = UiChild(root, "PropData", {0.5f, 0.5f}, {1080.0f, 160.0f});
    // While the holder is off, a component added to it is not woken yet. This gives the code below
    // time to fill the fields; activating it early would wake `PropData` with null references.
    holder->SetActive(false);
    auto text = [](GameObject* parent, const char* name, Vector2 anchor, int size) {
        return AddText(UiChild(parent, name, anchor, {260.0f, 60.0f}), size, engine::TextAnchor::MiddleLeft);
    };
    engine::Text* gold = text(holder, "m_gold", {0.18f, 0.7f}, 36);
    engine::Text* gold1 = text(holder, "m_gold1", {0.18f, 0.3f}, 28);
    AddImage(UiChild(holder, "GoldIcon", {0.08f, 0.7f}, {70.0f, 70.0f}), "Images/ReUseUi/gold_icon", false);
    GameObject* diamondBar = UiChild(holder, "DiamondBar", {0.55f, 0.7f}, {320.0f, 70.0f});
    AddImage(diamondBar, "Images/ReUseUi/progress_bar_bg", false);
    engine::Image* imageH = AddImage(UiChild(holder, "DiamondImageH", {0.42f, 0.7f}, {70.0f, 70.0f}), "", false);
    engine::Image* imageS = AddImage(UiChild(holder, "DiamondImageS", {0.42f, 0.3f}, {50.0f, 50.0f}), "", false);
    engine::Text* diamonds = text(holder, "m_diamonds", {0.55f, 0.7f}, 36);
    engine::Text* diamonds1 = text(holder, "m_diamonds1", {0.55f, 0.3f}, 28);
    engine::Text* level = text(holder, "m_level", {0.85f, 0.7f}, 36);
    engine::Text* bonusText = text(holder, "m_BounsText", {0.85f, 0.3f}, 28);

    // The chest progress.
    GameObject* progress = UiChild(root, "BonusManager", {0.5f, -0.3f}, {1080.0f, 120.0f});
    progress->SetActive(false);
    GameObject* sliderObject = UiChild(progress, "Random_Chest_Progressing", {0.35f, 0.5f}, {500.0f, 30.0f});
    AddImage(sliderObject, "Images/ReUseUi/progress_bar_bg", false);
    GameObject* fill = UiChild(sliderObject, "Fill", {0.0f, 0.5f}, {500.0f, 30.0f});
    AddImage(fill, "Images/ReUseUi/progress_bar_purple", false);
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    slider->fillRect = fill->GetComponent<engine::RectTransform>();
    slider->interactable = false;
    GameObject* panels[4] = {};
    for (int k = 2; k <= 5; ++k) {
        // Panel k carries k markers at equal steps, the last one at the right end: for k = 4 they
        // sit at 0.25, 0.5, 0.75 and 1. The panel has the slider's anchor and width, so a marker
        // lines up with the same fraction of the progress.
        GameObject* panel = UiChild(progress, "panel" + std::to_string(k), {0.35f, 0.5f}, {500.0f, 60.0f});
        for (int n = 0; n < k; ++n) {
            AddImage(UiChild(panel, "marker" + std::to_string(n),
                             {static_cast<float>(n + 1) / static_cast<float>(k), 0.5f}, {44.0f, 44.0f}),
                     "Images/MainImage/level_chest_icon", false);
        }
        panel->SetActive(false);
        // Slot k - 2 holds panel k: "panel2" is in slot 0 and "panel5" in slot 3. The wiring of
        // the chest fields below relies on this shift.
        panels[k - 2] = panel;
    }
    GameObject* chestBox = UiChild(progress, "m_chestBox", {0.7f, 0.5f}, {90.0f, 90.0f});
    AddImage(chestBox, "Images/MainImage/level_chest_icon", false);
    GameObject* scoreBox = UiChild(progress, "ScoreChestBox", {0.9f, 0.5f}, {90.0f, 90.0f});
    AddImage(scoreBox, "Images/MainImage/start_chest_icon", false);
    GameObject* gaugeObject = UiChild(progress, "chestBoxProgress", {0.9f, 0.1f}, {120.0f, 20.0f});
    engine::Image* gauge = AddImage(gaugeObject, "Images/ReUseUi/progress_bar_yellow", false);
    // The filled type lets the gauge show part of its picture according to the fill amount, with
    // no slider.
    gauge->type = engine::Image::Type::Filled;
    GameObject* effect = UiChild(progress, "ScoreChestEffect", {0.9f, 0.5f}, {130.0f, 130.0f});
    AddImage(effect, "", false, engine::Color(1.0f, 0.9f, 0.3f, 0.4f));
    effect->SetActive(false);
    engine::Text* scoreValue = AddText(UiChild(progress, "ScoreChestValue", {0.9f, -0.2f}, {160.0f, 40.0f}), 26);
    engine::Image* coinImage = CurrencyIcon(progress, "Gold", "Images/ReUseUi/gold_icon", {0.05f, 0.5f}, "GoldText");
    // The diamond icon is a child of the gold icon, so moving or hiding the gold takes the diamond
    // along. Its anchor of -0.6 on the 80 high icon puts it 48 units below the gold's lower edge.
    engine::Image* diamondImage =
        CurrencyIcon(coinImage->gameObject(), "Diamond", "icon_lvchao", {0.5f, -0.6f}, "Text");

    GameObject* rateUs = PageObject(homePage, "RateUsButton", {0.9f, 0.8f});
    // A page that brings its own "Image" keeps it; a second child of that name would leave a
    // lookup by name with two candidates.
    if (rateUs->transform()->Find("Image") == nullptr)
        AddImage(UiChild(rateUs, "Image", {0.5f, 0.5f}, {80.0f, 80.0f}), "", false);
    GameObject* blank = PageObject(homePage, "ButtonBlank", {0.1f, 0.8f});

    // The holder is still off here, so the assignments that follow are in place before the
    // component wakes.
    bar = holder->AddComponent<PropData>();
    bar->RateUsButton = rateUs;
    bar->FSkinButton = PageObject(homePage, "FSkinButton", {0.9f, 0.7f});
    bar->ShareButton = PageObject(homePage, "ShareButton", {0.9f, 0.6f});
    bar->ButtonBlank = blank;
    bar->CashFinger = PageObject(homePage, "CashFinger", {0.5f, 0.8f});
    bar->m_gold = gold;
    bar->m_gold1 = gold1;
    bar->m_diamonds = diamonds;
    bar->m_diamonds1 = diamonds1;
    bar->DiamondImageH = imageH;
    bar->DiamondImageS = imageS;
    bar->DiamondBar = diamondBar;
    bar->m_level = level;
    bar->m_BounsText = bonusText;

    chests = progress->AddComponent<BonusManager>();
    chests->panel2 = panels[0];
    chests->panel3 = panels[1];
    chests->panel4 = panels[2];
    chests->panel5 = panels[3];
    chests->m_chestBox = chestBox;
    chests->ScoreChestValue = scoreValue;
    chests->Random_Chest_Progressing = slider;
    chests->CoinImage = coinImage;
    chests->DiamondImage = diamondImage;
    // The same button object as in `PropData`, so both components act on one toggle.
    chests->ButtonBlank = blank;
    chests->ScoreChestBox = scoreBox;
    chests->ScoreChestEffect = effect;
    chests->chestBoxProgress = gauge;
    // The order counts: `PropData` wakes before `BonusManager`. Both must be fully wired by now.
    holder->SetActive(true);
    progress->SetActive(true);
    return {bar, chests};
}

// `PageObject` makes this the same button the currency bar uses, whichever builder runs first.
// Call it once per page: another call would add a second pair of texts and a second component to
// the button.
ShowOrderTime* AddOrderStatus(GameObject* homePage) {
    GameObject* blank = PageObject(homePage, "ButtonBlank", {0.1f, 0.8f});
    // The two lines hang below the button. On a made button, 140 high, the anchors lie 42 and 84
    // units under its lower edge, so the 40 high texts do not overlap.
    auto label = AddText(UiChild(blank, "Text", {0.5f, -0.3f}, {300.0f, 40.0f}), 24);
    auto value = AddText(UiChild(blank, "countDwon", {0.5f, -0.6f}, {300.0f, 40.0f}), 24);
    auto* status = blank->AddComponent<ShowOrderTime>();
    status->Text = label;
    status->countDwon = value;
    return status;
}

// A missing gift is accepted and ignored. Each component is added only when absent, so a repeated
// call adds nothing, and a collider already present keeps its own size.
void AttachFlyingGift(GameObject* flyGift) {
    if (flyGift == nullptr) return;
    if (flyGift->GetComponent<Gife>() == nullptr) flyGift->AddComponent<Gife>();
    if (flyGift->GetComponent<engine::BoxCollider>() == nullptr) {
        auto* box = flyGift->AddComponent<engine::BoxCollider>();
        box->size = engine::Vector3(1.5f, 1.5f, 0.5f);
    }
}
