/*
 * Keeps the one registry that the header's templates share, and does the work on it that needs no
 * target type. Creating a runner or delayed call sweeps out dead targets first, while cancelling a
 * call finds its target's table, then the callback within it.
 */
#include "framework/hub/ActEX.h"

#include <algorithm>
#include <string>

namespace Tsrn {

namespace detail {
ActRegistry& ActStatics() {
    static NoDestructor<ActRegistry> registry;
    return *registry;
}

namespace {
template <class Map>
void SweepMap(Map& map, std::size_t& sweepAt) {
    if (map.size() < sweepAt) return;
    std::erase_if(map, [](const auto& entry) { return entry.second.info.Stale() || entry.second.info.Destroyed(); });
    // With 100 survivors the next sweep waits for 200 entries; the floor of 64 spares small maps.
    sweepAt = std::max<std::size_t>(64, 2 * map.size());
}
}  // namespace

void SweepStale(ActRegistry& registry) {
    // Amortised: a sweep only after the map has doubled since the last one.
    SweepMap(registry.dic, registry.dicSweepAt);
    SweepMap(registry.dicDelayInvoke, registry.delaySweepAt);
}

bool Usable(const TargetInfo& info, const char* operation) {
    if (!info.refused) return true;
    engine::Debug::LogError(std::string("ActEX: ") + operation +
                            " refused: a plain target given by pointer must be shared-owned "
                            "(enable_shared_from_this) so a freed one is never mistaken for a new one");
    return false;
}
}  // namespace detail

void ActEX::StopDelay(const detail::TargetInfo& info, const std::any& act,
                      bool (*same)(const std::any&, const std::any&), bool forget) {
    auto& tables = detail::ActStatics().dicDelayInvoke;
    auto it = tables.find(info.key);
    // A stale table belongs to a freed object whose address this target now has, so its calls are
    // not this target's to cancel.
    if (it == tables.end() || it->second.info.Stale()) return;
    auto& calls = it->second.calls;
    for (auto call = calls.begin(); call != calls.end(); ++call) {
        if (!same(call->act, act)) continue;
        // This copy keeps the runner alive for Reset() once erase has destroyed the registry's own
        // reference.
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
