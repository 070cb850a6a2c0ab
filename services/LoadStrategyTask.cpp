#include "services/LoadStrategyTask.h"

#include "engine/text/NumberFormat.h"
#include "framework/json/DataTsParse.h"
#include "services/Base64.h"
#include "services/Md5Util.h"
#include "services/SpUtils.h"
#include "services/StrategyConstant.h"
#include "services/StrategyParams.h"
#include "services/StrategySdk.h"
#include "state/TimeUtils.h"

std::string LoadStrategyTask::CacheKey(const StrategyCfg& cfg) {
    std::string ids;
    for (std::int32_t id : cfg.mFunIds) {
        if (!ids.empty()) ids += ',';
        ids += engine::text::ToString(id);
    }
    return Md5Util::Md5Sum("strategy_" + cfg.mAppkey + "_" + ids + "_" + engine::text::ToString(cfg.mEntranceId) +
                           "_False_" + cfg.utmSource);
}

void LoadStrategyTask::Run(StrategyCfg cfg) { std::make_shared<LoadStrategyTask>(std::move(cfg))->execute(); }

void LoadStrategyTask::execute() {
    if (mCfg.mListener == nullptr) return;
    mKey = CacheKey(mCfg);
    const std::int64_t now = TimeUtils::CurrentTimeMillis();
    if (!mCfg.mbForced) {
        auto found = sDataMap.find(mKey);
        if (found == sDataMap.end()) {
            const std::string stored = SpUtils::get(mKey, "");
            found = sDataMap.insert_or_assign(mKey, Base64::Base64Decode(stored).value_or("")).first;
        }
        if (auto stamped = Tsrn::DataTsParse::parse(std::string_view(found->second))) {
            const std::int64_t age = now - stamped->getTs();
            if (age >= 0 && age < PERIOD_TIME) {
                parse(stamped->getData());
                return;
            }
        }
        const std::int64_t sinceFailure = now - reqFailTs;
        if (reqFailTs != 0 && sinceFailure >= 0 && sinceFailure < kFailBackOffMs) {
            report(StrategyError::cloneError(StrategyError::FREQUENCY_ERROR, "freq"));
            return;
        }
    }
    if (!HttpUtil::isNetworkOK()) {
        report(StrategyError::cloneError(StrategyError::NETWORK_ERROR, "network faild"));
        return;
    }
    HttpUtil* http = HttpUtil::Instance();
    if (http == nullptr) {
        report(StrategyError::cloneError(StrategyError::INTERNAL_ERROR, "cfg is null"));
        return;
    }
    http->init(StrategySdk::GetInstance().mServerUrl, HttpUtil::RequestMethod::GET)
        .setParams(std::make_shared<StrategyParams>(mCfg))
        .setConnectionTimeout(HttpUtil::DEFAULT_CONNECTION_TIMEOUT)
        .setRespCallback(shared_from_this())
        .execute(true);
}

void LoadStrategyTask::onSuccess(std::int32_t /*sc*/, const std::string& data) {
    if (data.empty()) {
        report(StrategyError::cloneError(StrategyError::INTERNAL_ERROR, "ok but data null"));
        return;
    }
    // Cached before the envelope is read: a refused envelope is repeated from the cache within the period.
    const std::string stamped = Tsrn::DataTsParse(TimeUtils::CurrentTimeMillis(), data).toString();
    sDataMap.insert_or_assign(mKey, stamped);
    SpUtils::set(mKey, Base64::Base64Encode(stamped));
    parse(data);
}

void LoadStrategyTask::onError(std::int32_t /*sc*/, const std::string& e) {
    reqFailTs = TimeUtils::CurrentTimeMillis();
    report(StrategyError::cloneError(StrategyError::SERVER_ERROR, "req err:" + e));
}

void LoadStrategyTask::handleError(const std::string& description) {
    report(StrategyError::cloneError(StrategyError::INTERNAL_ERROR, "handle err:" + description));
}

void LoadStrategyTask::report(const StrategyError& error) {
    if (mCfg.mListener != nullptr) mCfg.mListener->onStrategyError(error, mCfg.mFunIds);
}

std::variant<engine::json::Json, StrategyError> LoadStrategyTask::ReadEnvelope(const std::string& reply) {
    engine::json::ParseResult parsed = engine::json::Parse(reply);
    if (!parsed.ok || !parsed.value.is_object()) {
        return StrategyError::cloneError(StrategyError::INTERNAL_ERROR,
                                         "parseData:" + (parsed.ok ? std::string("not an object") : parsed.error));
    }
    const engine::json::Json& envelope = parsed.value;
    bool success = false;
    if (const auto it = envelope.find("success"); it != envelope.end()) {
        success = (it->is_boolean() && it->get<bool>()) || (it->is_string() && it->get<std::string>() == "true");
    }
    std::int32_t status = -1;
    if (const auto it = envelope.find("status"); it != envelope.end()) {
        if (it->is_number_integer()) {
            const std::int64_t v = it->get<std::int64_t>();
            status = v >= INT32_MIN && v <= INT32_MAX ? static_cast<std::int32_t>(v) : -1;
        } else if (it->is_string()) {
            status = engine::text::ParseInt32(it->get<std::string>()).value_or(-1);
        }
    }
    std::string zc;
    if (const auto it = envelope.find("zc"); it != envelope.end() && it->is_string()) zc = it->get<std::string>();
    if (status != 200 || !success) {
        return StrategyError::cloneError(StrategyError::INTERNAL_ERROR, "status_" + engine::text::ToString(status));
    }
    const auto body = envelope.find("body");
    if (body == envelope.end() || !body->is_object()) {
        return StrategyError::cloneError(StrategyError::INTERNAL_ERROR, "parseData:body is not an object");
    }
    engine::json::Json copy = *body;
    copy[StrategyField::KEY_ZONE_CODE] = zc;
    return copy;
}

void LoadStrategyTask::parse(const std::string& reply) {
    auto envelope = ReadEnvelope(reply);
    if (auto* error = std::get_if<StrategyError>(&envelope)) {
        report(*error);
        return;
    }
    mCfg.mListener->onStrategySuccess(std::move(std::get<engine::json::Json>(envelope)), mCfg.mFunIds);
}
