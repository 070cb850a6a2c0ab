#pragma once
// The game scene's start: `Loading` on "GameLoading" refreshes the network clock base, loads the order list, sets 60
// frames per second and, 3 s after the scene started, hides the cover "Image" and credits the lives regenerated while
// the game was closed. `GameInit` (on the SDK host, for the process) stores the network time at quit. Main thread
// only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "framework/runtime/Inst.h"

class GameInit : public Tsrn::Inst<GameInit> {
public:
    // 60 frames per second.
    void Init();
    // Stores the network time now as "OffLine".
    void OnApplicationQuit() override;
};

// Inert: nothing calls it.
class MainEnter : public engine::MonoBehaviour {
public:
    inline static std::string token;
    void StartHalvetor() {}
    void StartHalvetor1() {}
    void StartHalvetor2() {}
};

class Loading : public engine::MonoBehaviour {
public:
    // The key of the debug tool's status, read at creation and written back unchanged at quit.
    static constexpr std::string_view kDebugKey = "DEBUG";

    inline static bool isLoading = true;
    inline static engine::Ref<Loading> _instance;
    float hptime = 0.0f;
    float WaitTime = 0.0f;
    std::int64_t status = 0;
    // 1 once this process credited (or gave up crediting) the offline span: a level reload credits nothing again.
    inline static std::int32_t offTimeFlag = 0;
    std::int32_t number = 0;

    // The component on "GameLoading", found on first use and kept.
    static Loading* Instance();

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    // The network-time fetch's receiver: seconds since 1970 as text. No text (every server failed): a log line.
    static void setNowTime(const std::optional<std::string>& text);
    // Hides the cover and credits the offline span once per process.
    void Login();

    // The offline regeneration: `hpTime` seconds to the next life, `hpNum` lives (at most 5).
    struct Regeneration {
        float hpTime;
        std::int32_t hpNum;
    };
    static Regeneration Regenerate(float offlineSeconds, float hpTime, std::int32_t hpNum);
};
