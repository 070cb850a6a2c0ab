/*
 * Orders travel between a JSON text in Prefs and the static orderBeanList: tmp reads them through
 * ParseList and OrderOf, and a change writes the whole list back through saveData and ListText.
 * The list and listKey belong together, since the key decides where the list is saved; code that
 * replaces one must replace the other. AddData and UpdateData load a missing list themselves, so
 * they need no earlier call of tmp. The lock covers the creation of the instance, not the list.
 */
#include "state/OrderMange.h"

#include <limits>

#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/NumberFormat.h"
#include "state/GameData.h"
#include "state/GameDataJson.h"
#include "ui/meta/DebugLog.h"

namespace {

// Gives nullopt for what does not fit instead of wrapping: 2147483648 is refused, as is a number
// with a fraction.
std::optional<std::int32_t> Int32Of(const engine::json::Json& value) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // Tested first, because an unsigned value above the signed 64-bit range would turn negative
    // when read as int64.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(kMax)) return std::nullopt;
        return static_cast<std::int32_t>(value.get<std::uint64_t>());
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto n = value.get<std::int64_t>();
    if (n < kMin || n > kMax) return std::nullopt;
    return static_cast<std::int32_t>(n);
}

// One stored element as an order; nullopt (with the reason) when it is no order.
std::optional<OrderBean> OrderOf(const engine::json::Json& item, std::string& why) {
    if (!item.is_object()) {
        why = "an element is no object";
        return std::nullopt;
    }
    OrderBean order;
    // A missing Icon and a null one both leave the optional empty; another non-text value refuses
    // the order.
    if (auto icon = item.find("Icon"); icon != item.end()) {
        if (icon->is_string()) {
            order.Icon = icon->get<std::string>();
        } else if (!icon->is_null()) {
            why = "Icon is no text";
            return std::nullopt;
        }
    }
    struct IntMember {
        const char* name;
        std::int32_t OrderBean::*field;
    };
    // A member that is present but unusable, null included, refuses the whole order rather than
    // falling back to the default.
    for (const IntMember& m : {IntMember{"Stall", &OrderBean::Stall}, IntMember{"State", &OrderBean::State},
                               IntMember{"Level", &OrderBean::Level},
                               IntMember{"WaiteNumber", &OrderBean::WaiteNumber}}) {
        auto member = item.find(m.name);
        if (member == item.end()) continue;  // a missing member keeps the record's default
        std::optional<std::int32_t> n = Int32Of(*member);
        if (!n) {
            why = std::string(m.name) + " is no 32-bit integer";
            return std::nullopt;
        }
        order.*m.field = *n;
    }
    // A bad date does not cost the order: `time` stays empty for a non-text value as well as for
    // text in another format, and the other members are kept.
    if (auto saveTime = item.find("SaveTime"); saveTime != item.end()) {
        std::optional<engine::DateTime> time;
        if (saveTime->is_string())
            time = engine::DateTime::ParseExact(saveTime->get<std::string>(), OrderMange::kSaveTimeFormat);
        if (time) {
            order.SaveTime = *time;
        } else {
            engine::Debug::LogError("OrderMange: an order's SaveTime " + engine::json::Dump(*saveTime) +
                                    " is no date; it reads as the minimum date");
        }
    }
    return order;
}

}  // namespace

OrderMange& OrderMange::GetInstance() {
    static OrderMange* instance = nullptr;
    std::lock_guard<std::mutex> guard(lock_);
    if (instance == nullptr) {
        // Built when control first gets here and kept until the process ends, so callers may hold
        // on to the reference.
        static OrderMange made;
        instance = &made;
    }
    return *instance;
}

std::optional<std::string> OrderMange::KeyOf(const std::string& userType) {
    if (userType == "dollar") return std::string("OrderData");
    if (userType == "robux") return std::string("GameCurrencyOrderData");
    return std::nullopt;
}

std::string OrderMange::ListText(const std::vector<OrderBean>& orders) {
    engine::json::Json list = engine::json::Json::array();
    for (const OrderBean& order : orders) {
        engine::json::Json item = engine::json::Json::object();
        // Written as null rather than left out; OrderOf turns it back into an empty optional.
        item["Icon"] = order.Icon ? engine::json::Json(*order.Icon) : engine::json::Json(nullptr);
        item["Stall"] = order.Stall;
        item["State"] = order.State;
        // The format stops at whole seconds, so a reloaded order can differ from the saved one by
        // the fraction.
        item["SaveTime"] = order.SaveTime.ToString(kSaveTimeFormat);
        item["Level"] = order.Level;
        item["WaiteNumber"] = order.WaiteNumber;
        list.push_back(std::move(item));
    }
    return engine::json::Dump(list);
}

