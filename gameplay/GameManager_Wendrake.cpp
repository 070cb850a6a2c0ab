/*
 * Turns one level configuration into scene objects and then opens and closes play. Awake fetches
 * the configuration that Start builds from, so it has to run first. In a tower level the layers
 * advance startPosition and the diamond is placed from where it ended, which fixes their order.
 * The finished tower is sunk by its own height, and Rise lifts it back before InvokeStart opens
 * play; a carousel level goes to InvokeStart directly. The play state is shared through the
 * GLOBALS_Wendrake flags, and the steps after a win run from TimeSys timers.
 */
#include "gameplay/GameManager_Wendrake.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/DateTime.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/Blocks.h"
#include "gameplay/DiamondHealthScript.h"
#include "gameplay/EffectManager_Wendrake.h"
#include "gameplay/GLOBALS_Wendrake.h"
#include "gameplay/GameConfigController.h"
#include "gameplay/PlayLoopLinks.h"
#include "gameplay/PlayerScript.h"
#include "gameplay/SceneColours.h"
#include "gameplay/SetTagAndLayer.h"
#include "state/GameData.h"
#include "state/PlayerData.h"
#include "state/StringUtils.h"
#include "state/TimeSys.h"

namespace {
// An absent text becomes an empty one, so the colour parsers receive a string either way.
std::string Text(const std::optional<std::string>& text) { return text.value_or(std::string()); }

// A null object or one without a mesh renderer is ignored, so the result of ChildObject can be
// passed in unchecked.
void TintMeshOf(engine::GameObject* object, engine::Color colour) {
    if (object == nullptr) return;
    if (auto* renderer = object->GetComponent<engine::MeshRenderer>()) renderer->material()->SetColor(colour);
}

// Null in gives null out, which lets lookups be chained without a test at each step.
engine::GameObject* ChildObject(engine::GameObject* parent, std::string_view name) {
    if (parent == nullptr) return nullptr;
    engine::Transform* child = parent->transform()->Find(name);
    return child != nullptr ? child->gameObject() : nullptr;
}
}  // namespace

engine::Color GameManager_Wendrake::ParseColor(std::string_view text) { return SceneColours::Parse(text); }

std::vector<engine::Color> GameManager_Wendrake::GetPrefabColor(std::string_view text) {
    return SceneColours::PrefabColours(text);
}

// The level to play is the one after the last completed: 4 completed levels load the configuration
// of level 5.
void GameManager_Wendrake::Awake() {
    levelConfig = GameConfigController::Instance().GetLevelConfig(GameData::CompleteLevel() + 1);
}

// The instance is set before the level is built, so code called during the build can already reach
// this controller.
void GameManager_Wendrake::Start() {
    instance = this;
    GLOBALS_Wendrake::_isGameStarted = true;
    GenerateLevel();
    if (PlayerScript* player = PlayerScript::instance.Get()) player->ActiveTank(GameData::TankNumber());
}

// Passes on each non-static Ref field, including those nested in levelPrefabList. Material lists
// hold shared pointers and are not visited. A Ref field added to the class needs an entry here as
// well.
void GameManager_Wendrake::VisitRefs(engine::RefVisitor& visitor) {
    visitor(enemyTower, obstacleTower, diamondTower, btowerPrefab, btower, SceneElements, sceneElementsID, Clone,
            diamondClone);
    visitor(diamondPrefab, obstacleTrack, listSceneElement, enemyList);
    for (Level_Brannock& entry : levelPrefabList) visitor(entry.LevelStack);
}

