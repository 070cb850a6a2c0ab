#pragma once
// Steps every particle system on an active object in the animation stage, in the order they joined the scene.
// Installs itself in the current world when the first system joins or plays.
namespace engine {

class ParticleSystem;

class ParticleSystemUpdater {
public:
    static void Ensure();
    static void Add(ParticleSystem& system);
    static void Run();
};

}  // namespace engine
