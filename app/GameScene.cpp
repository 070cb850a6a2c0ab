/*
 * Assembles the game scene from code each time it is loaded: camera, ground, tower, launcher,
 * canvas and effects, with the controllers wired to them. Registration stores the templates and a
 * build function; loading the scene then runs that function. Objects that outlive a scene are made
 * first and only when absent. The canvas comes before the effects, which point into it, and
 * registered builders run last because they receive the finished canvas. The list of builders and
 * the decoration materials are kept in function statics and carry over from one load to the next.
 */
#include "app/GameScene.h"

#include <vector>

#include "app/GameSceneTemplates.h"
#include "app/LevelCycleStandIn.h"
#include "app/SceneParts.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMesh.h"
#include "framework/runtime/InstHost.h"
#include "gameplay/CameraShake.h"
#include "gameplay/EffectManager_Wendrake.h"
#include "gameplay/GameManager_Wendrake.h"
#include "gameplay/PlayerScript.h"
#include "gameplay/SceneContent.h"
#include "services/MinkrestThread.h"
#include "gameplay/SoundManager.h"
#include "state/Global.h"
#include "state/Loading.h"

using namespace scene_parts;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// World z of the tower's axis; the launcher stands at the origin facing +z.
constexpr float kTowerZ = 10.0f;

// A function static exists from its first use, so a builder can be added at any time, even during
// static initialisation. The list is never cleared here.
std::vector<std::function<void(const GameSceneCanvas&)>>& Builders() {
    static std::vector<std::function<void(const GameSceneCanvas&)>> builders;
    return builders;
}

// One object with two users: the templates receive it by reference at registration, and
// `BuildLevel` reads the material sets from it. Being static, it outlives the templates' use of
// it.
DecorationMaterials& Decorations() {
    static DecorationMaterials materials;
    return materials;
}

GameObject* Load(const std::string& path) { return engine::Templates::Load(path); }

// The camera stands 5.5 behind the launcher and 4.2 above the ground, tilted down by 18 degrees.
// Its centre line meets the ground about 12.9 ahead, near z = 7.4, a little in front of the
// tower's axis at z = 10.
void BuildCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetLocalPosition({0.0f, 4.2f, -5.5f});
    camera->transform()->SetLocalEulerAngles({18.0f, 0.0f, 0.0f});
    auto* view = camera->AddComponent<engine::Camera>();
    view->backgroundColor = Color{0.55f, 0.78f, 0.95f, 1.0f};
    camera->AddComponent<engine::AudioListener>();
    camera->AddComponent<CameraShake>();
}

// Needs at least three materials, since entry 2 is used for the water. The ground box is 0.1 high
// and centred at -0.05, so its upper face lies at y = 0.
void BuildGround(const std::vector<std::shared_ptr<engine::Material>>& towerMaterials) {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetLocalPosition({0.0f, -0.05f, 8.0f});
    AddMesh(ground, engine::ProceduralMesh::Box({30.0f, 0.1f, 40.0f}));
    GameObject* water = GameObject::Create("Water");
    // The water's upper face lies at -0.15, below the ground, and its near edge at z = 20 is under
    // the ground's far edge at z = 28. This overlap leaves no gap between them; the water shows
    // beyond that edge and, being twice as wide, at the sides.
    water->transform()->SetLocalPosition({0.0f, -0.2f, 30.0f});
    AddMesh(water, engine::ProceduralMesh::Box({60.0f, 0.1f, 20.0f}), towerMaterials[2]);

    GameObject* platform = GameObject::Create("Platform");
    platform->transform()->SetLocalPosition({0.0f, -0.05f, kTowerZ});
    AddMesh(platform, engine::ProceduralMesh::Cylinder(5.2f, 0.1f, 48));
    // Offset -6 from the tower's axis gives world z = 4, so the slab reaches from 3.2 to 4.8 and
    // ends exactly where the disc of radius 5.2 begins (10 - 5.2). Change the radius and this
    // offset together.
    GameObject* top = Child(platform, "Platform", {0.0f, 0.0f, -6.0f});
    AddMesh(top, engine::ProceduralMesh::Box({2.4f, 0.1f, 1.6f}));
    GameObject* left = Child(platform, "LegLeft", {-5.6f, 0.6f, 0.0f});
    AddMesh(left, engine::ProceduralMesh::Cylinder(0.25f, 1.3f, 10));
    GameObject* right = Child(platform, "LegRight", {5.6f, 0.6f, 0.0f});
    AddMesh(right, engine::ProceduralMesh::Cylinder(0.25f, 1.3f, 10));
}

