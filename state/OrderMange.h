#pragma once
// The stored redeem orders of the current user type: "OrderData" for "dollar", "GameCurrencyOrderData" for
// "robux", as a compact JSON array of {Icon, Stall, State, SaveTime, Level, WaiteNumber} with SaveTime as local
// "MM/dd/yyyy HH:mm:ss" (an empty list is "[]"). The list remembers the key it was read from and is saved there, so a
// user type switched in between never writes one type's orders over the other's. Main thread only (the instance is
// created under a lock, as every singleton).
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "state/OrderBean.h"

class OrderMange {
public:
    static OrderMange& GetInstance();

    // Absent until first loaded.
    inline static std::optional<std::vector<OrderBean>> orderBeanList;

    // Loads the list of the current user type; other user types leave it as it is. Unreadable text is kept under
    // "<key>.bad" and reads as an empty list; an element that is no order is left out with a line.
    void tmp();
    // Writes the list under the key it was read from (nothing without one); the text also goes to the debug log.
    void saveData();
    void AddData(const OrderBean& order);
    // An index outside the list is refused with an error line.
    void UpdateData(std::int32_t i, std::int32_t state, std::int32_t waitnumber);
    void UpdateData(std::int32_t i, const engine::DateTime& time, std::int32_t state, std::int32_t waitnumber);

    // The stored key of a user type, or nullopt for one that keeps no orders.
    static std::optional<std::string> KeyOf(const std::string& userType);
    // The stored text of a list, and the list in a stored text (nullopt when the text is no array).
    static std::string ListText(const std::vector<OrderBean>& orders);
    static std::optional<std::vector<OrderBean>> ParseList(const std::string& key, const std::string& text);
    static constexpr const char* kSaveTimeFormat = "MM/dd/yyyy HH:mm:ss";

    // The key the list in memory was read from.
    inline static std::optional<std::string> listKey;

private:
    OrderMange() = default;
    bool EnsureLoaded();
    bool ValidIndex(std::int32_t i, const char* operation) const;
    inline static std::mutex lock_;
};
