#pragma once
// Builds a random pipe network: RanIns scatters pieces at whole points of the box, CntReset forgets every link and
// connector, and each RanCnt grows the current chain by one connector and one joint from an open end toward a goal
// end, or docks it head-on ("对接"). A chain that never docks grows while steps are called. A missing template, box
// collider or end point gives one error line and nothing placed for that case.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "framework/tools/pipes/Pipe.h"
#include "framework/vectors/Vctr2.h"
#include "framework/vectors/Vctr3.h"

namespace Tsrn {

class PipeIns : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> vw;
    engine::Ref<engine::GameObject> _vw;
    engine::Ref<engine::GameObject> pipe1;
    std::array<engine::Ref<Pipe>, 3> ps;
    std::vector<engine::Ref<Pipe>> alPs;
    std::vector<engine::Ref<engine::GameObject>> cnts;
    engine::Ref<engine::GameObject> cntsParent;
    engine::Ref<Pipe> pipe;
    Vctr2 Count;
    engine::Ref<engine::BoxCollider> bxc;
    bool ing = false;
    engine::Ref<engine::GameObject> t1, t2;
    engine::Ref<engine::GameObject> _pipe1;
    engine::Ref<Pipe> _pipe2;
    Vctr2 rectLit{0.2f, 0.2f};
    Vctr3 t2Pos;
    std::int32_t i = 0, j = 1, k = 0, l = 0;
    Vctr3 p, p2;

    void RanIns();
    void CntReset();
    void RanCnt();
    void Lnk();
    void Delete();

    void VisitRefs(engine::RefVisitor& visitor) override {
        engine::MonoBehaviour::VisitRefs(visitor);
        visitor(vw, _vw, pipe1, alPs, cnts, cntsParent, pipe, bxc, t1, t2, _pipe1, _pipe2);
        for (auto& tpl : ps) visitor(tpl);
    }

private:
    Pipe* Piece(std::int32_t n) const;
    bool Search();
    void Forget();
    void Aim();
    void Dock(Pipe& from, Pipe& goal);
};

}  // namespace Tsrn
