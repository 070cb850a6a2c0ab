/*
 * Plain value records for level settings, each pairing its fields with the JSON member names that
 * fill them. A record's DescribeMembers hands the mapper a name and a member pointer per field, so
 * the mapper can fill a record without knowing its type. The records share no state and do not
 * refer to one another. Adding a field takes two edits, the declaration and its Field entry; with
 * the first alone the field keeps its initial value whatever the text holds.
 */
#pragma once
// Level records declared without a table: nothing in the game makes or reads them, but stored or remote texts that
// carry them read through their member tables like any row record.
#include <cstdint>
#include <vector>

#include "engine/json/Members.h"

struct GodModeBean {
    std::int32_t up = 0;
    std::int32_t down = 0;
    std::int32_t downInGod = 0;
    std::int32_t show = 0;
    std::int32_t warn = 0;

    static void DescribeMembers(engine::json::Members<GodModeBean>& m) {
        m.Field("up", &GodModeBean::up)
            .Field("down", &GodModeBean::down)
            .Field("downInGod", &GodModeBean::downInGod)
            .Field("show", &GodModeBean::show)
            .Field("warn", &GodModeBean::warn);
    }
};

struct InfiniteLevelBean {
    std::int32_t id = 0;
    // Starts empty, unlike the number fields which start at 0, so check the size before taking an
    // element.
    std::vector<std::int32_t> tower;
    std::vector<std::int32_t> mode;

    static void DescribeMembers(engine::json::Members<InfiniteLevelBean>& m) {
        m.Field("id", &InfiniteLevelBean::id).Field("tower", &InfiniteLevelBean::tower).Field("mode", &InfiniteLevelBean::mode);
    }
};

struct ManuLevelBean {
    std::int32_t id = 0;
    std::int32_t style = 0;
    // A list despite the singular name, while tower and mode here are single numbers; in
    // InfiniteLevelBean those two names hold lists.
    std::vector<std::int32_t> modelId;
    std::int32_t tower = 0;
    std::int32_t mode = 0;

    static void DescribeMembers(engine::json::Members<ManuLevelBean>& m) {
        m.Field("id", &ManuLevelBean::id)
            .Field("style", &ManuLevelBean::style)
            .Field("modelId", &ManuLevelBean::modelId)
            .Field("tower", &ManuLevelBean::tower)
            .Field("mode", &ManuLevelBean::mode);
    }
};

struct LevelModeBean {
    std::int32_t id = 0;
    // The four lists are separate vectors and nothing here ties their lengths together, so an
    // index valid in one may lie past the end of another.
    std::vector<std::int32_t> vehicle;
    std::vector<std::int32_t> speed;
    std::vector<std::int32_t> orientation;
    std::vector<std::int32_t> regulation;
    std::int32_t mode = 0;

    static void DescribeMembers(engine::json::Members<LevelModeBean>& m) {
        m.Field("id", &LevelModeBean::id)
            .Field("vehicle", &LevelModeBean::vehicle)
            .Field("speed", &LevelModeBean::speed)
            .Field("orientation", &LevelModeBean::orientation)
            .Field("regulation", &LevelModeBean::regulation)
            .Field("mode", &LevelModeBean::mode);
    }
};

// Field order differs from GodModeBean, which matters for positional initialisation: {1, 2, 3}
// sets down to 2 and up to 3 here, but up to 1 and down to 2 there.
struct AutoModeBean {
    std::int32_t fail = 0;
    std::int32_t down = 0;
    std::int32_t up = 0;
    std::int32_t mode = 0;

    static void DescribeMembers(engine::json::Members<AutoModeBean>& m) {
        m.Field("fail", &AutoModeBean::fail)
            .Field("down", &AutoModeBean::down)
            .Field("up", &AutoModeBean::up)
            .Field("mode", &AutoModeBean::mode);
    }
};

struct GoalBean {
    std::int32_t id = 0;
    // Single precision: a text value of 0.1 is held as roughly 0.100000001, so compare with a
    // tolerance.
    float rate = 0;
    float goalLow = 0;
    float goalHigh = 0;
    float radix = 0;

    static void DescribeMembers(engine::json::Members<GoalBean>& m) {
        m.Field("id", &GoalBean::id)
            .Field("rate", &GoalBean::rate)
            .Field("goalLow", &GoalBean::goalLow)
            .Field("goalHigh", &GoalBean::goalHigh)
            .Field("radix", &GoalBean::radix);
    }
};
