#pragma once
// The shape of everything the update hub steps, and the life-time operations of timed actions.
#include <memory>

#include "framework/Delegates.h"
#include "framework/runtime/PlainTarget.h"

namespace Tsrn {

class IOnRunning {
public:
    IOnRunning() = default;
    IOnRunning(const IOnRunning&) = default;  // PlainTarget gives the copy its own identity
    IOnRunning& operator=(const IOnRunning&) = default;
    virtual ~IOnRunning() = default;

    virtual void OnRunning() = 0;

    // "This object and its OnRunning": equal for every call on one object, so the hub and the holders can find it
    // again. Does nothing once the object is freed, or destroyed when it is an engine object.
    Action<> RunningCallback() const;

protected:
    // Shared owners (runners kept in registries) return themselves, so a step that makes its registry drop it
    // finishes before the object goes.
    virtual std::shared_ptr<const void> KeepAlive() const { return nullptr; }

private:
    void RunFromHub();

    PlainTarget target_;
    mutable signed char engineKind_ = -1;  // -1 not known yet, 0 plain object, 1 engine object
};

class ILifeTime : public IOnRunning {
public:
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

class ILifeTimePrp {
public:
    virtual ~ILifeTimePrp() = default;
    virtual bool NotStart() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsStop() const = 0;
};

}  // namespace Tsrn
