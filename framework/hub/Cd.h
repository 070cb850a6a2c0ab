#pragma once
// A cooldown over listened values: mt the full cooldown, nt the time left; every assignment fires their events.
#include "framework/values/LTR.h"

namespace Tsrn {

class Cd {
public:
    Cd() = default;
    explicit Cd(float time) { Set(time); }

    Struct::LTR<float> mtLtr;
    Struct::LTR<float> ntLtr;

    float mt() const { return mtLtr.val(); }
    void Setmt(float value) { mtLtr.Setval(value); }
    float nt() const { return ntLtr.val(); }
    void Setnt(float value) { ntLtr.Setval(value); }
    // Over: a cooldown was set and no time is left.
    bool ed() const { return mt() > 0.0f && nt() <= 0.0f; }

    // mt, then nt.
    void Set(float time) {
        Setmt(time);
        Setnt(time);
    }
    void Reset() { Setnt(mt()); }
    // Minus the engine's delta time of the current phase.
    void OnRunning();
    void OnRunning(float dT) { Setnt(nt() - dT); }

    // The fraction left: 0 without a cooldown or when over, 1 when more than the full cooldown is left.
    explicit operator float() const {
        if (mt() <= 0.0f) return 0.0f;
        if (nt() > mt()) return 1.0f;
        if (!(nt() > 0.0f)) return 0.0f;
        return nt() / mt();
    }
};

}  // namespace Tsrn
