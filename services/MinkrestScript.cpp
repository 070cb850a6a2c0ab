#include "services/MinkrestScript.h"

#include <fstream>
#include <sstream>

#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "framework/runtime/InstHost.h"
#include "ads/AdStartupHooks.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "services/BuyUserManager.h"
#include "services/LevelConfigSeams.h"
#include "services/Md5Util.h"
#include "services/MinkrestManager.h"
#include "services/StatisticsUtils.h"
#include "services/StrategyConstant.h"
#include "services/StrategyManager.h"
#include "services/UploadHooks.h"
#include "state/TimeSys.h"
#include "services/SystemUtil.h"

namespace {

using engine::json::Json;

void BadMember(std::string_view name, std::string_view want) {
    engine::Debug::LogError("MinkrestScript settings: \"" + std::string(name) + "\" must be " + std::string(want) +
                            "; the default is kept");
}

void Read(const Json& settings, const char* name, std::string& field) {
    const auto it = settings.find(name);
    if (it == settings.end()) return;
    if (it->is_string()) {
        field = it->get<std::string>();
    } else {
        BadMember(name, "a text");
    }
}

void Read(const Json& settings, const char* name, bool& field) {
    const auto it = settings.find(name);
    if (it == settings.end()) return;
    if (it->is_boolean()) {
        field = it->get<bool>();
    } else {
        BadMember(name, "true or false");
    }
}

void Read(const Json& settings, const char* name, std::int32_t& field) {
    const auto it = settings.find(name);
    if (it == settings.end()) return;
    if (it->is_number_integer() && it->get<std::int64_t>() >= INT32_MIN && it->get<std::int64_t>() <= INT32_MAX) {
        field = static_cast<std::int32_t>(it->get<std::int64_t>());
    } else {
        BadMember(name, "a whole number");
    }
}

void Read(const Json& settings, const char* name, std::vector<std::string>& field) {
    const auto it = settings.find(name);
    if (it == settings.end()) return;
    std::vector<std::string> values;
    bool ok = it->is_array();
    if (ok) {
        for (const Json& item : *it) {
            if (!item.is_string()) {
                ok = false;
                break;
            }
            values.push_back(item.get<std::string>());
        }
    }
    if (ok) {
        field = std::move(values);
    } else {
        BadMember(name, "a list of texts");
    }
}

// Only plain http and https addresses; anything else would send the SDK's requests somewhere unexpected.
bool IsHttpAddress(std::string_view url) {
    return (url.starts_with("http://") && url.size() > 7) || (url.starts_with("https://") && url.size() > 8);
}

}  // namespace

std::string MinkrestScript::EncryptKey() const { return Md5Util::Md5Sum(SystemUtil::GetAppPackageName()); }

bool MinkrestScript::ApplySettings(std::string_view json) {
    engine::json::ParseResult parsed = engine::json::Parse(json);
    if (!parsed.ok || !parsed.value.is_object()) {
        engine::Debug::LogError("MinkrestScript settings: not a JSON object; every default is kept");
        return false;
    }
    const Json& s = parsed.value;
    std::string appUrl = AppUrl;
    Read(s, "AppUrl", appUrl);
    if (IsHttpAddress(appUrl)) {
        while (appUrl.ends_with('/')) appUrl.pop_back();  // every path is appended as "/" + path
        AppUrl = appUrl;
    } else {
        BadMember("AppUrl", "an http:// or https:// address");
    }
    Read(s, "ThinkDataId", ThinkDataId);
    Read(s, "ADJUST_DEV_KEY", ADJUST_DEV_KEY);
    Read(s, "MaxId", MaxId);
    Read(s, "IronSourceId", IronSourceId);
    Read(s, "BuglyId", BuglyId);
    Read(s, "StrategyId", StrategyId);
    Read(s, "StrategyResProxy", StrategyResProxy);
    Read(s, "AdUnitPriorityProxy", AdUnitPriorityProxy);
    Read(s, "EncryptProxy", EncryptProxy);
    Read(s, "EncryptEnabled", EncryptEnabled);
    Read(s, "FunStrategyIdApp", FunStrategyIdApp);
    Read(s, "FunStrategyIdAd", FunStrategyIdAd);
    Read(s, "LogEnabled", LogEnabled);
    Read(s, "OnlineTableProxy", OnlineTableProxy);
    Read(s, "OnlineTables", OnlineTables);
    Read(s, "OkSpinAppKey", OkSpinAppKey);
    Read(s, "OkSpingPlacementId", OkSpingPlacementId);
    Read(s, "AdjustkeyUserToken", AdjustkeyUserToken);
    return true;
}

