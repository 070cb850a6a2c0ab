#pragma once
// The SDK host: a loading-scene component kept across loads. It holds the SDK's settings (read from the settings file
// before it starts, as an editor would set them), makes the persistent host object "MinkrestCanvas" every component
// singleton lives on, and runs the SDK start-up. Main thread only.
//
// When it starts (its first frame):
//   1. "enter MinkrestScript" (always logged);
//   2. Instance = this; 3. game = "MinkrestCanvas", found or made, kept across loads (Inst<T> reads it from then on);
//   4. the strategy ids FunStrategyIdApp, 132, FunStrategyIdAd, in that order;
//   5. MinkrestManager's sixteen set-up steps; 6. the social SDK's Awake (ad-layer seam); 7. kept across loads.
// Every frame: "startup_finish" once, the first time isReady() holds; then the key-user active time (upload seam).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MinkrestScript : public engine::MonoBehaviour {
public:
    inline static engine::Ref<engine::GameObject> game;

    // Plain HTTP on the loopback address, where scripts/play starts the local server.
    std::string AppUrl = "http://127.0.0.1:18613";
    std::string ThinkDataId = "debug-appid";
    std::string ADJUST_DEV_KEY = "k3rw8zpmt2ha";
    std::string MaxId = "Tq4Hs9Lw2Ny7Bc5Vx0Zr3Ku8Pm1Dg6Fj_Wq4Hs9Lw2Ny7Bc5Vx0Zr3Ku8Pm1Dg6Fj-Wq4Hs9Lw2Ny7Bc5Vx0Zr";
    std::string IronSourceId = "3b9e07a2";
    std::string BuglyId = "id";
    std::string StrategyId = "A1C9E0D7F35B2846C0E9A7D15F3B8264";
    std::string StrategyResProxy = "getConfigUrl";
    std::string AdUnitPriorityProxy = "getUnityFirst";
    std::string EncryptProxy = "prx";
    bool EncryptEnabled = true;
    std::int32_t FunStrategyIdApp = 124;
    std::int32_t FunStrategyIdAd = 125;
    bool LogEnabled = false;
    std::string OnlineTableProxy = "behavior/game/queryGameConfig";
    std::vector<std::string> OnlineTables;
    std::string OkSpinAppKey = "Hq2mPLw8rNc5VbX0gKtE7sUyJd4Fo9Za";
    std::string OkSpingPlacementId = "4821";
    std::string AdjustkeyUserToken = "wqhenb";
    inline static engine::Ref<MinkrestScript> Instance;
    bool isStatisticsFinish = false;
    engine::Ref<engine::GameObject> testMrecObj;

    // Md5Sum of the package identifier, computed on every read; never stored or logged.
    std::string EncryptKey() const;


    // Online tables initialised (upload seam), attribution settled, a first strategy answer received.
    bool isReady() const;
    // The ad lead-in template (when there is one) for 2 s of the timer service, then `action`.
    void showAdmobAdCanvas(std::function<void()> action);
    // A plain canvas with a label, for test controls.
    void showTestMrecCanvas();
    void hideTestMrecCanvas();

    // Sets the fields from a JSON object of field names, as the editor would; a member of the wrong kind keeps its
    // default and logs an error naming the member (never its value). False when the text is not a JSON object.
    bool ApplySettings(std::string_view json);
    // The settings file: `settingsFile` when set (wendrake --sdk-settings FILE), else the resource "Settings/minkrest".
    void ApplySettingsFile();
    inline static std::string settingsFile;

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    // The sole live instance, or null.
    static MinkrestScript* Get() { return Instance.Get(); }
};
