/*
 * Parses a notice all or nothing: the result holds every order id in list order, or nothing.
 */
#include "ads/OkSpinRewardNotice.h"

#include <nlohmann/json.hpp>

std::optional<std::vector<std::string>> OkSpinRewardNotice::ReadOrderIds(std::string_view notice) {
    // The final false turns parse exceptions off; bad text gives a discarded value instead.
    const nlohmann::json root = nlohmann::json::parse(notice.begin(), notice.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    const auto list = root.find("order_list");
    if (list == root.end() || !list->is_array()) return std::nullopt;
    std::vector<std::string> ids;
    ids.reserve(list->size());
    for (const auto& order : *list) {
        if (!order.is_object()) return std::nullopt;
        const auto id = order.find("order_id");
        // One bad order rejects the whole notice: ids "a" and then 7 give nullopt, not "a".
        if (id == order.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) return std::nullopt;
        ids.push_back(id->get<std::string>());
    }
    return ids;
}