void GameManager_Wendrake::GenerateLevel() {
    // Default rows stand in for missing ones, so the builders can take references without null
    // tests.
    static const AppearanceControl kNoLook{};
    static const GameplaySkin kNoSkin{};
    const AppearanceControl& look = levelConfig.appearanceControl ? *levelConfig.appearanceControl : kNoLook;
    const GameplaySkin& skin = levelConfig.gameplaySkin ? *levelConfig.gameplaySkin : kNoSkin;
    // Scene_Prefab counts from 1, the element index from 0. A value of 0 becomes -1, which
    // SceneConfig reports as an unknown set.
    SceneConfig(look, look.Scene_Prefab - 1);
    GenerateObstacles(levelConfig);
    if (levelConfig.gameScene == EGameScene::Carousel) {
        PlayLoop::ShowStackText(false);
        GenerateCarousel(levelConfig);
        PlayLoop::UpdateAfterFire(1);
    } else if (levelConfig.gameScene == EGameScene::DiamondTower) {
        GenerateTower(levelConfig);
        // Must follow GenerateTower, which leaves startPosition above the top layer. The y value
        // sinks the whole tower by its height: 20 layers of 0.55 give -11, the distance Rise later
        // covers.
        GenerateDiamond(skin, 0.0f, static_cast<float>(levelConfig.layer) * -offset, 0.0f);
        PlayLoop::ShowStackText(false);
        PlayLoop::UpdateAfterFire(0);
    } else {
        engine::Debug::LogError(StringUtils::StringAppendFormat(
            {"table error--GenerateLevel：config.gameScene({0})", static_cast<std::int32_t>(levelConfig.gameScene)}));
    }
}

// Null marks an index outside 0 to 3; SceneConfig relies on it to detect a bad table value.
const std::vector<std::shared_ptr<engine::Material>>* GameManager_Wendrake::DecorationMaterials(
    std::int32_t index) const {
    switch (index) {
        case 0: return &sceneElement0Material;
        case 1: return &sceneElement1Material;
        case 2: return &sceneElement2Material;
        case 3: return &sceneElement3Material;
        default: return nullptr;
    }
}

// Applies the level's look: decoration, platform, ground, fog, water and tower colours. A bad
// decoration index costs only the decoration; the other colours are still set. Scene objects that
// are not found are passed over.
void GameManager_Wendrake::SceneConfig(const AppearanceControl& appearance, std::int32_t elementIndex) {
    const auto* decorationMaterials = DecorationMaterials(elementIndex);
    if (decorationMaterials == nullptr) {
        engine::Debug::LogError(StringUtils::StringAppendFormat(
            {"table error--appearanceControl.Scene_Prefab: ({0})", appearance.Scene_Prefab}));
        // Cleared so that the instantiation below is skipped and no decoration left in the field
        // is used.
        sceneElementsID.Reset();
    } else {
        // An index past the end of the list keeps the decoration already held in sceneElementsID,
        // while the materials of the set are still recoloured.
        if (static_cast<std::size_t>(elementIndex) < listSceneElement.size()) {
            sceneElementsID = listSceneElement[static_cast<std::size_t>(elementIndex)];
        }
        // A colour list shorter than the set leaves the other materials as they are.
        const std::vector<engine::Color> colours = GetPrefabColor(Text(appearance.Prefab_color));
        for (std::size_t i = 0; i < decorationMaterials->size() && i < colours.size(); ++i) {
            if ((*decorationMaterials)[i]) (*decorationMaterials)[i]->SetColor(colours[i]);
        }
    }
    if (engine::GameObject* decoration = sceneElementsID.Get()) {
        engine::GameObject* parent = SceneElements.Get();
        engine::Instantiate(decoration, parent != nullptr ? parent->transform() : nullptr, false);
    }

    if (engine::GameObject* platform = engine::GameObject::Find("Platform")) {
        const engine::Color foundation = ParseColor(Text(appearance.Foundation_Color));
        const engine::Color pillar = ParseColor(Text(appearance.Pillar_Color));
        TintMeshOf(platform, foundation);
        TintMeshOf(ChildObject(platform, "Platform"), foundation);
        TintMeshOf(ChildObject(platform, "LegLeft"), pillar);
        TintMeshOf(ChildObject(platform, "LegRight"), pillar);
    }
    if (engine::GameObject* ground = engine::GameObject::Find("Ground")) {
        if (auto* renderer = ground->GetComponent<engine::MeshRenderer>()) {
            renderer->material()->SetColor("_TopColor", ParseColor(Text(appearance.Color1)));
            renderer->material()->SetColor("_BottomColor", ParseColor(Text(appearance.Color2)));
        }
    }
    engine::RenderSettings::fogColor = ParseColor(Text(appearance.FogEffectColor));

    if (materialList.size() > 2 && materialList[2]) {
        materialList[2]->SetColor(SceneColours::WithAlpha(Text(appearance.WaterEffectColor), appearance.Water_Diaphaneity));
    }
    if (!materialList.empty() && materialList[0]) materialList[0]->SetColor(ParseColor(Text(appearance.Tower_BottomColor)));
    // One of the first two top colours, with equal chance; a single part is used as it is; none leaves 1 and 3.
    if (auto top = SceneColours::TowerTop(appearance.Tower_TopColor, engine::Random::Range(0, 2))) {
        if (materialList.size() > 1 && materialList[1]) materialList[1]->SetColor(*top);
        // Takes the same drawn colour as entry 1, so the two match whichever colour was picked.
        if (materialList.size() > 3 && materialList[3]) materialList[3]->SetColor(*top);
    }
}

