#pragma once
// A banner or medium-rectangle unit: shown at a position until hidden; a hide closes the unit.
#include "ads/IAdViewPosition.h"

class IViewAd {
public:
    virtual ~IViewAd() = default;
    virtual void show(IAdViewPosition position) = 0;
    virtual void hide() = 0;
};
