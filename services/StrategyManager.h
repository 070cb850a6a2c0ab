#pragma once
// The strategy client: the function-id list, refreshes, the analysis of replies, the memory and stored copies of each
// item, listeners per function id, typed access and the ready flag. A component singleton on the SDK host. Main
// thread only.
//
// A refresh: 1 a non-forced one is dropped while one is in flight; 2 the AB text is saved and cleared; 3 a request
// (without an app key it ends at once with "cfg is null"). Success: the body is stored and analysed in body order
// (each "service_" + id item kept, stored, its listeners called), "adStrategy" per id and "all_state_True", plan ids,
// the AB text, "id_" properties. Error: "adStrategy" per id, the AB text restored, "api_exception". Either way
// isStrategyGetOnce is set.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/json/Json.h"
#include "framework/Delegates.h"
#include "framework/runtime/Inst.h"
#include "framework/runtime/InstHost.h"
#include "services/StrategyBean.h"
#include "services/StrategyListener.h"

class StrategyManager : public Tsrn::Inst<StrategyManager>, public StrategyListener {
public:
    inline static const std::string FUN_ID_PREFIX = "service_";
    inline static const std::string SP_KEY_STRATEGY = "SP_KEY_STRATEGY";
    inline static const std::string SP_STRATEGY_PERIOD_TIME = "SP_STRATEGY_PERIOD_TIME";
    inline static const std::string STRATEGY_RESPOND_JSONSTR_KEY = "STRATEGY_RESPOND_JSONSTR_KEY";
    inline static const std::string STRATEGY_RESPOND_FUNID_KEY = "STRATEGY_RESPOND_FUNID_KEY";
    inline static const std::string SP_KEY_LAST_SUCCESS_FETCH_LIST_TIME = "sp_l_s_s_f_l_t";
    inline static const std::string SP_KEY_LAST_SUCCESS_FETCH_COUNT = "sp_l_s_s_f_c";
    inline static const std::string SP_KEY_STRATEGY_SUCCESS = "sp_s_s_s";
    static constexpr std::int32_t ENTRANCE_ID_MAIN = 1;
    using Callback = Tsrn::Action<std::int32_t>;

    std::string mAppKey;
    std::int32_t mEntranceId = ENTRANCE_ID_MAIN;
    std::vector<std::int32_t> sFunIds;
    std::map<std::int32_t, std::int32_t> sFunAndConfigIds;
    std::unordered_map<std::string, std::string> mStrategyJsonStrSoftRef;
    std::map<std::pair<std::int32_t, std::type_index>, std::shared_ptr<void>> mStrategyBeansSoftRef;
    std::map<std::int32_t, std::vector<Callback>> mUpStrategyUpdateListener;
    std::optional<engine::json::Json> mDefaultStrategyJsonData;
    std::int64_t mPeriodTime = 14400000;
    bool isStrategyGetOnce = false;
    bool mLoading = false;
    std::int64_t mStartUpdateTime = 0;
    std::string mTmpStrategyAB;
    bool mInited = false;  // init() ran

    // The manager once the SDK host exists; null, silently, before (readers may ask early).
    static StrategyManager* Existing() { return Tsrn::InstHost::Read() != nullptr ? Instance() : nullptr; }

    void addId(const std::vector<std::int32_t>& ids);
    void init(const std::string& appkey, const std::vector<std::int32_t>& ids);
    void update(bool bForced = false);
    std::string get(std::int32_t id);
    void putOrSave(const std::string& key, const std::string& value, bool bSave);
    void registerStrategy(const Callback& listener, const std::vector<std::int32_t>& funIds);
    void unregisterStrategy(const Callback& listener, const std::vector<std::int32_t>& funIds);
    void requestStrategy(StrategyListener* listener, bool bForced, const std::vector<std::int32_t>& funids);
    static std::string makeBroadcastAction(std::int32_t funId);
    static std::int32_t getFunIdByAction(const std::string& action);

    template <class T>
    std::shared_ptr<StrategyBean<T>> getStrategyAndRequest(std::int32_t id);
    template <class T>
    std::vector<std::shared_ptr<T>> getStrategyConfig(std::int32_t id) {
        auto bean = getStrategyAndRequest<T>(id);
        return bean ? bean->getConfigs() : std::vector<std::shared_ptr<T>>{};
    }
    template <class T>
    std::shared_ptr<T> getStrategyFirstConfig(std::int32_t id) {
        auto bean = getStrategyAndRequest<T>(id);
        return bean ? bean->getFirstConfig() : nullptr;
    }

    void onStrategySuccess(engine::json::Json jsonObject, const std::vector<std::int32_t>& mFunids) override;
    void onStrategyError(const StrategyError& error, const std::vector<std::int32_t>& mFunids) override;

    // Analyses a strategy body: every "service_" + id member in body order; the result map says which ids carried
    // configurations. Returns that map.
    std::map<std::int32_t, bool> analysisStrategy(const engine::json::Json& body);
    void reUpdateUserProperty();

    // The id of a member name "service_" + the canonical decimal text of an int; none otherwise.
    static std::optional<std::int32_t> IdOfMember(const std::string& name);

private:
    void dealStrategyData(const engine::json::Json& body);
    void dropParsed(std::int32_t id);
};

template <class T>
std::shared_ptr<StrategyBean<T>> StrategyManager::getStrategyAndRequest(std::int32_t id) {
    const auto slot = std::make_pair(id, std::type_index(typeid(T)));
    if (auto found = mStrategyBeansSoftRef.find(slot); found != mStrategyBeansSoftRef.end()) {
        return std::static_pointer_cast<StrategyBean<T>>(found->second);
    }
    const std::string text = get(id);
    if (text.empty()) return nullptr;
    std::shared_ptr<StrategyBean<T>> bean = StrategyBean<T>::create(id, text);
    if ((!bean || !bean->hasConfigs()) && mDefaultStrategyJsonData) {
        const std::string member = FUN_ID_PREFIX + engine::text::ToString(id);
        if (const auto it = mDefaultStrategyJsonData->find(member); it != mDefaultStrategyJsonData->end()) {
            bean = StrategyBean<T>::create(id, *it);
        }
    }
    if (bean) mStrategyBeansSoftRef[slot] = bean;
    return bean;
}