// Builds ring i from entry i of the track list and entry i of each configuration list.
// BarrierGroup sets the number of rings; the other lists may be shorter and are then filled with
// defaults.
void GameManager_Wendrake::GenerateObstacles(const LevelConfig& config) {
    static const GameplaySkin kNoSkin{};
    static const AppearanceControl kNoLook{};
    const GameplaySkin& skin = config.gameplaySkin ? *config.gameplaySkin : kNoSkin;
    const AppearanceControl& look = config.appearanceControl ? *config.appearanceControl : kNoLook;
    const engine::Color barrierColour = ParseColor(Text(skin.Barrier_Color));
    const engine::Color trackColour = SceneColours::WithAlpha(Text(look.Rail_color), look.Rail_Diaphaneity);
    engine::GameObject* parent = obstacleTower.Get();

    for (std::size_t i = 0; i < config.BarrierGroup.size(); ++i) {
        // The first missing track ends the loop: five groups with three tracks build rings 0 to 2.
        // An empty entry in the middle also drops the rings after it.
        if (i >= obstacleTrack.size() || !obstacleTrack[i]) {
            engine::Debug::LogError("table error--GenerateObstacles: " + std::to_string(config.BarrierGroup.size()) +
                                    " rings, the scene has " + std::to_string(obstacleTrack.size()) +
                                    "; the rest are left out");
            break;
        }
        engine::GameObject* ring =
            engine::Instantiate(obstacleTrack[i].Get(), parent != nullptr ? parent->transform() : nullptr, false);
        if (engine::GameObject* road = ChildObject(ring, "Road")) {
            if (auto* sprite = road->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(trackColour);
        }
        engine::GameObject* barrier = ChildObject(ring, "Barrier");
        if (barrier == nullptr) continue;
        const std::int32_t group = config.BarrierGroup[i];
        // The group number is the name of the child to switch on. Group 0 shows no pieces, but the
        // ring still gets its speed and rule below.
        if (group != 0) {
            if (engine::GameObject* pieces = ChildObject(barrier, std::to_string(group))) {
                pieces->SetActive(true);
                for (const auto& child : pieces->children()) {
                    if (!child->IsAlive()) continue;
                    TintMeshOf(child.get(), barrierColour);
                    // Added first, tagged afterwards: the piece takes its tag on its first frame.
                    if (auto* piece = child->AddComponent<SetTagAndLayer>()) piece->tagName = "Obstacle";
                }
            } else {
                engine::Debug::LogError("table error--GenerateObstacles: ring " + std::to_string(i) +
                                        " has no barrier group " + std::to_string(group));
            }
        }
        if (auto* blocks = barrier->GetComponent<Blocks>()) {
            const std::int32_t speed = i < config.Rotate_Speed.size() ? config.Rotate_Speed[i] : 30;
            const std::int32_t direction = i < config.Rotate_direct.size() ? config.Rotate_direct[i] : 1;
            // Direction 1 keeps the sign and any other value reverses it: speed 40 with direction
            // 2 gives -40. Without table entries a ring gets speed 30, direction 1 and rule 1.
            blocks->speed = direction == 1 ? speed : -speed;
            blocks->moveRule = i < config.Move_Rule.size() ? config.Move_Rule[i] : 1;
        }
    }
}

// Stacks the layers from the bottom up, carrying the height of the next one in startPosition. The
// early returns leave that position and the stack counters untouched.
void GameManager_Wendrake::GenerateTower(const LevelConfig& config) {
    engine::GameObject* tower = diamondTower.Get();
    if (tower == nullptr || levelPrefabList.empty()) return;
    const std::int32_t prefab = config.gameplaySkin ? config.gameplaySkin->Tower_Prefab : 1;
    std::size_t index = 0;
    // Tower_Prefab counts from 1, so 1 selects entry 0. An out-of-range number is logged and falls
    // back to entry 0, which exists because an empty list has already returned.
    if (prefab >= 1 && static_cast<std::size_t>(prefab) <= levelPrefabList.size()) {
        index = static_cast<std::size_t>(prefab - 1);
    } else {
        engine::Debug::LogError("table error--GenerateTower: Tower_Prefab " + std::to_string(prefab) +
                                ", layer model 1 is used");
    }
    engine::GameObject* layerTemplate = levelPrefabList[index].LevelStack.Get();
    if (layerTemplate == nullptr) return;
    const std::int32_t rotation = config.gameplaySkin ? config.gameplaySkin->Rotation_Angle : 0;

    for (std::int32_t i = 0; i < config.layer; ++i) {
        engine::GameObject* layer =
            engine::Instantiate(layerTemplate, tower->transform()->position(), engine::Quaternion::identity());
        Clone = layer;
        enemyList.emplace_back(layer);
        const auto& radii = config.gameplaySkin_Tower_radius;
        // The radii repeat when there are more layers than entries: with 1.0 and 1.2, layers 0, 1
        // and 2 get 1.0, 1.2 and 1.0.
        const float r = radii.empty() ? 1.0f : radii[static_cast<std::size_t>(i) % radii.size()];
        const float s = layer->transform()->localScale().x;
        // With nullptr as one arm, the conditional yields a temporary; binding it to a const
        // reference keeps it alive for the rest of this iteration.
        const std::shared_ptr<engine::Material>& material =
            materialList.size() > static_cast<std::size_t>(i % 2) ? materialList[static_cast<std::size_t>(i % 2)]
                                                                   : nullptr;
        if (material) {
            for (auto* renderer : layer->GetComponentsInChildren<engine::MeshRenderer>(true)) {
                renderer->SetSharedMaterial(material);
            }
        }
        // The radius multiplies the template's own x scale and is used for both x and z, so the
        // layer keeps a round footprint: radius 1.2 on a scale of 0.5 gives 0.6. The height scale
        // is set to 1.
        layer->transform()->SetLocalScale({r * s, 1.0f, r * s});
        // Each layer is turned one step further than the one below: a Rotation_Angle of 10 puts
        // layer 3 at 30 degrees.
        layer->transform()->SetLocalEulerAngles({0.0f, static_cast<float>(i * rotation), 0.0f});
        // Parenting has to come before the local position, which is measured from the parent.
        layer->transform()->SetParent(tower->transform(), true);
        layer->transform()->SetLocalPosition(startPosition);
        // Ends one step above the last layer: three layers starting at 0 leave y at 1.65.
        startPosition = {0.0f, startPosition.y + offset, 0.0f};
    }
    GLOBALS_Wendrake::remainStackBlock = config.layer;
    GLOBALS_Wendrake::remainStackBlockTotal = config.layer;
}

// Places a randomly chosen diamond on top of the tower. The x, y and z arguments move the whole
// tower, not the diamond.
void GameManager_Wendrake::GenerateDiamond(const GameplaySkin& skin, float x, float y, float z) {
    engine::GameObject* tower = diamondTower.Get();
    if (tower == nullptr || diamondPrefab.empty()) return;
    // The integer range excludes its upper bound, so the index stays inside the list, which was
    // found non-empty above.
    engine::GameObject* model =
        diamondPrefab[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(diamondPrefab.size())))].Get();
    if (model == nullptr) return;
    engine::GameObject* diamond =
        engine::Instantiate(model, tower->transform()->position(), model->transform()->rotation());
    diamond->transform()->SetParent(tower->transform(), true);
    diamondClone = diamond;

    // The colour goes to the first child when there is one, otherwise to the diamond itself.
    engine::GameObject* coloured =
        diamond->transform()->childCount() > 0 ? diamond->transform()->GetChild(0)->gameObject() : diamond;
    TintMeshOf(coloured, ParseColor(Text(skin.Jewel_Color)));

    const std::string& name = diamond->name();
    float extra = 0.0f;
    for (std::string_view raised : {"HardStar", "Heart", "BeveledStar", "Penta"}) {
        // Matching part of the name is enough, and the value is assigned, not added, so a name
        // with several matches is still raised by 0.05 once.
        if (name.find(raised) != std::string::npos) extra = 0.05f;
    }
    // For 20 layers startPosition.y is 11, so the diamond sits at 11 + 0.55 + 0.6 = 12.15, or 12.2
    // for a raised shape.
    diamond->transform()->SetLocalPosition({0.0f, startPosition.y + extra + offset + offsetTowerTopHeight, 0.0f});
    // Moved last, with layers and diamond already attached, so they all sink together.
    tower->transform()->SetLocalPosition({x, y, z});
}

