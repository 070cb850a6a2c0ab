/*
 * Writes, reads and deletes preferences through two layers and compares the result with the
 * engine's raw store. PrefsUtil acts on the store at once, while PrefsManager answers from a cache
 * and carries its writes, deletes and loads to the store in timed passes. The tests therefore step
 * the host's clock between asking and checking: a pass has not come after 0.2 seconds but has by
 * 0.6. The manager lives on the "Canvas" object, so its tests use a fixture that creates one
 * first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/HeadlessHost.h"
#include "services/PrefsManager.h"
#include "services/PrefsUtil.h"

namespace {

using Tsrn::ObjRef;

// The stored kind (0 int, 1 float, 2 text) and the value's text, or nullopt when the key is absent.
std::optional<std::pair<std::size_t, std::string>> Stored(const std::string& key) {
    // Reading the raw store and returning the kind with the text catches a value saved in the
    // wrong kind: an int 7 gives {0, "7"}, while the text "7" would give {2, "7"}.
    const engine::PrefValue* v = engine::Prefs::Store().Find(key);
    if (v == nullptr) return std::nullopt;
    switch (v->index()) {
        case 0: return std::make_pair(std::size_t{0}, std::to_string(std::get<0>(*v)));
        case 1: return std::make_pair(std::size_t{1}, std::to_string(std::get<1>(*v)));
        default: return std::make_pair(std::size_t{2}, std::get<2>(*v));
    }
}

class PrefsTest : public ::testing::Test {
protected:
    engine::testing::HeadlessHost host;
};

TEST_F(PrefsTest, prefs_util_writes_floats_ints_and_texts_in_their_kind_and_anything_else_as_json) {
    PrefsUtil::Set("f", 1.5f);
    PrefsUtil::Set("i", std::int32_t{7});
    PrefsUtil::Set("s", "seven");
    PrefsUtil::Set("list", std::vector<std::int32_t>{1, 2, 3});
    // A bool is not stored as an int; it takes the JSON path and becomes the text "true".
    PrefsUtil::Set("flag", true);
    // An empty key and a null value are both dropped without writing anything.
    PrefsUtil::Set("", std::int32_t{1});
    PrefsUtil::Set("null", ObjRef{});

    EXPECT_EQ(Stored("f"), std::make_pair(std::size_t{1}, std::to_string(1.5f)));
    EXPECT_EQ(Stored("i"), std::make_pair(std::size_t{0}, std::string("7")));
    EXPECT_EQ(Stored("s"), std::make_pair(std::size_t{2}, std::string("seven")));
    EXPECT_EQ(Stored("list"), std::make_pair(std::size_t{2}, std::string("[1,2,3]")));
    EXPECT_EQ(Stored("flag"), std::make_pair(std::size_t{2}, std::string("true")));
    EXPECT_FALSE(Stored(""));
    EXPECT_FALSE(Stored("null"));

    EXPECT_EQ(PrefsUtil::Get<std::vector<std::int32_t>>("list"), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(PrefsUtil::Get<std::int32_t>("i"), 7);
    // With no default given, a missing key yields an empty text.
    EXPECT_EQ(PrefsUtil::Get<std::string>("missing"), "");
}

TEST_F(PrefsTest, prefs_util_reads_in_the_kind_of_the_default_and_refuses_other_defaults) {
    PrefsUtil::Set("i", std::int32_t{7});
    EXPECT_EQ(*PrefsUtil::GetObject("i", ObjRef::Of(std::int32_t{3})).As<std::int32_t>(), 7);
    // Another kind reads as the default.
    EXPECT_EQ(*PrefsUtil::GetObject("i", ObjRef::Of(std::string("d"))).As<std::string>(), "d");
    // There is no conversion between kinds: the stored int 7 is not read as 7.0, and the float
    // default comes back.
    EXPECT_EQ(PrefsUtil::Get<float>("i", 2.5f), 2.5f);

    engine::LogCapture log;
    // 4.0 is a double, which is not one of the three stored kinds, so the result is empty and a
    // line is logged. A null default is refused the same way.
    EXPECT_FALSE(PrefsUtil::GetObject("i", ObjRef::Of(4.0)));
    EXPECT_FALSE(PrefsUtil::GetObject("i", ObjRef{}));
    EXPECT_EQ(log.CountContaining("is not supported"), 2u);
    EXPECT_EQ(PrefsUtil::Get<double>("i", 4.0), 4.0);
}

class CanvasPrefsTest : public PrefsTest {
protected:
    // The base fixture, and with it the host, is built before this body runs, so the engine is
    // ready for the object.
    CanvasPrefsTest() { canvas = engine::GameObject::Create("Canvas"); }
    engine::GameObject* canvas = nullptr;
};

TEST_F(CanvasPrefsTest, get_instance_makes_one_manager_on_the_canvas) {
    PrefsManager* a = PrefsManager::GetInstance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject(), canvas);
    EXPECT_EQ(PrefsManager::GetInstance(), a);
    // A few frames are run so that a second manager added late would show in the count.
    host.StepFrames(3);
    EXPECT_EQ(canvas->GetComponents<PrefsManager>().size(), 1u);
}

TEST_F(CanvasPrefsTest, a_manager_the_scene_carries_is_the_instance_and_adds_no_second_one) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    auto* carried = holder->AddComponent<PrefsManager>();
    // The frame lets the carried component become the instance before anyone asks; the canvas
    // exists too, yet must stay without a manager.
    host.StepFrame();
    EXPECT_EQ(PrefsManager::GetInstance(), carried);
    EXPECT_TRUE(canvas->GetComponents<PrefsManager>().empty());
}

TEST_F(PrefsTest, without_a_canvas_get_instance_is_null_with_an_error_line) {
    engine::LogCapture log;
    EXPECT_EQ(PrefsManager::GetInstance(), nullptr);
    EXPECT_TRUE(log.Contains("\"Canvas\""));
}

TEST_F(CanvasPrefsTest, sets_reach_the_store_at_the_next_pass_and_a_delete_in_the_same_pass_follows_the_write) {
    PrefsManager* m = PrefsManager::GetInstance();
    m->Set("kept", std::int32_t{5});
    m->Set("gone", "x");
    // This key goes straight to the store, so the manager has to delete something it never cached.
    engine::Prefs::SetString("old", "stored");
    m->DeleteKey("gone");
    m->DeleteKeys({"old"});
    // The cache answers at once, before anything is stored.
    EXPECT_TRUE(m->HasKey("kept"));
    EXPECT_EQ(*m->Get("kept").As<std::int32_t>(), 5);
    EXPECT_FALSE(m->Get("never"));

    host.StepSeconds(0.2);
    EXPECT_FALSE(Stored("kept")) << "written behind, not at once";
    // Now 0.7 seconds in all, so the pass has run. "gone" was set and deleted in that same pass;
    // were deletes carried out before writes, it would be left in the store.
    host.StepSeconds(0.5);
    EXPECT_EQ(Stored("kept"), std::make_pair(std::size_t{0}, std::string("5")));
    EXPECT_FALSE(Stored("gone"));
    EXPECT_FALSE(m->HasKey("gone"));
    EXPECT_FALSE(Stored("old"));
    EXPECT_FALSE(m->doPrefs);
}

TEST_F(CanvasPrefsTest, loads_cache_stored_values_and_call_back_with_null_for_missing_keys) {
    engine::Prefs::SetInt("coins", 12);
    PrefsManager* m = PrefsManager::GetInstance();
    std::vector<std::string> heard;
    auto record = [&heard](std::string key, ObjRef value) {
        const std::int32_t* i = value.As<std::int32_t>();
        // Only ints are spelled out: null is heard as "null" and any other kind as "?".
        heard.push_back(key + "=" + (value ? (i ? std::to_string(*i) : "?") : "null"));
    };
    m->Load("coins", std::int32_t{0}, PrefsManager::LoadedCallback(record));
    // The default of 3 is not what the callback hears: a missing key reports null and stays out of
    // the cache.
    m->Load("missing", std::int32_t{3}, PrefsManager::LoadedCallback(record));
    // A failing callback is logged; the others still run.
    m->Load("coins", std::int32_t{0}, PrefsManager::LoadedCallback([](std::string, ObjRef) {
                throw std::runtime_error("boom");
            }));
    // A load asked from inside a callback is served at the next pass, not dropped.
    bool reloaded = false;
    m->Load("later", std::string("d"), PrefsManager::LoadedCallback([&, m](std::string, ObjRef) {
                if (reloaded) return;
                reloaded = true;
                m->Load("coins", std::int32_t{0}, PrefsManager::LoadedCallback(record));
            }));
    engine::LogCapture log;
    // Long enough for one pass but not two, so the load asked for inside the callback is not heard
    // yet.
    host.StepSeconds(0.6);
    EXPECT_EQ(heard, (std::vector<std::string>{"coins=12", "missing=null"}));
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(*m->Get("coins").As<std::int32_t>(), 12);
    EXPECT_FALSE(m->HasKey("missing"));

    heard.clear();
    host.StepSeconds(0.5);
    // Callbacks stay with their key: both "coins" recorders hear the second load.
    EXPECT_EQ(heard, (std::vector<std::string>{"coins=12", "coins=12"}));
}

}  // namespace
