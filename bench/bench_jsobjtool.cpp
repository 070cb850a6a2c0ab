// The framework writer's stored layout (JsObjTool.ToJs) of a record with 100 members, against nlohmann's dump of
// the same data as an ordered_json tree, measured side by side in each iteration. Counter `ratio_vs_dump` is the
// writer's time over the dump's. BM_DeepRead reads 500 levels of {"next": ...} (about 58 KB) with the framework
// reader and with the engine reader in the same iteration; counter `ratio_vs_engine` (target: at most 3).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/json/Json.h"
#include "engine/json/Members.h"
#include "framework/json/JsObjTool.h"
#include "framework/json/JsonObject.h"

namespace {

using Clock = std::chrono::steady_clock;

// The types follow the index: an index that leaves 3 when divided by 4 is a string (m03, m07, ...
// m99), one that leaves 9 when divided by 20 is a bool (m09, m29, ... m89), and the rest are
// 32-bit integers. That makes 25 strings, 5 bools and 70 integers. A member added or retyped here
// has to be changed in DescribeMembers and Fill as well, or the two sides of the comparison no
// longer hold the same data.
struct Record100 {
    std::int32_t m00{};
    std::int32_t m01{};
    std::int32_t m02{};
    std::string m03{};
    std::int32_t m04{};
    std::int32_t m05{};
    std::int32_t m06{};
    std::string m07{};
    std::int32_t m08{};
    bool m09{};
    std::int32_t m10{};
    std::string m11{};
    std::int32_t m12{};
    std::int32_t m13{};
    std::int32_t m14{};
    std::string m15{};
    std::int32_t m16{};
    std::int32_t m17{};
    std::int32_t m18{};
    std::string m19{};
    std::int32_t m20{};
    std::int32_t m21{};
    std::int32_t m22{};
    std::string m23{};
    std::int32_t m24{};
    std::int32_t m25{};
    std::int32_t m26{};
    std::string m27{};
    std::int32_t m28{};
    bool m29{};
    std::int32_t m30{};
    std::string m31{};
    std::int32_t m32{};
    std::int32_t m33{};
    std::int32_t m34{};
    std::string m35{};
    std::int32_t m36{};
    std::int32_t m37{};
    std::int32_t m38{};
    std::string m39{};
    std::int32_t m40{};
    std::int32_t m41{};
    std::int32_t m42{};
    std::string m43{};
    std::int32_t m44{};
    std::int32_t m45{};
    std::int32_t m46{};
    std::string m47{};
    std::int32_t m48{};
    bool m49{};
    std::int32_t m50{};
    std::string m51{};
    std::int32_t m52{};
    std::int32_t m53{};
    std::int32_t m54{};
    std::string m55{};
    std::int32_t m56{};
    std::int32_t m57{};
    std::int32_t m58{};
    std::string m59{};
    std::int32_t m60{};
    std::int32_t m61{};
    std::int32_t m62{};
    std::string m63{};
    std::int32_t m64{};
    std::int32_t m65{};
    std::int32_t m66{};
    std::string m67{};
    std::int32_t m68{};
    bool m69{};
    std::int32_t m70{};
    std::string m71{};
    std::int32_t m72{};
    std::int32_t m73{};
    std::int32_t m74{};
    std::string m75{};
    std::int32_t m76{};
    std::int32_t m77{};
    std::int32_t m78{};
    std::string m79{};
    std::int32_t m80{};
    std::int32_t m81{};
    std::int32_t m82{};
    std::string m83{};
    std::int32_t m84{};
    std::int32_t m85{};
    std::int32_t m86{};
    std::string m87{};
    std::int32_t m88{};
    bool m89{};
    std::int32_t m90{};
    std::string m91{};
    std::int32_t m92{};
    std::int32_t m93{};
    std::int32_t m94{};
    std::string m95{};
    std::int32_t m96{};
    std::int32_t m97{};
    std::int32_t m98{};
    std::string m99{};

