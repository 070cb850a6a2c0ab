#pragma once
// The developer overlay: a scrolling panel of coloured log lines sliding in from the left, floating texts at a screen
// point or over a world object, slow-down and pause switches for the time scale, and a settings panel kept in the
// key-value store. It sits on a screen-space canvas in screen pixels (DModelUi builds one) and reaches the framework
// only through DModelHook: while it exists, DModelHook::ColorLog also fills its panel and DModelHook::ObjLog shows
// object texts. A second overlay destroys its own object and installs nothing. Development builds only; main thread.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/helpers/DModelHook.h"
#include "framework/hub/ActRunner.h"
#include "framework/runtime/MonoBehaviourSP.h"
#include "framework/tools/pools/MonoObjPool.h"
#include "framework/ui/UIDrag.h"
#include "framework/ui/UIObj.h"

namespace Tsrn {

class DModel : public MonoBehaviourSP<DModel> {
public:
    using Line = engine::Ref<UIObj>;

    DModel();
    ~DModel() override;

    inline static const std::string kShowObjLog = "DModelShowObjLog";
    inline static const std::string kFontSize = "DModelFontSize";
    inline static const std::string kFlashSpeed = "DModelFlashSpeed";
    inline static const std::string kMaxLogCount = "DModelMaxLogCount";
    inline static engine::Vector3 posOpenDebugPanel;
    inline static engine::Vector3 posOpenSettingPanel;

    // Settings on the component (the scene's or the builder's values; the store's replace the last four at Init).
    bool dontDestroy = true;
    bool showObjLog = true;
    std::string font;
    int fontSize = 20;
    engine::Gradient colorGradient;
    float flashSpeed = 4.0f;
    engine::KeyCode slowDownKey = engine::KeyCode::S;
    engine::KeyCode pauseKey = engine::KeyCode::Space;
    int maxLogCount = 100;

    // Wired by the scene (DModelUi): read only.
    engine::Ref<engine::Camera> camera;
    engine::Ref<UIObj> _uiObj;
    engine::Ref<engine::RectTransform> viewport;
    engine::Ref<engine::RectTransform> contentPanel;
    engine::Ref<UIObj> btnSlowDown, btnPause, txShowObjLog;
    engine::Ref<engine::InputField> fieldFontSize, fieldFlashSpeed, fieldMaxLogCount;
    engine::Ref<engine::Button> btnOpenDebugPanel, btnOpenSettingPanel;
    engine::Ref<UIDrag> drgOpenDebugPanel, drgOpenSettingPanel;

    MonoObjPool<Line> uiObjPool;
    std::vector<Line> uiObjs;

    // "<color=#RRGGBB>text</color>" to the engine log, then to the panel of the overlay, if there is one.
    static void ColorLog(std::string_view obj) { DModelHook::ColorLog(obj); }
    static void ColorLog(std::string_view obj, engine::Color color) { DModelHook::ColorLog(obj, color); }
    // A floating text rising 50 units from the screen centre (whole pixels) or the pointer; nothing without an overlay.
    static void ScreenLog(const std::string& text, float time, int fontSizeScaler, bool inScreenCenter);
    // False without an overlay; else whether either open button is shown. Writing moves both home, then shows or
    // hides both.
    static bool BtnActive();
    static void SetBtnActive(bool active);

    // A floating text following worldObj on screen for `time` seconds; nothing while object texts are off.
    void ObjLog(const std::string& text, float time, float fontSizeScaler, engine::Transform* worldObj);
    void SlowDown();
    void Pause();
    void ShowObjLog();
    void Clear();

    // The fields' end-of-edit handlers (public so tools and tests can feed them text).
    void OnFontSizeEdited(const std::string& text);
    void OnFlashSpeedEdited(const std::string& text);
    void OnMaxLogCountEdited(const std::string& text);

    void Init() override;
    void OnDestroy() override;

    // The slide of a line, for tests: running while the line moves in.
    bool Sliding(const Line& line) const;
    // Floating texts alive now.
    std::size_t FloatingCount() const { return floats_.size(); }
    engine::Text* Template() const { return _log.Get(); }
    bool isSlowDown() const { return slowDown; }
    bool isPause() const { return pause; }

    void VisitRefs(engine::RefVisitor& visitor) override {
        MonoBehaviourSP<DModel>::VisitRefs(visitor);
        visitor(camera, _uiObj, viewport, contentPanel, btnSlowDown, btnPause, txShowObjLog, fieldFontSize,
                fieldFlashSpeed, fieldMaxLogCount, btnOpenDebugPanel, btnOpenSettingPanel, drgOpenDebugPanel,
                drgOpenSettingPanel, _log);
    }

private:
    struct Floating;

    void ShowLine(const std::string& message);
    void ScreenLog(const std::string& text, float time, float fontSizeScaler, engine::Vector3 be, engine::Vector3 ed);
    void KeyListener();
    void TrimTo(int count);
    void SetSwitchColour(const engine::Ref<UIObj>& holder, bool on);
    void ShowSettings();
    int ScaledSize(float fontSizeScaler) const;
    engine::Color FlashColour(float elapsed, float time) const;
    Floating& StartFloating(float time);
    void EndFloating(const Floating* which);
    Floating* FindFloating(const Floating* which);

    Line MakeLine(Line);
    Line HandOutLine(Line line);
    void TakeBackLine(Line line);
    void DestroyLine(Line line);

    bool slowDown = false;
    bool pause = false;
    engine::Ref<engine::Text> _log;
    DModelHook::Installation installation_;
    std::map<engine::ObjectId, std::shared_ptr<ActRunner<>>> slides_;
    std::vector<std::unique_ptr<Floating>> floats_;
};

}  // namespace Tsrn
