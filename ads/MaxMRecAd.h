#pragma once
// "max_mrec": the medium rectangle, created at TopCenter.
#include "ads/MaxViewAd.h"

class MaxMRecAd : public MaxViewAd {
public:
    MaxMRecAd()
        : MaxViewAd(ViewTraits(engine::sdk::AdFormat::MRec, "max_mrec", "mrec", "MRec"), IAdViewPosition::TopCenter,
                    false) {}
};
