#pragma once
// The collector's records as they go on the wire: the common fields (`BaseUploadBean`), the alive record, the batch
// body `AdUploadRequest<T>`, the four ad records, the logic-request and page records, the reply `BaseResponse` and
// the ad layer's message `UploadSdk::Message` (UploadSdk.h). Member order is the member tables' order: properties,
// then fields, own class before base. Absent texts are null.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/Members.h"

using UploadText = std::optional<std::string>;

// Every record: the merge key and the merge itself (same kind and key: the counts add up).
class AbsUploadBean {
public:
    virtual ~AbsUploadBean() = default;
    virtual std::string getKey() const = 0;
    virtual bool update(const AbsUploadBean& other) = 0;
    bool operator==(const AbsUploadBean&) const = default;
};

// The common fields, filled by CommonParamUtils::packageData.
struct BaseUploadBean {
    UploadText packet, user_uuid, imei;
    std::int64_t installDate = 0;
    UploadText app_version, device_version, phone_brand, channel, device_code, sys_version, ab, unionsite,
        campaign_id, oaid, afid, androidId, country, protocol_version, creative_id, creative_name, config_plan_id,
        common_strategy_id, ad_strategy_id;
    bool operator==(const BaseUploadBean&) const = default;
    static void DescribeMembers(engine::json::Members<BaseUploadBean>& m);
};

struct ActiveUploadBean : BaseUploadBean, AbsUploadBean {
    // packet + imei, an absent text counting as nothing.
    std::string getKey() const override;
    bool update(const AbsUploadBean&) override { return false; }
    bool operator==(const ActiveUploadBean&) const = default;
    static void DescribeMembers(engine::json::Members<ActiveUploadBean>& m) { m.Base<BaseUploadBean>(); }
};

// The body of every batch but alive: "data" first, then the common fields (filled by the constructor).
template <class T>
struct AdUploadRequest : BaseUploadBean {
    std::vector<T> data;
    AdUploadRequest() = default;
    explicit AdUploadRequest(std::vector<T> records);
    static void DescribeMembers(engine::json::Members<AdUploadRequest>& m) {
        m.Class("AdUploadRequest").template Base<BaseUploadBean>().Field("data", &AdUploadRequest::data);
    }
};

struct BaseAdUploadBean : AbsUploadBean {
    UploadText ad_scene, ad_source, ad_type, major_placement_id, app_placement_id, minor_placement_id, ad_priority,
        unionsite, campaign_id, country;

    // Properties on the wire (they come before every field).
    UploadText imei() const { return imei_; }
    void setImei(UploadText v) { imei_ = std::move(v); }
    UploadText androidId() const { return androidId_; }
    void setAndroidId(UploadText v) { androidId_ = std::move(v); }
    UploadText oaid() const { return oaid_; }
    void setOaid(UploadText v) { oaid_ = std::move(v); }

    // The base fields from the arguments and the attribution and device values.
    void init(const UploadText& adScene, const UploadText& adSource, const UploadText& adType, const UploadText& adId,
              const UploadText& adMajorId, const UploadText& adMinorId, const UploadText& priority);
    // scene + source + type + major placement id.
    std::string getKey() const override;
    bool operator==(const BaseAdUploadBean&) const = default;
    static void DescribeMembers(engine::json::Members<BaseAdUploadBean>& m);

private:
    UploadText imei_, androidId_, oaid_;
};

// One ad kind: its count and its time members under the kind's own names.
template <class Names>
struct AdKindUploadBean : BaseAdUploadBean {
    std::int32_t num = 1;
    std::int64_t time = 0;
    bool update(const AbsUploadBean& other) override {
        const auto* same = dynamic_cast<const AdKindUploadBean*>(&other);
        if (same == nullptr || same->getKey() != getKey()) return false;
        num += same->num;
        return true;
    }
    bool operator==(const AdKindUploadBean&) const = default;
    static void DescribeMembers(engine::json::Members<AdKindUploadBean>& m) {
        m.Class(Names::kClass).template Base<BaseAdUploadBean>().Field(Names::kCount, &AdKindUploadBean::num).Field(
            Names::kTime, &AdKindUploadBean::time);
    }
};

struct RequestNames {
    static constexpr const char* kClass = "RequestUploadBean";
    static constexpr const char* kCount = "ad_req_num";
    static constexpr const char* kTime = "ad_req_time";
};
struct FillNames {
    static constexpr const char* kClass = "FillUploadBean";
    static constexpr const char* kCount = "ad_fill_num";
    static constexpr const char* kTime = "ad_fill_time";
};
struct ShowNames {
    static constexpr const char* kClass = "ShowUploadBean";
    static constexpr const char* kCount = "ad_show_num";
    static constexpr const char* kTime = "ad_show_time";
};
struct ClickNames {
    static constexpr const char* kClass = "ClickUploadBean";
    static constexpr const char* kCount = "ad_click_num";
    static constexpr const char* kTime = "ad_click_time";
};

using RequestUploadBean = AdKindUploadBean<RequestNames>;
using FillUploadBean = AdKindUploadBean<FillNames>;
using ClickUploadBean = AdKindUploadBean<ClickNames>;

// The show record: the count, the time, then the eCPM.
struct ShowUploadBean : BaseAdUploadBean {
    std::int32_t ad_show_num = 1;
    std::int64_t ad_show_time = 0;
    double ad_ecpm = 0.0;
    bool update(const AbsUploadBean& other) override;
    bool operator==(const ShowUploadBean&) const = default;
    static void DescribeMembers(engine::json::Members<ShowUploadBean>& m);
};

struct LogicRequestUploadBean : AbsUploadBean {
    UploadText ad_scene, app_placement_id;
    std::int32_t ad_req_num = 1;
    std::int64_t ad_req_time = 0;
    UploadText unionsite, campaign_id;
    std::string getKey() const override;
    bool update(const AbsUploadBean& other) override;
    bool operator==(const LogicRequestUploadBean&) const = default;
    static void DescribeMembers(engine::json::Members<LogicRequestUploadBean>& m);
};

struct PageEventUploadBean : AbsUploadBean {
    UploadText event_str, time, data, unionsite, campaign_id;
    std::string getKey() const override;
    bool update(const AbsUploadBean&) override { return false; }
    bool operator==(const PageEventUploadBean&) const = default;
    static void DescribeMembers(engine::json::Members<PageEventUploadBean>& m);
};

// The collector's reply. Only a JSON string "code" is read; anything else leaves it absent (unreadable).
struct BaseResponse {
    UploadText code, message;
    engine::json::Json data;
    const UploadText& getCode() const { return code; }
    const UploadText& getMessage() const { return message; }
    const engine::json::Json& getData() const { return data; }
    // None when the text is not a JSON object with a string "code".
    static std::optional<BaseResponse> Read(std::string_view text);
};

#include "services/CommonParamUtils.h"

template <class T>
AdUploadRequest<T>::AdUploadRequest(std::vector<T> records) : data(std::move(records)) {
    CommonParamUtils::packageData(*this);
}
