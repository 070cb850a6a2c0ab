#pragma once
// The base of the ad strategy record (function 125): `mSceneId`, the scene bit mask of "ad_scene", read through the
// virtual scene map that the ad strategy record answers.
#include <cstdint>

#include "services/BaseAppStrategyConfig.h"

class BaseAdStrategyConfig : public BaseAppStrategyConfig {
public:
    std::int64_t mSceneId = 0;

    void analysis(const engine::json::Json& jsonObject) override;
    // Scene name -> bit; empty here, so a bare base record matches no scene.
    virtual const NameMap& getSceneMap() const;
    std::int64_t getSceneId() const { return mSceneId; }
};
