#pragma once
// A one-line toast: the text and its background fade in, then out again, on real time (it runs while the game is
// paused). One toast object lives under "Canvas", made from the template "UIView/UIToastView" on the first request
// (`Instance`), drawn above the views and taking no touches. Main thread only.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIToastView : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplatePath = "UIView/UIToastView";
    static constexpr float kIdle = 3.0f, kFadingIn = 0.0f, kFadingOut = 1.0f;

    engine::Ref<engine::Text> tips;    // "Bg/Bg/Tips"
    engine::Ref<engine::Image> img;    // the image of "Bg"
    engine::Ref<engine::Transform> bg;  // "Bg"
    float fateInOutSeconds = 0.0f;
    float tempTime = 0.0f;
    float STATE = kIdle;
    float fadeoutAlpha = 0.0f;

    // The scene's toast, made under "Canvas" on the first call; null without a canvas or a template.
    static UIToastView* Instance();

    void Awake() override;
    // Shows `text` for `delayTime` seconds in all (half in, half out); ignored unless idle.
    void Init(const std::string& text, float delayTime);
    void CloseTips() {}
    void Update() override;

    void VisitRefs(engine::RefVisitor& visitor) override { visitor(tips, img, bg); }

private:
    void SetAlpha(float alpha);
};
