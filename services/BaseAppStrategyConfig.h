#pragma once
// A strategy record that applies to some user types: `mUserType` is the OR of the class bits named in "user_type"
// (2147483647, every class, when the member is missing or null).
#include <cstdint>
#include <string>

#include "engine/core/OrderedMap.h"
#include "services/Config.h"

class BaseAppStrategyConfig : public Config {
public:
    using NameMap = engine::OrderedMap<std::string, std::int64_t>;
    inline static const std::string user_type = "user_type";
    static const NameMap& sUserTypeMap();

    std::int64_t mUserType = 0;

    void analysis(const engine::json::Json& jsonObject) override;
    virtual const NameMap& getUserTypeMap() const { return sUserTypeMap(); }

    std::int64_t getUserType() const { return mUserType; }
    // The mask of a user-type text. Not used by the game.
    std::int64_t analysisUserType(const std::string& userType) const { return analysisStrToLong(userType, &getUserTypeMap()); }
    // The OR of the values of every name n for which "," + str + "," holds "," + n + "," (exact, case-sensitive).
    static std::int64_t analysisStrToLong(const std::string& str, const NameMap* dic);
};
