#pragma once
// Observers of a timed action's life: attach with AddITF, detach with RemoveITF. IAct<> is the untyped form.
#include "framework/Delegates.h"
#include "framework/runtime/PlainTarget.h"

namespace Tsrn {

template <class T = void>
class IAct;

template <>
class IAct<void> {
public:
    virtual ~IAct() = default;
    virtual void OnStart() = 0;
    virtual void OnRunning() = 0;
    virtual void OnStop() = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;

    // "This observer and that operation", equal on every call, so RemoveITF finds what AddITF added.
    Action<> Bound(void (IAct::*operation)()) { return Action<>(target_.Handle(this), operation); }

private:
    PlainTarget target_;
};

template <class T>
class IAct {
public:
    virtual ~IAct() = default;
    virtual void OnStart(T target) = 0;
    virtual void OnRunning(T target) = 0;
    virtual void OnStop(T target) = 0;
    virtual void OnPause(T target) = 0;
    virtual void OnResume(T target) = 0;

    Action<T> Bound(void (IAct::*operation)(T)) { return Action<T>(target_.Handle(this), operation); }

private:
    PlainTarget target_;
};

}  // namespace Tsrn
