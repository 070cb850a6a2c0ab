#pragma once
// A container with a capacity and a fill fraction.
namespace Tsrn {

template <class T>
class IContainer {
public:
    virtual ~IContainer() = default;
    virtual T Capacity() const = 0;
    virtual float Overage() const = 0;  // fill fraction
};

}  // namespace Tsrn
