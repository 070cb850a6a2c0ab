#include "framework/hub/IOnRunning.h"

#include "engine/core/Object.h"
#include "framework/hub/UpdateModel.h"

namespace Tsrn {

const char* UpdateModelName(UpdateModel model) {
    switch (model) {
        case UpdateModel::Update: return "Update";
        case UpdateModel::FixedUpdate: return "FixedUpdate";
        case UpdateModel::LateUpdate: return "LateUpdate";
        case UpdateModel::OnRenderObject: return "OnRenderObject";
    }
    return "UpdateModel(out of range)";
}

Action<> IOnRunning::RunningCallback() const {
    auto* self = const_cast<IOnRunning*>(this);
    return Action<>(target_.Handle(self), &IOnRunning::RunFromHub);
}

void IOnRunning::RunFromHub() {
    if (engineKind_ < 0) engineKind_ = dynamic_cast<const engine::Object*>(this) != nullptr ? 1 : 0;
    if (engineKind_ == 1 && !dynamic_cast<const engine::Object*>(this)->IsAlive()) return;
    const std::shared_ptr<const void> keep = KeepAlive();
    OnRunning();
}

}  // namespace Tsrn
