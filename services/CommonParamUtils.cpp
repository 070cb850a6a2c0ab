/*
 * Reads and writes small upload values through SpUtils. The install date and the strategy text
 * also have a copy in static fields, loaded on demand and updated by their setters, while the
 * other values go to the store on each call. The disk-cache names share one stored text, joined by
 * "/".
 */
#include "services/CommonParamUtils.h"

#include "services/SpUtils.h"
#include "services/StrategyJson.h"
#include "state/TimeUtils.h"

std::int64_t CommonParamUtils::getInstallDate() {
    // 0 means "not loaded yet", so the store is read again on each call until a date exists.
    if (installDate == 0) installDate = SpUtils::get(SP_INSTALL_DATE, std::int64_t{0});
    return installDate;
}

void CommonParamUtils::setInstallDate(std::int64_t date) {
    installDate = date;
    // Setting 0 clears the copy in memory only; the stored date survives and the next
    // getInstallDate brings it back.
    if (date != 0) SpUtils::set(SP_INSTALL_DATE, date);
}

std::string CommonParamUtils::getStrategyAB() {
    if (strategyAB.empty()) strategyAB = SpUtils::get(SP_STRATEGY_AB, "");
    return strategyAB;
}

void CommonParamUtils::setStrategyAB(const std::string& text) {
    strategyAB = text;
    // Unlike the date, an empty text is written too, so clearing reaches the store.
    SpUtils::set(SP_STRATEGY_AB, text);
}

bool CommonParamUtils::isActive() { return SpUtils::get(SP_ACTIVE, std::int32_t{0}) != 0; }

void CommonParamUtils::setIsActive() { SpUtils::set(SP_ACTIVE, std::int32_t{1}); }

std::int64_t CommonParamUtils::getLastUploadActiveEvent() { return SpUtils::get(SP_LAST_UPLOAD_ACTIVE, std::int64_t{0}); }

void CommonParamUtils::saveLastUploadActiveEvent() { SpUtils::set(SP_LAST_UPLOAD_ACTIVE, TimeUtils::CurrentTimeMillis()); }

void CommonParamUtils::saveDiskCacheKey(const std::string& name) {
    const std::string list = SpUtils::get(SP_DISK_CACHE_KEYS, "");
    // Adding "b" to "a" stores "a/b". Duplicates are kept, and a name holding "/" comes back as
    // several pieces.
    SpUtils::set(SP_DISK_CACHE_KEYS, list.empty() ? name : list + "/" + name);
}

std::optional<std::vector<std::string>> CommonParamUtils::getDiskCacheKeys() {
    const std::string list = SpUtils::get(SP_DISK_CACHE_KEYS, "");
    if (list.empty()) return std::nullopt;
    return strategy_json::Split(list, '/');
}

void CommonParamUtils::removeDiskCacheKey(const std::string& name) {
    std::string list = SpUtils::get(SP_DISK_CACHE_KEYS, "");
    if (name.empty()) return;  // replacing the empty text is refused by the runtime the design was written for
    std::string out;
    std::size_t start = 0;
    // One pass that copies the text between matches: removing "b" from "a/b/c" leaves "a//c".
    for (std::size_t at; (at = list.find(name, start)) != std::string::npos; start = at + name.size()) {
        out.append(list, start, at - start);
    }
    out.append(list, start, std::string::npos);
    SpUtils::set(SP_DISK_CACHE_KEYS, out);
}

std::string CommonParamUtils::getTablePlanId() { return SpUtils::get("table_plan_id", "0"); }
std::string CommonParamUtils::getCommonStrategyId() { return SpUtils::get("common_strategy_id", "0"); }
std::string CommonParamUtils::getAdStrategyId() { return SpUtils::get("ad_strategy_id", "0"); }
