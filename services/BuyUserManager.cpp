/*
 * Tracks which ad channel brought the user and tells the statistics and strategy services about
 * it. init restores the stored values, finishes at once if a channel is already known, then starts
 * the attribution SDK. The SDK's answer travels from AttributionChangedCallback to Apply on the
 * main thread, which settles the channel; updateMain then stores the values, refreshes the
 * strategies if the channel changed and calls OnActiveFinish. That last step can run more than
 * once, so its one-time event has its own guard.
 */
#include "services/BuyUserManager.h"

#include "engine/log/Debug.h"
#include "services/MinkrestManager.h"
#include "services/MinkrestScript.h"
#include "services/MinkrestThread.h"
#include "services/SpUtils.h"
#include "services/StatisticsUserPropertyTmpManager.h"
#include "services/StatisticsUtils.h"
#include "services/StrategyManager.h"
#include "services/StrategySdk.h"
#include "services/UploadHooks.h"
#include "services/Utils.h"

namespace {

// Changes ASCII letters only and leaves other bytes as they are, so the result does not depend on
// the locale.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

StatisticsUtils::Properties IfFirst() {
    StatisticsUtils::Properties map;
    map.insert_or_assign("if_first", MinkrestManager::GetInstance().isNewUser());
    return map;
}

}  // namespace

BuyUserManager::BuyUserManager() {
    if (const MinkrestScript* script = MinkrestScript::Get()) ADJUST_DEV_KEY = script->ADJUST_DEV_KEY;
}

void BuyUserManager::init(bool /*isDebug*/) {
    StatisticsUtils::statisics("active_start", IfFirst());
    // "Organic" is the default until an attribution says otherwise, and Apply treats it as
    // replaceable.
    channel = SpUtils::get("channel", "Organic");
    campain = SpUtils::get("campain", "");
    siteId = SpUtils::get("siteId", "");
    country = SpUtils::get("country_code", "");
    creative_id = SpUtils::get("creative_id", "");
    creative_name = SpUtils::get("creative_name", "");
    if (country.empty()) country = Utils::GetCountry();
    // A channel stored by an earlier run is enough to finish without waiting for the SDK.
    if (channel != "Organic") OnActiveFinish();
    // No editor here, so the editor's built-in organic answer is never taken.
    const bool development = engine::Debug::isDebugBuild();
    // Stays empty outside development builds, so no SDK lines are forwarded to the log there.
    engine::sdk::AttributionSdk::LogForwarder forward;
    if (development) forward = [](const std::string& line) { engine::Debug::Log(line); };
    engine::sdk::GetAttributionSdk().start(
        ADJUST_DEV_KEY, development ? engine::sdk::AttributionEnvironment::Sandbox
                                    : engine::sdk::AttributionEnvironment::Production,
        engine::sdk::AttributionLogLevel::Verbose, std::move(forward),
        [](const engine::sdk::Attribution& attribution) { BuyUserManager::getInstance().AttributionChangedCallback(attribution); });
}

std::string BuyUserManager::DeriveNetwork(const std::string& network, const std::string& campaign,
                                          const std::string& adgroup, const std::string& creative) {
    // A network named by the SDK wins; the campaign text is searched only when the name is empty
    // or "Organic".
    if (!network.empty() && network != "Organic") return network;
    const std::string words = Lower(campaign);
    // The first match decides, so the order of these tests matters: "MTG_Unity" gives "unity_int",
    // because that test comes before the "mtg" one.
    if (Has(words, "appl") || Has(words, "apl") || Has(words, "applovin")) return "applovin_int";
    if (Has(words, "unity")) return "unity_int";
    if (Has(words, "mtg") || Has(words, "mintgral")) return "mintgral_int";
    if (Has(words, "ironsource") || Has(words, "is")) return "ironsource_int";
    // No known word was found, but an attribution with any campaign, adgroup or creative text is
    // not counted as organic. With all three empty, the network is returned unchanged.
    if (!campaign.empty() || !adgroup.empty() || !creative.empty()) return "googleadwords_int";
    return network;
}

