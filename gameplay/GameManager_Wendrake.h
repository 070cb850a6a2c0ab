#pragma once
// The game scene's controller: one per level (the scene is reloaded for every level, retry and revive). When created
// it asks the level configuration controller for the level to play; on its first frame it builds the scene: colours
// and decoration, the barrier rings, then a tower of layers crowned by a diamond or a carousel of boxes; then the
// launcher model. Play starts at `StartPlay`; the level ends at `LevelSuccess` (won) or `LevelFail` (lost).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "gameplay/LevelConfig.h"
#include "gameplay/Level_Brannock.h"

class GameManager_Wendrake : public engine::MonoBehaviour {
public:
    // The scene's controller, set on its first frame.
    inline static engine::Ref<GameManager_Wendrake> instance;
    inline static float offset = 0.55f;                // height of one tower layer
    inline static float offsetTowerTopHeight = 0.6f;  // the diamond's extra height above the top layer

    // --- set by the scene ---
    std::vector<engine::Ref<engine::GameObject>> diamondPrefab;
    engine::Ref<engine::GameObject> enemyTower;     // parent of the carousel
    engine::Ref<engine::GameObject> obstacleTower;  // parent of the barrier rings
    engine::Ref<engine::GameObject> diamondTower;   // parent of the layers and the diamond, moved as a whole
    engine::Ref<engine::GameObject> btowerPrefab;
    engine::Ref<engine::GameObject> btower;
    // 0 tower base colour (even layers), 1 top colour (odd layers), 2 water, 3 top colour again.
    std::vector<std::shared_ptr<engine::Material>> materialList;
    std::vector<std::shared_ptr<engine::Material>> sceneElement0Material;
    std::vector<std::shared_ptr<engine::Material>> sceneElement1Material;
    std::vector<std::shared_ptr<engine::Material>> sceneElement2Material;
    std::vector<std::shared_ptr<engine::Material>> sceneElement3Material;
    std::vector<engine::Ref<engine::GameObject>> obstacleTrack;  // ring i is made from entry i
    std::vector<Level_Brannock> levelPrefabList;
    engine::Ref<engine::GameObject> SceneElements;
    std::vector<engine::Ref<engine::GameObject>> listSceneElement;

    // --- run time ---
    LevelConfig levelConfig;
    engine::Ref<engine::GameObject> sceneElementsID;
    std::vector<engine::Ref<engine::GameObject>> enemyList;  // the layers, bottom first
    engine::Ref<engine::GameObject> Clone;
    engine::Ref<engine::GameObject> diamondClone;
    engine::Vector3 startPosition{0.0f, 0.0f, 0.0f};
    bool isStackCompleted = false;
    std::int32_t CarouselCount = 0;

    void Awake() override;
    void Start() override;
    void VisitRefs(engine::RefVisitor& visitor) override;

    void GenerateLevel();
    void SceneConfig(const AppearanceControl& appearance, std::int32_t elementIndex);
    void GenerateObstacles(const LevelConfig& config);
    void GenerateTower(const LevelConfig& config);
    void GenerateDiamond(const GameplaySkin& skin, float x, float y, float z);
    void GenerateCarousel(const LevelConfig& config);
    void StartPlay();
    void InvokeStart();
    void CarouselUpAnimation();
    void LevelSuccess();
    void LevelFail();
    EGameScene GetGameScene() const { return levelConfig.gameScene; }
    bool IsStackCompleted() const { return isStackCompleted; }
    void FallPosition();

    // The colours of a text split at "|" and "/", one per part; a part that is no HTML colour gives opaque white.
    static std::vector<engine::Color> GetPrefabColor(std::string_view text);
    // One HTML colour; opaque white when it does not parse.
    static engine::Color ParseColor(std::string_view text);

private:
    engine::Routine Rise();
    const std::vector<std::shared_ptr<engine::Material>>* DecorationMaterials(std::int32_t index) const;
};