    // Pairs each stored name with a pointer to its member, which lets generic code go through the
    // record without knowing its type. The names and their order, m00 to m99, match the keys that
    // Fill inserts into the tree, so both sides have the same members to write in the same
    // sequence.
    static void DescribeMembers(engine::json::Members<Record100>& m) {
        m.Field("m00", &Record100::m00)
            .Field("m01", &Record100::m01)
            .Field("m02", &Record100::m02)
            .Field("m03", &Record100::m03)
            .Field("m04", &Record100::m04)
            .Field("m05", &Record100::m05)
            .Field("m06", &Record100::m06)
            .Field("m07", &Record100::m07)
            .Field("m08", &Record100::m08)
            .Field("m09", &Record100::m09)
            .Field("m10", &Record100::m10)
            .Field("m11", &Record100::m11)
            .Field("m12", &Record100::m12)
            .Field("m13", &Record100::m13)
            .Field("m14", &Record100::m14)
            .Field("m15", &Record100::m15)
            .Field("m16", &Record100::m16)
            .Field("m17", &Record100::m17)
            .Field("m18", &Record100::m18)
            .Field("m19", &Record100::m19)
            .Field("m20", &Record100::m20)
            .Field("m21", &Record100::m21)
            .Field("m22", &Record100::m22)
            .Field("m23", &Record100::m23)
            .Field("m24", &Record100::m24)
            .Field("m25", &Record100::m25)
            .Field("m26", &Record100::m26)
            .Field("m27", &Record100::m27)
            .Field("m28", &Record100::m28)
            .Field("m29", &Record100::m29)
            .Field("m30", &Record100::m30)
            .Field("m31", &Record100::m31)
            .Field("m32", &Record100::m32)
            .Field("m33", &Record100::m33)
            .Field("m34", &Record100::m34)
            .Field("m35", &Record100::m35)
            .Field("m36", &Record100::m36)
            .Field("m37", &Record100::m37)
            .Field("m38", &Record100::m38)
            .Field("m39", &Record100::m39)
            .Field("m40", &Record100::m40)
            .Field("m41", &Record100::m41)
            .Field("m42", &Record100::m42)
            .Field("m43", &Record100::m43)
            .Field("m44", &Record100::m44)
            .Field("m45", &Record100::m45)
            .Field("m46", &Record100::m46)
            .Field("m47", &Record100::m47)
            .Field("m48", &Record100::m48)
            .Field("m49", &Record100::m49)
            .Field("m50", &Record100::m50)
            .Field("m51", &Record100::m51)
            .Field("m52", &Record100::m52)
            .Field("m53", &Record100::m53)
            .Field("m54", &Record100::m54)
            .Field("m55", &Record100::m55)
            .Field("m56", &Record100::m56)
            .Field("m57", &Record100::m57)
            .Field("m58", &Record100::m58)
            .Field("m59", &Record100::m59)
            .Field("m60", &Record100::m60)
            .Field("m61", &Record100::m61)
            .Field("m62", &Record100::m62)
            .Field("m63", &Record100::m63)
            .Field("m64", &Record100::m64)
            .Field("m65", &Record100::m65)
            .Field("m66", &Record100::m66)
            .Field("m67", &Record100::m67)
            .Field("m68", &Record100::m68)
            .Field("m69", &Record100::m69)
            .Field("m70", &Record100::m70)
            .Field("m71", &Record100::m71)
            .Field("m72", &Record100::m72)
            .Field("m73", &Record100::m73)
            .Field("m74", &Record100::m74)
            .Field("m75", &Record100::m75)
            .Field("m76", &Record100::m76)
            .Field("m77", &Record100::m77)
            .Field("m78", &Record100::m78)
            .Field("m79", &Record100::m79)
            .Field("m80", &Record100::m80)
            .Field("m81", &Record100::m81)
            .Field("m82", &Record100::m82)
            .Field("m83", &Record100::m83)
            .Field("m84", &Record100::m84)
            .Field("m85", &Record100::m85)
            .Field("m86", &Record100::m86)
            .Field("m87", &Record100::m87)
            .Field("m88", &Record100::m88)
            .Field("m89", &Record100::m89)
            .Field("m90", &Record100::m90)
            .Field("m91", &Record100::m91)
            .Field("m92", &Record100::m92)
            .Field("m93", &Record100::m93)
            .Field("m94", &Record100::m94)
            .Field("m95", &Record100::m95)
            .Field("m96", &Record100::m96)
            .Field("m97", &Record100::m97)
            .Field("m98", &Record100::m98)
            .Field("m99", &Record100::m99);
    }
};

// Gives the record and the JSON tree the same 100 values, so the two writers are timed on equal
// data. Integers follow index * 7919 - 300000, strings carry their index in the text, and bools
// are a mix of true and false. The values are fixed, so runs can be compared with one another.
void Fill(Record100& r, engine::json::Json& j) {
    // Replaces whatever the caller's tree held with an empty object, so the result has exactly the
    // keys inserted below.
    j = engine::json::Json::object();
    r.m00 = -300000;
    // The tree takes its value from the member just set, not from a second literal, so the two
    // cannot drift apart when a number is edited. The same pairing repeats down to m99.
    j["m00"] = r.m00;
    // Index 1 gives 7919 - 300000 = -292081. The next integer member after a string skips a step:
    // m04 is 4 * 7919 - 300000 = -268324.
    r.m01 = -292081;
    j["m01"] = r.m01;
    r.m02 = -284162;
    j["m02"] = r.m02;
    // Plain ASCII without quotes, backslashes or control characters, so neither writer has
    // anything to escape; the strings measure scanning and copying, not escape handling.
    r.m03 = "text value 3";
    j["m03"] = r.m03;
    r.m04 = -268324;
    j["m04"] = r.m04;
    r.m05 = -260405;
    j["m05"] = r.m05;
    r.m06 = -252486;
    j["m06"] = r.m06;
    r.m07 = "text value 7";
    j["m07"] = r.m07;
    r.m08 = -236648;
    j["m08"] = r.m08;
    // The five bools are false, true, true, false, true, so both literals get written.
    r.m09 = false;
    j["m09"] = r.m09;
    r.m10 = -220810;
    j["m10"] = r.m10;
    r.m11 = "text value 11";
    j["m11"] = r.m11;
    r.m12 = -204972;
    j["m12"] = r.m12;
    r.m13 = -197053;
    j["m13"] = r.m13;
    r.m14 = -189134;
    j["m14"] = r.m14;
    r.m15 = "text value 15";
    j["m15"] = r.m15;
    r.m16 = -173296;
    j["m16"] = r.m16;
    r.m17 = -165377;
    j["m17"] = r.m17;
    r.m18 = -157458;
    j["m18"] = r.m18;
    r.m19 = "text value 19";
    j["m19"] = r.m19;
    r.m20 = -141620;
    j["m20"] = r.m20;
    r.m21 = -133701;
    j["m21"] = r.m21;
    r.m22 = -125782;
    j["m22"] = r.m22;
    r.m23 = "text value 23";
    j["m23"] = r.m23;
    r.m24 = -109944;
    j["m24"] = r.m24;
    r.m25 = -102025;
    j["m25"] = r.m25;
    r.m26 = -94106;
    j["m26"] = r.m26;
    r.m27 = "text value 27";
    j["m27"] = r.m27;
    r.m28 = -78268;
    j["m28"] = r.m28;
    r.m29 = true;
    j["m29"] = r.m29;
    r.m30 = -62430;
    j["m30"] = r.m30;
    r.m31 = "text value 31";
    j["m31"] = r.m31;
    r.m32 = -46592;
    j["m32"] = r.m32;
    r.m33 = -38673;
    j["m33"] = r.m33;
    r.m34 = -30754;
    j["m34"] = r.m34;
    r.m35 = "text value 35";
    j["m35"] = r.m35;
    r.m36 = -14916;
    j["m36"] = r.m36;
    r.m37 = -6997;
    j["m37"] = r.m37;
    // The sign changes here: index 37 gives 293003 - 300000 = -6997 and index 38 gives 300922 -
    // 300000 = 922. The integers therefore cover both signs and lengths from three to six digits,
    // which varies the number formatting work.
    r.m38 = 922;
    j["m38"] = r.m38;
    r.m39 = "text value 39";
    j["m39"] = r.m39;
    r.m40 = 16760;
    j["m40"] = r.m40;
    r.m41 = 24679;
    j["m41"] = r.m41;
    r.m42 = 32598;
    j["m42"] = r.m42;
    r.m43 = "text value 43";
    j["m43"] = r.m43;
    r.m44 = 48436;
    j["m44"] = r.m44;
    r.m45 = 56355;
    j["m45"] = r.m45;
    r.m46 = 64274;
    j["m46"] = r.m46;
    r.m47 = "text value 47";
    j["m47"] = r.m47;
    r.m48 = 80112;
    j["m48"] = r.m48;
    r.m49 = true;
    j["m49"] = r.m49;
    r.m50 = 95950;
    j["m50"] = r.m50;
    r.m51 = "text value 51";
    j["m51"] = r.m51;
    r.m52 = 111788;
    j["m52"] = r.m52;
    r.m53 = 119707;
    j["m53"] = r.m53;
    r.m54 = 127626;
    j["m54"] = r.m54;
    r.m55 = "text value 55";
    j["m55"] = r.m55;
    r.m56 = 143464;
    j["m56"] = r.m56;
    r.m57 = 151383;
    j["m57"] = r.m57;
    r.m58 = 159302;
    j["m58"] = r.m58;
    r.m59 = "text value 59";
    j["m59"] = r.m59;
    r.m60 = 175140;
    j["m60"] = r.m60;
    r.m61 = 183059;
    j["m61"] = r.m61;
    r.m62 = 190978;
    j["m62"] = r.m62;
    r.m63 = "text value 63";
    j["m63"] = r.m63;
    r.m64 = 206816;
    j["m64"] = r.m64;
    r.m65 = 214735;
    j["m65"] = r.m65;
    r.m66 = 222654;
    j["m66"] = r.m66;
    r.m67 = "text value 67";
    j["m67"] = r.m67;
    r.m68 = 238492;
    j["m68"] = r.m68;
    r.m69 = false;
    j["m69"] = r.m69;
    r.m70 = 254330;
    j["m70"] = r.m70;
    r.m71 = "text value 71";
    j["m71"] = r.m71;
    r.m72 = 270168;
    j["m72"] = r.m72;
    r.m73 = 278087;
    j["m73"] = r.m73;
    r.m74 = 286006;
    j["m74"] = r.m74;
    r.m75 = "text value 75";
    j["m75"] = r.m75;
    r.m76 = 301844;
    j["m76"] = r.m76;
    r.m77 = 309763;
    j["m77"] = r.m77;
    r.m78 = 317682;
    j["m78"] = r.m78;
    r.m79 = "text value 79";
    j["m79"] = r.m79;
    r.m80 = 333520;
    j["m80"] = r.m80;
    r.m81 = 341439;
    j["m81"] = r.m81;
    r.m82 = 349358;
    j["m82"] = r.m82;
    r.m83 = "text value 83";
    j["m83"] = r.m83;
    r.m84 = 365196;
    j["m84"] = r.m84;
    r.m85 = 373115;
    j["m85"] = r.m85;
    r.m86 = 381034;
    j["m86"] = r.m86;
    r.m87 = "text value 87";
    j["m87"] = r.m87;
    r.m88 = 396872;
    j["m88"] = r.m88;
    r.m89 = true;
    j["m89"] = r.m89;
    r.m90 = 412710;
    j["m90"] = r.m90;
    r.m91 = "text value 91";
    j["m91"] = r.m91;
    r.m92 = 428548;
    j["m92"] = r.m92;
    r.m93 = 436467;
    j["m93"] = r.m93;
    r.m94 = 444386;
    j["m94"] = r.m94;
    r.m95 = "text value 95";
    j["m95"] = r.m95;
    r.m96 = 460224;
    j["m96"] = r.m96;
    r.m97 = 468143;
    j["m97"] = r.m97;
    // The largest integer in the record: 98 * 7919 - 300000 = 476062, far inside the 32-bit range.
    r.m98 = 476062;
    j["m98"] = r.m98;
    r.m99 = "text value 99";
    j["m99"] = r.m99;
}

// Cuts the duration to whole nanoseconds, then widens it to double so that later divisions keep
// their fraction.
double Ns(Clock::duration d) { return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count()); }

