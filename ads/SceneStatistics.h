/*
 * Gives the ad layer one set of event names, property keys and range labels, together with a
 * builder that gathers properties under those keys. Callers start from a newInstance overload,
 * chain the add methods, and finish with statistic(). The typed overloads all end in the one
 * addKeyValue that takes an optional value, while the named adders first pass through addText,
 * which drops empty text.
 */
#pragma once
// The vocabulary of the ad layer's analytics events and their builder. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/OrderedMap.h"

class SceneStatistics {
public:
    // The suffixes that follow bring their own underscore, so "ad" joined with "_show" reads
    // "ad_show". Being inline, each string is defined once for the whole program, which lets
    // references to it be handed out.
    inline static const std::string PREFIX = "ad";
    inline static const std::string EVENT_SUFFIX_AD_TRIGGER = "_trigger";
    inline static const std::string EVENT_SUFFIX_AD_TRIGGER_FAIL = "_trigger_fail";
    inline static const std::string EVENT_SUFFIX_AD_LOAD = "_load";
    inline static const std::string EVENT_SUFFIX_AD_REQUEST = "_request";
    // Here the text differs from the constant's name: a fill is spelled "_load_success" in the
    // event.
    inline static const std::string EVENT_SUFFIX_AD_FILL = "_load_success";
    inline static const std::string EVENT_SUFFIX_AD_LOAD_FAIL = "_load_fail";
    inline static const std::string EVENT_SUFFIX_AD_SHOW_FAIL = "_show_fail";
    inline static const std::string EVENT_SUFFIX_AD_SHOW = "_show";
    inline static const std::string EVENT_SUFFIX_AD_SHOW_OLD = "_show_old";
    inline static const std::string EVENT_SUFFIX_AD_CLICK = "_click";
    inline static const std::string EVENT_SUFFIX_AD_CLOSE = "_close";
    inline static const std::string EVENT_SUFFIX_AD_ACTION_VIDEO_COMPLETE = "_video_complete";
    inline static const std::string EVENT_SUFFIX_AD_ACTION_VIDEO_COMPLETE_V2 = "_video_complete_v2";
    inline static const std::string EVENT_SUFFIX_AD_ACTION_SKIPPED_VIDEO = "_skipped_video";

    // This name has no leading underscore, unlike the trigger-fail suffix above, so the two are
    // not interchangeable.
    inline static const std::string EVENT_SCENE_TRIGGER_FAIL = "trigger_fail";
    inline static const std::string EVENT_VIDEO_TIME = "videoTime";
    inline static const std::string EVENT_AD_STRATEGY = "adStrategy";
    inline static const std::string KEY_AD_SCENE = "ad_scene";
    // The text says "app_placement_id", not "ad_placement_id"; the major and minor keys below are
    // separate properties.
    inline static const std::string KEY_AD_PLACEMENT_ID = "app_placement_id";
    inline static const std::string KEY_AD_MAJOR_PLACEMENT_ID = "major_placement_id";
    inline static const std::string KEY_AD_MINOR_PLACEMENT_ID = "minor_placement_id";
    inline static const std::string KEY_AD_TYPE = "ad_type";
    inline static const std::string KEY_AD_SOURCE = "ad_source";
    inline static const std::string KEY_REASON = "reason";
    inline static const std::string KEY_REAL_CPM = "realCPM";
    // This key and the two after it have no named adder in the builder; they go in through
    // addKeyValue.
    inline static const std::string KEY_DURATION = "duration";
    inline static const std::string KEY_ECPM_LEVEL = "ecpmLevel";
    inline static const std::string KEY_AD_STATE = "state";

    // The names of this label and the next count in milliseconds, those of the others in seconds;
    // the texts are all in seconds.
    inline static const std::string KEY_TIME_0_500 = "[0,0.5)";
    inline static const std::string KEY_TIME_500_1000 = "[0.5,1)";
    inline static const std::string KEY_TIME_1_2 = "[1,2)";
    inline static const std::string KEY_TIME_2_5 = "[2,5)";
    inline static const std::string KEY_TIME_0_5 = "[0,5)";
    // An open upper end is written "-" here but "M" in the 60 and 90 labels, so a label cannot be
    // composed from its bounds alone.
    inline static const std::string KEY_TIME_5_M = "[5,-)";
    inline static const std::string KEY_TIME_5_10 = "[5,10)";
    inline static const std::string KEY_TIME_10_M = "[10,-)";
    inline static const std::string KEY_TIME_10_20 = "[10,20)";
    inline static const std::string KEY_TIME_20_M = "[20,-)";
    inline static const std::string KEY_TIME_20_40 = "[20,40)";
    inline static const std::string KEY_TIME_40_M = "[40,-)";
    inline static const std::string KEY_TIME_40_60 = "[40,60)";
    inline static const std::string KEY_TIME_60_M = "[60,M)";
    // From here down are the labels getTimeStatistic returns, together with KEY_TIME_2_5 above.
    // They join without gaps from 0 to 90 seconds and beyond; a changed bound must also be changed
    // in that method.
    inline static const std::string KEY_TIME_0_2 = "[0,2)";
    inline static const std::string KEY_TIME_5_8 = "[5,8)";
    inline static const std::string KEY_TIME_8_12 = "[8,12)";
    inline static const std::string KEY_TIME_12_16 = "[12,16)";
    inline static const std::string KEY_TIME_16_20 = "[16,20)";
    inline static const std::string KEY_TIME_20_30 = "[20,30)";
    inline static const std::string KEY_TIME_30_45 = "[30,45)";
    inline static const std::string KEY_TIME_45_60 = "[45,60)";
    inline static const std::string KEY_TIME_60_90 = "[60,90)";
    inline static const std::string KEY_TIME_90_M = "[90,M)";