void MinkrestScript::ApplySettingsFile() {
    if (!settingsFile.empty()) {
        std::ifstream in(settingsFile, std::ios::binary);
        if (!in) {
            engine::Debug::LogError("MinkrestScript settings: cannot read " + settingsFile + "; the defaults are kept");
            return;
        }
        std::stringstream text;
        text << in.rdbuf();
        ApplySettings(text.str());
        return;
    }
    if (auto asset = engine::Resources::Load<engine::TextAsset>("Settings/minkrest")) ApplySettings(asset->text());
}

void MinkrestScript::Start() {
    engine::Debug::Log("enter MinkrestScript");
    Instance = engine::Ref<MinkrestScript>(this);
    engine::GameObject* host = engine::GameObject::Find("MinkrestCanvas");
    if (host == nullptr) host = engine::GameObject::Create("MinkrestCanvas");
    engine::Object::DontDestroyOnLoad(host);
    game = engine::Ref<engine::GameObject>(host);
    Tsrn::InstHost::SetSource([] { return game.Get(); });
    LevelConfigSeams::Install();
    if (StrategyManager* strategies = StrategyManager::Instance()) {
        strategies->addId({FunStrategyIdApp, StrategyConstant::FUN_ID_AD_TYPE, FunStrategyIdAd});
    }
    MinkrestManager::GetInstance().setup();
    AdStartupHooks::Call(AdStartupHooks::facebookAwake);
    engine::Object::DontDestroyOnLoad(gameObject());
}

bool MinkrestScript::isReady() const {
    const StrategyManager* strategies = StrategyManager::Existing();
    return UploadHooks::OnlineTablesReady() && BuyUserManager::getInstance().isInit && strategies != nullptr &&
           strategies->isStrategyGetOnce;
}

void MinkrestScript::Update() {
    if (!isStatisticsFinish && isReady()) {
        isStatisticsFinish = true;
        StatisticsUtils::statisics("startup_finish", StatisticsUtils::Properties{});
    }
    UploadHooks::Call(UploadHooks::saveActiveTime);
}

void MinkrestScript::OnApplicationFocus(bool focused) { UploadHooks::Call(UploadHooks::setFocus, focused); }

void MinkrestScript::OnApplicationPause(bool paused) {
    AdStartupHooks::Call(AdStartupHooks::facebookOnApplicationPause, paused);
}

void MinkrestScript::showAdmobAdCanvas(std::function<void()> action) {
    engine::Ref<engine::GameObject> canvas;
    if (engine::GameObject* prototype = engine::Templates::TryLoad("AdAnimationDemo/AdAnimationCanvas")) {
        canvas = engine::Ref<engine::GameObject>(engine::Instantiate(prototype));
    }
    TimeSys* timers = TimeSys::Instance();
    if (timers == nullptr) return;
    timers->AddTimerTask(2.0f, Tsrn::Action<>([canvas, action = std::move(action)] {
        if (engine::GameObject* object = canvas.Get()) engine::Object::Destroy(object);
        if (action) action();
    }));
}

void MinkrestScript::showTestMrecCanvas() {
    if (testMrecObj.Get() != nullptr) return;
    engine::GameObject* canvas = engine::GameObject::Create("TestMrecCanvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* label = engine::GameObject::Create("Label");
    label->transform()->SetParent(canvas->transform(), false);
    label->AddComponent<engine::Text>()->text = "MREC";
    testMrecObj = engine::Ref<engine::GameObject>(canvas);
}

void MinkrestScript::hideTestMrecCanvas() {
    if (engine::GameObject* object = testMrecObj.Get()) engine::Object::Destroy(object);
    testMrecObj = {};
}
