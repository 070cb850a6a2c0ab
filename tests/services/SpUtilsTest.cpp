/*
 * Drives typed key-value storage from two sides: values are written through SpUtils and read back
 * through both SpUtils and engine::Prefs, so the stored form is pinned as well as the round trip.
 * Other cases seed engine::Prefs directly with forms that SpUtils would not write itself, and
 * check that the reader falls back to the caller's default. The default's type picks the overload,
 * and with it the form that is looked for under the key.
 */
#include "services/SpUtils.h"

#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"

namespace {

class SpUtilsTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object per test, so both calls run before each case; keys such as
    // "l" and "d" recur with different contents.
    SpUtilsTest() {
        engine::Debug::SetStderrSink(false);
        engine::Prefs::Use(nullptr);
    }
};

TEST_F(SpUtilsTest, each_kind_is_stored_in_its_own_form) {
    SpUtils::set("i", 7);
    SpUtils::set("b", true);
    SpUtils::set("s", "text");
    SpUtils::set("f", 1.5f);
    // Doubles and 64-bit integers go in as text, as the GetString checks below show, while int,
    // bool and float use the numeric entries.
    SpUtils::set("d", 0.1);
    SpUtils::set("l", std::int64_t{42});
    // Too large for 32 bits, so a narrowing on the way in or out would show.
    SpUtils::set("big", std::int64_t{1797742800000});
    EXPECT_EQ(engine::Prefs::GetInt("i", -1), 7);
    EXPECT_EQ(engine::Prefs::GetInt("b", -1), 1);
    EXPECT_EQ(engine::Prefs::GetString("s"), "text");
    EXPECT_EQ(engine::Prefs::GetFloat("f", -1.0f), 1.5f);
    EXPECT_EQ(engine::Prefs::GetString("d"), "0.1");
    EXPECT_EQ(engine::Prefs::GetString("l"), "42");
    EXPECT_EQ(engine::Prefs::GetString("big"), "1797742800000");

    EXPECT_EQ(SpUtils::get("i", 0), 7);
    EXPECT_TRUE(SpUtils::get("b", false));
    EXPECT_EQ(SpUtils::get("s", ""), "text");
    EXPECT_EQ(SpUtils::get("f", 0.0f), 1.5f);
    EXPECT_EQ(SpUtils::get("d", 0.0), 0.1);
    EXPECT_EQ(SpUtils::get("l", std::int64_t{0}), 42);
    EXPECT_EQ(SpUtils::get("big", std::int64_t{0}), 1797742800000);
}

TEST_F(SpUtilsTest, bools_are_true_only_for_a_stored_one) {
    SpUtils::set("k", false);
    EXPECT_EQ(engine::Prefs::GetInt("k", -1), 0);
    EXPECT_FALSE(SpUtils::get("k", true));
    // Non-zero is not enough: 2 reads as false, and the default true is not used because the key
    // exists.
    engine::Prefs::SetInt("k", 2);
    EXPECT_FALSE(SpUtils::get("k", true));
    EXPECT_TRUE(SpUtils::get("fresh", true));
    EXPECT_FALSE(SpUtils::get("fresh", false));
}

TEST_F(SpUtilsTest, missing_keys_and_other_kinds_read_as_the_default) {
    engine::Prefs::SetString("text", "5");
    engine::Prefs::SetInt("int", 5);
    // The text "5" is not converted for an int read; the kind has to match, so the default 3 comes
    // back.
    EXPECT_EQ(SpUtils::get("text", 3), 3);
    EXPECT_EQ(SpUtils::get("int", "d"), "d");
    // A 64-bit value is looked for as text, so the int entry 5 counts as another kind.
    EXPECT_EQ(SpUtils::get("int", std::int64_t{9}), 9);
    EXPECT_EQ(SpUtils::get("int", 2.5), 2.5);
    EXPECT_EQ(SpUtils::get("none", std::int64_t{0}), 0);
    EXPECT_EQ(SpUtils::get("none", 1e-300), 1e-300);  // the default comes back unchanged
    EXPECT_EQ(SpUtils::get("none", 0.1 + 0.2), 0.1 + 0.2);
    // Reading with a default must not store that default.
    EXPECT_FALSE(engine::Prefs::HasKey("none"));
}

TEST_F(SpUtilsTest, stored_text_that_is_not_a_number_gives_the_default_with_an_error_line) {
    engine::LogCapture log;
    // Leading digits do not count as a number: the result is the default -4, not 12.
    engine::Prefs::SetString("l", "12ab");
    // Empty text is a stored value that fails to parse, and it accounts for the second error line.
    engine::Prefs::SetString("d", "");
    EXPECT_EQ(SpUtils::get("l", std::int64_t{-4}), -4);
    EXPECT_EQ(SpUtils::get("d", 6.25), 6.25);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    EXPECT_EQ(engine::Prefs::GetString("l"), "12ab");  // the stored text is left as it was
}

TEST_F(SpUtilsTest, key_names_are_the_stored_ones) {
    // These strings name entries already saved on devices; changing one would leave the old value
    // unread.
    EXPECT_EQ(SpUtils::SP_KEY_INSTALL_TIME, "sp_key_install_time");
    EXPECT_EQ(SpUtils::SP_KEY_INSTALL_UTM_SOURCE, "sp_key_install_utm_source");
    EXPECT_EQ(SpUtils::SP_KEY_INSTALL_GCLID_RECEIVER, "sp_key_install_gclid_receiver");
    EXPECT_EQ(SpUtils::SP_KEY_APP_PREVIOUS_VERSION, "sp_key_app_previous_version");
    EXPECT_EQ(SpUtils::SP_KEY_INSTALL_REFERRER, "sp_key_install_referrer");
}

}  // namespace
