/*
 * Builds the scene's models out of procedural meshes, box and sphere colliders, tags and small
 * scale animations, and registers one factory for each model index. A factory captures its index
 * and runs later, when the engine builds that template. Parts that depend on the level, such as
 * barrier groups and carousel boxes, are all created up front but inactive, so play code only has
 * to switch on the ones it wants. Decorations also hand their materials back through
 * DecorationMaterials, which ties that object's lifetime to the registered factories.
 */
#include "app/GameSceneTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/GameScene.h"
#include "app/SceneParts.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/scene/Templates.h"
#include "gameplay/Blocks.h"
#include "gameplay/DiamondHealthScript.h"
#include "gameplay/ProjectileScript.h"
#include "gameplay/SceneContent.h"
#include "ui/meta/AnimatorEvent.h"

using namespace scene_parts;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace game_scene_paths {
// Indices are 0-based in code but names are 1-based, so Ring(0) gives "Scene/Ring1". Registration
// and lookup both have to go through these functions to agree.
std::string Ring(int index) { return "Scene/Ring" + std::to_string(index + 1); }
std::string Layer(int index) { return "Scene/Layer" + std::to_string(index + 1); }
// Diamonds are named after their model instead of a number. The index is not range-checked, so it
// must lie within kDiamondModelNames.
std::string Diamond(int index) { return "Scene/" + std::string(kDiamondModelNames[static_cast<std::size_t>(index)]); }
std::string Decoration(int index) { return "Scene/Decoration" + std::to_string(index + 1); }
std::string Launcher(int index) { return "Scene/Launcher" + std::to_string(index + 1); }
}  // namespace game_scene_paths

// Neighbouring rings lie 0.8 apart. With walls 0.3 thick, ring 0 ends at 2.15 and ring 1 begins at
// 2.65, leaving a gap of 0.5 between them.
float RingRadius(int index) { return 2.0f + 0.8f * static_cast<float>(index); }

namespace {

constexpr float kPi = 3.14159265358979f;
// Mesh, colliders and the piece's vertical offset share this height, so changing it here keeps the
// three in step.
constexpr float kPieceHeight = 0.7f;
// A piece's collider is a row of boxes, each covering at most this many degrees of its arc.
constexpr float kColliderStepDegrees = 15.0f;

// Makes a uniform scale pulse: 1 at the start, `peak` at half the length, 1 again at the end. For
// "Break" that is 1, then 1.1 at 0.15 s, then 1 at 0.3 s. Equal ends let a looping clip repeat
// without a jump, and a peak of 1 gives a clip that holds the model still.
std::shared_ptr<engine::AnimationClip> ScaleClip(std::string name, float length, float peak, bool loop) {
    auto clip = engine::AnimationClip::Create(std::move(name));
    clip->SetLength(length);
    clip->SetLooping(loop);
    for (const char* axis : {"m_LocalScale.x", "m_LocalScale.y", "m_LocalScale.z"}) {
        engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 1.0f, length / 2.0f, peak);
        curve.AddKey(length, 1.0f);
        // The empty path aims the curve at the animator's own object, so the whole model scales
        // with its children.
        clip->SetCurve("", "Transform", axis, curve);
    }
    return clip;
}

