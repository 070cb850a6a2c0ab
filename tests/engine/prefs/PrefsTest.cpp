/*
 * Runs a table of writes and reads through the static Prefs calls, once over an in-memory store
 * and once over an SQLite file, and expects the same answers from both. For each row, Store picks
 * the setter from the value's kind, Read picks the getter from the default's kind, and Same
 * compares the outcome. The SQLite runs then close the file, open it again and repeat the checks.
 * Later tests cover deletes, prefix listing and Prefs with no backend installed. The backend is
 * state shared by all tests, so both fixtures take theirs out in TearDown by passing Prefs a null
 * store.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "TempFolder.h"
#include "engine/log/Debug.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteStore.h"

using engine::Prefs;
using engine::PrefValue;

namespace {

enum class Backend { Memory, Sqlite };

// What a row stores before it reads: a key and a value of some kind, or nothing.
struct Write {
    const char* key = nullptr;
    PrefValue value;
};

struct KindRow {
    const char* name;
    // Applied in order, so two writes to one key test replacement; an empty list leaves the store
    // untouched.
    std::vector<Write> writes;
    // The key that is read, which need not be one that was written: other_key_is_untouched writes
    // "b" and reads "a".
    const char* key;
    PrefValue defaultValue;  // the kind read is the default's kind
    // Equals defaultValue when the key is absent and also when the stored value is of another kind
    // than the one asked for.
    PrefValue expected;
    // Presence does not depend on kind: int_read_as_float_is_default gets its default 2.5 back,
    // yet the key must still be reported as there.
    bool hasKey;
};

const float kNaN = std::bit_cast<float>(0x7fc00123u);  // a NaN with a payload, which must come back bit for bit

// No row expects a conversion between kinds: a stored 3.0f read as int gives the default -1, not
// 3.
const std::vector<KindRow>& Rows() {
    using S = std::string;
    // Built on the first call and shared afterwards. The literal's type picks the kind, so 7 is an
    // int row and 1.5f a float row. The string with a NUL passes its length, 10 = 1 + 1 + 1 + 3 +
    // 4 bytes; without it the constructor would stop at the NUL and keep just "a".
    static const std::vector<KindRow> rows = {
        {"absent_int_reads_default", {}, "a", 7, 7, false},
        {"absent_float_reads_default", {}, "a", 1.5f, 1.5f, false},
        {"absent_string_reads_default", {}, "a", S("organic"), S("organic"), false},
        {"int_reads_back", {{"a", 42}}, "a", 0, 42, true},
        {"int_limits_low", {{"a", std::numeric_limits<std::int32_t>::min()}}, "a", 0,
         std::numeric_limits<std::int32_t>::min(), true},
        {"int_limits_high", {{"a", std::numeric_limits<std::int32_t>::max()}}, "a", 0,
         std::numeric_limits<std::int32_t>::max(), true},
        {"float_reads_back", {{"a", 0.1f}}, "a", 0.0f, 0.1f, true},
        {"float_negative_zero_keeps_its_sign", {{"a", -0.0f}}, "a", 1.0f, -0.0f, true},
        {"float_nan_keeps_its_bits", {{"a", kNaN}}, "a", 1.0f, kNaN, true},
        {"float_infinity", {{"a", -std::numeric_limits<float>::infinity()}}, "a", 0.0f,
         -std::numeric_limits<float>::infinity(), true},
        {"float_smallest_denormal", {{"a", std::numeric_limits<float>::denorm_min()}}, "a", 0.0f,
         std::numeric_limits<float>::denorm_min(), true},
        {"float_largest", {{"a", std::numeric_limits<float>::max()}}, "a", 0.0f, std::numeric_limits<float>::max(),
         true},
        {"string_reads_back", {{"a", S("dollar")}}, "a", S(""), S("dollar"), true},
        {"empty_string_is_a_value_not_the_default", {{"a", S("")}}, "a", S("organic"), S(""), true},
        {"string_with_nul_and_non_ascii", {{"a", S("a\0b\xE4\xB8\xAD\xF0\x9F\x98\x80", 10)}}, "a", S(""),
         S("a\0b\xE4\xB8\xAD\xF0\x9F\x98\x80", 10), true},
        {"string_that_is_sql", {{"a", S("'); DROP TABLE prefs; --")}}, "a", S(""), S("'); DROP TABLE prefs; --"),
         true},
        {"key_that_is_sql", {{"x' OR '1'='1", 5}}, "x' OR '1'='1", 0, 5, true},
        {"empty_key", {{"", 9}}, "", 0, 9, true},
        {"long_string", {{"a", S(100000, 'z')}}, "a", S(""), S(100000, 'z'), true},
        {"int_read_as_float_is_default", {{"a", 42}}, "a", 2.5f, 2.5f, true},
        {"int_read_as_string_is_default", {{"a", 42}}, "a", S("d"), S("d"), true},
        {"float_read_as_int_is_default", {{"a", 3.0f}}, "a", -1, -1, true},
        {"string_of_digits_read_as_int_is_default", {{"a", S("5")}}, "a", -1, -1, true},
        {"string_read_as_float_is_default", {{"a", S("5")}}, "a", 0.5f, 0.5f, true},
        {"later_write_of_another_kind_replaces", {{"a", 42}, {"a", S("x")}}, "a", 0, 0, true},
        {"later_write_of_another_kind_reads_in_its_kind", {{"a", 42}, {"a", S("x")}}, "a", S(""), S("x"), true},
        {"other_key_is_untouched", {{"b", 42}}, "a", 1, 1, false},
    };
    return rows;
}

// GoogleTest finds this by argument-dependent lookup and shows a failing row by its name.
void PrintTo(const KindRow& row, std::ostream* os) { *os << row.name; }

// A variant holds one alternative at a time, so at most one of these setters runs.
void Store(const Write& w) {
    if (const auto* i = std::get_if<std::int32_t>(&w.value)) Prefs::SetInt(w.key, *i);
    if (const auto* f = std::get_if<float>(&w.value)) Prefs::SetFloat(w.key, *f);
    if (const auto* s = std::get_if<std::string>(&w.value)) Prefs::SetString(w.key, *s);
}

// Whatever is neither int nor float is taken as a string; std::get would throw if a further kind
// were added to PrefValue without a branch here.
PrefValue Read(const char* key, const PrefValue& defaultValue) {
    if (const auto* i = std::get_if<std::int32_t>(&defaultValue)) return Prefs::GetInt(key, *i);
    if (const auto* f = std::get_if<float>(&defaultValue)) return Prefs::GetFloat(key, *f);
    return Prefs::GetString(key, std::get<std::string>(defaultValue));
}

// Floats compare by their bits, so NaN payloads and the sign of zero count.
bool Same(const PrefValue& a, const PrefValue& b) {
    // Kinds must agree first, so int 1 and float 1.0 differ. This also guarantees that
    // std::get<float>(b) below finds a float.
    if (a.index() != b.index()) return false;
    // With ==, -0.0f would equal 0.0f and a NaN would not equal itself, so the sign and NaN rows
    // could not be judged.
    if (const auto* f = std::get_if<float>(&a)) return std::bit_cast<std::uint32_t>(*f) ==
                                                       std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// Floats are shown as the decimal value of their bits, because std::to_string would print the
// smallest denormal as 0.000000; 1.0f appears as 1065353216. Strings give their full size but at
// most 40 characters, which keeps the 100000-byte row readable.
std::string Show(const PrefValue& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) return "int " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&v)) return "float bits " + std::to_string(std::bit_cast<std::uint32_t>(*f));
    const auto& s = std::get<std::string>(v);
    return "string of " + std::to_string(s.size()) + " bytes \"" + s.substr(0, 40) + "\"";
}

// GoogleTest builds a new fixture for each backend and row pair. TearDown runs before the members
// are destroyed, so the store is detached while folder_ still exists.
class PrefsBackends : public testing::TestWithParam<std::tuple<Backend, KindRow>> {
protected:
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        Open();
    }
    void TearDown() override { Prefs::Use(nullptr); }

    bool durable() const { return std::get<0>(GetParam()) == Backend::Sqlite; }

    // The path is the same on each call within a test, so a second call finds what the first store
    // wrote. A failed ASSERT here during SetUp keeps the test body from running.
    void Open() {
        if (durable()) {
            auto store = engine::SqliteStore::Open(folder_ / "prefs.db");
            ASSERT_NE(store, nullptr);
            Prefs::Use(std::move(store));
        } else {
            Prefs::Use(std::make_unique<engine::MemoryStore>());
        }
    }

    prefs_test::TempFolder folder_;
};

TEST_P(PrefsBackends, kind_and_default_rules) {
    const KindRow& row = std::get<1>(GetParam());
    for (const Write& w : row.writes) Store(w);
    const PrefValue got = Read(row.key, row.defaultValue);
    EXPECT_TRUE(Same(got, row.expected)) << Show(got) << " instead of " << Show(row.expected);
    EXPECT_EQ(Prefs::HasKey(row.key), row.hasKey);
    // The in-memory store has no file behind it: another Open would install an empty one, so its
    // run ends here.
    if (!durable()) return;
    Prefs::Use(nullptr);  // closes the file
    Open();
    const PrefValue reopened = Read(row.key, row.defaultValue);
    EXPECT_TRUE(Same(reopened, row.expected)) << "after reopening: " << Show(reopened);
    EXPECT_EQ(Prefs::HasKey(row.key), row.hasKey);
}

// Crosses both backends with every row. Row names become part of the test names, as in
// memory_int_reads_back, so they must be unique and use just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Prefs, PrefsBackends,
                         testing::Combine(testing::Values(Backend::Memory, Backend::Sqlite),
                                          testing::ValuesIn(Rows())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Backend::Memory ? "memory_" : "sqlite_") +
                                    std::get<1>(info.param).name;
                         });

// Here the test bodies call Open themselves, several times, to act out a program being restarted.
class PrefsDeletes : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override { engine::Debug::SetStderrSink(false); }
    void TearDown() override { Prefs::Use(nullptr); }

    // For SQLite each call opens a new store on the same file; the argument is evaluated first, so
    // this happens while the previous store is still installed. The in-memory store is installed
    // on the first call only, since replacing it would lose the contents the tests go on to check.
    void Open() {
        if (GetParam() == Backend::Sqlite) {
            Prefs::Use(engine::SqliteStore::Open(folder_ / "prefs.db"));
        } else if (!opened_) {
            Prefs::Use(std::make_unique<engine::MemoryStore>());
        }
        opened_ = true;
    }

    prefs_test::TempFolder folder_;
    // Consulted only on the in-memory path.
    bool opened_ = false;
};

TEST_P(PrefsDeletes, delete_key_and_delete_all_last_across_reopening) {
    Open();
    Prefs::SetInt("Coin", 10);
    Prefs::SetFloat("HpTime", 1800.0f);
    Prefs::SetString("getUserType", "robux");
    Prefs::DeleteKey("Coin");
    // Deleting a key that was never set must leave the other keys alone.
    Prefs::DeleteKey("never-there");
    // No Save comes before this reopening, so the sets and the delete have to reach the file
    // without it.
    Open();
    EXPECT_FALSE(Prefs::HasKey("Coin"));
    // The caller's default 3 comes back, not the deleted 10.
    EXPECT_EQ(Prefs::GetInt("Coin", 3), 3);
    EXPECT_EQ(Prefs::GetFloat("HpTime"), 1800.0f);
    Prefs::DeleteAll();
    Prefs::Save();
    Open();
    EXPECT_FALSE(Prefs::HasKey("HpTime"));
    EXPECT_EQ(Prefs::GetString("getUserType", "organic"), "organic");
    Prefs::SetInt("Coin", 5);  // the store still takes writes after clearing
    Open();
    EXPECT_EQ(Prefs::GetInt("Coin"), 5);
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsDeletes, testing::Values(Backend::Memory, Backend::Sqlite),
                         [](const auto& info) { return info.param == Backend::Memory ? "memory" : "sqlite"; });

// Relies on no backend being installed when it starts, which the fixtures' TearDown provides. The
// stored 0 is read with default 1, so a zero that was mistaken for a missing value would show.
TEST(PrefsFacade, without_a_backend_an_in_memory_store_serves) {
    Prefs::SetInt("Sound", 0);
    EXPECT_EQ(Prefs::GetInt("Sound", 1), 0);
    Prefs::Use(nullptr);  // a fresh in-memory store: nothing carried over
    EXPECT_FALSE(Prefs::HasKey("Sound"));
    EXPECT_EQ(Prefs::GetInt("Sound", 1), 1);
}

}  // namespace

TEST_P(PrefsDeletes, keys_with_a_prefix_are_listed_sorted_across_reopening) {
    Open();
    Prefs::SetString("APP_FIRST_INSTALL_7", "1");
    Prefs::SetString("APP_FIRST_INSTALL_12", "2");
    Prefs::SetString("APP_FIRST_INSTALL", "3");
    Prefs::SetInt("APP_FIRST", 4);
    // Three keys remain. "APP_FIRST_INSTALL_" then matches only the one ending in 7,
    // "APP_FIRST_INSTALL" matches that one and itself, and the empty prefix matches all three.
    Prefs::DeleteKey("APP_FIRST_INSTALL_12");
    Open();
    EXPECT_EQ(Prefs::KeysWithPrefix("APP_FIRST_INSTALL_"), std::vector<std::string>{"APP_FIRST_INSTALL_7"});
    EXPECT_EQ(Prefs::KeysWithPrefix("APP_FIRST_INSTALL").size(), 2u);
    EXPECT_TRUE(Prefs::KeysWithPrefix("none").empty());
    EXPECT_EQ(Prefs::KeysWithPrefix("").size(), 3u);
}
