/*
 * Keeps the strategy text of each function id current and hands it out from memory or the store.
 * Ids gather in sFunIds through addId(); update() asks the SDK for the whole list, and the answer
 * comes back through the StrategyListener methods. A success goes to analysisStrategy(), which
 * splits the body into one text per id, drops the objects parsed from older texts and calls the
 * id's listeners. No request leaves before init() has run, but ids may be added earlier and wait
 * in the list.
 */
#include "services/StrategyManager.h"

#include <algorithm>
#include <exception>

#include "ads/SceneStatistics.h"
#include "engine/log/Debug.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "engine/text/NumberFormat.h"
#include "services/CommonParamUtils.h"
#include "services/MinkrestScript.h"
#include "services/SpUtils.h"
#include "services/StatisticsUserPropertyTmpManager.h"
#include "services/StatisticsUtils.h"
#include "services/StrategyConstant.h"
#include "services/StrategySdk.h"
#include "services/UploadHooks.h"
#include "state/TimeUtils.h"

namespace {

std::string IdText(std::int32_t id) { return engine::text::ToString(id); }

}  // namespace

// "service_124" gives the digits "124", the number 124 and the text "124" again, so it is
// accepted. A bare "service_" gives none.
std::optional<std::int32_t> StrategyManager::IdOfMember(const std::string& name) {
    if (!name.starts_with(FUN_ID_PREFIX)) return std::nullopt;
    const std::string digits = name.substr(FUN_ID_PREFIX.size());
    const std::optional<std::int32_t> id = engine::text::ParseInt32(digits);
    // Only the canonical text: "service_0124", "service_ 1" or "service_+1" would name a store key of their own.
    if (!id || IdText(*id) != digits) return std::nullopt;
    return id;
}

// Ids keep the order of their first arrival, and a repeated one is skipped, so the request names
// each id once. Nothing here takes an id out again: every later refresh asks for it too.
void StrategyManager::addId(const std::vector<std::int32_t>& ids) {
    for (std::int32_t id : ids) {
        if (std::find(sFunIds.begin(), sFunIds.end(), id) == sFunIds.end()) sFunIds.push_back(id);
    }
}

// The order matters: update() returns at once while mInited is false or the id list is empty, so
// the flag and the ids come first, and the SDK has its period time before the request goes out.
void StrategyManager::init(const std::string& appkey, const std::vector<std::int32_t>& ids) {
    mAppKey = appkey;
    mInited = true;
    mEntranceId = ENTRANCE_ID_MAIN;
    mPeriodTime = SpUtils::get(SP_STRATEGY_PERIOD_TIME, std::int64_t{14400000});
    StrategySdk::GetInstance().setStrategyPeriodTime(mPeriodTime);
    isStrategyGetOnce = false;
    addId(ids);
    update(true);
    try {
        std::string defaultText;
        if (auto asset = engine::Resources::Load<engine::TextAsset>("Default/default_strategy")) defaultText = asset->text();
        if (!defaultText.empty()) {
            engine::json::ParseResult parsed = engine::json::Parse(defaultText);
            // Kept whole, without storing: getStrategyAndRequest() takes an item from it when the
            // stored text of an id has no configurations.
            if (parsed.ok && parsed.value.is_object()) mDefaultStrategyJsonData = std::move(parsed.value);
        }
        // Until a reply has been stored, the default text itself is analysed here, so its items
        // land under their own keys as a reply's items would.
        const std::string stored = SpUtils::get(SP_KEY_STRATEGY, defaultText);
        if (!stored.empty()) {
            engine::json::ParseResult parsed = engine::json::Parse(stored);
            // update() above has cleared the AB text. This analysis sets it again from the stored
            // body if that has configured items, and a later error then leaves it in place.
            if (parsed.ok && parsed.value.is_object()) dealStrategyData(parsed.value);
        }
    } catch (const std::exception&) {
        // The stored or default strategy is only a head start; the fresh answer replaces it.
    }
}

