#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine::sdk {

// The social SDK: started with a completion, app activations and app events (a name, a value to sum, parameters).
class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(Delegate<void()> completion) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, double valueToSum,
                             const std::vector<std::pair<std::string, std::string>>& parameters) = 0;
};

}  // namespace engine::sdk