// Switches on MarkerCount boxes of the carousel model, spread over two halves whose group numbers
// lie 8 apart.
void GameManager_Wendrake::GenerateCarousel(const LevelConfig& config) {
    engine::GameObject* model = btowerPrefab.Get();
    if (model == nullptr) return;
    engine::GameObject* parent = enemyTower.Get();
    engine::GameObject* carousel = engine::Instantiate(model, parent != nullptr ? parent->transform() : nullptr, false);
    btower = carousel;
    const std::int32_t m = config.MarkerCount;
    const std::int32_t k = m / 2;
    auto activate = [carousel](std::int32_t group) {
        // Pads the number to three digits: 3 becomes Group003 and 12 becomes Group012. A name the
        // model lacks is skipped silently.
        const std::string name = (group < 10 ? "Group00" : "Group0") + std::to_string(group);
        if (engine::GameObject* box = ChildObject(carousel, name)) box->SetActive(true);
    };
    // A count of 5 gives k = 2, so groups 1, 9, 2 and 10 are switched on here, and the odd one
    // left over is group 3.
    for (std::int32_t i = 1; i <= k; ++i) {
        activate(i);
        activate(i + 8);
    }
    if (m % 2 != 0) activate(k + 1);
    CarouselCount = m;
}

// A carousel level is playable at once, while a tower level has to rise first. Other scene values
// start nothing.
void GameManager_Wendrake::StartPlay() {
    if (levelConfig.gameScene == EGameScene::Carousel) {
        InvokeStart();
    } else if (levelConfig.gameScene == EGameScene::DiamondTower) {
        StartRoutine(Rise());
    }
}

