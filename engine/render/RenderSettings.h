#pragma once
// Scene-wide drawing settings: fog, ambient light and the one directional key light. Process-wide, main thread
// only; a scene builder sets them.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class FogMode : unsigned char { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    inline static bool fog = false;
    inline static Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    inline static FogMode fogMode = FogMode::ExponentialSquared;
    inline static float fogDensity = 0.01f;
    inline static float fogStartDistance = 0.0f;
    inline static float fogEndDistance = 300.0f;
    inline static Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    // The way the key light shines (need not be unit length): down, to the left and away from a camera looking
    // along +z, so faces turned up, right and toward the viewer are lit.
    inline static Vector3 keyLightDirection{-0.35f, -0.8f, 0.5f};
    inline static Color keyLightColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Back to the defaults above (tests).
    static void Reset() {
        fog = false;
        fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
        fogMode = FogMode::ExponentialSquared;
        fogDensity = 0.01f;
        fogStartDistance = 0.0f;
        fogEndDistance = 300.0f;
        ambientLight = {0.212f, 0.227f, 0.259f, 1.0f};
        keyLightDirection = {-0.35f, -0.8f, 0.5f};
        keyLightColor = {1.0f, 1.0f, 1.0f, 1.0f};
    }
};

}  // namespace engine