// Only a non-forced call gives way to a refresh in flight. A forced one goes out regardless, so
// two requests may overlap and both report to this object.
void StrategyManager::update(bool bForced) {
    if (!bForced && mLoading) return;
    if (sFunIds.empty()) return;
    // Before the SDK set-up there is nothing to ask with: the ids wait for the start-up's forced refresh.
    if (!mInited) return;
    // Only a non-empty AB text is saved, so an overlapping forced refresh cannot save "" over the real one.
    const std::string ab = CommonParamUtils::getStrategyAB();
    if (!ab.empty()) mTmpStrategyAB = ab;
    CommonParamUtils::setStrategyAB("");
    // Set before the app key is checked, because the error path below runs at once and clears it
    // again.
    mLoading = true;
    mStartUpdateTime = TimeUtils::CurrentTimeMillis();
    if (mAppKey.empty()) {
        onStrategyError(StrategyError::cloneError(StrategyError::INTERNAL_ERROR, "cfg is null"), sFunIds);
        return;
    }
    requestStrategy(this, bForced, sFunIds);
}

// Looks in memory, then in the store, and only then asks the service. An empty result means "not
// known yet": the id is now in the list, and if a refresh is already in flight it goes out with
// the next one. Callers read again later or register a listener.
std::string StrategyManager::get(std::int32_t id) {
    const std::string key = FUN_ID_PREFIX + IdText(id);
    if (auto it = mStrategyJsonStrSoftRef.find(key); it != mStrategyJsonStrSoftRef.end()) return it->second;
    const std::string stored = SpUtils::get(key, "");
    if (!stored.empty()) {
        mStrategyJsonStrSoftRef[key] = stored;
        return stored;
    }
    addId({id});
    update(false);
    return {};
}

// One id can have several entries, one for each type it was parsed as, so the whole map is walked.
// erase() returns the next entry, which keeps the loop valid while it removes.
void StrategyManager::dropParsed(std::int32_t id) {
    for (auto it = mStrategyBeansSoftRef.begin(); it != mStrategyBeansSoftRef.end();) {
        it = it->first.first == id ? mStrategyBeansSoftRef.erase(it) : std::next(it);
    }
}

// New text makes the parsed objects of that id stale; dropping them makes the next
// getStrategyAndRequest() parse again. Callers that still hold an old object keep it alive through
// their shared_ptr and see the old values.
void StrategyManager::putOrSave(const std::string& key, const std::string& value, bool bSave) {
    mStrategyJsonStrSoftRef[key] = value;
    if (auto id = IdOfMember(key); id && *id != 0) dropParsed(*id);
    if (bSave) SpUtils::set(key, value);
}

// Registering starts no refresh and reports nothing already stored: the listener is called when a
// later analysis meets the id. The same callback registered twice for an id is kept once, so it is
// called once per item.
void StrategyManager::registerStrategy(const Callback& listener, const std::vector<std::int32_t>& funIds) {
    addId(funIds);
    for (std::int32_t id : funIds) {
        std::vector<Callback>& set = mUpStrategyUpdateListener[id];
        if (std::find(set.begin(), set.end(), listener) == set.end()) set.push_back(listener);
    }
}

// Only the callback goes. The id stays in sFunIds and is still refreshed.
void StrategyManager::unregisterStrategy(const Callback& listener, const std::vector<std::int32_t>& funIds) {
    for (std::int32_t id : funIds) {
        auto it = mUpStrategyUpdateListener.find(id);
        if (it == mUpStrategyUpdateListener.end()) continue;
        std::erase(it->second, listener);
    }
}

void StrategyManager::requestStrategy(StrategyListener* listener, bool bForced, const std::vector<std::int32_t>& funids) {
    StrategyCfg cfg;
    cfg.mListener = listener;
    cfg.mAppkey = mAppKey;
    cfg.mEntranceId = mEntranceId;
    // The request gets its own copy of the ids, so ids added while it runs do not change the list
    // it reports back with.
    cfg.mFunIds = funids;
    cfg.mbForced = bForced;
    StrategySdk::GetInstance().loadStrategyCfg(std::move(cfg));
}

