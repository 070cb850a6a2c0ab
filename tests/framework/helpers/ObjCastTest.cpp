#include <gtest/gtest.h>

#include <cmath>

#include "HelpersFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "framework/helpers/ObjCast.h"

namespace Tsrn {
namespace {

using engine::GameObject;
using engine::Vector3;
using testing::Near;

// Ground whose top is at y = 0.5; the caster hangs above it at y = 10 on layer 8 with two colliders of its own,
// one of them a shelf between the children and the ground that the children's rays must not see.
class ObjCastTest : public testing::HostTest {
protected:
    ObjCastTest() {
        ground = GameObject::Create("ground");
        ground->AddComponent<engine::BoxCollider>()->size = {40, 1, 40};
        caster = GameObject::Create("caster");
        caster->transform()->SetPosition({0, 10, 0});
        caster->SetLayer(8);
        caster->AddComponent<engine::BoxCollider>()->center = {0, -3, 0};
        caster->GetComponent<engine::BoxCollider>()->size = {40, 1, 40};
        caster->AddComponent<engine::SphereCollider>();
        cast = caster->AddComponent<ObjCast>();
    }
    GameObject* Child(const char* name, Vector3 position, int layer, bool collider) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(caster->transform());
        go->transform()->SetPosition(position);
        go->SetLayer(layer);
        if (collider) go->AddComponent<engine::SphereCollider>()->radius = 0.25f;
        return go;
    }
    GameObject* ground = nullptr;
    GameObject* caster = nullptr;
    ObjCast* cast = nullptr;
};

TEST_F(ObjCastTest, children_land_on_the_surface_below_and_layers_come_back) {
    GameObject* a = Child("a", {1, 10, 2}, 9, true);
    GameObject* b = Child("b", {-3, 12, 0}, 10, false);
    GameObject* far = Child("far", {100, 10, 0}, 0, true);  // nothing below it
    cast->Cast();

    EXPECT_TRUE(Near(a->transform()->position(), {1, 0.5f, 2}));
    EXPECT_TRUE(Near(b->transform()->position(), {-3, 0.5f, 0}));
    EXPECT_TRUE(Near(far->transform()->position(), {100, 10, 0}));
    EXPECT_EQ(cast->t.Get(), far->transform());
    EXPECT_EQ(cast->hit.collider->gameObject(), ground);

    EXPECT_EQ(a->layer(), 9);
    EXPECT_EQ(b->layer(), 2);       // a child without a collider of its own keeps the parked layer
    EXPECT_EQ(caster->layer(), 8);  // two colliders on one object: still its own layer afterwards
    EXPECT_EQ(far->layer(), 0);
    EXPECT_TRUE(cast->layerMasks.empty());
}

TEST_F(ObjCastTest, turns_children_to_the_surface_when_asked) {
    ground->transform()->SetPosition({0, -100, 0});
    GameObject* slope = GameObject::Create("slope");
    slope->AddComponent<engine::BoxCollider>()->size = {40, 1, 40};
    slope->transform()->SetPosition({0, -20, 0});
    slope->transform()->SetEulerAngles({0, 0, 30});
    GameObject* flat = Child("flat", {0, 5, 0}, 0, true);
    GameObject* turned = Child("turned", {0, 5, 4}, 0, true);

    cast->Cast();  // nrl off: placed, not turned
    EXPECT_TRUE(Near(flat->transform()->up(), {0, 1, 0}));
    cast->nrl = true;
    cast->Cast();

    const float rad = 30.0f * 3.14159265f / 180.0f;
    const Vector3 normal{-std::sin(rad), std::cos(rad), 0};
    EXPECT_TRUE(Near(cast->hit.normal, normal, 1e-3f));
    for (GameObject* go : {flat, turned}) {
        EXPECT_TRUE(Near(go->transform()->up(), normal, 1e-3f)) << go->name();
        const Vector3 fromCentre = go->transform()->position() - slope->transform()->position();
        EXPECT_NEAR(Vector3::Dot(fromCentre, normal), 0.5f, 1e-3f) << go->name();  // on the top face
    }
    EXPECT_NEAR(turned->transform()->position().z, 4.0f, 1e-4f);

    cast->Cast();  // already along the normal: no turn to make, and nothing goes wrong
    EXPECT_TRUE(Near(flat->transform()->up(), normal, 1e-3f));
}

TEST_F(ObjCastTest, casts_along_the_casters_own_down_direction) {
    GameObject* ceiling = GameObject::Create("ceiling");
    ceiling->AddComponent<engine::BoxCollider>()->size = {40, 1, 40};
    ceiling->transform()->SetPosition({0, 30, 0});
    caster->transform()->SetEulerAngles({180, 0, 0});  // its shelf is now at y = 13, below the child
    GameObject* up = Child("up", {5, 20, 0}, 0, true);
    cast->Cast();
    EXPECT_TRUE(Near(up->transform()->position(), {5, 29.5f, 0}));
    EXPECT_EQ(cast->hit.collider->gameObject(), ceiling);
}

}  // namespace
}  // namespace Tsrn