struct CanvasParts {
    GameObject* canvas = nullptr;
    GameObject* homePage = nullptr;
    GameObject* invincibleUi = nullptr;
    GameObject* warning = nullptr;
};

CanvasParts BuildCanvas() {
    CanvasParts parts;
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    parts.canvas = GameObject::Create("Canvas");
    parts.canvas->AddComponent<engine::RectTransform>();
    parts.canvas->AddComponent<engine::Canvas>();
    parts.canvas->AddComponent<engine::CanvasScaler>();

    parts.homePage = UiImage(parts.canvas, "Homepage", "", {0.5f, 0.5f}, {1080.0f, 1920.0f});
    // Alpha 0 makes the page a container that is not seen itself; its children still show.
    parts.homePage->GetComponent<engine::Image>()->color = Color{1.0f, 1.0f, 1.0f, 0.0f};

    // The fever meter: filling (blue), running down (orange, its centre turning) and the ring effect.
    parts.invincibleUi = UiImage(parts.canvas, "InvincibleUI", "", {0.5f, 0.82f}, {260.0f, 260.0f});
    parts.invincibleUi->GetComponent<engine::Image>()->color = Color{1.0f, 1.0f, 1.0f, 0.0f};
    for (const char* ring : {"BlueRingProgress", "OrangeRingProgress"}) {
        GameObject* progress = UiImage(parts.invincibleUi, ring, std::string("Images/Fever/") + ring,
                                       {0.5f, 0.5f}, {240.0f, 240.0f});
        auto* image = progress->GetComponent<engine::Image>();
        image->type = engine::Image::Type::Filled;
        image->fillMethod = engine::Image::FillMethod::Radial360;
        // The rings start empty, so nothing of an earlier fill shows when the meter is first
        // switched on.
        image->SetFillAmount(0.0f);
    }
    // The centre is a child of the orange ring, so it appears and disappears with that ring.
    UiImage(Named(parts.invincibleUi, "OrangeRingProgress"), "Center", "Images/Fever/Center", {0.5f, 0.5f},
            {120.0f, 120.0f});
    GameObject* ringEffect = Particles(parts.invincibleUi, "InvincibleRingEffect", Color{1.0f, 0.6f, 0.1f, 1.0f}, 20,
                                       true, 1.0f);
    ringEffect->AddComponent<engine::RectTransform>();
    ringEffect->SetActive(false);
    parts.invincibleUi->SetActive(false);
    parts.warning = UiImage(parts.canvas, "img_wudijindaoshu", "Images/Fever/warning", {0.5f, 0.7f}, {300.0f, 90.0f});
    parts.warning->SetActive(false);

    GameObject* loading = UiImage(parts.canvas, "GameLoading", "", {0.5f, 0.5f}, {1080.0f, 1920.0f});
    // The root is invisible and the dark cover is its child "Image", so the cover can be hidden
    // while the object carrying `Loading` stays active.
    loading->GetComponent<engine::Image>()->color = Color{1.0f, 1.0f, 1.0f, 0.0f};
    UiImage(loading, "Image", "", {0.5f, 0.5f}, {1080.0f, 1920.0f})->GetComponent<engine::Image>()->color =
        Color{0.08f, 0.1f, 0.18f, 1.0f};
    // The cover shows from the scene's start; `Loading` hides it after 3 s.
    loading->AddComponent<Loading>();
    return parts;
}

