#pragma once
// The game scene's chest progress: the random-chest slider (levels toward the next chest of the progress-award
// scene, filled within the level by the share of the target destroyed) and the score-chest gauge (chest score
// against the next score chest's score); it keeps that chest's reward for the chest popups and writes the balance
// into its panel. One per game scene; main thread only.
//   created:      ins;
//   first frame:  the stored counters, the balance texts found, the next random chest, the next score chest;
//   each build and hit (UpdateAfterFire): the slider, the chest markers and the gauge.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tables/ScoreChestRewardConfig.h"

class BonusManager : public engine::MonoBehaviour {
public:
    // The live component of the game scene (empty between scenes).
    inline static engine::Ref<BonusManager> ins;

    // What the level share needs of the play loop; tests install their own reader, else the play loop's state is read.
    struct LevelProgress {
        bool isGameStarted = false;
        std::int32_t carouselCount = 0;  // boxes the carousel level started with
        std::int64_t diamondHealth = 0;  // hit points left
        std::int64_t diamondHealthTotal = 0;
        std::int64_t remainStackBlock = 0;
        std::int64_t remainStackBlockTotal = 0;
    };
    inline static std::function<LevelProgress()> levelProgress;
    static LevelProgress PlayLoopProgress();
    // The chest box view's entry and its exit button, set by the main UI (nothing until it exists).
    inline static std::function<void(bool, bool, bool, bool)> showChestBoxView;

    // --- set by the scene ---
    engine::Ref<engine::GameObject> panel2, panel3, panel4, panel5;  // panel k holds k chest markers
    engine::Ref<engine::GameObject> m_chestBox;
    engine::Ref<engine::Text> ScoreChestValue;
    engine::Ref<engine::Slider> Random_Chest_Progressing;
    engine::Ref<engine::Image> CoinImage;     // children "GoldText", "activityFX"; holds "Diamond"
    engine::Ref<engine::Image> DiamondImage;  // children "Text", "activityFX"
    engine::Ref<engine::GameObject> ButtonBlank;
    engine::Ref<engine::GameObject> ScoreChestBox;
    engine::Ref<engine::GameObject> ScoreChestEffect;
    engine::Ref<engine::Image> chestBoxProgress;  // filled
    // --- found on the first frame ---
    engine::Ref<engine::Text> CoinText;     // CoinImage's child "GoldText"
    engine::Ref<engine::Text> DiamondText;  // the descendant "Gold/Diamond/Text"

    std::int32_t NextBonusLevels = 0;  // nothing reads it
    std::int32_t NextChestScores = 0;
    std::int32_t rewardCoin = 0;
    float rewardMoney = 0.0f;
    std::int32_t rewardDiamond = 0;
    bool Box1Opened = false, Box2Opened = false, Box3Opened = false, Box4Opened = false;
    std::vector<ScoreChestRewardConfig> scrcList;

    void Awake() override { ins = engine::Ref<BonusManager>(this); }
    void Start() override;

    // type: 1 carousel level, 0 tower level.
    void UpdateAfterFire(std::int32_t type);
    void CheckMonus();
    void CheckScoreChestData();
    void updateValue();
    void OpenScoreChest();
    bool HasOpenScoreBox() const { return false; }
    void DoShowChestBoxPanel();
    void OpenRandomChest();
    bool HasOpenBox();
    bool BothReward();

    // The level share of the slider, within 0 to 1 (0 where a count is 0).
    double LevelShare(std::int32_t type) const;

    void VisitRefs(engine::RefVisitor& visitor) override;
};
