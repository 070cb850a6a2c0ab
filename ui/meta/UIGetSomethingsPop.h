#pragma once
// The generic progress popup (view GetSomethingsPop). So far its class-wide inputs, which the tips fill through
// GetValue before they show the view; the view itself comes with the meta views. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"

class UIGetSomethingsPop : public engine::MonoBehaviour {
public:
    // Kept between showings and across scene loads; each showing displays what was set just before it.
    inline static std::string SliderString;
    inline static std::string ShowString;
    inline static std::optional<std::string> IconStr;  // a resource path; none hides the icon
    inline static std::int32_t IsShowSlider = 0;        // 1 shows the slider
    inline static float SliderMaxValue = 0.0f;
    inline static float SliderValue = 0.0f;

    static void GetValue(float max, float value, std::string Slider, std::string Show, std::int32_t ShowSlider,
                         std::optional<std::string> iconStr) {
        SliderMaxValue = max;
        SliderValue = value;
        SliderString = std::move(Slider);
        ShowString = std::move(Show);
        IsShowSlider = ShowSlider;
        IconStr = std::move(iconStr);
    }
};
