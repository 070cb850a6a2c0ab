#pragma once
// The cell that shows one gift fragment: the gift's and the fragment's large pictures, the gift's name, the pieces held
// of those needed, and a bar. Used by the floating gift bubble, the fragment popup and the gift view. Every child is
// optional in a cell template; a missing one is skipped. Main thread only.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIObj.h"
#include "tables/GiftFragmentRescouse.h"

class UIGiftFragmentItem : public Tsrn::UIObj {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> imgFragment;
    engine::Ref<engine::Image> imgHighlight;  // driven by the lucky spin
    engine::Ref<engine::Text> nameTag;
    engine::Ref<engine::Text> barTx;  // "{held}/{needed}"
    engine::Ref<engine::Slider> bar;
    std::optional<GiftFragmentRescouse> giftData;  // the row shown last

    // Finds the children by name among all descendants (the last match wins), takes the cell's own rectangle and
    // adds a canvas group.
    void Awake() override;
    void Flush(const GiftFragmentRescouse& giftFragment);

    void VisitRefs(engine::RefVisitor& visitor) override {
        Tsrn::UIObj::VisitRefs(visitor);
        visitor(icon, imgFragment, imgHighlight, nameTag, barTx, bar);
    }
};