// Box colliders on the piece itself, in its own frame (angles from +z toward +x), tight round the arc.
void AddArcColliders(GameObject* piece, float radius, float arcDegrees) {
    // Rounding up keeps a box within the step: a 40 degree arc gives 3 boxes of about 13.3
    // degrees. The lower bound of 1 leaves even an empty arc with one box.
    const int boxes = std::max(1, static_cast<int>(std::ceil(arcDegrees / kColliderStepDegrees)));
    const float inner = radius - kBarrierThickness / 2.0f;
    const float outer = radius + kBarrierThickness / 2.0f;
    for (int b = 0; b < boxes; ++b) {
        const float a0 = (-arcDegrees / 2.0f + arcDegrees * static_cast<float>(b) / static_cast<float>(boxes)) * kPi / 180.0f;
        const float a1 = (-arcDegrees / 2.0f + arcDegrees * static_cast<float>(b + 1) / static_cast<float>(boxes)) * kPi / 180.0f;
        // The bounds start inverted, so the first point taken replaces all four of them.
        float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
        auto take = [&](float rho, float a) {
            const float x = rho * std::sin(a), z = rho * std::cos(a);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minZ = std::min(minZ, z);
            maxZ = std::max(maxZ, z);
        };
        for (float rho : {inner, outer}) {
            take(rho, a0);
            take(rho, a1);
            // An arc crossing angle 0 reaches farthest along z in its middle, not at its corners.
            // With one 15 degree box on radius 2, the corners reach z = 2.13 while the outer wall
            // reaches 2.15, so the middle point has to be taken as well.
            if (a0 < 0.0f && a1 > 0.0f) take(rho, 0.0f);
        }
        auto* box = piece->AddComponent<engine::BoxCollider>();
        // The y centre is 0 because BuildRing already lifts the piece by half its height; in the
        // ring's frame the box spans 0 to 0.7.
        box->center = {(minX + maxX) / 2.0f, 0.0f, (minZ + maxZ) / 2.0f};
        box->size = {maxX - minX, kPieceHeight, maxZ - minZ};
    }
}

// Makes a flat track sprite plus every barrier group the ring can show. Groups are named "1"
// upward while their shapes are stored from 0, hence the g - 1.
GameObject* BuildRing(int index) {
    const float radius = RingRadius(index);
    GameObject* ring = GameObject::Create("Ring" + std::to_string(index + 1));
    GameObject* road = Child(ring, "Road", {0.0f, 0.01f, 0.0f});
    // The sprite is turned to lie in the ground plane, so its local x and y scales become the
    // track's extent in world x and z, both equal to the ring's diameter.
    road->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    road->transform()->SetLocalScale({radius * 2.0f, radius * 2.0f, 1.0f});
    auto* track = road->AddComponent<engine::SpriteRenderer>();
    track->SetSprite(engine::Resources::Load<engine::Sprite>("Images/Scene/track"));
    GameObject* barrier = Child(ring, "Barrier");
    barrier->AddComponent<Blocks>();
    for (int g = 1; g <= kBarrierGroupCount; ++g) {
        const BarrierGroupShape shape = kBarrierGroupShapes[static_cast<std::size_t>(g - 1)];
        GameObject* group = Child(barrier, std::to_string(g));
        for (int p = 0; p < shape.pieces; ++p) {
            GameObject* piece = Child(group, "Piece" + std::to_string(p + 1), {0.0f, kPieceHeight / 2.0f, 0.0f});
            // Each piece has its origin at the ring's centre, so a yaw alone places it on the
            // circle: three pieces stand at 0, 120 and 240 degrees.
            piece->transform()->SetLocalEulerAngles({0.0f, 360.0f * static_cast<float>(p) / static_cast<float>(shape.pieces), 0.0f});
            const float arc = static_cast<float>(shape.pieceArcDegrees);
            // The sector starts at minus half the arc and sweeps the full arc, which centres it on
            // +z exactly as AddArcColliders assumes. Changing one without the other would part the
            // visible wall from the wall that is hit.
            AddMesh(piece,
                    engine::ProceduralMesh::RingSector(radius - kBarrierThickness / 2.0f, radius + kBarrierThickness / 2.0f,
                                                       kPieceHeight, -arc / 2.0f, arc, std::max(2, static_cast<int>(arc / 6.0f))),
                    nullptr, Color{0.23f, 0.25f, 0.35f, 1.0f});
            AddArcColliders(piece, radius, arc);
        }
        // Hidden by default, so a new ring has no barriers until a group is activated.
        group->SetActive(false);
    }
    return ring;
}

