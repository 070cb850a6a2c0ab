// Strategy records read member by member: user-type masks, lists, flags, nulls; the global ad record's text formats;
// the ad statistics builder and the duration labels.
#include <gtest/gtest.h>

#include "ads/AdTypeIntervalConfig.h"
#include "ads/SceneStatistics.h"
#include "services/AppStategyConfig.h"
#include "services/AppUserTypeSwitchConfig.h"
#include "services/StatisticsUtils.h"
#include "services/StrategyBean.h"

namespace {

using engine::json::Json;

Json Parse(const char* text) { return engine::json::Parse(text).value; }

struct MaskRow {
    const char* name;
    const char* record;
    // The expected OR of the class bits. The rows give organic 1 and robux 4 (together 5), and
    // dollar the remaining 2 of 7.
    std::int64_t mask;
};

class UserTypeMask : public ::testing::TestWithParam<MaskRow> {};

TEST_P(UserTypeMask, IsTheOrOfTheNamedClasses) {
    AppStategyConfig config;
    config.analysis(Parse(GetParam().record));
    EXPECT_EQ(config.getUserType(), GetParam().mask);
}

// A missing or null "user_type" gives all 31 low bits, so it matches any of the classes. A value
// that is present but unusable gives 0 and matches none: names are compared exactly, so " robux"
// with its blank and "Dollar" with its capital add no bit, and the number 3 is not taken as a
// mask.
INSTANTIATE_TEST_SUITE_P(Records, UserTypeMask,
                         ::testing::Values(MaskRow{"missing", "{}", 2147483647},
                                           MaskRow{"null", R"({"user_type":null})", 2147483647},
                                           MaskRow{"organic_robux", R"({"user_type":"organic,robux"})", 5},
                                           MaskRow{"blank_after_comma", R"({"user_type":"organic, robux"})", 1},
                                           MaskRow{"number", R"({"user_type":3})", 0},
                                           MaskRow{"case_sensitive", R"({"user_type":"Dollar"})", 0},
                                           MaskRow{"all", R"({"user_type":"dollar,robux,organic"})", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AppStategyConfig, ReadsEachMemberOnItsOwn) {
    AppStategyConfig config;
    // Every member has its own wrong or unusual form here, so a fault in one must not disturb the
    // next.
    config.analysis(Parse(R"({"chest_gold":"1;2,3","chest_cash":"0.5;1","chest_robux":"1.5,x,2","level_chest":"4,5",
        "redeem_success":"2","output_multiple":"3","barrier_speed_multiple":{},"config_id":9,"time_max":"1"})"));
    // Semicolon and comma both separate entries in this list.
    EXPECT_EQ(config.chest_gold, (std::vector<std::int32_t>{1, 2, 3}));
    // "0.5;1" yields no entries at all, although the same separator works for chest_gold.
    EXPECT_TRUE(config.chest_cash.empty());
    // Reading stops at the first bad entry: "x" ends the list, and the 2 behind it is not picked
    // up.
    EXPECT_EQ(config.chest_robux, (std::vector<float>{1.5f}));
    EXPECT_EQ(config.level_chest, (std::vector<std::int32_t>{4, 5}));
    // Neither "2" here nor "true" further down switches the flag on; the number 1 does.
    EXPECT_FALSE(config.redeem_success());
    EXPECT_EQ(config.output_multiple(), 3);
    // An object where a number is expected reads as 0.
    EXPECT_EQ(config.barrier_speed_multiple(), 0);
    EXPECT_EQ(config.getConfigId(), 9);
    EXPECT_EQ(config.getTimeMax(), "");  // read only with "time_min"
    AppStategyConfig flags;
    flags.analysis(Parse(R"({"redeem_success":"true"})"));
    EXPECT_FALSE(flags.redeem_success());
    // The same record is analysed again, and the new value replaces the earlier one.
    flags.analysis(Parse(R"({"redeem_success":1})"));
    EXPECT_TRUE(flags.redeem_success());
}

TEST(StrategyBean, OneItemReadsAsBothRecordTypesAndSkipsNulls) {
    // "plan_id" is text and "group_id" a number, and both are accepted. The list starts with a
    // null.
    const char* item = R"({"group_id":3,"plan_id":"41","zc":"US","configs":[null,
        {"user_type_switch":"1","okspin_key":"k","chest_gold":"7","user_type":"robux"}]})";
    auto app = StrategyBean<AppStategyConfig>::create(124, item);
    auto switches = StrategyBean<AppUserTypeSwitchConfig>::create(124, item);
    ASSERT_TRUE(app && switches);
    // The null is skipped, so the first configuration is the second entry of the list.
    ASSERT_EQ(app->getConfigs().size(), 1u);
    EXPECT_EQ(app->getFirstConfig()->chest_gold, std::vector<std::int32_t>{7});
    // "zc" stands on the item, not in the configuration, so the bean hands it down to its records.
    EXPECT_EQ(app->getFirstConfig()->getZoneCode(), "US");
    EXPECT_TRUE(switches->getFirstConfig()->isUserTypeSwitch());
    EXPECT_EQ(switches->getFirstConfig()->getOkspinKey(), "k");
    // An absent member has no value, which is different from an empty string.
    EXPECT_FALSE(switches->getFirstConfig()->getAppLuckSk().has_value());
    EXPECT_EQ(app->getPlanID(), 41);
    // The literal is split after \x9A because a hex escape runs on through following hex digits
    // and would swallow the 41.
    EXPECT_EQ(app->toString(), "id:124,groupID:3,planId\xEF\xBC\x9A" "41,zoneCode: US");
    // Without "configs" the bean exists and its list has no value; text that is not JSON gives no
    // bean at all.
    auto noConfigs = StrategyBean<AppStategyConfig>::create(124, R"({"plan_id":1})");
    ASSERT_TRUE(noConfigs);
    EXPECT_FALSE(noConfigs->mConfigs.has_value());
    EXPECT_EQ(StrategyBean<AppStategyConfig>::create(124, "{not json"), nullptr);
}

