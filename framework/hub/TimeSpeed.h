#pragma once
// The global game-speed switch: the physics step scales with the time scale, so there are always 50 physics steps per
// second of real time.
namespace Tsrn {

class TimeSpeed {
public:
    static void Set(float scale);
};

}  // namespace Tsrn
