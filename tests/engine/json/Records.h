/*
 * Supplies the sample types that the JSON tests describe, write and create. Each record lists its
 * members in a static DescribeMembers, and that list, not the class layout, decides what the
 * tables contain and in which order. The default values matter as well, since tests compare
 * against them.
 */
#pragma once
// Small records shared by the JSON tests: a base and a derived record mixing fields, properties, statics, a private
// member and a not-serialized one.
#include <cstdint>
#include <memory>
#include <optional>
#include <queue>
#include <stack>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/json/Array.h"
#include "engine/json/Enum.h"
#include "engine/json/Members.h"

namespace jsontest {

// The numbers leave gaps, so a test can ask for a value such as 3 that has no enumerator.
enum class Color : std::uint8_t { Red = 1, Green = 2, Blue = 7 };
WK_ENUM(Color, Red, Green, Blue)

struct BaseRec {
    std::int32_t Id = 7;
    // Shared by all records; inline lets the header define it without a separate source file.
    static inline std::int32_t BaseCount = 0;
    std::int32_t Level() const { return level_; }
    void SetLevel(std::int32_t v) { level_ = v; }

    // Being a member of the class, it may name private members; Rec relies on this to register
    // secret_.
    static void DescribeMembers(engine::json::Members<BaseRec>& m) {
        m.Field("Id", &BaseRec::Id)
            .Property("Level", &BaseRec::Level, &BaseRec::SetLevel)
            .Field("BaseCount", &BaseRec::BaseCount);
    }

private:
    // Not registered itself: tables reach it only as the property Level, through the accessor
    // pair.
    std::int32_t level_ = 1;
};

struct Rec : BaseRec {
    std::optional<std::string> Name;
    std::vector<std::int32_t> Values;
    static inline std::int32_t Total = 3;
    std::string cache;  // not serialized
    float Ratio() const { return ratio_; }
    void SetRatio(float v) { ratio_ = v; }
    // Computed from the inherited Id on each call, so it follows changes to Id; the default 7
    // gives 14.
    std::int32_t Doubled() const { return Id * 2; }  // read-only

    // Registration order is visible in the tests, so keep it when adding members. The flags on
    // secret_ and cache mark entries that stay in the table but are not written to JSON.
    static void DescribeMembers(engine::json::Members<Rec>& m) {
        m.Base<BaseRec>()
            .Field("Name", &Rec::Name)
            .Property("Ratio", &Rec::Ratio, &Rec::SetRatio)
            .Field("Values", &Rec::Values)
            .Field("Total", &Rec::Total)
            .Field("secret_", &Rec::secret_, engine::json::NonPublic)
            .Property("Doubled", &Rec::Doubled)
            .Field("cache", &Rec::cache, engine::json::NotSerialized);
    }

    // Plain C++ access for tests; it is not registered, so no table lists it.
    std::int32_t secret() const { return secret_; }

private:
    float ratio_ = 0.5f;
    std::int32_t secret_ = 42;
};

// Every scalar kind, for the reader's value rules.
struct Scalars {
    std::string Text = "t";
    char16_t Ch = u'c';
    bool Flag = false;
    // The integer members cover 8 to 64 bits, signed and unsigned, so each has its own range: I8
    // ends at 127 where U8 ends at 255.
    std::int8_t I8 = 0;
    std::uint8_t U8 = 0;
    std::int16_t I16 = 0;
    std::uint16_t U16 = 0;
    std::int32_t I32 = 0;
    std::uint32_t U32 = 0;
    std::int64_t I64 = 0;
    std::uint64_t U64 = 0;
    float F = 0;
    double D = 0;
    // Starts at Red because 0 is not one of the enum's values.
    Color C = Color::Red;

    static void DescribeMembers(engine::json::Members<Scalars>& m) {
        m.Field("Text", &Scalars::Text).Field("Ch", &Scalars::Ch).Field("Flag", &Scalars::Flag)
            .Field("I8", &Scalars::I8).Field("U8", &Scalars::U8).Field("I16", &Scalars::I16)
            .Field("U16", &Scalars::U16).Field("I32", &Scalars::I32).Field("U32", &Scalars::U32)
            .Field("I64", &Scalars::I64).Field("U64", &Scalars::U64).Field("F", &Scalars::F)
            .Field("D", &Scalars::D).Field("C", &Scalars::C);
    }
};

// Refers to itself through shared_ptr, which can be declared while Node is still incomplete, so
// trees of any depth can be built.
struct Node {
    std::string Label;
    std::vector<std::shared_ptr<Node>> Children;
    static void DescribeMembers(engine::json::Members<Node>& m) {
        m.Field("Label", &Node::Label).Field("Children", &Node::Children);
    }
};

// Gathers the container kinds in one record. std::stack and std::queue offer no iterators, and
// ByColor has an enum as its key rather than a text. Root starts out null.
struct Holder {
    std::optional<std::vector<std::int32_t>> list;
    std::stack<std::int32_t> Pending;
    std::queue<std::string> Waiting;
    engine::OrderedMap<std::string, std::int32_t> Counts;
    engine::OrderedMap<Color, std::string> ByColor;
    engine::Array<std::int32_t, 2> Grid;
    std::shared_ptr<Node> Root;

    static void DescribeMembers(engine::json::Members<Holder>& m) {
        m.Field("list", &Holder::list).Field("Pending", &Holder::Pending).Field("Waiting", &Holder::Waiting)
            .Field("Counts", &Holder::Counts).Field("ByColor", &Holder::ByColor).Field("Grid", &Holder::Grid)
            .Field("Root", &Holder::Root);
    }
};

// No default constructor: the reader makes it through the registered constructor, its arguments made recursively.
struct Pair {
    Pair(std::int32_t a, std::string b) : A(a), B(std::move(b)) {}
    std::int32_t A;
    std::string B;
    static void DescribeMembers(engine::json::Members<Pair>& m) {
        // The type list must match a constructor of Pair, parameter by parameter; it is what
        // allows a Pair to be made without a default constructor.
        m.Constructor<std::int32_t, std::string>().Field("A", &Pair::A).Field("B", &Pair::B);
    }
};

}  // namespace jsontest
