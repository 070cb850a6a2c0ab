#pragma once
// Runs a network answer on the main thread: at once when the network called back there, else posted to the SDK's
// dispatcher with what it received captured by value (it then runs in the next frame). The unit is held weakly, so
// an answer for a unit that is gone is dropped.
#include <memory>
#include <utility>

#include "engine/sdk/SimHub.h"
#include "services/MinkrestThread.h"

template <class Unit, class Fn>
void OnMainThread(const std::weak_ptr<Unit>& unit, Fn&& run) {
    if (!engine::sdk::SimHub::OnWorkerThread()) {
        if (auto live = unit.lock()) run(*live);
        return;
    }
    MinkrestThread::ExecuteUpdate([unit, run = std::forward<Fn>(run)]() mutable {
        if (auto live = unit.lock()) run(*live);
    });
}