// Times the framework writer and the tree's dump back to back in each iteration, so that a change
// in machine load tends to hit both. The flag goes to ToJs alone; the dump is the same compact
// text for either value, which gives the two layouts a common baseline.
void Run(benchmark::State& state, bool setJsFormat) {
    Record100 r;
    engine::json::Json j;
    // Filled once before the loop, so building the record and the tree is not part of any measured
    // time.
    Fill(r, j);
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // The interval includes allocating the result string. Both strings live until the end of
        // the loop body, after t2, so freeing them is charged to neither side.
        std::string a = Tsrn::JsObjTool::ToJs(r, setJsFormat);
        benchmark::DoNotOptimize(a.data());
        const auto t1 = Clock::now();
        // Called without an indent, so nlohmann writes everything on one line with no added
        // whitespace.
        std::string b = j.dump();
        benchmark::DoNotOptimize(b.data());
        const auto t2 = Clock::now();
        ours += Ns(t1 - t0);
        theirs += Ns(t2 - t1);
        // The library expects seconds, hence the factor: 25000 ns becomes 0.000025 s. Only the
        // writer's share is reported as iteration time; the dump shows up solely through the
        // counter.
        state.SetIterationTime(Ns(t1 - t0) * 1e-9);
    }
    // Total over total, so long iterations weigh more than short ones. The guard gives 0 instead
    // of a division by zero when no baseline time was recorded.
    state.counters["ratio_vs_dump"] = theirs > 0 ? ours / theirs : 0.0;
}

