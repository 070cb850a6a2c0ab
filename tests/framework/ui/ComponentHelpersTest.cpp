/*
 * Exercises the static UI helpers against live engine objects built on the fixture's canvas, then
 * reads the resulting state back from those objects. Visibility is tested through the CanvasGroup
 * components that hiding adds and showing removes, and through what the event system's raycast
 * still hits. Removing a group takes effect at the end of a frame, so those checks step the host
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiHelpersFixture.h"
#include "engine/log/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/CanvasComponent.h"
#include "framework/ui/ComponentEX.h"
#include "framework/ui/GraphicEX.h"

namespace Tsrn::uitest {
namespace {

class Switched : public engine::MonoBehaviour {
public:
    // Not owned; while it is null the callbacks record nothing.
    std::vector<std::string>* calls = nullptr;
    void OnEnable() override {
        if (calls) calls->push_back("enable");
    }
    void OnDisable() override {
        if (calls) calls->push_back("disable");
    }
};

TEST_F(UiHelpersTest, set_active_to_the_value_the_object_has_runs_no_callbacks) {
    std::vector<std::string> calls;
    auto* s = MakeRect(*canvas, "Part", {0, 0}, {10, 10})->gameObject()->AddComponent<Switched>();
    // Attached after AddComponent, so an enable raised by adding the component is not recorded and
    // the list starts empty.
    s->calls = &calls;
    ComponentEX::SetActive(s, true);
    EXPECT_TRUE(calls.empty());
    ComponentEX::SetActive(s, false);
    ComponentEX::SetActive(s, false);
    ComponentEX::SetActive(s, true);
    // Four calls give two entries: the first true and the second false match the current state and
    // stay silent.
    EXPECT_EQ(calls, (std::vector<std::string>{"disable", "enable"}));
}

TEST_F(UiHelpersTest, set_visiable_hides_with_canvas_groups_and_keeps_the_object_active) {
    engine::GameObject* go = MakeRect(*canvas, "Panel", {0, 0}, {200, 200})->gameObject();
    auto* image = go->AddComponent<engine::Image>();
    ComponentEX::SetVisiable(image, false);
    ComponentEX::SetVisiable(image, false);
    // Hiding is not idempotent: two hide calls stack two groups, so it takes two show calls to
    // make the image visible again.
    ASSERT_EQ(go->GetComponents<engine::CanvasGroup>().size(), 2u);
    const engine::CanvasGroup* hidden = go->GetComponents<engine::CanvasGroup>()[1];
    EXPECT_EQ(hidden->alpha, 0.0f);
    EXPECT_FALSE(hidden->interactable);
    EXPECT_FALSE(hidden->blocksRaycasts);
    // Hidden parts take no touches.
    EXPECT_TRUE(engine::EventSystem::current()->RaycastAll(Screen({0, 0})).empty());

    ComponentEX::SetVisiable(image, true);
    host.StepFrame();  // the group goes at the end of the frame
    EXPECT_EQ(go->GetComponents<engine::CanvasGroup>().size(), 1u) << "one hidden group is left";
    EXPECT_TRUE(go->activeSelf());

    ComponentEX::SetVisiable(image, true);
    host.StepFrame();
    EXPECT_TRUE(go->GetComponents<engine::CanvasGroup>().empty());
    ComponentEX::SetVisiable(image, true);  // none left: nothing happens
    host.StepFrame();
    EXPECT_EQ(engine::EventSystem::current()->RaycastAll(Screen({0, 0})).size(), 1u);
}

TEST_F(UiHelpersTest, try_get_component_and_set_alpha) {
    engine::GameObject* go = MakeRect(*canvas, "Label", {0, 0}, {10, 10})->gameObject();
    auto* text = go->AddComponent<engine::Text>();
    engine::Graphic* graphic = nullptr;
    EXPECT_TRUE(ComponentEX::TryGetComponent(text, graphic));
    EXPECT_EQ(graphic, text);
    // A non-null start value proves that a failed lookup writes null into the output instead of
    // leaving it alone. The pointer is never dereferenced.
    engine::CanvasGroup* group = reinterpret_cast<engine::CanvasGroup*>(1);
    EXPECT_FALSE(ComponentEX::TryGetComponent(text, group));
    EXPECT_EQ(group, nullptr);

    text->color = {0.2f, 0.4f, 0.6f, 1.0f};
    GraphicEX::SetAlpha(text, 0.25f);
    EXPECT_EQ(text->color.r, 0.2f);
    EXPECT_EQ(text->color.g, 0.4f);
    EXPECT_EQ(text->color.b, 0.6f);
    EXPECT_EQ(text->color.a, 0.25f);
    // The helper also leaves the colour it applied in a static, which a later call can overwrite.
    EXPECT_EQ(GraphicEX::color.a, 0.25f);
}

class Added : public engine::MonoBehaviour {};

TEST_F(UiHelpersTest, canvas_component_adds_a_new_component_to_the_canvas_on_every_call) {
    Added* a = CanvasComponent<Added>::GetComponent();
    Added* b = CanvasComponent<Added>::GetComponent();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The canvas component is not looked up and reused: two calls leave two separate instances on
    // the same object.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->gameObject(), canvas->gameObject());
    EXPECT_EQ(canvas->gameObject()->GetComponents<Added>().size(), 2u);

    canvas->gameObject()->SetActive(false);  // no active "Canvas": null with an error line
    engine::LogCapture log;
    EXPECT_EQ(CanvasComponent<Added>::GetComponent(), nullptr);
    EXPECT_TRUE(log.Contains("no object named \"Canvas\""));
}

}  // namespace
}  // namespace Tsrn::uitest
