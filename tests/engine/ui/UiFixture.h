/*
 * Gives each UI test a new headless host and helpers that build widgets and touch them. The UiTest
 * constructor empties the shared log, creates the event system and then the default canvas. A test
 * adds rectangles or images under that canvas and calls Tap, which drives the host's input through
 * whole frames. Recorder components append "name:event" lines to one log, so a test can compare
 * the order of events across objects.
 */
#pragma once
// A screen-sized canvas (1080 x 1920 reference pixels, scale 1) with an event system, and recorders of the events
// objects receive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::uitest {

// The function-local static is one list for the whole process, so entries outlive a test until the
// next UiTest constructor clears them.
inline std::vector<std::string>& EventLog() {
    static std::vector<std::string> log;
    return log;
}

class ClickRecorder : public MonoBehaviour,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler {
public:
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }

private:
    void Log(const char* what) { EventLog().push_back(gameObject()->name() + ":" + what); }
};

class DragRecorder : public MonoBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Vector2 lastDelta;
    void OnBeginDrag(PointerEventData&) override { Log("begin"); }
    void OnDrag(PointerEventData& e) override {
        // Keeps just the newest movement, while the log still gets one "drag" per call.
        lastDelta = e.delta;
        Log("drag");
    }
    void OnEndDrag(PointerEventData&) override { Log("end"); }

private:
    void Log(const char* what) { EventLog().push_back(gameObject()->name() + ":" + what); }
};

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        EventLog().clear();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = MakeCanvas("Canvas", 0);
    }

    Canvas* MakeCanvas(const std::string& name, int order) {
        GameObject* o = GameObject::Create(name);
        o->AddComponent<RectTransform>();
        auto* c = o->AddComponent<Canvas>();
        c->sortingOrder = order;
        o->AddComponent<CanvasScaler>();
        c->FitToScreen();
        return c;
    }

    // A child rectangle centred on its parent's centre plus `at`.
    RectTransform* MakeRect(Component& parent, const std::string& name, Vector2 at, Vector2 size) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetParent(parent.transform(), false);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return rt;
    }

    Image* MakeImage(Component& parent, const std::string& name, Vector2 at, Vector2 size) {
        return MakeRect(parent, name, at, size)->gameObject()->AddComponent<Image>();
    }

    // Screen point of a canvas position (the canvas centre is the screen centre).
    static Vector2 Screen(Vector2 at) { return {540.0f + at.x, 960.0f + at.y}; }

    // Press and release get a frame each, so the event system can see the finger down before it
    // goes up. `at` is a canvas position: {-300, 0} touches the screen at {240, 960}.
    void Tap(Vector2 at) {
        host.input().BeginTouch(1, Screen(at));
        host.StepFrame();
        host.input().EndTouch(1);
        host.StepFrame();
    }

    // Built before the constructor body runs, so the host is there when the first GameObject is
    // created.
    testing::HeadlessHost host;
    Canvas* canvas = nullptr;
};

}  // namespace engine::uitest
