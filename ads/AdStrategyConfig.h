#pragma once
// The 23 ad scenes: one bit of a 64-bit id each, in declaration order. Every view names the place that wants an ad by
// one of these constants.
#include <array>
#include <cstdint>
#include <string_view>

class AdStrategyConfig {
public:
    static constexpr std::int64_t SCENE_Banner = 1LL << 0;
    static constexpr std::int64_t SCENE_inter_chestUI = 1LL << 1;
    static constexpr std::int64_t SCENE_inter_levelfail_restart = 1LL << 2;
    static constexpr std::int64_t SCENE_inter_returnmainUI = 1LL << 3;
    static constexpr std::int64_t SCENE_inter_scorerewardUI = 1LL << 4;
    static constexpr std::int64_t SCENE_inter_wake = 1LL << 5;
    static constexpr std::int64_t SCENE_mrec_main = 1LL << 6;
    static constexpr std::int64_t SCENE_open_app = 1LL << 7;
    static constexpr std::int64_t SCENE_reward_gamebubble = 1LL << 8;
    static constexpr std::int64_t SCENE_reward_levelfail_continue = 1LL << 9;
    static constexpr std::int64_t SCENE_reward_login = 1LL << 10;
    static constexpr std::int64_t SCENE_reward_luckyspin = 1LL << 11;
    static constexpr std::int64_t SCENE_reward_open_chest = 1LL << 12;
    static constexpr std::int64_t SCENE_reward_puzzlebuble = 1LL << 13;
    static constexpr std::int64_t SCENE_reward_role = 1LL << 14;
    static constexpr std::int64_t SCENE_reward_scorereward_multiple = 1LL << 15;
    static constexpr std::int64_t SCENE_reward_skin = 1LL << 16;
    static constexpr std::int64_t SCENE_reward_skip = 1LL << 17;
    static constexpr std::int64_t SCENE_reward_levelmulti = 1LL << 18;
    static constexpr std::int64_t SCENE_reward_floatgift = 1LL << 19;
    static constexpr std::int64_t SCENE_reward_targetlevelmulti = 1LL << 20;
    static constexpr std::int64_t SCENE_inter_slotUI = 1LL << 21;
    static constexpr std::int64_t SCENE_inter_targetrewardUI = 1LL << 22;

    static constexpr int kSceneCount = 23;
    // Scene names by bit position (scene i is 1 << i).
    static constexpr std::array<std::string_view, kSceneCount> kSceneNames = {
        "banner",          "inter_chestUI",     "inter_levelfail_restart",   "inter_returnmainUI",
        "inter_scorerewardUI", "inter_wake",    "mrec_main",                 "open_app",
        "reward_gamebubble", "reward_levelfail_continue", "reward_login",    "reward_luckyspin",
        "reward_open_chest", "reward_puzzlebuble", "reward_role",            "reward_scorereward_multiple",
        "reward_skin",     "reward_skip",       "reward_levelmulti",         "reward_floatgift",
        "reward_targetlevelmulti", "inter_slotUI", "inter_targetrewardUI",
    };

    // The scene's name, or empty for an id that is not exactly one of the 23 bits.
    static constexpr std::string_view SceneName(std::int64_t sceneId) {
        for (int i = 0; i < kSceneCount; ++i) {
            if (sceneId == (1LL << i)) return kSceneNames[static_cast<std::size_t>(i)];
        }
        return {};
    }
};
