/*
 * Holds one channel's limits as a plain record and binds each JSON key to the member that receives
 * it; numbers start at zero and texts start absent, so a new row has defined values before
 * anything is filled in.
 */
#pragma once
// One row of the key_user table: the key-user thresholds of one install channel.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct key_user {
    std::optional<std::string> user_channel;
    double key_life_time = 0;
    std::int32_t key_ipu = 0;
    double key_ltv = 0;
    double key_cpm_avg = 0;
    double key_active_time = 0;
    // Optional text, unlike the numeric key_cpm_avg, so a missing value can be told from an empty
    // one.
    std::optional<std::string> key_cpm;
    std::optional<std::string> key_custom_event1;
    std::optional<std::string> key_custom_event2;
    std::optional<std::string> key_custom_event3;
    std::optional<std::string> key_custom_event4;
    std::optional<std::string> key_custom_event5;

    // The quoted names are matched against the data, so a member can be renamed freely while its
    // string must stay. A member without an entry here keeps its default.
    static void DescribeMembers(engine::json::Members<key_user>& m) {
        m.Field("user_channel", &key_user::user_channel)
            .Field("key_life_time", &key_user::key_life_time)
            .Field("key_ipu", &key_user::key_ipu)
            .Field("key_ltv", &key_user::key_ltv)
            .Field("key_cpm_avg", &key_user::key_cpm_avg)
            .Field("key_active_time", &key_user::key_active_time)
            .Field("key_cpm", &key_user::key_cpm)
            .Field("key_custom_event1", &key_user::key_custom_event1)
            .Field("key_custom_event2", &key_user::key_custom_event2)
            .Field("key_custom_event3", &key_user::key_custom_event3)
            .Field("key_custom_event4", &key_user::key_custom_event4)
            .Field("key_custom_event5", &key_user::key_custom_event5);
    }
};