// Nullopt means that the text as a whole was unusable; a list whose elements were all refused
// comes back empty instead.
std::optional<std::vector<OrderBean>> OrderMange::ParseList(const std::string& key, const std::string& text) {
    engine::json::ParseResult parsed = engine::json::Parse(text);
    if (!parsed) {
        GameDataJson::KeepUnreadable(key, text, parsed.error);
        return std::nullopt;
    }
    if (!parsed.value.is_array()) {
        GameDataJson::KeepUnreadable(key, text, "not a JSON list");
        return std::nullopt;
    }
    std::vector<OrderBean> orders;
    std::size_t position = 0;
    for (const engine::json::Json& item : parsed.value) {
        std::string why;
        if (std::optional<OrderBean> order = OrderOf(item, why)) {
            orders.push_back(std::move(*order));
        } else {
            // The raw text is kept first, so the next save loses nothing of it.
            GameDataJson::KeepUnreadable(key, text, why);
            engine::Debug::LogError("OrderMange: element " + std::to_string(position) + " under \"" + key +
                                    "\" is left out: " + why);
        }
        // Counts stored elements, not accepted ones, so the error line names the place in the
        // text. If the second of three is refused, the third is reported as position 2 but becomes
        // index 1 in the result.
        ++position;
    }
    return orders;
}

void OrderMange::tmp() {
    const std::optional<std::string> key = KeyOf(GameData::getUserType());
    // Leaves before touching listKey, so a list loaded earlier still goes back under its own key.
    if (!key) return;
    const std::string text = engine::Prefs::GetString(*key, "");
    std::optional<std::vector<OrderBean>> orders;
    // Empty text is not valid JSON; ParseList would set it aside as unreadable, so it goes
    // straight to the empty list.
    if (!text.empty()) orders = ParseList(*key, text);
    // The optional holds a value even when the list is empty, which keeps EnsureLoaded from
    // loading again.
    orderBeanList = orders.value_or(std::vector<OrderBean>{});
    listKey = key;
}

// A list already in memory is kept even if the user type has changed since; switching lists takes
// a call of tmp.
bool OrderMange::EnsureLoaded() {
    if (!orderBeanList) tmp();
    return orderBeanList.has_value();
}

void OrderMange::saveData() {
    if (!orderBeanList || !listKey) return;
    const std::string text = ListText(*orderBeanList);
    engine::Prefs::SetString(*listKey, text);
    DebugLog::Yellow(text);
}

void OrderMange::AddData(const OrderBean& order) {
    if (!EnsureLoaded()) orderBeanList.emplace();  // a user type without orders keeps this one in memory only
    orderBeanList->push_back(order);
    saveData();
}

// True also proves that orderBeanList holds a value, so callers may dereference it. A list that
// could not be loaded fails here like a bad index.
bool OrderMange::ValidIndex(std::int32_t i, const char* operation) const {
    if (orderBeanList && i >= 0 && static_cast<std::size_t>(i) < orderBeanList->size()) return true;
    engine::Debug::LogError(std::string("OrderMange.") + operation + ": no order at index " +
                            engine::text::ToString(i) + "; nothing changed");
    return false;
}

// Leaves SaveTime alone, which lets the queue tick move a position without changing the order's
// date.
void OrderMange::UpdateData(std::int32_t i, std::int32_t state, std::int32_t waitnumber) {
    EnsureLoaded();
    if (!ValidIndex(i, "UpdateData")) return;
    OrderBean& order = (*orderBeanList)[static_cast<std::size_t>(i)];
    order.WaiteNumber = waitnumber;
    order.State = state;
    saveData();
}

// Sets the date together with state and position, so a single save holds all three.
void OrderMange::UpdateData(std::int32_t i, const engine::DateTime& time, std::int32_t state, std::int32_t waitnumber) {
    EnsureLoaded();
    if (!ValidIndex(i, "UpdateData")) return;
    OrderBean& order = (*orderBeanList)[static_cast<std::size_t>(i)];
    order.WaiteNumber = waitnumber;
    order.State = state;
    order.SaveTime = time;
    saveData();
}