// Lifts the sunken tower to its resting place, then shows the stack label and hands over to
// InvokeStart through a timer.
engine::Routine GameManager_Wendrake::Rise() {
    co_await engine::Wait::Seconds(0.1);
    engine::GameObject* tower = diamondTower.Get();
    if (tower == nullptr) co_return;
    const engine::Vector3 from = tower->transform()->localPosition();
    // Frame-rate dependent, as designed: a fixed step per frame.
    float t = 0.0f;
    while (t < 1.0f) {
        tower->transform()->SetLocalPosition(engine::Vector3::Lerp(from, engine::Vector3::zero(), t));
        // With a fixed step of 0.02 the rise takes about 75 frames, since 0.02 / 1.5 is added on
        // each.
        t += engine::Time::fixedDeltaTime() / 1.5f;
        co_await engine::Wait::Frame();
        // The tower can be destroyed while the routine waits, so the reference is tested again
        // before the raw pointer is used.
        if (!diamondTower) co_return;
    }
    // The loop stops before drawing t = 1, so the exact end position is set here.
    tower->transform()->SetLocalPosition(engine::Vector3::zero());
    // The label counts the diamond's health on top of the layers: 20 layers and a health of 3 show
    // 23.
    PlayLoop::SetStackText(engine::text::ToString(levelConfig.layer + DiamondHealthScript::CurrentHealth()));
    PlayLoop::ShowStackText(true);
    if (TimeSys* timers = TimeSys::Instance()) {
        timers->AddTimerTask(1.5f - 3.0f, engine::Delegate<void()>(this, &GameManager_Wendrake::InvokeStart));
    }
}

