/*
 * Maps sound ids to names and names to loaded clips. Init has to run before Clip can find
 * anything, and it fills both tables from the names below; Name works without it.
 */
#include "gameplay/SoundClassify.h"

#include <array>
#include <string>

#include "engine/res/Resources.h"

namespace {
// An id is this base plus the position in kEffectNames, so the array order must match the
// NormalType values: "hit" at position 8 is 10008. An entry inserted in the middle would shift the
// sound of each later id.
constexpr std::int32_t kFirstEffect = 10000;
// Effect names from 10000 on, in id order.
constexpr std::array<std::string_view, 22> kEffectNames = {
    "ui_click",  "fail",       "sucess",      "Chest_appear", "Chest_open",   "role_sound", "buy",        "jump",
    "hit",       "hitDiamond", "ballonoccur", "barrierbreak", "barrierhit",   "slotstart",  "slotreward", "sloting",
    "inpower",   "poweron",    "get_money",   "get_coins",    "OpenEnvelope", "thrown",
};

std::shared_ptr<engine::AudioClip> LoadClip(std::string_view name) {
    return engine::Resources::Load<engine::AudioClip>("Audios/" + std::string(name));
}
}  // namespace

std::string_view SoundClassify::Name(NormalType type) {
    const auto value = static_cast<std::int32_t>(type);
    // Handled first because 9999 would give index -1 and an empty name.
    if (type == NormalType::None) return "None";
    const std::int32_t i = value - kFirstEffect;
    if (i < 0 || i >= static_cast<std::int32_t>(kEffectNames.size())) return {};
    return kEffectNames[static_cast<std::size_t>(i)];
}

std::string_view SoundClassify::Name(BGMType type) { return type == BGMType::BGM ? "BGM" : std::string_view{}; }

void SoundClassify::Init() {
    if (initialised_) return;
    // Set before loading, so a resource that was missing is not tried again by later calls.
    initialised_ = true;
    for (std::size_t i = 0; i < kEffectNames.size(); ++i) {
        // A failed load leaves no entry, and Clip then answers null.
        if (auto clip = LoadClip(kEffectNames[i])) {
            GetNormal.insert_or_assign(static_cast<NormalType>(kFirstEffect + static_cast<std::int32_t>(i)),
                                       std::move(clip));
        }
    }
    // "None" names no resource: it plays nothing.
    if (auto clip = LoadClip(Name(BGMType::BGM))) GetBGM.insert_or_assign(BGMType::BGM, std::move(clip));
}

std::shared_ptr<engine::AudioClip> SoundClassify::Clip(NormalType type) {
    auto it = GetNormal.find(type);
    return it == GetNormal.end() ? nullptr : it->second;
}

std::shared_ptr<engine::AudioClip> SoundClassify::Clip(BGMType type) {
    auto it = GetBGM.find(type);
    return it == GetBGM.end() ? nullptr : it->second;
}
