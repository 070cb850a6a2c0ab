/*
 * Fetches the tables' reply for the current install channel and holds it as raw text, which
 * GetTable parses on request. Init restores the stored reply or asks for one, and later channel
 * changes lead to new requests through UpdateChannel. OnAnswer stores and reports a good reply,
 * logs the others as events, and in either case marks the tables initialised and tells the
 * listeners. Install connects all this to the upload hooks and to key-user detection. Awake has to
 * run before Init, since it sets the path and the support flag that requests depend on.
 */
#include "services/OnlineTable.h"

#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "services/BuyUserManager.h"
#include "services/HttpTool.h"
#include "services/IdTool.h"
#include "services/KeyUserManager.h"
#include "services/MinkrestScript.h"
#include "services/SpUtils.h"
#include "services/StatisticsUserPropertyTmpManager.h"
#include "services/StatisticsUtils.h"
#include "services/SystemUtil.h"
#include "services/UploadHooks.h"
#include "services/UploadSdk.h"

void OnlineTable::Awake() {
    const MinkrestScript* script = MinkrestScript::Get();
    proxy_ = script != nullptr ? script->OnlineTableProxy : kDefaultProxy;
    // An empty path in the settings turns requests off: UpdateChannel then returns before sending.
    isSupport = !proxy_.empty();
}

void OnlineTable::Init() {
    engine::Ref<OnlineTable> self(this);
    // Captures a Ref instead of this, so a channel change that arrives after the component is gone
    // finds null and does nothing.
    channelListener_ = Tsrn::Action<>([self] {
        if (OnlineTable* table = self.Get()) table->UpdateChannel();
    });
    BuyUserManager::getInstance().onChannelChange += channelListener_;
    respBody = SpUtils::get(KEY_ONLINE_TABLE, "");
    channel = SpUtils::get(KEY_ONLINE_TABLE_CHANNEL, "");
    // A stored reply counts as initialised at once and is reported again without a request; the
    // next request then waits for a channel change.
    if (respBody.empty()) {
        UpdateChannel();
    } else {
        isInit = true;
        Report();
    }
}

void OnlineTable::UpdateChannel() {
    const std::string current = BuyUserManager::getInstance().channel;
    if (channel == current || !isSupport) return;
    isInit = false;
    // Only a move away from a known channel is a repeat: "" to "a" leaves the flag false, "a" to
    // "b" sets it, and OnAnswer then sends the active event again.
    if (!channel.empty()) isRepeat = true;
    // Set before the reply arrives, so another change notice for the same channel does not send a
    // second request.
    channel = current;
    OnlineTableQueryBody body;
    body.aid = IdTool::GetDeviceCode();
    body.pkg = SystemUtil::GetAppPackageName();
    body.cv = engine::text::ToString(SystemUtil::GetAppVersionCode());
    body.ch = current;
    if (const MinkrestScript* script = MinkrestScript::Get()) body.tn = script->OnlineTables;
    engine::Ref<OnlineTable> self(this);
    HttpTool::ReplyCallback reply = [self](std::optional<std::string> answer) {
        if (OnlineTable* table = self.Get()) table->OnAnswer(answer);
    };
    if (HttpTool* http = HttpTool::Instance()) {
        http->Post("/" + proxy_, engine::json::ToJson(body), std::move(reply));
    } else {
        // With no HTTP component the callback runs right here with no answer, so OnAnswer still
        // sets isInit and readiness is not held up.
        reply(std::nullopt);
    }
}

