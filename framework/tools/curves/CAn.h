#pragma once
// One animation of a hierarchy: a track per object (the first is the root's own, never played), the objects the later
// tracks are paired with by name (`childs`), and the play head. OnRunning sets the pose at the head, then advances it
// by the frame time x speed; a wrap (loop) or a stop at the end does not carry the overshoot over. A track without its
// paired object is skipped. Names under the root must be unique and differ from the root's.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "framework/json/Base.h"
#include "framework/tools/curves/CTrn.h"

namespace Tsrn {

class CAn {
public:
    std::vector<std::array<std::int32_t, 3>> idx;  // the editing tool's selection per track and channel
    std::string name;
    bool loop = false;
    float speed = 1.0f;
    float mt = 1.0f;
    float nt = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> childs;
    std::vector<CTrn> trns;

    CAn() = default;
    // Records every active object under t (depth first), pairs them, then puts t's own track first.
    explicit CAn(engine::GameObject& t);
    // A copy of the animation as stored: the head at 0 and no objects paired until LoadChild.
    CAn(const CAn& an);
    CAn& operator=(const CAn& an);

    std::int32_t trnCount() const { return static_cast<std::int32_t>(trns.size()); }
    // Pairs each track with the active objects under root (root included) of its name, other than root's name.
    void LoadChild(engine::GameObject& root);
    void OnRunning();
};

// The editing tool's state and the stored animations.
class AnM : public engine::MonoBehaviour {
public:
    bool ply = false, flwAll = false, flw = false, mov = false;
    std::int32_t trn = 0;
    std::vector<std::int32_t> trnNum;
    std::vector<std::string> trnName;
    std::int32_t k = 0;
    std::vector<std::int32_t> cV3Num{0, 1, 2};
    std::vector<std::string> cV3Name{"Pos", "Ang", "Scn"};
    std::string loadName, newName, cutName1, cutName2, insertName, info;
    std::shared_ptr<CAn> an;
    std::vector<CAn> ans;

    // Clears the tool state; ans, cV3Num and cV3Name stay.
    void ReSet();
};

// A stored list of curves.
class CurveObj : public Tessaran::Config::Base<engine::AnimationCurve> {};

}  // namespace Tsrn
