/*
 * Pins down when a renderer shares a material and when it gets its own copy, then checks the
 * values a Material stores. sharedMaterial() returns the object the renderer holds, while
 * material() swaps it for a private copy on first access and returns that copy from then on. The
 * tests tell copy from original by comparing pointers, and by changing a colour and looking at who
 * sees it. The last test needs neither renderer nor host.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/HeadlessHost.h"

namespace engine {
namespace {

class MaterialTest : public ::testing::Test {
protected:
    testing::HeadlessHost host;
};

TEST_F(MaterialTest, material_copies_once_per_renderer_and_shared_material_does_not) {
    auto shared = Material::Create();
    shared->SetColor(Color::red());
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    EXPECT_EQ(b->sharedMaterial(), shared);
    // This access has a lasting effect: the copy takes the place of shared in a's slot, as the
    // sharedMaterial() check below shows, while b keeps the original.
    auto own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own) << "the second access returns the same copy";
    EXPECT_EQ(a->sharedMaterial(), own);
    EXPECT_TRUE(a->OwnsMaterial(0));
    // The copy starts with the values shared had at that moment, here red.
    EXPECT_EQ(own->color(), Color::red());

    own->SetColor(Color::blue());
    EXPECT_EQ(shared->color(), Color::red()) << "a's copy does not reach the shared material";
    // Written through b, which never asked for its own copy, so the change lands in shared itself;
    // a's copy stays blue.
    b->sharedMaterial()->SetColor(Color::green());
    EXPECT_EQ(shared->color(), Color::green()) << "the shared material changes for every holder";
    EXPECT_EQ(own->color(), Color::blue());

    // Assigning puts a material in as shared again; the next material() copies it.
    a->SetSharedMaterial(shared);
    // Assignment clears the ownership mark even though this renderer had made a copy of the same
    // material before.
    EXPECT_FALSE(a->OwnsMaterial(0));
    EXPECT_NE(a->material(), shared);
}

TEST_F(MaterialTest, materials_copy_every_slot_and_a_clone_makes_its_own_copies) {
    auto base = Material::Create();
    auto outline = Material::Create("Outline");
    GameObject* original = GameObject::Create("piece");
    auto* r = original->AddComponent<MeshRenderer>();
    r->SetSharedMaterials({base, outline});
    // Copies both slots in one call and keeps their order, so slot 1 still has the "Outline"
    // shader.
    const auto copies = r->materials();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0], base);
    EXPECT_NE(copies[1], outline);
    EXPECT_EQ(copies[1]->shader(), "Outline");

    GameObject* clone = Instantiate(original);
    auto* cr = clone->GetComponent<MeshRenderer>();
    ASSERT_NE(cr, nullptr);
    // Compares with what the original holds now, which is its private copies and no longer base
    // and outline.
    EXPECT_EQ(cr->sharedMaterials(), r->sharedMaterials()) << "a clone starts on the original's materials";
    // The clone does not inherit the claim to own those materials; otherwise its material() would
    // return the original's copy and a change would reach both objects.
    EXPECT_NE(cr->material(), r->sharedMaterial()) << "and copies on its own first access";
}

TEST_F(MaterialTest, a_renderer_without_material_copies_its_default) {
    auto* mesh = GameObject::Create("m")->AddComponent<MeshRenderer>();
    auto* sprite = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    // With nothing assigned the shared getter reports null and creates nothing; the default
    // appears on the first material() call.
    EXPECT_EQ(mesh->sharedMaterial(), nullptr);
    ASSERT_NE(mesh->material(), nullptr);
    EXPECT_EQ(sprite->material()->name(), "Sprites-Default (Instance)");
    // Two calls give one pointer, so the default is copied once and not on each access.
    EXPECT_EQ(sprite->material(), sprite->material());
}

TEST(Material, properties_keywords_and_queue_as_a_fade_to_transparent_sets_them) {
    Material m;
    EXPECT_EQ(m.color(), Color::white()) << "an unset main colour reads white";
    // An unset colour other than the main one reads clear, not white.
    EXPECT_EQ(m.GetColor("_TopColor"), Color::clear());
    EXPECT_EQ(m.renderQueue(), 2000);

    m.SetColor("_TopColor", Color::red());
    m.SetColor("_BottomColor", Color::blue());
    m.SetInt("_SrcBlend", 5);
    m.SetInt("_DstBlend", 10);
    m.SetInt("_ZWrite", 0);
    m.EnableKeyword("_ALPHATEST_ON");
    m.DisableKeyword("_ALPHATEST_ON");
    m.EnableKeyword("_ALPHABLEND_ON");
    // Enabled twice on purpose: the keyword list below must hold it once.
    m.EnableKeyword("_ALPHABLEND_ON");
    // Disabling a keyword that was never enabled must change nothing.
    m.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    m.SetRenderQueue(3000);

    EXPECT_EQ(m.GetColor("_TopColor"), Color::red());
    EXPECT_EQ(m.GetColor("_BottomColor"), Color::blue());
    EXPECT_EQ(m.GetInt("_SrcBlend"), 5);
    EXPECT_EQ(m.GetInt("_DstBlend"), 10);
    // A stored 0 counts as set, so HasProperty can tell it from a property nobody wrote.
    EXPECT_TRUE(m.HasProperty("_ZWrite"));
    EXPECT_EQ(m.GetInt("_ZWrite"), 0);
    EXPECT_FALSE(m.IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_EQ(m.shaderKeywords(), std::vector<std::string>{"_ALPHABLEND_ON"});
    EXPECT_EQ(m.renderQueue(), 3000);

    // The copy takes over properties, keywords and queue, but gets an instance ID of its own.
    Material copy(m);
    EXPECT_NE(copy.GetInstanceID(), m.GetInstanceID());
    EXPECT_EQ(copy.GetColor("_TopColor"), Color::red());
    EXPECT_TRUE(copy.IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_EQ(copy.renderQueue(), 3000);
}

}  // namespace
}  // namespace engine
