#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessHost.h"
#include "ui/main/UIUtil.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

RectTransform* Box(GameObject* parent, float w, float h) {
    GameObject* o = GameObject::Create("box");
    if (parent != nullptr) o->transform()->SetParent(parent->transform(), false);
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetSizeDelta({w, h});
    return rect;
}

engine::Image* Logo(RectTransform* row, int w, int h, engine::Image::Type type = engine::Image::Type::Simple) {
    RectTransform* rect = Box(row->gameObject(), 10, 10);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(w, h), {0, 0, float(w), float(h)});
    image->type = type;
    return image;
}

class Layout : public ::testing::Test {
protected:
    engine::testing::HeadlessHost host;
};

TEST_F(Layout, anchors_and_pivots_follow_their_presets_and_bottom_stretch_leaves_the_anchors) {
    RectTransform* r = Box(nullptr, 100, 100);
    UIUtil::SetAnchor(*r, UIUtil::AnchorPresets::HorStretchTop, 3, -4);
    EXPECT_EQ(r->anchorMin(), engine::Vector2(0, 1));
    EXPECT_EQ(r->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(r->anchoredPosition(), engine::Vector2(3, -4));
    UIUtil::SetAnchor(*r, UIUtil::AnchorPresets::BottomStretch, 1, 2);
    EXPECT_EQ(r->anchorMin(), engine::Vector2(0, 1));
    EXPECT_EQ(r->anchoredPosition(), engine::Vector2(1, 2));
    UIUtil::SetAnchor(*r, UIUtil::AnchorPresets::BottonCenter);
    EXPECT_EQ(r->anchorMax(), engine::Vector2(0.5f, 0));
    UIUtil::SetPivot(*r, UIUtil::PivotPresets::BottomRight);
    EXPECT_EQ(r->pivot(), engine::Vector2(1, 0));
}

TEST_F(Layout, a_logo_fits_its_row_narrower_kept_twice_as_wide_shrunk_sliced_untouched) {
    RectTransform* row = Box(nullptr, 200, 100);
    engine::Image* narrow = Logo(row, 100, 50);
    UIUtil::AdaptiveUIImage(*narrow, false, 0.95f);
    EXPECT_FLOAT_EQ(narrow->rectTransform()->rect().width, 100.0f);
    engine::Image* wide = Logo(row, 400, 80);
    UIUtil::AdaptiveUIImage(*wide, false, 0.95f);
    EXPECT_FLOAT_EQ(wide->rectTransform()->rect().width, 190.0f);
    EXPECT_FLOAT_EQ(wide->rectTransform()->rect().height, 38.0f);
    engine::Image* sliced = Logo(row, 400, 80, engine::Image::Type::Sliced);
    UIUtil::AdaptiveUIImage(*sliced, false, 0.95f);
    EXPECT_FLOAT_EQ(sliced->rectTransform()->rect().width, 10.0f);
}

TEST_F(Layout, active_children_stack_from_the_top_with_gaps_adding_up_and_the_parent_follows) {
    RectTransform* parent = Box(nullptr, 300, 50);
    RectTransform* a = Box(parent->gameObject(), 100, 40);
    RectTransform* hidden = Box(parent->gameObject(), 100, 40);
    hidden->gameObject()->SetActive(false);
    RectTransform* b = Box(parent->gameObject(), 60, 20);
    UIUtil::AdaptiveUI(*parent, UIUtil::UILocation::Left, 5.0f, true);
    EXPECT_FLOAT_EQ(a->anchoredPosition().y, -20.0f - 5.0f);
    EXPECT_FLOAT_EQ(a->anchoredPosition().x, 55.0f);
    EXPECT_FLOAT_EQ(b->anchoredPosition().y, -25.0f - 10.0f - 20.0f - 5.0f);
    EXPECT_FLOAT_EQ(b->anchoredPosition().x, 35.0f);
    EXPECT_FLOAT_EQ(parent->rect().height, 10.0f + 60.0f + 5.0f);

    RectTransform* empty = Box(nullptr, 300, 50);
    UIUtil::AdaptiveUI(*empty, UIUtil::UILocation::Center, 5.0f, true);
    EXPECT_FLOAT_EQ(empty->rect().height, 50.0f);
}

}  // namespace
