/*
 * Holds the one bridge that the process uses, starting with the Linux one on first access.
 */
#include "engine/app/DeviceBridge.h"

#include <mutex>

#include "engine/app/LinuxDeviceBridge.h"

namespace engine {
namespace {

std::mutex& BridgeMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<DeviceBridge>& InstalledBridge() {
    static std::shared_ptr<DeviceBridge> bridge = std::make_shared<LinuxDeviceBridge>();
    return bridge;
}

}  // namespace

DeviceBridge& GetDeviceBridge() {
    std::lock_guard lock(BridgeMutex());
    // The lock covers only this lookup; calls made through the returned reference run without it,
    // and the reference does not keep the bridge alive.
    return *InstalledBridge();
}

void SetDeviceBridge(std::shared_ptr<DeviceBridge> bridge) {
    std::lock_guard lock(BridgeMutex());
    InstalledBridge() = bridge ? std::move(bridge) : std::make_shared<LinuxDeviceBridge>();
}

}  // namespace engine