std::string StrategyManager::makeBroadcastAction(std::int32_t funId) { return "STRATEGY_RESPOND:" + IdText(funId); }

// The reverse of makeBroadcastAction(): "STRATEGY_RESPOND:124" gives 124. Another prefix, or a
// rest that does not read as an int32, gives -1.
std::int32_t StrategyManager::getFunIdByAction(const std::string& action) {
    const std::string prefix = "STRATEGY_RESPOND:";
    if (action.empty() || !action.starts_with(prefix)) return -1;
    return engine::text::ParseInt32(action.substr(prefix.size())).value_or(-1);
}

// Each member is handled in its own try block, so a bad one is logged and the rest still count. An
// id missing from the result was absent, null or failed; false means its item came without
// configurations.
std::map<std::int32_t, bool> StrategyManager::analysisStrategy(const engine::json::Json& body) {
    std::map<std::int32_t, bool> result;
    std::string zc;
    if (auto it = body.find("zc"); it != body.end() && it->is_string()) zc = it->get<std::string>();
    // The plan ids describe one body only; without this, ids that the new body no longer carries
    // would stay in the user properties.
    sFunAndConfigIds.clear();
    std::string ab;
    for (const auto& [name, member] : body.items()) {
        if (!name.starts_with(FUN_ID_PREFIX)) continue;
        try {
            // A null member is skipped without a log line, and the text stored earlier for that id
            // stays in use.
            if (member.is_null()) continue;
            const std::optional<std::int32_t> id = IdOfMember(name);
            if (!id) throw std::runtime_error("\"" + name + "\" does not name a function id");
            if (!member.is_object()) throw std::runtime_error("\"" + name + "\" is not an object");
            engine::json::Json item = member;
            // The body carries the zone code once, at its top; each item gets its own copy because
            // items are stored and parsed separately.
            item[StrategyField::KEY_ZONE_CODE] = zc;
            // Stored before the listeners run, so one that calls get() or getStrategyAndRequest()
            // for this id already sees the new item.
            putOrSave(name, engine::json::Dump(item), true);
            std::vector<Callback> listeners;
            if (auto it = mUpStrategyUpdateListener.find(*id); it != mUpStrategyUpdateListener.end()) {
                listeners = it->second;  // a listener may register or read records while this runs
            }
            for (const Callback& listener : listeners) listener(*id);
            const auto configs = item.find("configs");
            if (configs != item.end() && configs->is_array() && !configs->empty()) {
                result[*id] = true;
                std::int32_t plan = 0;
                if (auto p = item.find("plan_id"); p != item.end()) {
                    if (p->is_number_integer()) {
                        plan = static_cast<std::int32_t>(p->get<std::int64_t>());
                    } else if (p->is_string()) {
                        // The plan id may come as a number or as text: 17 and "17" both give 17. A
                        // missing or unreadable one counts as 0, and the item still counts as
                        // configured.
                        plan = engine::text::ParseInt32(p->get<std::string>()).value_or(0);
                    }
                }
                sFunAndConfigIds[*id] = plan;
                // Id 124 with plan 17 followed by id 130 without a plan gives "124-17/130-0/".
                ab += IdText(*id) + "-" + IdText(plan) + "/";
                const MinkrestScript* script = MinkrestScript::Get();
                // The script's id wins when the script is there; the constant is the fallback.
                const std::int32_t adId = script != nullptr ? script->FunStrategyIdAd : StrategyConstant::FUN_ID_AD;
                if (*id == StrategyConstant::FUN_ID_AD_TYPE) {
                    SpUtils::set("common_strategy_id", IdText(plan));
                } else if (*id == adId) {
                    SpUtils::set("ad_strategy_id", IdText(plan));
                }
            } else {
                result[*id] = false;
            }
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("analysisStrategy: ") + error.what());
        }
    }
    // A body without configured items leaves the AB text as it stands and triggers no upload.
    // Otherwise the text is set first, so the hook runs with the new one in place.
    if (!ab.empty()) {
        CommonParamUtils::setStrategyAB(ab);
        UploadHooks::Call(UploadHooks::uploadActiveEvent);
    }
    return result;
}

