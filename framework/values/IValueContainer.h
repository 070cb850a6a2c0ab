#pragma once
// A value container that TPT.Transport can move value into and out of; each container decides the amounts.
#include "framework/values/IContainer.h"
#include "framework/values/MCN.h"

namespace Tsrn {

template <class T>
class IValueContainer : public Struct::MCN<T>::ITF, public IContainer<T> {
public:
    // Units of this container per transported unit.
    virtual float ConversionRatio() const = 0;
    virtual void SetConversionRatio(float value) = 0;
    // How much of `value` the container asks for when it is on offer.
    virtual T NeedValue(T value) = 0;
    // Adds and returns the amount added.
    virtual T GiveValue(T value) = 0;
    // Removes and returns the amount removed.
    virtual T TakeValue(T value) = 0;
};

}  // namespace Tsrn
