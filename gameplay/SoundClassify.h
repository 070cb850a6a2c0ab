#pragma once
// Sound ids and their clips: effect ids (`NormalType`) and music (`BGMType`); each member's clip is the audio resource
// "Audios/" + the member's name. The tables are filled once per process by `Init`; a missing resource gives no clip.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

class SoundClassify {
public:
    enum class NormalType : std::int32_t {
        None = 9999,  // plays nothing
        ui_click = 10000,
        fail = 10001,
        sucess = 10002,
        Chest_appear = 10003,
        Chest_open = 10004,
        role_sound = 10005,
        buy = 10006,
        jump = 10007,
        hit = 10008,
        hitDiamond = 10009,
        ballonoccur = 10010,
        barrierbreak = 10011,
        barrierhit = 10012,
        slotstart = 10013,
        slotreward = 10014,
        sloting = 10015,
        inpower = 10016,
        poweron = 10017,
        get_money = 10018,
        get_coins = 10019,
        OpenEnvelope = 10020,
        thrown = 10021,
    };
    enum class BGMType : std::int32_t { BGM = 0 };

    // Filled by Init; a member without its resource has no entry.
    inline static std::unordered_map<NormalType, std::shared_ptr<engine::AudioClip>> GetNormal;
    inline static std::unordered_map<BGMType, std::shared_ptr<engine::AudioClip>> GetBGM;

    // Loads every clip; later calls do nothing.
    static void Init();

    // The member's name ("" for an id outside the table).
    static std::string_view Name(NormalType type);
    static std::string_view Name(BGMType type);
    // The clip of a member (null without one).
    static std::shared_ptr<engine::AudioClip> Clip(NormalType type);
    static std::shared_ptr<engine::AudioClip> Clip(BGMType type);

private:
    inline static bool initialised_ = false;
};
