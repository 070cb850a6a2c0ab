#pragma once
// Keeps one engine system registered with whichever world is current: the first use in a world registers it, a new
// world (after World::Reset) gets it again on its first use. Lets render, animation, particles and audio plug into
// the frame without the host wiring each of them. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace engine {

class WorldHook {
public:
    // Registers `run` at `stage` of the current world unless this hook already did so in that world.
    void Ensure(FrameStage stage, std::string name, std::function<void()> run);
    void EnsureCamera(std::string name, std::function<void(Camera&)> run);
    // True once the hook's system runs in the current world (false again after the world was replaced).
    bool installed() const { return !alive_.expired(); }

private:
    SystemHandle handle_;
    std::weak_ptr<int> alive_;  // the registered closure holds the strong end; it dies with the world's registry
};

}  // namespace engine
