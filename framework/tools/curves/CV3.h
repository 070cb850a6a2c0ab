#pragma once
// One animated channel: three curves x, y, z and two bookkeeping curves kept in step with them, T (one key per
// keyframe at its time, value 1 when added smooth, else -1) and T2 (the same keys at normalised time, time / mt). A key
// index names the same keyframe in all five. Added keys get the curve's smooth tangents, moved keys flat ones.
// Refused with an error line (nothing changed): a total time that is not a positive finite number, an index outside
// the keys, and keys that are not finite. AddKey adds to all five curves or to none.
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace Tsrn {

class CV3 {
public:
    engine::AnimationCurve x, y, z, T, T2;
    float mt = 1.0f;
    bool sm = false;
    bool slf = false;  // the editing tool's flag, kept and copied
    bool brk = false;  // skipped during playback

    CV3() = default;
    // A constant channel over mt (1, with an error line, when mt is not a positive finite number).
    CV3(engine::Vector3 v, float mt_);
    // Copies are deep: the curves are values.

    engine::Vector3 Value(float time) const;
    int length() const { return T.length(); }
    // The values of key idx (zero, with an error line, outside the keys).
    engine::Vector3 Value(int idx) const;
    void UpdKey(int idx, engine::Vector3 v);
    // The new key's index, or -1 when a key stands at that time (in any of the five curves).
    int AddKey(float time, engine::Vector3 v);
    int AddKeyM(float time) { return AddKey(time, Value(time)); }
    // The key's new index (in T2), or -1.
    int MovKey(int idx, float time);
    int MovKeyD(int idx, float dTime);
    void DelKey(int idx);
    float Time(int idx) const;
    float TimeT(int idx) const;
    // The first key whose time equals `time` exactly, else -1.
    int Idx(float time) const;
    // Adds the keys of `other` at their times plus t where this channel has none at the new time (this channel's key
    // is kept where both have one), then spreads T2 over the joined total time.
    void InsertCV3(float t, const CV3& other);
    void UpdMt(float mt2, bool lockKey);

private:
    bool InRange(int idx, const char* call) const;
};

}  // namespace Tsrn