// The animator sits on the root, and the tagged collider on the child piece. The piece is raised
// by half its 0.55 height, so the layer's origin is at its base and layers can be stacked by that
// height.
GameObject* BuildLayer(int index) {
    static constexpr int kSides[kLayerModelCount] = {32, 8, 4, 6};
    GameObject* layer = GameObject::Create("Layer" + std::to_string(index + 1));
    auto* animator = layer->AddComponent<engine::Animator>();
    auto controller = engine::AnimatorController::Create("Layer");
    controller->AddState("Break", ScaleClip("Break", 0.3f, 1.1f, false));
    animator->SetRuntimeAnimatorController(controller);
    // Disabled so that "Break" does not play as soon as the layer appears; whoever breaks the
    // layer has to enable the animator.
    animator->SetEnabled(false);
    GameObject* piece = Child(layer, "Piece", {0.0f, 0.275f, 0.0f});
    piece->SetTag("Enemy");
    AddMesh(piece, engine::ProceduralMesh::Cylinder(1.0f, 0.55f, kSides[index % kLayerModelCount]));
    auto* box = piece->AddComponent<engine::BoxCollider>();
    // The box encloses the radius 1 cylinder whatever its side count, so all layer models are hit
    // alike.
    box->size = {2.0f, 0.55f, 2.0f};
    return layer;
}

// Tag, health script and collider share the root, so a hit on the collider leads straight to the
// health; the child only carries the mesh.
GameObject* BuildDiamond(int index) {
    GameObject* diamond = GameObject::Create(std::string(kDiamondModelNames[static_cast<std::size_t>(index)]));
    diamond->SetTag("DiamondObject");
    diamond->AddComponent<DiamondHealthScript>();
    // Reaches from about 1 unit below the pivot: once every layer has fallen the ball meets it at its own height.
    auto* box = diamond->AddComponent<engine::BoxCollider>();
    // Centre -0.35 with height 1.3 spans y from -1.0 to 0.3 around the pivot.
    box->center = {0.0f, -0.35f, 0.0f};
    box->size = {1.0f, 1.3f, 1.0f};
    static constexpr int kFacets[] = {8, 5, 12, 10, 5};
    GameObject* mesh = Child(diamond, "Mesh");
    AddMesh(mesh, engine::ProceduralMesh::Gem(0.5f, 0.25f, 0.6f, kFacets[index % 5]));
    return diamond;
}

// The boxes and the pillar are children of the spinning root and turn together, one full turn in 9
// s.
GameObject* BuildCarousel() {
    GameObject* carousel = GameObject::Create("Carousel");
    carousel->AddComponent<Spin>()->degreesPerSecond = 40.0f;
    for (int i = 1; i <= kCarouselBoxGroupCount; ++i) {
        // Pads the number to three digits, giving "Group001" and "Group010"; this holds for one-
        // and two-digit numbers.
        const std::string name = (i < 10 ? "Group00" : "Group0") + std::to_string(i);
        GameObject* group = Child(carousel, name);
        // Steps of 22.5 degrees make 16 places on the circle, with group 16 at 337.5; a 17th would
        // land on the first.
        group->transform()->SetLocalEulerAngles({0.0f, 22.5f * static_cast<float>(i - 1), 0.0f});
        GameObject* box = Child(group, "Box", {0.0f, 0.3f, 1.5f});
        box->SetTag("CarouselBox");
        AddMesh(box, engine::ProceduralMesh::Box({0.6f, 0.6f, 0.6f}), nullptr, Color{0.96f, 0.6f, 0.2f, 1.0f});
        box->AddComponent<engine::BoxCollider>()->size = {0.6f, 0.6f, 0.6f};
        group->SetActive(false);
    }
    GameObject* pillar = Child(carousel, "Pillar", {0.0f, 0.6f, 0.0f});
    pillar->SetTag("Pillar");
    AddMesh(pillar, engine::ProceduralMesh::Cylinder(0.9f, 1.2f, 24), nullptr, Color{0.8f, 0.8f, 0.85f, 1.0f});
    pillar->AddComponent<engine::BoxCollider>()->size = {1.8f, 1.2f, 1.8f};
    return carousel;
}

