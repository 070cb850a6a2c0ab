#pragma once
// Online tables: small per-channel configuration tables asked once per install channel from the SDK server, the last
// good answer kept in the preferences, typed on request (`GetTable<T>`); the answer's plan and data ids are reported
// as analytics user and super properties. `isInit` is one of the SDK's readiness conditions. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/json/Members.h"
#include "framework/Delegates.h"
#include "framework/runtime/Inst.h"
#include "services/StatisticsUtils.h"

struct OnlineTableQueryBody {
    std::string aid, pkg, cv, ch;
    std::vector<std::string> tn;
    static void DescribeMembers(engine::json::Members<OnlineTableQueryBody>& m) {
        m.Field("aid", &OnlineTableQueryBody::aid).Field("pkg", &OnlineTableQueryBody::pkg)
            .Field("cv", &OnlineTableQueryBody::cv).Field("ch", &OnlineTableQueryBody::ch)
            .Field("tn", &OnlineTableQueryBody::tn);
    }
};

template <class T>
struct OnlineTableRespBody {
    std::optional<T> data;
    static void DescribeMembers(engine::json::Members<OnlineTableRespBody>& m) {
        m.Class("OnlineTableRespBody").Field("data", &OnlineTableRespBody::data);
    }
};

class OnlineTable : public Tsrn::Inst<OnlineTable> {
public:
    inline static const std::string KEY_ONLINE_TABLE = "key_online_table";
    inline static const std::string KEY_ONLINE_TABLE_CHANNEL = "key_online_table_channel";
    inline static const std::string KEY_TABLE_PLAN_ID = "table_plan_id";
    // The proxy path when there is no SDK component to read it from.
    inline static const std::string kDefaultProxy = "behavior/game/queryGameConfig";

    std::string respBody;
    std::string channel;
    bool isSupport = false;
    bool isInit = false;
    bool isRepeat = false;
    Tsrn::Event<> onUpdate;

    void Awake() override;
    void Init();
    void UpdateChannel();
    // The held reply's "data" as T; absent (with an error line) when there is none or it does not map.
    template <class T>
    std::optional<T> GetTable() const {
        if (!respBody.empty()) {
            auto read = engine::json::FromJson<OnlineTableRespBody<T>>(respBody);
            if (read.value && read.value->data) return read.value->data;
        }
        LogTableError();
        return std::nullopt;
    }
    // Reads an answer (none: the transport failed).
    void OnAnswer(const std::optional<std::string>& answer);

    // The properties a reply reports: "table_plan_id" (the plan id's text) and "table" (name + "_" + JSON id + ";"
    // per data id); empty when the reply's "data" cannot be read.
    static StatisticsUtils::Properties ReportedProperties(const std::string& reply);
    // Installs the online tables behind the SDK core's hooks and as key-user detection's source.
    static void Install();

private:
    std::string proxy_;
    Tsrn::Action<> channelListener_;
    void Report();
    static void LogTableError();
};
