#pragma once
// A holder through which several callbacks share one hub registration: it registers itself in its phase when made and
// leaves the hub when disposed or destroyed. Not copyable.
#include <memory>

#include "framework/Delegates.h"
#include "framework/hub/IOnRunning.h"
#include "framework/hub/UpdateModel.h"

namespace Tsrn {

class MonoRunning : public IOnRunning, public std::enable_shared_from_this<MonoRunning> {
public:
    explicit MonoRunning(UpdateModel model);
    MonoRunning(const MonoRunning&) = delete;
    MonoRunning& operator=(const MonoRunning&) = delete;
    ~MonoRunning() override;

    Event<> onRunning;
    UpdateModel updateModel;

    void OnRunning() override;
    virtual void Dispose();

protected:
    std::shared_ptr<const void> KeepAlive() const override { return weak_from_this().lock(); }
};

}  // namespace Tsrn