GameObject* BuildDecoration(int index, std::vector<std::shared_ptr<engine::Material>>& materials) {
    GameObject* decoration = GameObject::Create("Decoration" + std::to_string(index + 1));
    const int count = kDecorationMaterialCounts[static_cast<std::size_t>(index)];
    // Clearing first means that building the variant again replaces its materials instead of
    // appending to them.
    materials.clear();
    for (int m = 0; m < count; ++m) {
        materials.push_back(PlainMaterial("Decoration" + std::to_string(index + 1) + "_" + std::to_string(m + 1),
                                          Color::white()));
    }
    // Trees and stones on both sides of the field, clear of the ball's path.
    for (int k = 0; k < 6; ++k) {
        const float side = k % 2 == 0 ? -1.0f : 1.0f;
        // Even items go left and odd ones right, two to a row: item 0 stands at x -6.5, z 4 and
        // item 3 at x 6.5, z 7.
        const Vector3 at{side * (6.5f + static_cast<float>(k % 3)), 0.0f, 4.0f + 3.0f * static_cast<float>(k / 2)};
        GameObject* item = Child(decoration, "Item" + std::to_string(k + 1), at);
        const auto& material = materials[static_cast<std::size_t>(k % count)];
        // Item parity also picks the side, so even variants have trees on the left and stones on
        // the right, and odd variants the reverse.
        if ((k + index) % 2 == 0) {
            GameObject* trunk = Child(item, "Trunk", {0.0f, 0.5f, 0.0f});
            AddMesh(trunk, engine::ProceduralMesh::Cylinder(0.15f, 1.0f, 8), material);
            GameObject* crown = Child(item, "Crown", {0.0f, 1.4f, 0.0f});
            AddMesh(crown, engine::ProceduralMesh::Sphere(0.7f, 12, 8),
                    materials[static_cast<std::size_t>((k + 1) % count)]);
        } else {
            AddMesh(item, engine::ProceduralMesh::Gem(0.6f, 0.4f, 0.1f, 6 + index), material);
        }
    }
    return decoration;
}

// The animator stays enabled here, unlike on layers and the ball. Only one of "Jump" and "Run"
// exists on a given model, so callers must choose by the same index parity.
GameObject* BuildLauncher(int index) {
    GameObject* launcher = GameObject::Create("Launcher" + std::to_string(index + 1));
    auto* animator = launcher->AddComponent<engine::Animator>();
    auto controller = engine::AnimatorController::Create("Launcher");
    controller->AddState("Idle", ScaleClip("Idle", 1.0f, 1.0f, true));
    controller->AddState("Attack", ScaleClip("Attack", 0.08f, 0.92f, false));
    controller->AddState("Walk", ScaleClip("Walk", 0.5f, 1.05f, true));
    // Every other model jumps, the rest run: both movement clips are exercised by the victory choice.
    if (index % 2 == 0) {
        auto jump = ScaleClip("Jump", 0.6f, 1.2f, true);
        // The jump's sound comes through the model's animation-event relay.
        engine::AnimationEvent sound;
        // The clip is 0.6 s long, so the event time must stay below that to be reached.
        sound.time = 0.1f;
        sound.functionName = "playJumpAudio";
        jump->AddEvent(sound);
        controller->AddState("Jump", jump);
    } else {
        controller->AddState("Run", ScaleClip("Run", 0.4f, 1.08f, true));
    }
    animator->SetRuntimeAnimatorController(controller);
    launcher->AddComponent<AnimatorEvent>();
    const float hue = static_cast<float>(index) / static_cast<float>(kLauncherModelCount);
    // `hue` runs from 0 to just under 1, which keeps every channel within 0 to 1: red rises from
    // 0.4, green falls from 0.9 and blue stays between 0.2 and 0.8.
    const Color body{0.4f + 0.6f * hue, 0.9f - 0.5f * hue, 0.5f + 0.3f * std::sin(hue * 6.0f), 1.0f};
    GameObject* base = Child(launcher, "Body", {0.0f, 0.35f, 0.0f});
    AddMesh(base, engine::ProceduralMesh::Box({0.8f, 0.5f, 0.9f}), nullptr, body);
    GameObject* barrel = Child(launcher, "Barrel", {0.0f, 0.45f, -0.5f});
    // Turns the cylinder's long axis onto z, so the barrel reaches z -0.8, past the body's face at
    // -0.45. The model therefore points along -z.
    barrel->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    AddMesh(barrel, engine::ProceduralMesh::Cylinder(0.12f, 0.6f, 12), nullptr, Color{0.2f, 0.2f, 0.25f, 1.0f});
    return launcher;
}

