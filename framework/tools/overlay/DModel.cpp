/*
 * Runs the overlay in two streams. Log messages arrive through the installed hook, take a line
 * from uiObjPool, slide in under contentPanel and go back to the pool, oldest first, once
 * maxLogCount is passed. Floating texts are clones of the hidden template _log, each driven by its
 * own ActRunner, which moves and colours the clone and destroys it on stop. Init has to come
 * first: it makes the template, loads the stored settings, fills the pool and only then installs
 * the hook. Edited settings are written to the store at once.
 */
#include "framework/tools/overlay/DModel.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/physics/LayerMask.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/NumberFormat.h"
#include "framework/helpers/CameraEX.h"
#include "framework/helpers/VectorEX.h"
#include "framework/hub/ObjectEX.h"
#include "framework/hub/TimeSpeed.h"

namespace Tsrn {

namespace {
// Has to match the height that DModelUi gives the line template, since the content height is
// worked out from it.
constexpr float kLineHeight = 50.0f;
constexpr float kSlideSeconds = 0.25f;
constexpr float kSlideStep = 0.02f;
constexpr float kRise = 50.0f;
// The truncated size scaler x fontSize is kept here before it reaches a text: a larger product would not fit an int.
constexpr float kMinFontSize = 1.0f;
constexpr float kMaxFontSize = 1000.0f;

// Two screen widths to the left, e.g. x = -3840 on a screen 1920 wide.
engine::Vector3 SlideStart() { return {-2.0f * static_cast<float>(engine::Screen::width()), 0.0f, 0.0f}; }

// Half the screen in whole pixels.
engine::Vector3 HalfScreen() {
    return {static_cast<float>(engine::Screen::width() / 2), static_cast<float>(engine::Screen::height() / 2), 0.0f};
}

std::size_t ChildCount(const engine::RectTransform* rect) {
    // A missing panel counts as empty, so callers can compare the count without a null check.
    return rect != nullptr ? rect->gameObject()->children().size() : 0;
}
}  // namespace

// A floating text: its clone and the timed action that moves, colours and ends it.
struct DModel::Floating {
    std::shared_ptr<ActRunner<>> runner;
    engine::Ref<engine::Text> clone;
    bool shown = false;   // set by the action's frame-count event 1
    bool behind = false;  // the followed object was behind the camera at the last step
};

DModel::DModel() = default;
DModel::~DModel() = default;

void DModel::Init() {
    ToSingle(dontDestroy, true);
    // Returning here leaves _log null and the hook not installed, so this object shows no texts
    // while it waits to go.
    if (stc.Get() != this) return;  // another overlay runs; this object goes at the end of the frame

    engine::GameObject* tplObj = engine::GameObject::Create("Text");
    tplObj->transform()->SetParent(transform(), false);
    tplObj->transform()->SetLocalScale(engine::Vector3::one());
    tplObj->AddComponent<engine::RectTransform>()->SetSizeDelta({1000.0f, 1000.0f});
    auto* tpl = tplObj->AddComponent<engine::Text>();
    tpl->font = font;
    tpl->fontStyle = engine::FontStyle::Bold;
    tpl->fontSize = fontSize;
    tpl->raycastTarget = false;
    tpl->alignment = engine::TextAnchor::MiddleCenter;
    tplObj->SetActive(false);
    _log = tpl;

    // The stored values replace those set on the component. This must come before ShowSettings and
    // the pool's StartInit, which use them.
    showObjLog = engine::Prefs::GetInt(kShowObjLog, 1) == 1;
    fontSize = engine::Prefs::GetInt(kFontSize, 20);
    flashSpeed = engine::Prefs::GetFloat(kFlashSpeed, 4.0f);
    if (!std::isfinite(flashSpeed)) flashSpeed = 4.0f;  // only a foreign write could store one
    maxLogCount = engine::Prefs::GetInt(kMaxLogCount, 100);

    // The home positions are noted before anyone can drag the buttons; SetBtnActive puts the
    // buttons back there.
    if (btnOpenDebugPanel) posOpenDebugPanel = btnOpenDebugPanel->transform()->position();
    if (btnOpenSettingPanel) posOpenSettingPanel = btnOpenSettingPanel->transform()->position();

    // The button is not interactable during a drag, so moving it does not also open or close its
    // panel. Each listener holds a Ref and checks it, as the button may be gone by then.
    auto guardDrag = [](const engine::Ref<UIDrag>& drag, const engine::Ref<engine::Button>& button) {
        if (!drag || !button) return;
        engine::Ref<engine::Button> b = button;
        drag->onBeginDrag.AddListener([b] {
            if (b) b->interactable = false;
        });
        drag->onEndDrag.AddListener([b] {
            if (b) b->interactable = true;
        });
    };
    guardDrag(drgOpenDebugPanel, btnOpenDebugPanel);
    guardDrag(drgOpenSettingPanel, btnOpenSettingPanel);

    ShowSettings();
    if (fieldFontSize) fieldFontSize->onEndEdit.AddListener({this, &DModel::OnFontSizeEdited});
    if (fieldFlashSpeed) fieldFlashSpeed->onEndEdit.AddListener({this, &DModel::OnFlashSpeedEdited});
    if (fieldMaxLogCount) fieldMaxLogCount->onEndEdit.AddListener({this, &DModel::OnMaxLogCountEdited});

    uiObjPool.autoAdd = true;
    // The pool gets four callbacks, in this order: make a line, destroy it, prepare it on the way
    // out, tidy it on the way back.
    uiObjPool.Set(this, _uiObj, Function<Line>(this, &DModel::MakeLine), Action<Line>(this, &DModel::DestroyLine),
                  Function<Line>(this, &DModel::HandOutLine), Action<Line>(this, &DModel::TakeBackLine));
    uiObjPool.StartInit(maxLogCount);

    WaitForInit::Init();

    const engine::Ref<DModel> self(this);
    // Installed after the pool is set up, because a message may arrive from here on and ShowLine
    // takes its line from the pool. The lambdas hold a Ref and do nothing once the overlay is
    // gone.
    installation_ = DModelHook::Install({
        .showLine = [self](const std::string& message) {
            if (self) self->ShowLine(message);
        },
        .objLog = [self](const std::string& text, float time, float scaler, engine::Transform* worldObj) {
            if (self) self->ObjLog(text, time, scaler, worldObj);
        },
    });
    ObjectEX::AddRunning(this, Action<>(this, &DModel::KeyListener), UpdateModel::Update);
}

void DModel::OnDestroy() {
    // The hook is released before the base class clears up, so no further message is sent to an
    // overlay that is going away.
    installation_.Reset();
    MonoBehaviourSP<DModel>::OnDestroy();
}

void DModel::ShowSettings() {
    // Set without notification: otherwise filling a field could run its end-of-edit handler and
    // write the value back to the store.
    if (fieldFontSize) fieldFontSize->SetTextWithoutNotify(engine::text::ToString(fontSize));
    if (fieldFlashSpeed) fieldFlashSpeed->SetTextWithoutNotify(engine::text::ToString(flashSpeed, "0.0"));
    if (fieldMaxLogCount) fieldMaxLogCount->SetTextWithoutNotify(engine::text::ToString(maxLogCount));
}

// ---- the panel's lines

DModel::Line DModel::MakeLine(Line tpl) {
    if (!tpl) {
        engine::Debug::LogError("DModel: no line template; no line made");
        return {};
    }
    // New lines are parented to the overlay and not to the content panel, so lines waiting in the
    // pool do not count as shown.
    engine::GameObject* copy = engine::Instantiate(tpl->gameObject(), transform(), false);
    auto* line = copy->GetComponent<UIObj>();
    if (line != nullptr && line->rectTransform) line->rectTransform->gameObject()->SetActive(false);
    return Line(line);
}

DModel::Line DModel::HandOutLine(Line line) {
    if (!line || !contentPanel) return line;
    const float n = static_cast<float>(ChildCount(contentPanel.Get()));
    const float viewportHeight = viewport ? viewport->rect().height : 0.0f;
    if (viewportHeight < kLineHeight * n) {
        contentPanel->SetSizeDelta({contentPanel->sizeDelta().x, kLineHeight * n + kLineHeight - viewportHeight});
    }
    line->transform()->SetParent(contentPanel->transform(), false);
    if (line->rectTransform) {
        // Placed off screen before it is turned on, so the line is not seen at its final place
        // before the slide begins.
        line->rectTransform->transform()->SetLocalPosition(SlideStart());
        line->rectTransform->gameObject()->SetActive(true);
    }
    return line;
}

void DModel::TakeBackLine(Line line) {
    if (!line) return;
    // Leaving the content panel lowers its child count. ShowLine and TrimTo measure that count,
    // and TrimTo's loop relies on it falling.
    line->transform()->SetParent(transform(), false);
    if (line->rectTransform) line->rectTransform->gameObject()->SetActive(false);
}

void DModel::DestroyLine(Line line) {
    if (line) ObjectEX::Destroy(line->gameObject());
}

void DModel::ShowLine(const std::string& message) {
    Line line = uiObjPool.GetOut();
    if (!line) {
        engine::Debug::LogError("DModel: no log line to show");
        return;
    }
    // uiObjs is kept in order of arrival, so its front is the oldest line and the first to be
    // given back.
    uiObjs.push_back(line);
    if (static_cast<std::int64_t>(ChildCount(contentPanel.Get())) > maxLogCount) {
        uiObjPool.SetBack(uiObjs.front());
        uiObjs.erase(uiObjs.begin());
    }
    if (line->text) line->text->text = message;
    if (!line->rectTransform) return;

    // Finished slides are dropped here. The map is keyed by the line's instance id, so a reused
    // line finds its own earlier slide and stops it before a new one starts.
    std::erase_if(slides_, [](const auto& entry) { return !entry.second->IsRunning(); });
    auto& slot = slides_[line->GetInstanceID()];
    if (slot) slot->Stop();  // a line reused while it still slid
    slot = std::make_shared<ActRunner<>>(kSlideSeconds, this, UpdateModel::Update);
    // The callbacks capture a plain pointer because the runner owns them: a shared_ptr to itself
    // would keep it alive for good. The map entry holds the runner.
    ActRunner<>* slide = slot.get();
    const engine::Ref<engine::RectTransform> rect = line->rectTransform;
    const engine::Vector3 from = SlideStart();
    slide->onRunning += Action<>([slide, rect, from] {
        if (rect) rect->transform()->SetLocalPosition(VectorEX::Lerp(from, engine::Vector3::zero(), slide->T()));
    });
    // Stopping early also puts the line at its final place, so a cut-off slide does not leave it
    // half way.
    slide->onStop += Action<>([rect] {
        if (rect) rect->transform()->SetLocalPosition(engine::Vector3::zero());
    });
    slide->Start(kSlideStep);
}

bool DModel::Sliding(const Line& line) const {
    if (!line) return false;
    const auto it = slides_.find(line->GetInstanceID());
    return it != slides_.end() && it->second->IsRunning();
}

void DModel::TrimTo(int count) {
    // A negative count is taken as 0, since the cast to an unsigned type would turn it into a huge
    // limit.
    const std::size_t keep = static_cast<std::size_t>(std::max(count, 0));
    // The second condition ends the loop when the panel has children that are not in uiObjs.
    while (ChildCount(contentPanel.Get()) > keep && !uiObjs.empty()) {
        uiObjPool.SetBack(uiObjs.front());
        uiObjs.erase(uiObjs.begin());
    }
}

void DModel::Clear() {
    // SetBack leads to TakeBackLine, which leaves uiObjs alone, so the list can be walked here and
    // emptied afterwards.
    for (const Line& line : uiObjs) uiObjPool.SetBack(line);
    uiObjs.clear();
    if (contentPanel) contentPanel->SetSizeDelta({0.0f, 0.0f});
}

// ---- floating texts

int DModel::ScaledSize(float fontSizeScaler) const {
    // Example: font size 20 with scaler 1.26 gives 25.2, cut to 25. A product of 0 or less gives
    // 1, positive infinity gives 1000, and NaN gives 1 because it is not greater than 0.
    const float product = fontSizeScaler * static_cast<float>(fontSize);
    if (!std::isfinite(product)) return static_cast<int>(product > 0.0f ? kMaxFontSize : kMinFontSize);
    return static_cast<int>(std::clamp(std::trunc(product), kMinFontSize, kMaxFontSize));
}

engine::Color DModel::FlashColour(float elapsed, float time) const {
    // The gradient is run through flashSpeed x 2 times a second. At speed 4 and 0.3 s elapsed,
    // cycles is 2.4 and the gradient is read at 0.4; with a duration of 2 s alpha is 0.85. Using
    // floor keeps the fraction from going negative for a negative speed: -2.4 gives 0.6.
    const float cycles = flashSpeed * 2.0f * elapsed;
    const float frac = cycles - std::floor(cycles);
    engine::Color colour = colorGradient.Evaluate(std::isfinite(frac) ? frac : 0.0f);
    // A text without an end keeps full alpha (no division by zero).
    colour.a = time > 0.0f ? 1.0f - elapsed / time : 1.0f;
    return colour;
}

DModel::Floating& DModel::StartFloating(float time) {
    // Ended entries are removed when the next text starts and not from onStop, where the runner
    // would be destroyed while still running its own callback.
    std::erase_if(floats_, [](const auto& f) { return f->runner->IsStop(); });
    auto floating = std::make_unique<Floating>();
    floating->runner = std::make_shared<ActRunner<>>(time, this, UpdateModel::FixedUpdate);
    engine::GameObject* copy = engine::Instantiate(_log->gameObject(), transform(), false);
    floating->clone = copy->GetComponent<engine::Text>();
    const engine::Ref<engine::Text> clone = floating->clone;
    // Every way of ending a text goes through onStop, so stopping the runner is enough to remove
    // its clone.
    floating->runner->onStop += Action<>([clone] {
        if (clone) ObjectEX::Destroy(clone->gameObject());
    });
    floats_.push_back(std::move(floating));
    return *floats_.back();
}

void DModel::ScreenLog(const std::string& text, float time, float fontSizeScaler, engine::Vector3 be,
                       engine::Vector3 ed) {
    if (!_log) return;
    const int size = ScaledSize(fontSizeScaler);
    _log->text = text;
    _log->fontSize = size;
    Floating& f = StartFloating(time);
    ActRunner<>* runner = f.runner.get();
    const engine::Ref<engine::Text> clone = f.clone;
    // The template is inactive, so the text is turned on by this frame event, once its words and
    // size are set.
    runner->AddTimeEvent(1.0f, Action<>([clone, text, size] {
                             if (!clone) return;
                             clone->text = text;
                             clone->fontSize = size;
                             clone->gameObject()->SetActive(true);
                         }),
                         TimeModel::Frame);
    runner->onRunning += Action<>([this, runner, clone, be, ed, time] {
        if (!clone) return;
        // T() is the runner's progress, so the text travels from be to ed over its whole duration.
        clone->transform()->SetPosition(VectorEX::Lerp(be, ed, runner->T()));
        clone->color = FlashColour(runner->time.cur, time);
    });
    runner->Start();
}

void DModel::ScreenLog(const std::string& text, float time, int fontSizeScaler, bool inScreenCenter) {
    DModel* overlay = stc.Get();
    if (overlay == nullptr) return;
    const engine::Vector3 be = inScreenCenter ? HalfScreen() : engine::Input::mousePosition();
    // On a 1920 x 1080 screen a centred text rises from (960, 540) to (960, 590).
    overlay->ScreenLog(text, time, static_cast<float>(fontSizeScaler), be, be + engine::Vector3(0.0f, kRise, 0.0f));
}

void DModel::ObjLog(const std::string& text, float time, float fontSizeScaler, engine::Transform* worldObj) {
    // The switch is read only when a text starts; texts already floating run to their end after it
    // is turned off.
    if (!showObjLog || !_log) return;
    if (!camera) {
        const int uiLayer = engine::LayerMask::NameToLayer("UI");
        const int uiMask = uiLayer >= 0 && uiLayer < 31 ? (1 << uiLayer) : 0;
        for (engine::Camera* c : engine::Camera::allCameras()) {
            // Takes the first camera that does not draw the UI layer alone. With UI on layer 5 the
            // mask is 32, and a camera with exactly that mask is passed over. The choice is kept
            // until that camera is gone.
            if (c->cullingMask != uiMask) {
                camera = c;
                break;
            }
        }
        if (!camera) return;
    }
    const int size = ScaledSize(fontSizeScaler);
    Floating& f = StartFloating(time);
    // The callbacks keep this address. It stays valid when floats_ grows, because the vector holds
    // pointers and the Floating itself does not move.
    Floating* state = &f;
    ActRunner<>* runner = f.runner.get();
    const engine::Ref<engine::Text> clone = f.clone;
    const engine::Ref<engine::Transform> target(worldObj);
    runner->AddTimeEvent(1.0f, Action<>([state, clone, text, size] {
                             if (!clone) return;
                             clone->text = text;
                             clone->fontSize = size;
                             state->shown = true;
                             // The object may already be behind the camera when this event comes;
                             // the text then stays hidden until a later step finds it in front.
                             clone->gameObject()->SetActive(!state->behind);
                         }),
                         TimeModel::Frame);
    runner->onRunning += Action<>([this, state, runner, clone, target, time] {
        if (!clone) return;
        // A null worldObj ends the text at its first step, and so does an object or camera
        // destroyed on the way. Stop also destroys the clone.
        if (!target || !camera) {
            runner->Stop();
            return;
        }
        const engine::Vector2 screenSize(static_cast<float>(engine::Screen::width()),
                                         static_cast<float>(engine::Screen::height()));
        engine::Vector3 p = CameraEX::WorldToScreenPoint(*camera, target->position(), screenSize) + HalfScreen();
        // HalfScreen has z 0, so adding it leaves the sign of the depth unchanged. A point behind
        // the camera would still give screen coordinates, hence the test.
        state->behind = p.z < 0.0f;
        if (state->behind) {
            clone->gameObject()->SetActive(false);
            return;
        }
        // shown holds this back until the frame event has set the words and size; otherwise an
        // unprepared clone could appear.
        if (state->shown) clone->gameObject()->SetActive(true);  // back in front of the camera
        clone->transform()->SetPosition({p.x, p.y, p.z});
        clone->color = FlashColour(runner->time.cur, time);
    });
    runner->Start();
}

// ---- switches, fields and keys

void DModel::SetSwitchColour(const engine::Ref<UIObj>& holder, bool on) {
    if (holder && holder->text) holder->text->color = on ? engine::Color::cyan() : engine::Color::white();
}

void DModel::SlowDown() {
    // The button and the key both come here without saying which state they want, so the flag
    // decides.
    slowDown = !slowDown;
    TimeSpeed::Set(slowDown ? 0.1f : 1.0f);
    SetSwitchColour(btnSlowDown, slowDown);
}

void DModel::Pause() {
    pause = !pause;
    TimeSpeed::Set(pause ? 0.0f : 1.0f);
    SetSwitchColour(btnPause, pause);
}

void DModel::ShowObjLog() {
    showObjLog = !showObjLog;
    SetSwitchColour(txShowObjLog, showObjLog);
    engine::Prefs::SetInt(kShowObjLog, showObjLog ? 1 : 0);
}

void DModel::KeyListener() {
    if (engine::Input::GetKeyDown(slowDownKey)) SlowDown();
    if (engine::Input::GetKeyDown(pauseKey)) Pause();
}

void DModel::OnFontSizeEdited(const std::string& text) {
    std::int32_t v = 0;
    if (engine::text::TryParse(text, v)) {
        // Zero and negative sizes are accepted and stored; ScaledSize raises the result to at
        // least 1 when a text is made. Texts already floating keep their size.
        fontSize = v;
        engine::Prefs::SetInt(kFontSize, v);
    } else if (fieldFontSize) {
        fieldFontSize->SetTextWithoutNotify(engine::text::ToString(fontSize));
    }
}

void DModel::OnFlashSpeedEdited(const std::string& text) {
    float v = 0.0f;
    // "NaN" and "Infinity" read as numbers but would leave the texts without a colour: refused like letters.
    if (engine::text::TryParse(text, v) && std::isfinite(v)) {
        // FlashColour reads this at each step, so texts already on screen change their pace too.
        flashSpeed = v;
        engine::Prefs::SetFloat(kFlashSpeed, v);
    } else if (fieldFlashSpeed) {
        fieldFlashSpeed->SetTextWithoutNotify(engine::text::ToString(flashSpeed, "0.0"));
    }
}

void DModel::OnMaxLogCountEdited(const std::string& text) {
    std::int32_t v = 0;
    if (!engine::text::TryParse(text, v)) {
        if (fieldMaxLogCount) fieldMaxLogCount->SetTextWithoutNotify(engine::text::ToString(maxLogCount));
        return;
    }
    if (v < 0) return;  // ignored; the field keeps what was typed
    maxLogCount = v;
    // Lowering the limit takes effect at once: with 100 lines shown, typing 30 gives back the 70
    // oldest. Raising it does not bring lines back.
    TrimTo(v);
    engine::Prefs::SetInt(kMaxLogCount, v);
}

// ---- open buttons

bool DModel::BtnActive() {
    DModel* overlay = stc.Get();
    if (overlay == nullptr) return false;
    // activeSelf is the button's own switch, the one SetBtnActive sets, whatever the state of its
    // parents.
    const auto active = [](const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeSelf(); };
    return active(overlay->btnOpenDebugPanel) || active(overlay->btnOpenSettingPanel);
}

void DModel::SetBtnActive(bool active) {
    DModel* overlay = stc.Get();
    if (overlay == nullptr) return;
    // Moved home before being shown, so a button dragged away does not reappear where it was left.
    if (overlay->btnOpenDebugPanel) overlay->btnOpenDebugPanel->transform()->SetPosition(posOpenDebugPanel);
    if (overlay->btnOpenSettingPanel) overlay->btnOpenSettingPanel->transform()->SetPosition(posOpenSettingPanel);
    if (overlay->btnOpenDebugPanel) overlay->btnOpenDebugPanel->gameObject()->SetActive(active);
    if (overlay->btnOpenSettingPanel) overlay->btnOpenSettingPanel->gameObject()->SetActive(active);
}

}  // namespace Tsrn
