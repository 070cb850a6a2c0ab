/*
 * Fills, keys, merges and describes the records sent to the collector, and reads its reply.
 * packageData and BaseAdUploadBean::init copy attribution and device values into a record at the
 * moment they are called, so later changes there do not reach it. getKey and update work as a
 * pair: update adds up the counts of two records of one kind whose keys agree and otherwise
 * refuses. The DescribeMembers tables tie each member to its name in the JSON text.
 */
#include "services/UploadBeans.h"

#include "engine/text/NumberFormat.h"
#include "services/BuyUserManager.h"
#include "services/CommonParamUtils.h"
#include "services/Constant.h"
#include "services/IdTool.h"
#include "services/Md5Util.h"
#include "services/SystemUtil.h"

void BaseUploadBean::DescribeMembers(engine::json::Members<BaseUploadBean>& m) {
    using B = BaseUploadBean;
    // These names are the JSON names, for writing and for reading cached entries back. Renaming
    // one also changes what an entry already on disk is read as.
    m.Field("packet", &B::packet).Field("user_uuid", &B::user_uuid).Field("imei", &B::imei)
        .Field("installDate", &B::installDate).Field("app_version", &B::app_version)
        .Field("device_version", &B::device_version).Field("phone_brand", &B::phone_brand)
        .Field("channel", &B::channel).Field("device_code", &B::device_code).Field("sys_version", &B::sys_version)
        .Field("ab", &B::ab).Field("unionsite", &B::unionsite).Field("campaign_id", &B::campaign_id)
        .Field("oaid", &B::oaid).Field("afid", &B::afid).Field("androidId", &B::androidId)
        .Field("country", &B::country).Field("protocol_version", &B::protocol_version)
        .Field("creative_id", &B::creative_id).Field("creative_name", &B::creative_name)
        .Field("config_plan_id", &B::config_plan_id).Field("common_strategy_id", &B::common_strategy_id)
        .Field("ad_strategy_id", &B::ad_strategy_id);
}

// Sets every common field except user_uuid and imei, which keep what the bean already holds.
void CommonParamUtils::packageData(BaseUploadBean& bean) {
    BuyUserManager& buy = BuyUserManager::getInstance();
    bean.packet = getAppname();
    bean.installDate = getInstallDate();
    bean.app_version = getVersionName();
    bean.device_version = SystemUtil::GetPhoneId();
    bean.phone_brand = SystemUtil::GetPhoneBrand();
    bean.channel = buy.channel;
    bean.device_code = IdTool::GetDeviceCode();
    // The system version is a number at its source but travels as text like the other fields.
    bean.sys_version = engine::text::ToString(SystemUtil::GetPhoneSystemVerionCode());
    bean.ab = getStrategyAB();
    bean.unionsite = buy.siteId;
    bean.campaign_id = buy.campain;
    bean.oaid = IdTool::GetAdvertisingID();
    // A present but empty text, which differs from the null that an unset field stands for.
    bean.afid = std::string();
    bean.androidId = IdTool::GetAndroidID();
    bean.country = buy.country;
    bean.protocol_version = std::string("1.2");
    bean.creative_id = buy.creative_id;
    bean.creative_name = buy.creative_name;
    bean.config_plan_id = getTablePlanId();
    bean.common_strategy_id = getCommonStrategyId();
    bean.ad_strategy_id = getAdStrategyId();
}

std::string Constant::CacheKeyOf(const std::string& type, std::int64_t cacheTime, const std::string& mergeKeys,
                                 const std::string& salt) {
    // The type stays readable at the front because the cache replay finds an entry's kind by
    // searching the key for it. Only the rest is hashed: time 1000, merge keys "ab" and salt "#1"
    // give the type followed by the MD5 of "1000ab#1". A different salt therefore gives a
    // different key for the same batch.
    return type + Md5Util::Md5Sum(engine::text::ToString(cacheTime) + mergeKeys + salt);
}

std::string ActiveUploadBean::getKey() const { return packet.value_or("") + imei.value_or(""); }

void BaseAdUploadBean::init(const UploadText& adScene, const UploadText& adSource, const UploadText& adType,
                            const UploadText& adId, const UploadText& adMajorId, const UploadText& adMinorId,
                            const UploadText& priority) {
    BuyUserManager& buy = BuyUserManager::getInstance();
    ad_scene = adScene;
    ad_source = adSource;
    ad_type = adType;
    // The plain ad id becomes app_placement_id, while getKey uses the major id. Mind the argument
    // order, since all seven parameters have the same type and a swap would compile.
    app_placement_id = adId;
    major_placement_id = adMajorId;
    minor_placement_id = adMinorId;
    ad_priority = priority;
    unionsite = buy.siteId;
    campaign_id = buy.campain;
    country = buy.country;
    // init sets two of the three private values; imei_ stays as it was unless setImei is called.
    androidId_ = IdTool::GetAndroidID();
    oaid_ = IdTool::GetAdvertisingID();
}

