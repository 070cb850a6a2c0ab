#pragma once
// A screen-sized overlay canvas named "Canvas" (1080 x 1920, scale 1) with an event system, and small makers of
// rectangles and sprite images under it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tsrn::uitest {

class UiHelpersTest : public ::testing::Test {
protected:
    UiHelpersTest() {
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* o = engine::GameObject::Create("Canvas");
        o->AddComponent<engine::RectTransform>();
        canvas = o->AddComponent<engine::Canvas>();
        o->AddComponent<engine::CanvasScaler>();
        canvas->FitToScreen();
    }

    // A child rectangle whose pivot sits at the parent's centre plus `at`.
    engine::RectTransform* MakeRect(engine::Component& parent, const std::string& name, engine::Vector2 at,
                                    engine::Vector2 size) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform()->SetParent(parent.transform(), false);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return rt;
    }

    // An image showing a sprite of `native` pixels, its rectangle `size`.
    engine::Image* MakeImage(engine::Vector2 native, engine::Vector2 size = {10.0f, 10.0f}) {
        engine::Image* image = MakeRect(*canvas, "Icon", {0.0f, 0.0f}, size)->gameObject()->AddComponent<engine::Image>();
        if (native.x > 0.0f || native.y > 0.0f) {
            auto texture = std::make_shared<engine::Texture2D>(static_cast<int>(native.x) + 1,
                                                               static_cast<int>(native.y) + 1);
            image->sprite = engine::Sprite::Create(texture, {0.0f, 0.0f, native.x, native.y});
        }
        return image;
    }

    static engine::Vector2 Screen(engine::Vector2 at) { return {540.0f + at.x, 960.0f + at.y}; }

    engine::testing::HeadlessHost host;
    engine::Canvas* canvas = nullptr;
};

}  // namespace Tsrn::uitest
