#pragma once
// The fragment popup (view UIBubbleView). So far its class-wide inputs, which the floating gift bubble and the gift
// view set through SetData just before they show the view; the view itself comes with the meta views. Main thread only.
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "tables/GiftFragmentRescouse.h"

class UIBubbleView : public engine::MonoBehaviour {
public:
    // False while the gift view has just granted the fragment itself.
    inline static bool IsNotUIGiftView = true;
    inline static std::optional<GiftFragmentRescouse> BuddleData;  // the row to show next
    inline static bool isLockVideo = false;                        // true: a video before the grant
    inline static std::string entranceName;                        // `change_reason` of a free claim

    static void SetData(const GiftFragmentRescouse& data, bool lockVideo, std::string entrance) {
        BuddleData = data;
        isLockVideo = lockVideo;
        entranceName = std::move(entrance);
    }
};
