#pragma once
// The loading scene's bar and its end: `Charge` holds the bar widgets; `WendrakeLoading` fills the bar over
// `WaitingTime` seconds, `LoadSpeed` times faster once the SDK is ready and the open-app ad is not needed or already
// loaded. At a full bar it settles the user type, registers the dynamic analytics properties and asks for the open-app
// ad, whose continuation enters the game scene (or the first-run view for a new "robux" player). Main thread only.
#include <cstdint>
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Charge : public engine::MonoBehaviour {
public:
    inline static engine::Ref<Charge> ins;
    engine::Ref<engine::Image> loadingProgress;  // filled horizontally
    engine::Ref<engine::Text> loadingTxt;

    void Awake() override;
    void VisitRefs(engine::RefVisitor& visitor) override { visitor(loadingProgress, loadingTxt); }
};

class WendrakeLoading : public engine::MonoBehaviour {
public:
    // The scene the continuation loads.
    static constexpr std::string_view kGameScene = "wendrake_scene";

    bool isGetReady = false;
    engine::Ref<engine::GameObject> UIFirstStartView;  // inactive until a new "robux" player needs it
    float WaitingTime = 15.0f;
    float LoadSpeed = 10.0f;
    float TimeCount = 0.0f;

    void Start() override;
    void Update() override;

    // The open-app ad's continuation; the close code is not looked at.
    void enterApp(std::int32_t code);
    // A stored "organic" becomes the SDK's classification; "dollar" and "robux" stay.
    static void SetUserTypeInGame();
    // 0 "organic", 1 "robux", 2 "dollar"; other values do nothing. For test controls.
    static void TestUser(std::int32_t choose);

    void VisitRefs(engine::RefVisitor& visitor) override { visitor(UIFirstStartView); }
};