GameObject* BuildBall() {
    GameObject* ball = GameObject::Create("Ball");
    AddMesh(ball, engine::ProceduralMesh::Sphere(kBallRadius, 12, 8), nullptr, Color{1.0f, 0.95f, 0.4f, 1.0f});
    auto* sphere = ball->AddComponent<engine::SphereCollider>();
    sphere->radius = kBallRadius;
    // As a trigger without gravity, the ball reports what it touches but is not pushed aside or
    // pulled down.
    sphere->isTrigger = true;
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    auto* animator = ball->AddComponent<engine::Animator>();
    auto controller = engine::AnimatorController::Create("Ball");
    controller->AddState("Fly", ScaleClip("Fly", 1.0f, 1.0f, true));
    controller->AddState("playerDie", ScaleClip("playerDie", 0.5f, 1.6f, false));
    animator->SetRuntimeAnimatorController(controller);
    animator->SetEnabled(false);
    auto* script = ball->AddComponent<ProjectileScript>();
    script->self = ball;
    script->anim = animator;
    GameObject* fire = Child(ball, "Basic_fire");
    // The flame is 0.21 in radius, enough to enclose the 0.15 ball, and has no collider, so
    // showing it leaves the hit size unchanged.
    AddMesh(fire, engine::ProceduralMesh::Sphere(kBallRadius * 1.4f, 10, 6), nullptr, Color{1.0f, 0.45f, 0.1f, 0.8f});
    fire->SetActive(false);
    return ball;
}

}  // namespace

// `materials` is captured by reference and must outlive the registered templates. Its lists stay
// empty until the matching decoration is built.
void RegisterGameSceneTemplates(DecorationMaterials& materials) {
    using namespace game_scene_paths;
    for (int i = 0; i < kRingModelCount; ++i) engine::Templates::Register(Ring(i), [i] { return BuildRing(i); });
    for (int i = 0; i < kLayerModelCount; ++i) engine::Templates::Register(Layer(i), [i] { return BuildLayer(i); });
    for (int i = 0; i < static_cast<int>(kDiamondModelNames.size()); ++i) {
        engine::Templates::Register(Diamond(i), [i] { return BuildDiamond(i); });
    }
    // Sized before any factory can run, because each one indexes its own slot; calling this again
    // empties the lists.
    materials.perVariant.assign(kDecorationVariantCount, {});
    for (int i = 0; i < kDecorationVariantCount; ++i) {
        engine::Templates::Register(Decoration(i), [i, &materials] {
            return BuildDecoration(i, materials.perVariant[static_cast<std::size_t>(i)]);
        });
    }
    for (int i = 0; i < kLauncherModelCount; ++i) engine::Templates::Register(Launcher(i), [i] { return BuildLauncher(i); });
    engine::Templates::Register(kCarousel, [] { return BuildCarousel(); });
    engine::Templates::Register(kBall, [] { return BuildBall(); });
}