void BuyUserManager::AttributionChangedCallback(const engine::sdk::Attribution& attribution) {
    // Off the main thread nothing is touched: the values travel with the posted action.
    MinkrestThread::ExecuteUpdate(Tsrn::Action<>([attribution] { BuyUserManager::getInstance().Apply(attribution); }));
}

void BuyUserManager::Apply(const engine::sdk::Attribution& attribution) {
    engine::Debug::Log("Attribution changed!");
    if (attribution.network) engine::Debug::Log("Network: " + *attribution.network);
    if (attribution.campaign) engine::Debug::Log("Campaign: " + *attribution.campaign);
    if (attribution.adgroup) engine::Debug::Log("Adgroup: " + *attribution.adgroup);
    if (attribution.creative) engine::Debug::Log("Creative: " + *attribution.creative);
    const std::string campaign = attribution.campaign.value_or("");
    const std::string adgroup = attribution.adgroup.value_or("");
    const std::string creative = attribution.creative.value_or("");
    const std::string network = DeriveNetwork(attribution.network.value_or("Organic"), campaign, adgroup, creative);
    // Once a channel other than "Organic" is set, later attributions leave it alone and update
    // only the campaign, source and creative name.
    if (channel.empty() || channel == "Organic") {
        // Compared before the assignment, which would make the two equal. Going from "Organic" to
        // "unity_int" asks for a refresh; "Organic" to "Organic" does not.
        isNeedUpdateStrategy = channel != network;
        channel = network;
    }
    campain = campaign;
    // The adgroup is kept as the site id and later reported as "user_source".
    siteId = adgroup;
    creative_name = creative;
    updateMain();
}

void BuyUserManager::updateMain() {
    country = Utils::GetCountry();
    // These are the keys init reads at the next start. Apply does not set `creative_id`, so the
    // restored value is written back.
    SpUtils::set("channel", channel);
    SpUtils::set("campain", campain);
    SpUtils::set("siteId", siteId);
    SpUtils::set("country_code", country);
    SpUtils::set("creative_id", creative_id);
    SpUtils::set("creative_name", creative_name);
    if (isNeedUpdateStrategy) {
        if (StrategyManager* strategies = StrategyManager::Existing()) {
            // Cleared, and the new channel handed to the SDK, before update is called; keep this
            // order.
            strategies->isStrategyGetOnce = false;
            StrategySdk::GetInstance().setUtmSource(channel);
            strategies->update(true);
        }
    }
    UploadHooks::Call(UploadHooks::uploadActiveEventAfterActive);
    OnActiveFinish();
}

void BuyUserManager::OnActiveFinish() {
    // Sends "active_result" once per manager object, even when init finishes from stored values
    // and an attribution arrives later. The steps after this block run on every call.
    if (!activeResultSent_) {
        activeResultSent_ = true;
        StatisticsUtils::Properties map = IfFirst();
        map.insert_or_assign("if_success", true);
        StatisticsUtils::statisics("active_result", map);
    }
    isInit = true;
    onChannelChange();
    Statistics();
}

// Gives the same six values to the one-time user properties and to the super properties. It must
// run after the fields are settled, since it copies their current values.
void BuyUserManager::Statistics() {
    StatisticsUtils::Properties map;
    map.insert_or_assign("user_channel", channel);
    map.insert_or_assign("user_campaign", campain);
    map.insert_or_assign("user_source", siteId);
    map.insert_or_assign("user_country", country);
    map.insert_or_assign("creative_name", creative_name);
    map.insert_or_assign("creative_id", creative_id);
    StatisticsUserPropertyTmpManager::Instance().addUserPropertyOnce(map);
    StatisticsUtils::SetSuperProperties(map);
}