// The effects are made once per scene, switched off, and handed to the manager to be shown when
// needed. The meter and the warning come from the canvas, so `BuildCanvas` must have run.
void BuildEffects(const CanvasParts& canvas) {
    GameObject* host = GameObject::Create("EffectManager");
    auto* effects = host->AddComponent<EffectManager_Wendrake>();
    auto particles = [host](const char* name, Color colour, int count) {
        GameObject* fx = Particles(host, name, colour, count);
        fx->SetActive(false);
        return fx->GetComponent<engine::ParticleSystem>();
    };
    effects->magicPoofParticle = particles("MagicPoof", Color{1.0f, 1.0f, 1.0f, 1.0f}, 40);
    effects->magicPoofParticle->transform()->SetPosition({0.0f, 1.5f, kTowerZ});
    effects->FractureParticle = particles("CarouselFracture", Color{0.96f, 0.6f, 0.2f, 1.0f}, 24);
    effects->FractureParticle->transform()->SetPosition({0.0f, 0.3f, kTowerZ - 1.5f});
    effects->ObstacleFractureEffect = particles("ObstacleFracture", Color{0.4f, 0.4f, 0.5f, 1.0f}, 24);
    effects->InvincibleEffect = particles("InvincibleEffect", Color{1.0f, 0.5f, 0.1f, 1.0f}, 30);
    const Color ballColours[] = {{0.3f, 0.9f, 0.4f, 1.0f}, {0.2f, 0.8f, 0.3f, 1.0f}, {0.9f, 0.3f, 0.3f, 1.0f}};
    const char* ballNames[] = {"BallEffectOrganic", "BallEffectDollar", "BallEffectRobux"};
    engine::Ref<GameObject>* slots[] = {&effects->ballEffectParticleOrganic, &effects->ballEffectParticleDollar,
                                        &effects->ballEffectParticleRobux};
    // The three arrays run in parallel: index k picks the name, the colour and the manager's
    // field. A new kind of ball needs an entry at the same position in each, and a higher loop
    // limit.
    for (int k = 0; k < 3; ++k) {
        GameObject* fx = Child(host, ballNames[k], {0.0f, 0.3f, kTowerZ - 1.2f});
        AddMesh(fx, engine::ProceduralMesh::Sphere(0.3f, 10, 6), nullptr, ballColours[k]);
        fx->AddComponent<BallEffectTweens>();
        fx->SetActive(false);
        *slots[k] = fx;
    }
    effects->InvincibleUI = canvas.invincibleUi;
    effects->img_wudijindaoshu = canvas.warning;
}

void BuildLevel() {
    using namespace game_scene_paths;
    std::vector<std::shared_ptr<engine::Material>> towerMaterials;
    // The order of the names is a contract: entry 2 must stay "Water" for `BuildGround`. The
    // controller later receives the same shared pointers, not new materials.
    for (const char* name : {"TowerBase", "TowerTop", "Water", "TowerTop2"}) {
        towerMaterials.push_back(PlainMaterial(name, Color::white()));
    }
    BuildGround(towerMaterials);

    GameObject* tower = GameObject::Create("Tower");
    tower->transform()->SetLocalPosition({0.0f, 0.0f, kTowerZ});
    GameObject* diamondTower = Child(tower, "DiamondTower");
    GameObject* enemyTower = Child(tower, "EnemyTower");
    GameObject* obstacleTower = Child(tower, "ObstacleTower");
    GameObject* sceneElements = GameObject::Create("SceneElements");

    // The controller on an object of its own: it is deactivated after a win and must hide nothing else.
    auto* controller = GameObject::Create("GameManager")->AddComponent<GameManager_Wendrake>();
    controller->diamondTower = diamondTower;
    controller->enemyTower = enemyTower;
    controller->obstacleTower = obstacleTower;
    controller->SceneElements = sceneElements;
    controller->materialList = towerMaterials;
    // The lists are filled in index order, so a position in a list is also the model's number in
    // its template path. Skipping or reordering an entry would shift the numbers after it.
    for (int i = 0; i < static_cast<int>(kDiamondModelNames.size()); ++i) controller->diamondPrefab.emplace_back(Load(Diamond(i)));
    for (int i = 0; i < kRingModelCount; ++i) controller->obstacleTrack.emplace_back(Load(Ring(i)));
    for (int i = 0; i < kLayerModelCount; ++i) controller->levelPrefabList.push_back(Level_Brannock{Load(Layer(i))});
    for (int i = 0; i < kDecorationVariantCount; ++i) controller->listSceneElement.emplace_back(Load(Decoration(i)));
    controller->btowerPrefab = Load(kCarousel);
    const auto& perVariant = Decorations().perVariant;
    std::vector<std::shared_ptr<engine::Material>>* sets[] = {
        &controller->sceneElement0Material, &controller->sceneElement1Material, &controller->sceneElement2Material,
        &controller->sceneElement3Material};
    // Guarded on both sides: with fewer than four variants the remaining sets stay empty, and
    // variants past the fourth are ignored. The sets are filled only once the decoration templates
    // have been built, which `BuildScene` sees to first.
    for (std::size_t i = 0; i < perVariant.size() && i < 4; ++i) *sets[i] = perVariant[i];

    // The launcher faces the tower; its muzzle sits in the bottom layer's height band.
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto* launcher = player->AddComponent<PlayerScript>();
    // The launcher stands at height 0.5, so subtracting 0.5 puts the muzzle at world height
    // `kBallFlightHeight`. If the launcher's height changes, this number must change with it.
    GameObject* muzzle = Child(player, "BulletPos", {0.0f, kBallFlightHeight - 0.5f, 0.6f});
    launcher->bulletPos = muzzle->transform();
    launcher->projectile = Load(kBall);
    for (int i = 0; i < kLauncherModelCount; ++i) launcher->tankPrefabList.emplace_back(Load(Launcher(i)));
    GameObject* win = Particles(player, "Win", Color{1.0f, 0.85f, 0.2f, 1.0f}, 60, false, 1.5f);
    win->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    launcher->Win = win->GetComponent<engine::ParticleSystem>();

    // The fail zone: behind the muzzle, where bounced balls go and no forward shot passes.
    GameObject* zone = GameObject::Create("GameoverCollider");
    zone->SetTag("Fail");
    zone->transform()->SetLocalPosition({0.0f, kBallFlightHeight, -2.0f});
    auto* box = zone->AddComponent<engine::BoxCollider>();
    // As a trigger the zone reports a ball without stopping it. It is 1 deep around z = -2, so its
    // front face at -1.5 stays 2.1 behind the muzzle at 0.6, and a new ball does not start inside
    // it.
    box->isTrigger = true;
    box->size = {8.0f, 3.0f, 1.0f};
    launcher->gameoverCollider = zone;

    // The remaining-layer counter, a 3D text above the tower.
    GameObject* counter = GameObject::Create("TotalStackText");
    counter->transform()->SetLocalPosition({0.0f, 4.0f, kTowerZ - 2.0f});
    auto* text = counter->AddComponent<engine::TextMesh>();
    text->fontSize = 64;
    // A large font size with a small character size draws the digits from a fine glyph picture and
    // scales them down, so they stay sharp at this small world size.
    text->characterSize = 0.08f;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
}

