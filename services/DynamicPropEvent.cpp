/*
 * Reads the balance, template id and level from GameData and returns them as event properties,
 * with defaults ready for a failed read.
 */
#include "services/DynamicPropEvent.h"

#include <exception>

#include "state/GameData.h"

StatisticsUtils::Properties DynamicPropEvent::GetDynamicSuperProperties() {
    engine::Decimal balance(0);
    std::int32_t templateId = 0;
    std::int32_t level = 1;
    try {
        const std::string type = GameData::getUserType();
        // A user type other than these two keeps the balance at 0.
        if (type == "robux") {
            balance = GameData::Diamond();
        } else if (type == "dollar") {
            balance = GameData::Cash();
        }
        templateId = GameData::Template_ID();
        level = GameData::CompleteLevel();
    } catch (const std::exception&) {
        // Only the balance is reset: if CompleteLevel throws, the template id already read is
        // still sent, with level 1.
        balance = engine::Decimal(0);
    }
    StatisticsUtils::Properties map;
    map.insert_or_assign("balance_money", balance);
    map.insert_or_assign("Template_ID", templateId);
    map.insert_or_assign("level", level);
    return map;
}
