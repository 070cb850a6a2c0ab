#pragma once
// The screen the game draws on, in pixels. The host sets it (window size, or a phone-sized default when headless).
namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 420.0f;

    static int width();
    static int height();
    static float dpi();

    // Sizes below 1 are clamped to 1 so that aspect ratios never divide by zero.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void Reset();
};

}  // namespace engine
