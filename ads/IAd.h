#pragma once
// One ad unit as the placement loader sees it. Units are plain objects held by shared_ptr (the loader's factory owns
// them); main thread only.
#include <optional>
#include <string>

class IAd {
public:
    virtual ~IAd() = default;
    virtual void load(const std::optional<std::string>& unitId) = 0;
    virtual std::string sdkName() = 0;
    virtual void destroy() = 0;
    virtual void setPriority(const std::optional<std::string>& priority) = 0;
    virtual double getRealEcpm() = 0;
    virtual std::optional<std::string> getPlacementId() = 0;
};