// Plan 17 of id 124 becomes the property "id_124" with the value "17".
void StrategyManager::reUpdateUserProperty() {
    StatisticsUtils::Properties map;
    for (const auto& [id, plan] : sFunAndConfigIds) map.insert_or_assign("id_" + IdText(id), IdText(plan));
    StatisticsUtils::SetSuperProperties(map);
    StatisticsUserPropertyTmpManager::Instance().addUserProperty(map);
}

// The path for a stored or default body: the same analysis as a fresh reply, but without touching
// the loading flag, the ready flag or the statistics.
void StrategyManager::dealStrategyData(const engine::json::Json& body) {
    analysisStrategy(body);
    reUpdateUserProperty();
}

void StrategyManager::onStrategySuccess(engine::json::Json jsonObject, const std::vector<std::int32_t>& mFunids) {
    // Cleared before the analysis, so a listener that asks for an unknown id can start a new
    // refresh instead of being dropped.
    mLoading = false;
    SpUtils::set(SP_KEY_STRATEGY, engine::json::Dump(jsonObject));
    const std::map<std::int32_t, bool> result = analysisStrategy(jsonObject);
    reUpdateUserProperty();
    // Raised after the analysis: whoever waits for the flag finds the items already stored.
    isStrategyGetOnce = true;
    const std::int64_t duration = TimeUtils::CurrentTimeMillis() - mStartUpdateTime;
    for (std::int32_t id : mFunids) {
        const auto it = result.find(id);
        // An id that was asked for but has no usable item in the reply sends no statistic of its
        // own.
        if (it == result.end()) continue;
        SceneStatistics::AdStatisticBuilder::newInstance()
            .addKeyValue(SceneStatistics::KEY_AD_STATE, IdText(id) + "_state_" + (it->second ? "True" : "False"))
            .addKeyValue(SceneStatistics::KEY_DURATION, duration)
            .statistic(SceneStatistics::EVENT_AD_STRATEGY);
    }
    SpUtils::set(SP_KEY_STRATEGY_SUCCESS, std::int32_t{1});
    SceneStatistics::AdStatisticBuilder::newInstance()
        .addKeyValue(SceneStatistics::KEY_AD_STATE, std::string("all_state_True"))
        .addKeyValue(SceneStatistics::KEY_DURATION, duration)
        .statistic(SceneStatistics::EVENT_AD_STRATEGY);
}

// The stored and remembered items are not touched, so readers go on with the last texts they had.
void StrategyManager::onStrategyError(const StrategyError& error, const std::vector<std::int32_t>& mFunids) {
    mLoading = false;
    for (std::int32_t id : mFunids) {
        SceneStatistics::AdStatisticBuilder::newInstance()
            .addKeyValue(SceneStatistics::KEY_AD_STATE, IdText(id) + "_state__error")
            .addError(error.getErrorDetails())
            .statistic(SceneStatistics::EVENT_AD_STRATEGY);
    }
    // A success that came in between keeps its AB text.
    if (CommonParamUtils::getStrategyAB().empty()) CommonParamUtils::setStrategyAB(mTmpStrategyAB);
    // A failure also counts as an answer, so code waiting for the flag is not held up when the
    // service cannot be reached.
    isStrategyGetOnce = true;
    // Tells whether any reply was ever accepted, in this run or an earlier one, not how this
    // refresh ended: a failure after an old success reports "all_state_True".
    const bool everAccepted = SpUtils::get(SP_KEY_STRATEGY_SUCCESS, std::int32_t{0}) == 1;
    SceneStatistics::AdStatisticBuilder::newInstance()
        .addKeyValue(SceneStatistics::KEY_AD_STATE, std::string("all_state_") + (everAccepted ? "True" : "False"))
        .addKeyValue(SceneStatistics::KEY_DURATION, TimeUtils::CurrentTimeMillis() - mStartUpdateTime)
        .statistic(SceneStatistics::EVENT_AD_STRATEGY);
    StatisticsUtils::statisics("api_exception", {"api_name", "strategy", "code", "0", "reason", error.getErrorDetails()});
}
