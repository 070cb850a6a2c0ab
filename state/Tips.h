#pragma once
// The game scene's tips and guides (on the main page's tip panel). So far only what the level cycle needs: hint 4,
// the first-play hand guide, marks the main page's first-play state and disables its buttons until `DoFade` ends
// it; every other tip, the tip stack and the reminder kinds do nothing yet. Main thread only.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Tips : public engine::MonoBehaviour {
public:
    // The live tips component of the game scene (empty between scenes).
    inline static engine::Ref<Tips> ins;
    engine::Ref<engine::GameObject> InteriorMask;  // the inner bar guide's mask

    void Awake() override;

    // A fixed toast or guide by number.
    void ShowCountNotHave(std::int32_t tmp);
    // Shows the newest pending tip and drops the others.
    void PopTipsStack();
    // Ends the toast or guide on show.
    void DoFade();

    // True from hint 4 until DoFade.
    bool handGuideShown() const { return handGuide_; }

    void VisitRefs(engine::RefVisitor& visitor) override { visitor(InteriorMask); }

private:
    bool handGuide_ = false;
};