TEST(StrategyBean, UnusedParsingRoutines) {
    using Bean = StrategyBean<AppStategyConfig>;
    // Five names give three bits, 2116 in all, so a name without a bit adds nothing and does not
    // spoil the rest.
    EXPECT_EQ(Bean::analysisMaskType("ad_vpn, ad_review,foreground,ad_option4,unknown"), 4 + 64 + 2048);
    // Blanks around the numbers are accepted, as in " 5 - 9". A reversed range is passed over, but
    // an unreadable one ends the reading, so 10-11 is lost as well.
    const auto pairs = Bean::analysisTimeInterval("1-3, 5 - 9,7-2,x-1,10-11");
    ASSERT_EQ(pairs.size(), 2u);  // 7-2 skipped, x-1 stops the reading
    EXPECT_EQ(pairs[1], (std::array<std::int32_t, 2>{5, 9}));
    // Semicolons separate the groups, and each usable group becomes its own map in text order. In
    // "max:inter,2" the key is the part after the colon.
    const auto limits = Bean::analysisClickLimit("admob,3;max:inter,2;bad;a,b,c");
    ASSERT_TRUE(limits.has_value());
    EXPECT_EQ((*limits)[0].at("admob"), 3);
    EXPECT_EQ((*limits)[1].at("inter"), 2);
    EXPECT_FALSE(Bean::analysisClickLimit("").has_value());
    EXPECT_EQ(Bean::string2int(" 12 ", 0), 12);
    // Text has to be a whole integer: "1.5" gives the default -1 and is not cut to 1.
    EXPECT_EQ(Bean::string2int("1.5", -1), -1);
    // Blank text has no value, unlike a list with no usable entries.
    EXPECT_FALSE(Bean::split("  ").has_value());
    EXPECT_EQ(Bean::split("a, b,c")->size(), 3u);
}

