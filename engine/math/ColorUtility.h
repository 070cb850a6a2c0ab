#pragma once
// HTML colour text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits of either case) and named colours.
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {

struct ColorUtility {
    // False for anything else, leaving `color` as it was. Names are matched without regard to case.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // Six upper-case hex digits, no '#': "FF8000".
    static std::string ToHtmlStringRGB(Color32 color);
    // Eight upper-case hex digits, no '#'.
    static std::string ToHtmlStringRGBA(Color32 color);
};

}  // namespace engine
