#pragma once
// Reads the offerwall's reward notice: the text its server sent, a JSON object whose "order_list" holds the orders to
// acknowledge, each an object with a text "order_id" (other members are the server's and are not read). A notice
// that is not such an object, or an order without a text id, does not read (nullopt): it is logged and not
// acknowledged. An empty list reads as no orders.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct OkSpinRewardNotice {
    static std::optional<std::vector<std::string>> ReadOrderIds(std::string_view notice);
};
