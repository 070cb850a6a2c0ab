/*
 * Tracks two kinds of chest, one tied to completed levels and one to score, and paints their
 * progress. Start loads the saved counters first, because the threshold lookups that follow depend
 * on them; UpdateAfterFire then measures the score against the threshold left by
 * CheckScoreChestData. Level progress comes from levelProgress when it is set, else from the
 * running play loop.
 */
#include "state/BonusManager.h"

#include <algorithm>
#include <limits>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/NumberFormat.h"
#include "framework/random/Num.h"
#include "gameplay/DiamondHealthScript.h"
#include "gameplay/EProduceSceneType.h"
#include "gameplay/GLOBALS_Wendrake.h"
#include "gameplay/GameConfigController.h"
#include "gameplay/GameManager_Wendrake.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "tables/ScoreChestRewardConfigList.h"
#include "ui/main/UIManager.h"

namespace {

constexpr std::int64_t kPerChestPastTable = 300;
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

const ProduceSceneControl* ProgressAwardRow() {
    const auto& table = GameConfigController::Instance().produce_scene_control;
    // Rows are stored by enum value minus one. A value of 0 would wrap to a huge index and fail
    // the size check.
    const auto row = static_cast<std::size_t>(static_cast<std::int32_t>(EProduceSceneType::ProgressAward) - 1);
    if (!table.list || table.list->size() <= row || !(*table.list)[row]) return nullptr;
    return (*table.list)[row].get();
}

engine::Text* TextAt(engine::Component* root, std::string_view path) {
    if (root == nullptr) return nullptr;
    engine::Transform* found = root->transform()->Find(path);
    return found != nullptr ? found->gameObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void BonusManager::Start() {
    PlayerData::OpenChestCount = engine::Prefs::GetInt("OpenedChestCount", 0);
    PlayerData::bonusLevel = engine::Prefs::GetInt("bonusLevel", 0);
    PlayerData::ChestBoxScore = engine::Prefs::GetInt("ChestBoxScore", 0);
    CoinText = TextAt(CoinImage.Get(), "GoldText");
    DiamondText = TextAt(this, "Gold/Diamond/Text");
    CheckMonus();
    CheckScoreChestData();
}

void BonusManager::CheckMonus() {
    const std::vector<std::int32_t>& levels = GameConfigController::Instance().level_chest;
    if (levels.empty()) {
        NextBonusLevels = 0;
        engine::Debug::LogError("table error--BonusManager.CheckMonus: level_chest is empty");
        return;
    }
    // With levels 3, 5, 8, one opened chest gives 5, and three or more give 8, the last entry. A
    // count below 0 gives the last entry too.
    const std::int64_t k = PlayerData::OpenChestCount;
    NextBonusLevels =
        k >= 0 && k < static_cast<std::int64_t>(levels.size()) ? levels[static_cast<std::size_t>(k)] : levels.back();
}

void BonusManager::CheckScoreChestData() {
    const auto& list = ScoreChestRewardConfigList::inst().list;
    const std::int64_t n = list ? static_cast<std::int64_t>(list->size()) : 0;
    // A stored count below 0 counts as 0.
    const std::int64_t k = std::max<std::int64_t>(engine::Prefs::GetInt("OpenScoreChestCount", 0), 0);
    if (n == 0) {
        NextChestScores = 0;
    } else {
        // Past the table the last row is used and raised: with 10 rows, a last Score of 5000 and
        // 12 chests opened, the target is 5000 + 2 * 300 = 5600. The sum is 64-bit and clamped
        // before it is narrowed.
        const std::int64_t index = std::min(k, n - 1);
        const auto& row = (*list)[static_cast<std::size_t>(index)];
        const std::int64_t score =
            (row ? row->Score : 0) + (k >= n ? (k - n) * kPerChestPastTable : 0);  // 300 more per chest past it
        NextChestScores = static_cast<std::int32_t>(std::clamp<std::int64_t>(score, 0, kIntMax));
        // A null row leaves the rewards as they were. Coins are set for every class, money only
        // for dollar and diamonds only for robux.
        if (row) {
            rewardCoin = row->CoinReward;
            const std::string userType = GameData::getUserType();
            if (userType == "dollar") rewardMoney = row->CashReward;
            if (userType == "robux") rewardDiamond = row->DiamondReward;
        }
    }
    PlayerData::OpenScoreChestCount = engine::Prefs::GetInt("OpenScoreChestCount", 0);
    PlayerData::ChestBoxScore = engine::Prefs::GetInt("ChestBoxScore", 0);
}

BonusManager::LevelProgress BonusManager::PlayLoopProgress() {
    LevelProgress p;
    p.isGameStarted = GLOBALS_Wendrake::_isGameStarted;
    if (GameManager_Wendrake* game = GameManager_Wendrake::instance.Get()) p.carouselCount = game->CarouselCount;
    p.diamondHealth = DiamondHealthScript::CurrentHealth();
    if (DiamondHealthScript* diamond = DiamondHealthScript::instance.Get()) p.diamondHealthTotal = diamond->healthTotal;
    p.remainStackBlock = GLOBALS_Wendrake::remainStackBlock;
    p.remainStackBlockTotal = GLOBALS_Wendrake::remainStackBlockTotal;
    return p;
}

// Gives the finished share of the current level, from 0 to 1. Type 1 counts boxes still active: 2
// left of 8 gives 0.75. Other types add diamond health and stack blocks: 30 of 100 and 10 of 60
// left give 1 - 40/160 = 0.75. With nothing left, type 1 gives 1 and the others 0.
double BonusManager::LevelShare(std::int32_t type) const {
    const LevelProgress level = levelProgress ? levelProgress() : PlayLoopProgress();
    if (type == 1) {
        if (level.carouselCount <= 0) return 0.0;
        std::int64_t boxes = 0;
        for (engine::GameObject* box : engine::GameObject::FindGameObjectsWithTag("CarouselBox"))
            if (box->activeInHierarchy()) ++boxes;
        return std::clamp(1.0 - static_cast<double>(boxes) / level.carouselCount, 0.0, 1.0);
    }
    const std::int64_t total = level.diamondHealthTotal + level.remainStackBlockTotal;
    if (total <= 0) return 0.0;
    const double share = 1.0 - static_cast<double>(level.diamondHealth + level.remainStackBlock) / total;
    return share >= 1.0 ? 0.0 : std::max(share, 0.0);  // the diamond gone: the chest just earned shows as the level
}

void BonusManager::UpdateAfterFire(std::int32_t type) {
    const ProduceSceneControl* row = ProgressAwardRow();
    const std::int32_t f = row != nullptr ? row->Occur_frequency : 0;
    const std::int32_t level = GameData::CompleteLevel();
    // With f = 3 and 7 levels done, m is 1, and half a level more puts the slider at 1.5 of 3. The
    // test for 0 avoids a division by zero.
    const std::int32_t m = f != 0 ? level % f : level;
    const LevelProgress progress = levelProgress ? levelProgress() : PlayLoopProgress();
    if (engine::Slider* slider = Random_Chest_Progressing.Get()) {
        slider->SetMaxValue(static_cast<float>(f));
        // At a multiple of f the bar stays full until the next level starts: 6 levels with f = 3
        // show 3 of 3, then the level's share alone.
        if (m == 0 && level >= 1 && !progress.isGameStarted) {
            slider->SetValue(static_cast<float>(f));
        } else {
            slider->SetValue(static_cast<float>(m + LevelShare(type)));
        }
    }
    const engine::Ref<engine::GameObject>* panels[] = {&panel2, &panel3, &panel4, &panel5};
    // The frequency picks the panel, 2 for panel2 up to 5 for panel5, and the range check keeps
    // the index inside the array.
    if (f >= 2 && f <= 5) {
        if (engine::GameObject* panel = panels[f - 2]->Get()) panel->SetActive(true);
    }
    const std::int32_t score = PlayerData::ChestBoxScore;
    if (engine::Image* gauge = chestBoxProgress.Get()) {
        // A score of 450 towards 600 fills 0.75. Without a target the gauge is empty, and a score
        // past the target stops at 1.
        const double fill = NextChestScores > 0 ? static_cast<double>(score) / NextChestScores : 0.0;
        gauge->SetFillAmount(static_cast<float>(std::clamp(fill, 0.0, 1.0)));
    }
    if (engine::Text* value = ScoreChestValue.Get()) value->text = engine::text::ToString(score);
    if (engine::GameObject* effect = ScoreChestEffect.Get()) {
        // Without score rows there is no chest to reach.
        if (NextChestScores > 0 && score >= NextChestScores) effect->SetActive(true);
    }
}

void BonusManager::updateValue() {
    engine::Text* text = DiamondText.Get();
    if (text == nullptr) return;
    const std::string userType = GameData::getUserType();
    // Any other class keeps the text already shown.
    if (userType == "dollar") text->text = engine::text::ToString(GameData::Cash());
    if (userType == "robux") text->text = engine::text::ToString(GameData::Diamond());
}

void BonusManager::OpenScoreChest() {
    // Stops at the int maximum, where one more would overflow. The next target stays as it is
    // until CheckScoreChestData runs and reads the saved count.
    if (PlayerData::OpenScoreChestCount < kIntMax) ++PlayerData::OpenScoreChestCount;
    engine::Prefs::SetInt("OpenScoreChestCount", PlayerData::OpenScoreChestCount);
    if (engine::GameObject* box = ScoreChestBox.Get()) box->SetActive(true);
}

void BonusManager::DoShowChestBoxPanel() {
    if (showChestBoxView) {
        showChestBoxView(Box1Opened, Box2Opened, Box3Opened, Box4Opened);
    } else {
        engine::Debug::LogWarning("BonusManager.DoShowChestBoxPanel: no chest box view yet");
    }
}

void BonusManager::OpenRandomChest() {
    if (UIManager* views = UIManager::Instance()) views->Show(UIManager::Views::ChestBoxPanel);
}

bool BonusManager::HasOpenBox() {
    const ProduceSceneControl* row = ProgressAwardRow();
    const std::int32_t level = GameData::CompleteLevel();
    // A zero frequency is ruled out before the modulo below divides by it.
    if (row == nullptr || row->produce_scen_enable == 0 || row->Occur_frequency == 0) return false;
    // Level 0 is excluded because it is a multiple of every frequency. With unlock_LV 5 and
    // frequency 3, level 5 fails and level 6 goes on to the draw.
    if (level == 0 || level < row->unlock_LV || level % row->Occur_frequency != 0) return false;
    // Each call that gets here draws anew, so the same level may answer differently; a caller that
    // needs one answer must keep it.
    return static_cast<float>(Tsrn::Num::RD(0, 99)) < row->Occur_rate;
}

bool BonusManager::BothReward() {
    HasOpenBox();
    return false;
}

void BonusManager::VisitRefs(engine::RefVisitor& visitor) {
    // A reference left out of this list is not passed to the visitor.
    visitor(panel2, panel3, panel4, panel5, m_chestBox, ScoreChestValue, Random_Chest_Progressing, CoinImage,
            DiamondImage, ButtonBlank, ScoreChestBox, ScoreChestEffect, chestBoxProgress, CoinText, DiamondText);
}
