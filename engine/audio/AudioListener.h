#pragma once
// AudioListener: the ears of the scene. Its volume scales every source; pausing it holds every source in place
// (their isPlaying stays as it was) except those that ignore the listener's pause.
#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    static float volume() { return volume_; }
    // Clamped to [0, 1].
    static void SetVolume(float v) { volume_ = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : (v == v ? v : 1.0f)); }
    static bool pause() { return pause_; }
    static void SetPause(bool paused) { pause_ = paused; }
    static void Reset() {
        volume_ = 1.0f;
        pause_ = false;
    }

private:
    inline static float volume_ = 1.0f;
    inline static bool pause_ = false;
};

}  // namespace engine