std::string BaseAdUploadBean::getKey() const {
    // Absent texts count as empty. The app and minor placement ids and the priority are not part
    // of the key, so records that differ only in those still merge.
    return ad_scene.value_or("") + ad_source.value_or("") + ad_type.value_or("") + major_placement_id.value_or("");
}

void BaseAdUploadBean::DescribeMembers(engine::json::Members<BaseAdUploadBean>& m) {
    using B = BaseAdUploadBean;
    // The three private texts go through their getters and setters; the public members are bound
    // directly.
    m.Property("imei", &B::imei, &B::setImei).Property("androidId", &B::androidId, &B::setAndroidId)
        .Property("oaid", &B::oaid, &B::setOaid)
        .Field("ad_scene", &B::ad_scene).Field("ad_source", &B::ad_source).Field("ad_type", &B::ad_type)
        .Field("major_placement_id", &B::major_placement_id).Field("app_placement_id", &B::app_placement_id)
        .Field("minor_placement_id", &B::minor_placement_id).Field("ad_priority", &B::ad_priority)
        .Field("unionsite", &B::unionsite).Field("campaign_id", &B::campaign_id).Field("country", &B::country);
}

bool ShowUploadBean::update(const AbsUploadBean& other) {
    // The cast gives null for a record of another kind, so a click with the same key is refused
    // before the keys are compared. On false neither record has changed.
    const auto* same = dynamic_cast<const ShowUploadBean*>(&other);
    if (same == nullptr || same->getKey() != getKey()) return false;
    // Only the count grows: 1 and 1 give 2, while this record keeps its own time and eCPM.
    ad_show_num += same->ad_show_num;
    return true;
}

void ShowUploadBean::DescribeMembers(engine::json::Members<ShowUploadBean>& m) {
    m.Base<BaseAdUploadBean>().Field("ad_show_num", &ShowUploadBean::ad_show_num)
        .Field("ad_show_time", &ShowUploadBean::ad_show_time).Field("ad_ecpm", &ShowUploadBean::ad_ecpm);
}

// This kind has no source, type or major id, so the scene and the app placement id alone decide
// which requests are counted together.
std::string LogicRequestUploadBean::getKey() const { return ad_scene.value_or("") + app_placement_id.value_or(""); }

bool LogicRequestUploadBean::update(const AbsUploadBean& other) {
    const auto* same = dynamic_cast<const LogicRequestUploadBean*>(&other);
    if (same == nullptr || same->getKey() != getKey()) return false;
    // A record holding 3 that takes in one holding 2 ends at 5; ad_req_time stays that of the
    // record merged into.
    ad_req_num += same->ad_req_num;
    return true;
}

void LogicRequestUploadBean::DescribeMembers(engine::json::Members<LogicRequestUploadBean>& m) {
    using B = LogicRequestUploadBean;
    m.Field("ad_scene", &B::ad_scene).Field("app_placement_id", &B::app_placement_id)
        .Field("ad_req_num", &B::ad_req_num).Field("ad_req_time", &B::ad_req_time)
        .Field("unionsite", &B::unionsite).Field("campaign_id", &B::campaign_id);
}

// The key serves to identify the event only: update of this kind refuses every merge, so equal
// keys do not join two page events.
std::string PageEventUploadBean::getKey() const { return event_str.value_or("") + time.value_or(""); }

void PageEventUploadBean::DescribeMembers(engine::json::Members<PageEventUploadBean>& m) {
    using B = PageEventUploadBean;
    m.Field("event_str", &B::event_str).Field("time", &B::time).Field("data", &B::data)
        .Field("unionsite", &B::unionsite).Field("campaign_id", &B::campaign_id);
}

std::optional<BaseResponse> BaseResponse::Read(std::string_view text) {
    const auto parsed = engine::json::Parse(text);
    // Text that fails to parse and valid JSON such as an array both end here, before any member is
    // looked up.
    if (!parsed.ok || !parsed.value.is_object()) return std::nullopt;
    const engine::json::Json& tree = parsed.value;
    const auto code = tree.find("code");
    // The code has to be a string: {"code":"200"} is read, {"code":200} gives none.
    if (code == tree.end() || !code->is_string()) return std::nullopt;
    BaseResponse response;
    response.code = code->get<std::string>();
    // A missing message or one of another type does not reject the reply; it only leaves message
    // absent.
    if (const auto message = tree.find("message"); message != tree.end() && message->is_string()) {
        response.message = message->get<std::string>();
    }
    // Data is taken as it stands, whatever its JSON type; without the member it keeps its default
    // value.
    if (const auto data = tree.find("data"); data != tree.end()) response.data = *data;
    return response;
}
