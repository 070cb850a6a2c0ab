/*
 * Registers a system in the current world once and uses a token's lifetime to notice when that
 * world has dropped it.
 */
#include "engine/render/WorldHook.h"

#include <utility>

namespace engine {

void WorldHook::Ensure(FrameStage stage, std::string name, std::function<void()> run) {
    if (installed()) return;
    // The closure must own the token: otherwise it expires on return and each later call registers
    // again.
    auto token = std::make_shared<int>(0);
    alive_ = token;
    handle_ = World::Current().AddSystem(stage, std::move(name),
                                         [token, run = std::move(run)] { run(); });
}

void WorldHook::EnsureCamera(std::string name, std::function<void(Camera&)> run) {
    if (installed()) return;
    auto token = std::make_shared<int>(0);
    alive_ = token;
    handle_ = World::Current().AddCameraSystem(std::move(name),
                                               [token, run = std::move(run)](Camera& c) { run(c); });
}

}  // namespace engine
