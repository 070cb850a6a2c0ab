#pragma once
// The animation stage of the frame: advances every Animation and Animator on an active object, in the order they
// joined the scene. Installs itself in the current world when the first player joins or plays.
namespace engine {

class Animation;
class Animator;

class AnimationSystem {
public:
    static void Ensure();
    static void Add(Animation& animation);
    static void Add(Animator& animator);
    // One pass (the engine runs it every frame).
    static void Run();
};

}  // namespace engine
