/*
 * Builds the overlay's whole object tree in code and returns its DModel. Small helpers make
 * rectangles, labels, switches, fields and open buttons; Build places them and stores the results
 * in the model's references. The root stays inactive until the end, because activating it runs the
 * model's creation callbacks, which read those references. Clicks go straight to the model's
 * methods, except on the open buttons, which only show or hide their panel.
 */
#include "framework/tools/overlay/DModelUi.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIDrag.h"
#include "framework/ui/UIObj.h"

namespace Tsrn {

namespace {

constexpr int kAboveEveryView = 32000;

// A child rectangle anchored at `anchor` of its parent, its pivot there plus `at`.
engine::RectTransform* Rect(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform()->SetParent(parent.transform(), false);
    auto* rt = o->AddComponent<engine::RectTransform>();
    // Anchor and pivot are the same point, so `at` is an offset from that point, with y pointing
    // up: {0, 1} with {20, -20} lies 20 right of and 20 below the parent's top left corner.
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

engine::Text* Label(engine::GameObject& parent, const std::string& text, const std::string& font, int size) {
    engine::RectTransform* rt = Rect(parent, "Text", {0.5f, 0.5f}, {0, 0}, {0, 0});
    // With the anchors spread to the corners and a size delta of 0, the label fills its parent and
    // follows its size.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    auto* t = rt->gameObject()->AddComponent<engine::Text>();
    t->text = text;
    t->font = font;
    t->fontSize = size;
    // The label covers the whole button, so it must not take the pointer away from it.
    t->raycastTarget = false;
    t->alignment = engine::TextAnchor::MiddleCenter;
    return t;
}

// A button holder: image, button and label on a UIObj.
UIObj* Switch(engine::GameObject& parent, const std::string& name, const std::string& text, engine::Vector2 at,
              const std::string& font) {
    engine::RectTransform* rt = Rect(parent, name, {0, 1}, at, {180, 60});
    engine::GameObject* o = rt->gameObject();
    auto* image = o->AddComponent<engine::Image>();
    image->color = {0.2f, 0.2f, 0.2f, 0.8f};
    auto* button = o->AddComponent<engine::Button>();
    auto* holder = o->AddComponent<UIObj>();
    // The holder gathers the parts, so DModel can reach a switch's label and colour it without
    // searching its children.
    holder->rectTransform = rt;
    holder->image = image;
    holder->button = button;
    holder->text = Label(*o, text, font, 24);
    return holder;
}

engine::InputField* Field(engine::GameObject& parent, const std::string& name, const std::string& caption,
                          engine::Vector2 at, engine::InputField::ContentType type, const std::string& font) {
    engine::RectTransform* row = Rect(parent, name, {0, 1}, at, {400, 60});
    // The caption takes 200 on the left and the input box 180 on the right of a row 400 wide,
    // which leaves a gap of 20.
    Label(*Rect(*row->gameObject(), "Caption", {0, 0.5f}, {0, 0}, {200, 60})->gameObject(), caption, font, 24);
    engine::RectTransform* box = Rect(*row->gameObject(), "Input", {1, 0.5f}, {0, 0}, {180, 60});
    box->gameObject()->AddComponent<engine::Image>()->color = {1, 1, 1, 0.9f};
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->contentType = type;
    // Starts empty: the model writes the current setting into the field when it initialises.
    engine::Text* shown = Label(*box->gameObject(), "", font, 24);
    shown->color = engine::Color::black();
    field->textComponent = shown;
    return field;
}

// An open button with its drag handle; a tap shows or hides `panel`.
engine::Button* OpenButton(engine::GameObject& parent, const std::string& name, const std::string& text,
                           engine::Vector2 at, engine::GameObject& panel, UIDrag*& drag, const std::string& font) {
    engine::RectTransform* rt = Rect(parent, name, {1, 0.5f}, at, {120, 120});
    engine::GameObject* o = rt->gameObject();
    o->AddComponent<engine::Image>()->color = {0.1f, 0.4f, 0.8f, 0.8f};
    auto* button = o->AddComponent<engine::Button>();
    Label(*o, text, font, 28);
    // The handle sits on the button itself. DModel::Init links the two so that a drag blocks the
    // button.
    drag = o->AddComponent<UIDrag>();
    drag->rectTransform = rt;
    // Held as a Ref, so a click after the panel is destroyed does nothing.
    const engine::Ref<engine::GameObject> shown(&panel);
    button->onClick.AddListener([shown] {
        if (shown) shown->SetActive(!shown->activeSelf());
    });
    return button;
}

}  // namespace

DModel* DModelUi::Build(const DModelUiOptions& options) {
    engine::GameObject* root = engine::GameObject::Create("DModel");
    root->SetActive(false);  // everything is wired before the overlay's creation callbacks run
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kAboveEveryView;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    // One canvas unit has to be one screen pixel, because DModel places texts directly at pointer
    // and screen positions.
    scaler->scaleFactor = 1.0f;
    auto* model = root->AddComponent<DModel>();
    // These are read while the model initialises, so they must be set before the root is
    // activated. The camera is left unset; ObjLog looks for one when it first needs it.
    model->dontDestroy = options.dontDestroy;
    model->font = options.font;
    if (options.useDefaultGradient) {
        // The first and last colours are equal, so there is no jump when the flash wraps from 1
        // back to 0. The alpha keys have no effect on the texts, as FlashColour sets alpha itself.
        model->colorGradient.SetKeys({{engine::Color::white(), 0.0f}, {engine::Color::cyan(), 0.5f},
                                      {engine::Color::white(), 1.0f}},
                                     {{1.0f, 0.0f}, {1.0f, 1.0f}});
    } else {
        model->colorGradient = options.colorGradient;
    }

    // The log panel: switches on top, the scrolled lines below.
    engine::RectTransform* logPanel = Rect(*root, "DebugPanel", {0, 0}, {0, 0}, {0, 0});
    logPanel->SetAnchorMin({0, 0});
    logPanel->SetAnchorMax({1, 1});
    logPanel->gameObject()->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
    engine::GameObject& log = *logPanel->gameObject();
    // Switches are 180 wide and start 200 apart, leaving gaps of 20. They end 80 below the top,
    // clear of the viewport, which begins at 100.
    model->btnSlowDown = Switch(log, "BtnSlowDown", "Slow", {20, -20}, options.font);
    model->btnPause = Switch(log, "BtnPause", "Pause", {220, -20}, options.font);
    UIObj* clear = Switch(log, "BtnClear", "Clear", {420, -20}, options.font);
    model->btnSlowDown->button->onClick.AddListener({model, &DModel::SlowDown});
    model->btnPause->button->onClick.AddListener({model, &DModel::Pause});
    clear->button->onClick.AddListener({model, &DModel::Clear});
    // Stretched over the panel with a size delta of -100, so it is 100 shorter than the panel: 980
    // on a panel 1080 high. The top pivot and the offset of -100 put the free strip at the top,
    // for the switches.
    engine::RectTransform* viewport = Rect(log, "Viewport", {0, 0}, {0, 0}, {0, -100});
    viewport->SetAnchorMin({0, 0});
    viewport->SetAnchorMax({1, 1});
    viewport->SetPivot({0, 1});
    viewport->SetAnchoredPosition({0, -100});
    engine::RectTransform* content = Rect(*viewport->gameObject(), "Content", {0, 1}, {0, 0}, {0, 0});
    content->SetAnchorMax({1, 1});
    auto* stack = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // Without this, a few lines would be spread over the whole content height and not keep their
    // own.
    stack->childForceExpandHeight = false;
    model->viewport = viewport;
    model->contentPanel = content;

    // The line template: a holder whose rectangle child carries the rich text; kept hidden beside the pool's lines.
    engine::RectTransform* lineRoot = Rect(*root, "Line", {0, 1}, {0, 0}, {1080, 50});
    // Equal to kLineHeight in DModel.cpp; change both together.
    lineRoot->gameObject()->AddComponent<engine::LayoutElement>()->preferredHeight = 50;
    // The layout group positions the line's root, so the slide needs a child of its own to move.
    // Hiding a line also acts on this child.
    engine::RectTransform* lineRect = Rect(*lineRoot->gameObject(), "Rect", {0, 0.5f}, {0, 0}, {1080, 50});
    auto* lineText = lineRect->gameObject()->AddComponent<engine::Text>();
    lineText->font = options.font;
    lineText->fontSize = 24;
    lineText->raycastTarget = false;
    // Log messages carry colour tags, which would otherwise show up as plain text.
    lineText->supportRichText = true;
    lineText->alignment = engine::TextAnchor::MiddleLeft;
    // The holder sits on the line's root because the model clones that object and looks for the
    // UIObj on the copy.
    auto* line = lineRoot->gameObject()->AddComponent<UIObj>();
    line->rectTransform = lineRect;
    line->text = lineText;
    lineRect->gameObject()->SetActive(false);
    model->_uiObj = line;

    // The settings panel.
    engine::RectTransform* settings = Rect(*root, "SettingPanel", {0.5f, 0.5f}, {0, 0}, {460, 420});
    settings->gameObject()->AddComponent<engine::Image>()->color = {0, 0, 0, 0.7f};
    engine::GameObject& set = *settings->gameObject();
    using Type = engine::InputField::ContentType;
    // Rows are 60 high and 80 apart. The content types only limit typing; the model's handlers
    // still parse the text and reject what is no number.
    model->fieldFontSize = Field(set, "FontSize", "Font size", {30, -30}, Type::IntegerNumber, options.font);
    model->fieldFlashSpeed = Field(set, "FlashSpeed", "Flash speed", {30, -110}, Type::DecimalNumber, options.font);
    model->fieldMaxLogCount = Field(set, "MaxLogCount", "Lines", {30, -190}, Type::IntegerNumber, options.font);
    model->txShowObjLog = Switch(set, "TxShowObjLog", "Object texts", {30, -290}, options.font);
    model->txShowObjLog->button->onClick.AddListener({model, &DModel::ShowObjLog});

    UIDrag* dragLog = nullptr;
    UIDrag* dragSet = nullptr;
    model->btnOpenDebugPanel = OpenButton(*root, "BtnOpenDebugPanel", "Log", {-20, 100}, log, dragLog, options.font);
    model->btnOpenSettingPanel =
        OpenButton(*root, "BtnOpenSettingPanel", "Set", {-20, -60}, set, dragSet, options.font);
    model->drgOpenDebugPanel = dragLog;
    model->drgOpenSettingPanel = dragSet;
    // Both panels start closed and are opened with their buttons. Log lines are still collected
    // while the panel is hidden.
    log.SetActive(false);
    set.SetActive(false);

    // Everything the model reads must be in place by now. If another overlay is already running,
    // the model built here removes itself, so the returned pointer does not outlive the frame.
    root->SetActive(true);
    canvas->FitToScreen();
    return model;
}

}  // namespace Tsrn
