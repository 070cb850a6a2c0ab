#pragma once
// The user class the whole game follows: organic, dollar (cash rewards) or robux (game-currency rewards), from the
// attribution channel, campaign and country, filtered by the server switch "user_type_switch" of function 124.
// Main thread only.
#include <cstdint>
#include <string>

#include "framework/Delegates.h"
#include "framework/runtime/Singleton.h"
#include "services/AppStrategyManager.h"

class UserType : public AppStrategyManager::AppAdStrategyListener {
public:
    static constexpr std::int64_t USER_ORGANIC = 1;
    static constexpr std::int64_t USER_DOLLAR = 2;
    static constexpr std::int64_t USER_ROBUX = 4;

    std::int64_t sType = USER_ORGANIC;
    bool isUserTypeSwitch = false;
    inline static Tsrn::Event<> onUserTypeChange;
    bool isInit = false;  // never set: the class is always computed afresh

    UserType();
    ~UserType() override;
    static UserType& Instance() { return Tsrn::Singleton<UserType>::Instance(); }

    std::int32_t getFunId() override;
    void onUpdate() override { updateStrategy(); }
    virtual void updateStrategy();
    // 1 while the switch is off; with it on, 4 for robux and 2 for every other class.
    virtual std::int64_t getUserType();
    virtual std::int64_t analysisUserType();
    virtual std::string getUserTypeStr();

    void init();
    void checkUserType();

private:
    Tsrn::Action<> checkListener_;
    bool constructing_ = false;
};
