/*
 * Holds three switches and the optional texts that go with two of them, filled by analysis and
 * read through the getters. Until analysis runs, each switch is off and each text absent.
 */
#pragma once
// The switch record of function 124: the paid user classes, the offerwall and the interactive-ads entries.
#include <optional>
#include <string>

#include "services/BaseAppStrategyConfig.h"

// Inherits the user-type mask, which AppStrategyManager tests when it filters records.
class AppUserTypeSwitchConfig : public BaseAppStrategyConfig {
public:
    // These constants are the JSON member names that analysis looks up, not the values read.
    inline static const std::string user_type_switch = "user_type_switch";
    inline static const std::string appluck_switch = "appluck_switch";
    inline static const std::string appluck_sk = "appluck_sk";
    inline static const std::string okspin_switch = "okspin_switch";
    inline static const std::string okspin_key = "okspin_key";
    inline static const std::string okspin_placement = "okspin_placement";

    bool userTypeSwitch = false;
    bool appluckSwitch = false;
    bool okspinSwitch = false;
    std::optional<std::string> appluckSk;
    std::optional<std::string> okspinKey;
    std::optional<std::string> okspinPlacement;

    void analysis(const engine::json::Json& jsonObject) override;

    bool isUserTypeSwitch() const { return userTypeSwitch; }
    bool isAppLuckSwitch() const { return appluckSwitch; }
    // Refers to the field itself, so the reference is valid only as long as the record, and a
    // later analysis changes what it shows.
    const std::optional<std::string>& getAppLuckSk() const { return appluckSk; }
    bool isOkspinSwitch() const { return okspinSwitch; }
    const std::optional<std::string>& getOkspinKey() const { return okspinKey; }
    const std::optional<std::string>& getOkspinPlacement() const { return okspinPlacement; }
};
