#pragma once
// The analytics SDK's provider of dynamic super properties, asked at every event: "balance_money" (the user's
// currency as a decimal), "Template_ID" and "level". A failed read gives balance 0 and, when the level was not read
// yet, level 1.
#include "services/StatisticsUtils.h"

class DynamicPropEvent {
public:
    static StatisticsUtils::Properties GetDynamicSuperProperties();
};
