#pragma once
// The home page's status of the first redeem order, on "Canvas/Homepage/ButtonBlank": hidden in state 0, the wait
// left in state 1 ("6d23h59m" with texts 5 to 7), the queue position in state 2 (text 3, then the number and text 4).
// One per game scene. Main thread only.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ShowOrderTime : public engine::MonoBehaviour {
public:
    static constexpr const char* kPath = "Canvas/Homepage/ButtonBlank";

    engine::Ref<engine::Text> Text;      // the label
    engine::Ref<engine::Text> countDwon;  // the value
    std::int32_t tmp = 0;                 // seconds left at the last print
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t min = 0;

    // The component on kPath, cached; looked up again once the cached one is gone, null where there is none.
    static ShowOrderTime* Getinstance();

    void Awake() override;
    void Start() override;
    // Shows both texts when the first order is past state 0 (and prints it), else hides them.
    void ShowOrder();
    void UpdateRateUsButtonText();

    void VisitRefs(engine::RefVisitor& visitor) override {
        visitor(Text);
        visitor(countDwon);
    }
};
