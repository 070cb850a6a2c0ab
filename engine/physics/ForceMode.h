#pragma once
// How AddForce and friends turn their vector into a change of velocity (dt is the fixed step, m the mass):
// Force dv = F dt / m, Acceleration dv = F dt, Impulse dv = F / m, VelocityChange dv = F.
namespace engine {

enum class ForceMode : unsigned char { Force, Acceleration, Impulse, VelocityChange };

// Every mode sweeps: nothing tunnels whatever the setting. The value is kept for code that reads it back.
enum class CollisionDetectionMode : unsigned char { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

enum class QueryTriggerInteraction : unsigned char { UseGlobal, Ignore, Collide };

}  // namespace engine
