#pragma once
// TextMesh: a text placed in the 3D world (a floating stack counter). Kept as data for the drawing backend; it uses
// the same markup and metric as the UI text.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace engine {

enum class TextAlignment : unsigned char { Left, Center, Right };

class TextMesh : public Component {
public:
    std::string text;
    int fontSize = 0;  // 0: the font's own size (treated as 13)
    float characterSize = 1.0f;
    float offsetZ = 0.0f;
    float lineSpacing = 1.0f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    bool richText = true;
    Color color = Color::white();
    std::string font;
};

}  // namespace engine