// Builds one deeply nested text up front, then has the framework reader and the engine reader each
// parse that same string in every iteration. Nesting, not member count, is what this case
// stresses.
void BM_DeepRead(benchmark::State& state) {
    // Wide enough per level that the text is about 58 KB, below the readers' 512-level limit.
    std::string text;
    // The raw string ends with a comma, so "next" can follow directly as the second member of the
    // same object. Its length sets the bytes per level without changing the depth.
    const std::string filler = R"("pad":"................................................................................................",)";
    // With two rounds instead of 500, the text would be {pad,"next":{pad,"next":{}}}. The opening
    // and closing loops must run the same number of times, or the text is not valid JSON.
    for (int i = 0; i < 500; ++i) text += "{" + filler + "\"next\":";
    // The innermost value is an empty object, so the text is 501 objects deep: 500 wrappers plus
    // this one. Count it when raising the loop bound towards the readers' limit.
    text += "{}";
    for (int i = 0; i < 500; ++i) text += "}";
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // Constructing the object from the text is the parse being measured. The tree and the
        // engine's result are both destroyed at the end of the loop body, outside the two
        // intervals.
        Tsrn::JsonObject tree(text);
        benchmark::DoNotOptimize(tree.jsonType);
        const auto t1 = Clock::now();
        engine::json::ParseResult parsed = engine::json::Parse(text);
        // Handing one field of the result to the library keeps the compiler from dropping the
        // parse as unused work.
        benchmark::DoNotOptimize(parsed.ok);
        const auto t2 = Clock::now();
        ours += Ns(t1 - t0);
        theirs += Ns(t2 - t1);
        // Reports the framework reader's time alone, in seconds; the engine reader's time enters
        // just the ratio.
        state.SetIterationTime(Ns(t1 - t0) * 1e-9);
    }
    state.counters["ratio_vs_engine"] = theirs > 0 ? ours / theirs : 0.0;
    // Taken from the finished text, so a change to the filler or the level count shows in the
    // output beside the ratio it affects.
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_ToJsStoredLayout(benchmark::State& state) { Run(state, true); }
void BM_ToJsCompact(benchmark::State& state) { Run(state, false); }

}  // namespace

// UseManualTime makes the library use the values given to SetIterationTime. Without it the
// reported time would cover the whole loop body, baseline included. The counters would not change,
// since they come from the clock reads in the loop.
BENCHMARK(BM_ToJsStoredLayout)->UseManualTime();
BENCHMARK(BM_ToJsCompact)->UseManualTime();
BENCHMARK(BM_DeepRead)->UseManualTime();

BENCHMARK_MAIN();
