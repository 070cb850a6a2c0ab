/*
 * Awake sets the network time base, either from the stored time plus the uptime passed since or
 * through a fetch that ends in setNowTime. Start loads the orders and the audio and sets a timer
 * for Login. Login takes the gap between the network time and the quit time GameInit stored, and
 * passes it through Regenerate into the lives in GameData. If the network time is still unknown by
 * then, no lives are credited.
 */
#include "state/Loading.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "gameplay/AudioManager.h"
#include "services/HttpTool.h"
#include "state/GameData.h"
#include "state/GameDataModel.h"
#include "state/Global.h"
#include "state/OrderMange.h"
#include "state/TimeHelper.h"
#include "state/TimeSys.h"
#include "state/TimeUtils.h"

namespace {

constexpr std::int32_t kMaxLives = 5;
constexpr float kLifeSeconds = 1800.0f;

void Red(const std::string& line) { engine::Debug::Log("<color=red>" + line + "</color>"); }
void Yellow(const std::string& line) { engine::Debug::Log("<color=yellow>" + line + "</color>"); }

std::string Text(std::int64_t value) { return Global::lang_en.ToString(value); }

}  // namespace

void GameInit::Init() { engine::Application::SetTargetFrameRate(60); }

// Stored in milliseconds; Login reads this text back as the quit time.
void GameInit::OnApplicationQuit() { GameData::SetOffLine(Text(TimeUtils::getNetNowTime())); }

Loading* Loading::Instance() {
    if (Loading* live = _instance.Get()) return live;
    engine::GameObject* host = engine::GameObject::Find("GameLoading");
    _instance = engine::Ref<Loading>(host != nullptr ? host->GetComponent<Loading>() : nullptr);
    return _instance.Get();
}

void Loading::Awake() {
    status = Global::lang_en.ParseInt64(engine::Prefs::GetString(kDebugKey, "0")).value_or(0);
    const std::int64_t uptime = TimeUtils::elapsedRealtime();
    const std::string lastRun = GameData::LastPhoneRunTime();
    // Not the same value as OffLine in Login: this one is a base in seconds, the other the quit
    // time in milliseconds.
    const std::string offline = GameData::Offline();
    Red("uptime: " + Text(uptime));
    Red("LastPhoneRunTime: " + lastRun);
    Red("Offline: " + offline);
    bool fetch = false;
    if (uptime == 0 || offline == "0" || lastRun == "0") {
        Yellow("no uptime or no stored time: fetching the network time");
        fetch = true;
    } else {
        const std::int64_t last = Global::lang_en.ParseInt64(lastRun).value_or(0);
        const std::int64_t base = Global::lang_en.ParseInt64(offline).value_or(0);
        // The uptime starts again from 0 when the device boots, so a value below the stored one
        // means a restart, and the difference would be meaningless.
        if (uptime >= last) {
            Yellow("the device ran on: the network time follows the uptime");
            // Uptimes are in milliseconds, the base in seconds: base 1,000,000 with uptimes
            // 5,000,000 and 5,090,000 gives 1,000,090.
            GameDataModel::OnlineNetTime = base + (uptime - last) / 1000;
            Red("OnlineNetTime: " + Text(GameDataModel::OnlineNetTime) + " " +
                TimeHelper::LongToTime(GameDataModel::OnlineNetTime));
        } else {
            Yellow("the device restarted: fetching the network time");
            fetch = true;
        }
    }
    if (fetch) {
        if (HttpTool* http = HttpTool::Instance()) {
            // The lambda captures nothing and setNowTime is static, so an answer that arrives
            // after this component is gone touches no dead object.
            http->SetOnlineNetTime(+[](std::optional<std::string> text) { setNowTime(text); });
        }
    }
}

void Loading::setNowTime(const std::optional<std::string>& text) {
    if (!text) {
        engine::Debug::Log("network time: no server answered; nothing stored");
        return;
    }
    const std::optional<std::int64_t> seconds = Global::lang_en.ParseInt64(*text);
    if (!seconds) {
        engine::Debug::Log("network time: unreadable answer; nothing stored");
        return;
    }
    engine::Debug::Log("network time: " + *text + " " + TimeHelper::LongToTime(*seconds));
    GameDataModel::OnlineNetTime = *seconds;
    GameData::SetLastPhoneRunTime(Text(TimeUtils::elapsedRealtime()));
}

void Loading::Start() {
    OrderMange::GetInstance().tmp();
    hptime = GameData::HpTime();
    if (GameInit* init = GameInit::Instance()) init->Init();
    // The timer can outlive the scene; the reference then gives null and Login is skipped, where a
    // captured `this` would dangle.
    engine::Ref<Loading> self(this);
    if (TimeSys* timers = TimeSys::Instance()) {
        timers->AddTimerTask(3.0f, [self] {
            if (Loading* loading = self.Get()) loading->Login();
        });
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->LoadAudio();
}

// The first life costs the remaining t, later ones a full 1800 s. With offline 4000, t 900 and 2
// lives: 3100 left and 3 lives, then 1300 left and 4 lives, then 1800 - 1300 leaves 500 s to the
// next life.
Loading::Regeneration Loading::Regenerate(float offline, float t, std::int32_t hpNum) {
    if (offline <= t) return {t - offline, hpNum};
    // A pass adds at most one life, so five passes can take 0 lives up to kMaxLives.
    for (int pass = 0; pass < 5; ++pass) {
        if (offline > t && hpNum < kMaxLives) {
            offline -= t;
            ++hpNum;
            t = kLifeSeconds;
        } else {
            t -= offline;
            break;
        }
    }
    return {t, hpNum};
}

void Loading::Login() {
    // Done before the once-per-process test, so a reloaded scene also loses its cover.
    if (engine::Transform* cover = transform()->Find("Image")) cover->gameObject()->SetActive(false);
    if (offTimeFlag != 0) return;  // credited once in this process already
    offTimeFlag = 1;
    const std::int64_t now = TimeUtils::getNetNowTime();
    const std::optional<std::int64_t> quit = Global::lang_en.ParseInt64(GameData::OffLine());
    if (now == 0) {
        engine::Debug::Log("offline credit: the network time is unknown; nothing credited");
        return;
    }
    if (!quit || *quit == 0) {
        engine::Debug::Log("offline credit: no quit time stored; nothing credited");
        return;
    }
    // Subtracted as 64-bit integers before the cast: a float keeps about 7 digits, and casting the
    // two times first would swallow short gaps.
    const float offline = static_cast<float>(now - *quit) / 1000.0f;
    engine::Debug::Log("offline: " + Global::lang_en.ToString(offline));
    if (offline < 0.0f) {
        engine::Debug::Log("offline credit: the quit time lies ahead of the network time; nothing credited");
        return;
    }
    const Regeneration after = Regenerate(offline, GameData::HpTime(), GameData::HpNum());
    GameData::SetHpNum(after.hpNum);
    GameData::SetHpTime(after.hpTime);
}

void Loading::OnApplicationQuit() { engine::Prefs::SetString(kDebugKey, Text(status)); }
