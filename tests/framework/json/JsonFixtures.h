/*
 * Supplies the sample records and helpers from which the JSON tests build their input and expected
 * text. GiftFragment compares by value and so serves round trips, while Count and Mixed cover
 * enum, character, text, skipped and static members. In both records DescribeMembers ties a field
 * to its JSON name, and the order of its calls is the order in the written text.
 */
#pragma once
// Records and helpers shared by the framework JSON tests.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Enum.h"
#include "engine/json/Members.h"

namespace fwjson_test {

// The stored gift-fragment record.
struct GiftFragment {
    std::int32_t Id = 0;
    std::optional<std::string> Name;
    std::int32_t NeedCount = 0;
    std::int32_t WeightsOfPuzzleBubble = 0;
    std::int32_t WeightsOfLuckySpin = 0;

    friend bool operator==(const GiftFragment&, const GiftFragment&) = default;
    static void DescribeMembers(engine::json::Members<GiftFragment>& m) {
        m.Field("Id", &GiftFragment::Id)
            .Field("Name", &GiftFragment::Name)
            .Field("NeedCount", &GiftFragment::NeedCount)
            .Field("WeightsOfPuzzleBubble", &GiftFragment::WeightsOfPuzzleBubble)
            .Field("WeightsOfLuckySpin", &GiftFragment::WeightsOfLuckySpin);
    }
};

inline GiftFragment Gift(std::int32_t id, std::optional<std::string> name, std::int32_t need, std::int32_t bubble,
                         std::int32_t spin) {
    return {id, std::move(name), need, bubble, spin};
}

enum class Count { Zero = 0, One = 1, Two = 2 };
WK_ENUM(Count, Zero, One, Two)

struct Mixed {
    bool b = false;
    char16_t c = u'a';
    Count e = Count::Zero;
    std::string s = "made";
    std::int32_t hidden = 7;  // not serialized
    static inline std::int32_t shared = 3;

    // hidden is described yet marked NotSerialized. shared is static, so its address is a plain
    // pointer and not a pointer to member.
    static void DescribeMembers(engine::json::Members<Mixed>& m) {
        m.Field("b", &Mixed::b)
            .Field("c", &Mixed::c)
            .Field("e", &Mixed::e)
            .Field("s", &Mixed::s)
            .Field("hidden", &Mixed::hidden, engine::json::NotSerialized)
            .Field("shared", &Mixed::shared);
    }
};

// Lines of a laid-out text: {tabs, text}, each ended by a line feed.
inline std::string Lines(const std::vector<std::pair<int, std::string>>& lines) {
    // The pair {2, "x"} becomes two tabs, x and a line feed. The tab count must not be negative:
    // the cast would turn -1 into a huge length and std::string would throw.
    std::string out;
    for (const auto& [tabs, text] : lines) out += std::string(static_cast<std::size_t>(tabs), '\t') + text + "\n";
    return out;
}

}  // namespace fwjson_test
