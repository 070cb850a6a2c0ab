#include "framework/hub/ActEX.h"

namespace Tsrn {

namespace detail {
ActRegistry& ActStatics() {
    static NoDestructor<ActRegistry> registry;
    return *registry;
}
}  // namespace detail

void ActEX::StopDelay(const detail::TargetInfo& info, const std::any& act,
                      bool (*same)(const std::any&, const std::any&), bool forget) {
    auto& tables = detail::ActStatics().dicDelayInvoke;
    auto it = tables.find(info.key);
    if (it == tables.end() || it->second.info.Stale()) return;
    auto& calls = it->second.calls;
    for (auto call = calls.begin(); call != calls.end(); ++call) {
        if (!same(call->act, act)) continue;
        std::shared_ptr<ActBase<>> runner = call->runner;
        if (forget) {
            calls.erase(call);
            if (calls.empty()) tables.erase(it);
        }
        if (runner) runner->Reset();
        return;
    }
}

}  // namespace Tsrn