TEST(AdTypeIntervalConfig, ReadsTheTextFormats) {
    AdTypeIntervalConfig config;
    // An "ad_frequency" entry is name;timesMax;timeMin&timesN, so "admob;20;30&5" gives 20, 30 and
    // 5. "bad" and "max;1;2" lack parts, "Max;x;1&1" has no number, and the second "admob" does
    // not replace the first. That leaves "admob" and "is".
    config.analysis(Parse(R"({"inter_2_inter":"30","inter_2_reward":"x","am_inter_switch":1,
        "ad_frequency":"admob;20;30&5,bad,max;1;2,admob;1;1&1,Max;x;1&1,is;3;10&2",
        "limited_major_id":"admob;U1,nounit,max;U2;extra"})"));
    // The text gives seconds and the getter milliseconds: 30 becomes 30000. An unreadable "x"
    // becomes 0.
    EXPECT_EQ(config.getInterToInterTimemills(), 30000);
    EXPECT_EQ(config.getInterToRewardTimemills(), 0);
    EXPECT_TRUE(config.isAmInterSwtich());
    EXPECT_TRUE(config.isDataUpload());  // missing: 1
    const auto& caps = config.getAdFrequencies();
    ASSERT_EQ(caps.size(), 2u);
    EXPECT_EQ(caps.at("admob").timesMax, 20);
    EXPECT_EQ(caps.at("admob").timeMin, 30);
    EXPECT_EQ(caps.at("admob").timesN, 5);
    EXPECT_EQ(caps.at("is").timesN, 2);
    // "nounit" has no semicolon and is dropped. In the last entry only the first semicolon
    // separates, so the id keeps "U2;extra".
    ASSERT_EQ(config.getLimitMajorAds().size(), 2u);
    EXPECT_EQ(config.getLimitMajorAds()[1].limitId, "U2;extra");
    AdTypeIntervalConfig off;
    // A missing value leaves uploading on, but one that is present and unreadable turns it off.
    off.analysis(Parse(R"({"data_upload":"x"})"));
    EXPECT_FALSE(off.isDataUpload());
    off.analysis(Parse(R"({"data_upload":0})"));
    EXPECT_FALSE(off.isDataUpload());
}

TEST(AdStatisticBuilder, AddsReplacesRemovesAndCopies) {
    using Builder = SceneStatistics::AdStatisticBuilder;
    Builder tmpl = Builder::newInstance("reward_skip");
    // An empty reason is ignored; the single entry counted below is the scene.
    tmpl.addError("");
    EXPECT_EQ(tmpl.mHashMap.size(), 1u);
    // Takes a pointer and copies the entries, so a template can be reused without collecting the
    // reasons of earlier events.
    Builder copy = Builder::newInstance(&tmpl);
    copy.addError("ad_interval").addKeyValue("n", std::int32_t{2}).addKeyValue("is_ready", false);
    copy.addKeyValue("fresh", std::nullopt);  // a new key without a value is added
    EXPECT_TRUE(copy.mHashMap.contains("fresh"));
    copy.addKeyValue("n", std::nullopt);  // an existing key without a value is removed
    EXPECT_FALSE(copy.mHashMap.contains("n"));
    EXPECT_EQ(tmpl.mHashMap.size(), 1u);  // the template is unchanged
    EXPECT_EQ(copy.getValueByKey("reason"), "ad_interval");
    // The key is present, but its value is a bool, and this getter answers for text.
    EXPECT_EQ(copy.getValueByKey("is_ready"), std::nullopt);
    EXPECT_EQ(Builder::newInstance(nullptr).mHashMap.size(), 0u);
    std::string sent;
    // The lambda writes to the local "sent", so the previous sink has to be put back before this
    // test returns.
    auto previous = StatisticsUtils::SetSink([&sent](std::string_view, const Json& p) { sent = engine::json::Dump(p); });
    copy.statistic("ad_trigger_fail");
    StatisticsUtils::SetSink(previous);
    // "fresh" has no value and does not appear in what is sent; the others keep the order of
    // adding.
    EXPECT_EQ(sent, R"({"ad_scene":"reward_skip","reason":"ad_interval","is_ready":false})");
    copy.clear();
    EXPECT_TRUE(copy.mHashMap.empty());
}

TEST(SceneStatistics, DurationLabelsAtEachEdge) {
    // Ranges include their lower edge and exclude the upper: 1999 ms is still "[0,2)" and 2000 ms
    // already "[2,5)". From 90000 ms on the last label applies, and a negative duration falls into
    // the first.
    const std::pair<std::int64_t, const char*> rows[] = {
        {0, "[0,2)"},        {1999, "[0,2)"},       {2000, "[2,5)"},       {4999, "[2,5)"},   {5000, "[5,8)"},
        {8000, "[8,12)"},    {12000, "[12,16)"},    {16000, "[16,20)"},    {20000, "[20,30)"}, {30000, "[30,45)"},
        {45000, "[45,60)"},  {60000, "[60,90)"},    {89999, "[60,90)"},    {90000, "[90,M)"},  {-5, "[0,2)"},
    };
    for (const auto& [ms, label] : rows) EXPECT_EQ(SceneStatistics::getTimeStatistic(ms), label) << ms;
}

}  // namespace