    // The label of a duration in ms (below 2000 "[0,2)" ... from 90000 "[90,M)").
    static const std::string& getTimeStatistic(std::int64_t ms);

    // An insertion-ordered map of event properties filled step by step and sent under an event name. A key may be
    // present without a value (it is then not sent).
    class AdStatisticBuilder {
    public:
        using Value = std::variant<std::string, bool, std::int64_t, double>;
        // A key has three states: absent, present without a value, and present with one. The map
        // is public, so code that writes to it directly bypasses the removal rule of addKeyValue.
        engine::OrderedMap<std::string, std::optional<Value>> mHashMap;

        // The builder is returned by value, while the add methods return a reference to it. A
        // chain that starts here must be copied into a variable or sent in the same expression; a
        // reference kept from it would dangle.
        static AdStatisticBuilder newInstance() { return {}; }
        // Holding "ad_scene" unless the scene is empty.
        static AdStatisticBuilder newInstance(const std::string& adScene);
        // A copy of the other's keys and values; an empty builder without one.
        static AdStatisticBuilder newInstance(const AdStatisticBuilder* other);

        // A new key is added (also without a value); an existing key takes the value, or is removed without one.
        AdStatisticBuilder& addKeyValue(const std::string& key, std::optional<Value> value);
        // This and the other typed overloads always carry a value, so they add or replace but
        // never remove a key.
        AdStatisticBuilder& addKeyValue(const std::string& key, std::string value) {
            return addKeyValue(key, std::optional<Value>(std::move(value)));
        }
        AdStatisticBuilder& addKeyValue(const std::string& key, bool value) {
            return addKeyValue(key, std::optional<Value>(value));
        }
        AdStatisticBuilder& addKeyValue(const std::string& key, std::int64_t value) {
            return addKeyValue(key, std::optional<Value>(value));
        }
        AdStatisticBuilder& addKeyValue(const std::string& key, double value) {
            return addKeyValue(key, std::optional<Value>(value));
        }
        // Without this overload a string literal would choose the bool one, since pointer to bool
        // is a built-in conversion and beats the one to std::string; "reward" would then be stored
        // as true. The pointer must not be null.
        AdStatisticBuilder& addKeyValue(const std::string& key, const char* value) {
            return addKeyValue(key, std::optional<Value>(std::string(value)));
        }
        // A plain int would otherwise be ambiguous between bool, int64 and double. It is widened,
        // so integers are stored as a single type.
        AdStatisticBuilder& addKeyValue(const std::string& key, std::int32_t value) {
            return addKeyValue(key, std::optional<Value>(std::int64_t{value}));
        }
        // Each ignores an empty value.
        AdStatisticBuilder& addAdScene(const std::string& value) { return addText(KEY_AD_SCENE, value); }
        AdStatisticBuilder& addAdPlacementId(const std::string& value) { return addText(KEY_AD_PLACEMENT_ID, value); }
        AdStatisticBuilder& addAdMajorPlacementId(const std::string& value) {
            return addText(KEY_AD_MAJOR_PLACEMENT_ID, value);
        }
        AdStatisticBuilder& addAdMinorPlacementId(const std::string& value) {
            return addText(KEY_AD_MINOR_PLACEMENT_ID, value);
        }
        AdStatisticBuilder& addAdType(const std::string& value) { return addText(KEY_AD_TYPE, value); }
        AdStatisticBuilder& addAdSource(const std::string& value) { return addText(KEY_AD_SOURCE, value); }
        AdStatisticBuilder& addError(const std::string& value) { return addText(KEY_REASON, value); }
        // Takes the amount as text, so getValueByKey can read it back; a double stored under the
        // key could not be read that way.
        AdStatisticBuilder& addRealCPM(const std::string& value) { return addText(KEY_REAL_CPM, value); }
        AdStatisticBuilder& addKeyValues(const engine::OrderedMap<std::string, std::string>& values);
        // The value when it is text, else none.
        std::optional<std::string> getValueByKey(const std::string& key) const;
        void clear() { mHashMap = {}; }
        // Sends the event through the analytics facade (keys without a value are left out).
        void statistic(const std::string& eventName) const;

    private:
        // Empty text leaves an earlier value in place: addAdType("a") followed by addAdType("")
        // keeps "a". It cannot be used to clear a key.
        AdStatisticBuilder& addText(const std::string& key, const std::string& value) {
            if (!value.empty()) addKeyValue(key, std::optional<Value>(value));
            return *this;
        }
    };
};
