// libFuzzer target: the framework mapper's reader and layout passes over arbitrary text. Nothing may crash, hang or
// trip a sanitizer, whatever the text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Array.h"
#include "engine/json/Enum.h"
#include "engine/json/Members.h"
#include "engine/log/Debug.h"
#include "framework/json/JsObjTool.h"

namespace {

// The values are 0, 4 and 5, so numbers 1 to 3 in the text fall in a gap with no enumerator.
enum class Kind3 { A, B = 4, C };
WK_ENUM(Kind3, A, B, C)

struct Gift {
    std::int32_t Id = 0;
    // Optional keeps an absent name distinct from an empty one.
    std::optional<std::string> Name;
    std::int32_t NeedCount = 0;
    std::int32_t WeightsOfPuzzleBubble = 0;
    std::int32_t WeightsOfLuckySpin = 0;
    friend bool operator==(const Gift&, const Gift&) = default;
    // Ties each JSON name to its field; a field added to Gift needs an entry here before the
    // mapper can reach it.
    static void DescribeMembers(engine::json::Members<Gift>& m) {
        m.Field("Id", &Gift::Id)
            .Field("Name", &Gift::Name)
            .Field("NeedCount", &Gift::NeedCount)
            .Field("WeightsOfPuzzleBubble", &Gift::WeightsOfPuzzleBubble)
            .Field("WeightsOfLuckySpin", &Gift::WeightsOfLuckySpin);
    }
};

// Mixes scalars, an enum, decimal, date, containers and a nested record, so one target type sends
// the text through many of the mapper's conversions.
struct Everything {
    bool b = false;
    char16_t c = u'a';
    Kind3 e = Kind3::A;
    float f = 0;
    double d = 0;
    // A narrow target: a number such as 300 in the text does not fit.
    std::uint8_t u8 = 0;
    std::int64_t i64 = 0;
    engine::Decimal money;
    engine::DateTime when;
    std::vector<Gift> gifts;
    engine::Array<std::int32_t, 2> grid;
    engine::Array<std::string, 3> cube;
    engine::OrderedMap<std::string, std::int32_t> map;
    // Refers to its own type, so nested text can build a chain of objects; the pointer starts
    // null, which ends the chain.
    std::shared_ptr<Everything> next;
    static void DescribeMembers(engine::json::Members<Everything>& m) {
        m.Field("b", &Everything::b)
            .Field("c", &Everything::c)
            .Field("e", &Everything::e)
            .Field("f", &Everything::f)
            .Field("d", &Everything::d)
            .Field("u8", &Everything::u8)
            .Field("i64", &Everything::i64)
            .Field("money", &Everything::money)
            .Field("when", &Everything::when)
            .Field("gifts", &Everything::gifts)
            .Field("grid", &Everything::grid)
            .Field("cube", &Everything::cube)
            .Field("map", &Everything::map)
            .Field("next", &Everything::next);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A function-local static, so the log settings are applied on the first input only.
    static const bool quiet = [] {
        // Unsubscribed reader messages would go to the log in a development build.
        engine::Debug::SetDebugBuild(false);
        engine::Debug::SetStderrSink(false);
        return true;
    }();
    (void)quiet;
    // Views the fuzzer's bytes without copying. They may contain zeros and have no terminator, so
    // size alone marks the end.
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    (void)Tsrn::JsObjTool::SetJsFormat(text);
    // Second route for the same text: a tree is built first, then written out and mapped, whereas
    // the calls below map straight from the text.
    Tsrn::JsonObject tree(text);
    (void)tree.Js();
    (void)tree.GetObj<Everything>();

    // Whatever reads is also written, so the writer meets values taken from arbitrary text. The
    // output is dropped, not compared.
    if (auto gifts = Tsrn::JsObjTool::GetObj<std::vector<Gift>>(text)) (void)Tsrn::JsObjTool::ToJs(*gifts);
    if (auto all = Tsrn::JsObjTool::GetObj<Everything>(text)) (void)Tsrn::JsObjTool::ToJs(*all);
    (void)Tsrn::JsObjTool::GetObj<engine::Array<std::int32_t, 3>>(text);
    (void)Tsrn::JsObjTool::GetObj<engine::OrderedMap<std::int32_t, std::string>>(text);
    (void)Tsrn::JsObjTool::GetObj<Kind3>(text);
    return 0;
}
