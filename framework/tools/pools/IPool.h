#pragma once
// The owner interface a pool can take in place of four separate functions.
namespace Tsrn {

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual T OnCreate(T baseObj) = 0;
    virtual void OnDelete(T item) = 0;
    virtual void OnInitFinish() = 0;
    virtual T OnGetOut(T item) = 0;
    virtual void OnReturn(T item) = 0;
};

}  // namespace Tsrn