void BuildScene() {
    EnsurePersistentObjects();
    // The decoration materials are made with the templates: build them before the controller takes the sets.
    for (int i = 0; i < kDecorationVariantCount; ++i) Load(game_scene_paths::Decoration(i));
    // Linear fog begins 20 units from the camera and is full at 60, so halfway, at 40, it covers
    // half. The tower's axis is about 16 units away and stays clear, while the far ground and
    // water fade.
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogMode = engine::FogMode::Linear;
    engine::RenderSettings::fogStartDistance = 20.0f;
    engine::RenderSettings::fogEndDistance = 60.0f;
    BuildCamera();
    BuildLevel();
    const CanvasParts canvas = BuildCanvas();
    BuildEffects(canvas);
    const GameSceneCanvas shared{canvas.canvas, canvas.homePage};
    if (Builders().empty()) {
        AddLevelCycleStandIn(shared);
    } else {
        for (const auto& builder : Builders()) builder(shared);
    }
}

}  // namespace

// Add builders before the scene is loaded; one added later takes effect at the next load. A
// builder runs again on each load, so what it captures must live as long as the program and must
// not point at objects of an earlier scene.
void AddGameSceneBuilder(std::function<void(const GameSceneCanvas&)> builder) {
    Builders().push_back(std::move(builder));
}

// Runs at each scene load, so the searches by name are what prevents duplicates: objects marked to
// survive a load are found again and not made twice. Renaming one in only one of its places would
// create a new copy on each load.
void EnsurePersistentObjects() {
    if (GameObject::Find("MinkrestCanvas") == nullptr) {
        GameObject* host = GameObject::Create("MinkrestCanvas");
        engine::Object::DontDestroyOnLoad(host);
        // The host object is set before `MinkrestThread::Instance()` is called, so a host is in
        // place when the instance is first asked for here. Keep this order.
        Tsrn::InstHost::SetObject(host);
        MinkrestThread::Instance();
    }
    if (GameObject::Find("Global") == nullptr) {
        GameObject* global = GameObject::Create("Global");
        engine::Object::DontDestroyOnLoad(global);
        global->AddComponent<Global>();
    }
    // Tested apart from the block above, so a "Global" that already existed without a
    // `SoundManager` gets one too. The pointer cannot be null here, because the object was either
    // found or has just been made.
    if (GameObject* global = GameObject::Find("Global"); global->GetComponent<SoundManager>() == nullptr) {
        global->AddComponent<SoundManager>();
    }
}

void RegisterGameScene() {
    // The templates come first, because building the scene loads models from them. The scene
    // itself is passed as a function, so no object is made until it is loaded.
    RegisterGameSceneTemplates(Decorations());
    engine::SceneManager::RegisterScene(kGameSceneName, [] { BuildScene(); });
}
