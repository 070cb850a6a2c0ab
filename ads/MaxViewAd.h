#pragma once
// A banner or medium-rectangle mediation unit: created at load and reported filled at once; every refresh of the
// network re-arms it; a hide closes it, and the next load creates the view anew.
#include "ads/IViewAd.h"
#include "ads/MaxAdUnit.h"

class MaxViewAd : public MaxAdUnit, public IViewAd {
public:
    MaxViewAd(MaxTraits traits, IAdViewPosition createdAt, bool clearBackground)
        : MaxAdUnit(std::move(traits)), createdAt_(createdAt), clearBackground_(clearBackground) {}
    // The table of a view format: its handlers all subscribed at load and kept, no readiness test, the impression at
    // each paid refresh.
    static MaxTraits ViewTraits(engine::sdk::AdFormat format, const char* sdkName, const char* adType,
                                const char* label);
    void loadInternal() override;
    void show(IAdViewPosition position) override;
    void hide() override;
    bool isValidInternal() override { return true; }

private:
    IAdViewPosition createdAt_;
    bool clearBackground_;
};