// The common end of both start paths: resets the result flags, opens play and stamps the start
// time.
void GameManager_Wendrake::InvokeStart() {
    isStackCompleted = false;
    GLOBALS_Wendrake::_isCanPlay = true;
    GLOBALS_Wendrake::_isBreakingStackCount = true;
    GLOBALS_Wendrake::isGameLevelPassed = false;
    PlayerData::GameStartDur = engine::DateTime::Now();
}

void GameManager_Wendrake::CarouselUpAnimation() { InvokeStart(); }

// Reports the win, then plays the ending in steps. The launcher model starts moving at once, play
// closes after 0.2 seconds, and the model turns round after 1 second, although that timer is added
// first.
void GameManager_Wendrake::LevelSuccess() {
    GameConfigController::Instance().OnLevelSuccess(levelConfig.Hardness);
    PlayerScript* player = PlayerScript::instance.Get();
    if (player != nullptr) {
        player->GetRoleWalkOrRunAnimation();
        if (engine::GameObject* model = player->tank.Get()) engine::DOMove(*model->transform(), {0.0f, 0.0f, 7.0f}, 1.0f);
    }
    // The timers hold references, not raw pointers, because player or controller may be gone when
    // they fire; each callback looks them up again.
    engine::Ref<PlayerScript> playerRef(player);
    engine::Ref<GameManager_Wendrake> self(this);
    TimeSys* timers = TimeSys::Instance();
    if (timers != nullptr) {
        timers->AddTimerTask(1.0f, [playerRef] {
            PlayerScript* p = playerRef.Get();
            if (p == nullptr) return;
            p->GetRoleWalkOrJumpAnimation();
            if (engine::GameObject* model = p->tank.Get()) {
                engine::DORotate(*model->transform(), {0.0f, 180.0f, 0.0f}, 1.0f);
            }
        });
    }
    // Set immediately, so IsStackCompleted already answers true during the 0.2 seconds in which
    // play is still open.
    isStackCompleted = true;
    if (timers != nullptr) {
        timers->AddTimerTask(0.2f, [playerRef, self] {
            if (PlayerScript* p = playerRef.Get()) p->isLevelCompleted = true;
            // Cleared before the controller is looked up, so play closes even if the controller no
            // longer exists.
            GLOBALS_Wendrake::_isCanPlay = false;
            GameManager_Wendrake* controller = self.Get();
            if (controller == nullptr) return;
            controller->gameObject()->SetActive(false);
            if (EffectManager_Wendrake* effects = EffectManager_Wendrake::instance.Get()) effects->LevelSuccessEffect();
        });
    }
}

// Only reports the loss; the scene objects and play flags are not changed here.
void GameManager_Wendrake::LevelFail() { GameConfigController::Instance().OnLevelFail(levelConfig.Hardness); }

// Lowers the whole tower by one layer height, so each layer moves to where the one below it was: y
// goes from 0 to -0.55.
void GameManager_Wendrake::FallPosition() {
    engine::GameObject* tower = diamondTower.Get();
    if (tower == nullptr) return;
    engine::Vector3 p = tower->transform()->localPosition();
    p.y -= offset;
    tower->transform()->SetLocalPosition(p);
}
