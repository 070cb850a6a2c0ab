#include "state/WendrakeLoading.h"

#include <string>

#include "ads/AdProviderManager.h"
#include "ads/AdStrategyConfig.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "gameplay/SoundManager.h"
#include "services/DynamicPropEvent.h"
#include "services/MinkrestScript.h"
#include "services/StatisticsUtils.h"
#include "services/UserType.h"
#include "state/GameData.h"
#include "state/Global.h"
#include "state/TimeTool.h"

void Charge::Awake() {
    ins = engine::Ref<Charge>(this);
    if (auto* bar = loadingProgress.Get()) bar->SetFillAmount(0.0f);
}

void WendrakeLoading::Start() {
    TimeTool::Instance().SetOpenGameData();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundManager::BGMType::BGM, 0.5f);
}

void WendrakeLoading::Update() {
    if (isGetReady) return;
    Charge* charge = Charge::ins.Get();
    engine::Image* bar = charge != nullptr ? charge->loadingProgress.Get() : nullptr;
    engine::Text* text = charge != nullptr ? charge->loadingTxt.Get() : nullptr;
    if (bar == nullptr) return;  // nothing to fill: a scene built without its bar

    MinkrestScript* sdk = MinkrestScript::Get();
    bool slow = sdk == nullptr || !sdk->isReady();
    if (!slow) {
        AdProviderManager& ads = AdProviderManager::getInstance();
        slow = ads.needShowAd(AdStrategyConfig::SCENE_open_app) && !ads.hasAd(AdStrategyConfig::SCENE_open_app);
    }
    TimeCount += engine::Time::deltaTime() * (slow ? 1.0f : LoadSpeed);
    const float fill = TimeCount / WaitingTime;
    bar->SetFillAmount(fill);
    if (fill >= 1.0f) {
        SetUserTypeInGame();
        bar->SetFillAmount(1.0f);
    } else if (text != nullptr) {
        text->text = "Loading..." + Global::lang_en.ToString(bar->fillAmount() * 100.0f, "F00") + "%";
    }
    if (bar->fillAmount() == 1.0f) {
        if (text != nullptr) text->text = "Loading...100%";
        isGetReady = true;
        StatisticsUtils::SetDynamicSuperProperties([] { return DynamicPropEvent::GetDynamicSuperProperties(); });
        engine::Ref<WendrakeLoading> self(this);
        AdProviderManager::getInstance().showInterstitialAd(AdStrategyConfig::SCENE_open_app, true,
                                                            [self](std::int32_t code) {
                                                                if (auto* loading = self.Get()) loading->enterApp(code);
                                                            });
    }
}

void WendrakeLoading::enterApp(std::int32_t) {
    if (GameData::getUserType() == "robux" && GameData::IsFirstGuide() == 0 && UIFirstStartView.Get() != nullptr) {
        UIFirstStartView->SetActive(true);
        return;
    }
    engine::SceneManager::LoadScene(kGameScene);
}

void WendrakeLoading::SetUserTypeInGame() {
    if (GameData::getUserType() == "organic") GameData::SetgetUserType(UserType::Instance().getUserTypeStr());
}

void WendrakeLoading::TestUser(std::int32_t choose) {
    switch (choose) {
        case 0: GameData::SetgetUserType("organic"); break;
        case 1: GameData::SetgetUserType("robux"); break;
        case 2: GameData::SetgetUserType("dollar"); break;
        default: break;
    }
}