// A missing, unreadable or refused reply is logged as an event but still completes initialisation.
// Only code 200 reaches the preferences, so a failed request leaves the last good reply there for
// the next start.
void OnlineTable::OnAnswer(const std::optional<std::string>& answer) {
    // The held reply is the answer as it came, also a refusal or nothing (the design keeps it so).
    respBody = answer.value_or("");
    std::string code, message, error;
    bool readable = false;
    if (answer) {
        const auto parsed = engine::json::Parse(*answer);
        if (parsed.ok && parsed.value.is_object() && parsed.value.contains("code") &&
            parsed.value.contains("message")) {
            const auto& c = parsed.value["code"];
            const auto& m = parsed.value["message"];
            // The code may come as text or as an integer; 200 and "200" both end up as the text
            // compared below.
            if ((c.is_string() || c.is_number_integer()) && m.is_string()) {
                code = c.is_string() ? c.get<std::string>() : engine::text::ToString(c.get<std::int64_t>());
                message = m.get<std::string>();
                readable = true;
            } else {
                error = "code or message of the wrong kind";
            }
        } else {
            error = parsed.ok ? "code or message missing" : parsed.error;
        }
    } else {
        error = "no reply";
    }
    if (!readable) {
        // Code "0" marks a reply that could not be read; a readable refusal is sent with the
        // server's own code and message.
        StatisticsUtils::statisics("api_exception", {"api_name", "table", "code", "0", "reason", error});
    } else if (code == "200") {
        SpUtils::set(KEY_ONLINE_TABLE, std::string_view(*answer));
        SpUtils::set(KEY_ONLINE_TABLE_CHANNEL, std::string_view(BuyUserManager::getInstance().channel));
        Report();
    } else {
        StatisticsUtils::statisics("api_exception", {"api_name", "table", "code", code, "reason", message});
    }
    // Set before onUpdate, so a listener that checks onlineReady during the call already sees
    // true.
    isInit = true;
    onUpdate();
    if (isRepeat) {
        if (UploadSdk* sdk = UploadSdk::Instance()) sdk->uploadActiveEvent(true);
        isRepeat = false;
    }
}

// For data {"plan_id": 7, "data_id": {"a": 12, "b": "x"}} the plan is "7" and the table text is
// a_12;b_"x"; because dump keeps the quotes of a text id. An empty data_id object still adds an
// empty "table" entry.
StatisticsUtils::Properties OnlineTable::ReportedProperties(const std::string& reply) {
    StatisticsUtils::Properties map;
    const auto parsed = engine::json::Parse(reply);
    if (!parsed.ok || !parsed.value.is_object()) return map;
    const auto data = parsed.value.find("data");
    if (data == parsed.value.end() || !data->is_object()) return map;
    if (const auto plan = data->find("plan_id"); plan != data->end()) {
        map.insert_or_assign("table_plan_id", plan->is_string() ? plan->get<std::string>() : plan->dump());
    }
    if (const auto ids = data->find("data_id"); ids != data->end() && ids->is_object()) {
        std::string table;
        for (const auto& [name, id] : ids->items()) table += name + "_" + id.dump() + ";";
        map.insert_or_assign("table", table);
    }
    return map;
}

void OnlineTable::Report() {
    const StatisticsUtils::Properties map = ReportedProperties(respBody);
    if (map.empty()) return;
    if (const auto plan = map.find("table_plan_id"); plan != map.end()) {
        // ReportedProperties stores the plan id as text even when the reply has a number, which is
        // what std::get relies on here.
        SpUtils::set(KEY_TABLE_PLAN_ID, std::string_view(std::get<std::string>(plan->second)));
    }
    StatisticsUserPropertyTmpManager::Instance().addUserProperty(map);
    StatisticsUtils::SetSuperProperties(map);
}

void OnlineTable::LogTableError() { engine::Debug::LogError("get OnlineTable error!"); }

// The hooks look the component up on every call and hold no pointer to it; without one they report
// not ready, give no rows and ignore subscriptions.
void OnlineTable::Install() {
    UploadHooks::onlineTableInit = [] {
        if (OnlineTable* table = Instance()) table->Init();
    };
    UploadHooks::onlineTableIsInit = [] {
        OnlineTable* table = Instance();
        return table != nullptr && table->isInit;
    };
    KeyUserManager::onlineSubscribe = [](Tsrn::Action<> listener) {
        if (OnlineTable* table = Instance()) table->onUpdate += listener;
    };
    KeyUserManager::onlineReady = [] {
        OnlineTable* table = Instance();
        return table != nullptr && table->isInit;
    };
    KeyUserManager::onlineRows = [] {
        OnlineTable* table = Instance();
        return table != nullptr ? table->GetTable<KeyUserResponse>() : std::nullopt;
    };
}
