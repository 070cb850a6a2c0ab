#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/app/Screen.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/res/PngCodec.h"
#include "engine/testing/HeadlessHost.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A backend whose screen is one known colour, so the capture's pixels can be checked.
class SolidBackend : public RenderBackend {
  public:
    explicit SolidBackend(std::uint8_t red) : red_(red) {}
    std::string name() const override { return "solid"; }
    void BeginFrame(int, int) override {}
    void DrawCamera(const RenderView&) override {}
    void EndFrame() override {}
    RgbaImage ReadScreen() const override {
        // The size is read from Screen at the time of the call, so the test's SetSize decides the
        // PNG's dimensions.
        RgbaImage image(Screen::width(), Screen::height());
        // Four bytes per pixel; only red varies between runs, and full alpha is there to be
        // dropped by the capture.
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
            image.pixels[i] = red_;
            image.pixels[i + 1] = 20;
            image.pixels[i + 2] = 30;
            image.pixels[i + 3] = 255;
        }
        return image;
    }

  private:
    std::uint8_t red_;
};

// A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ScreenCaptureHelper, writes_the_screen_as_rgb_png_and_replaces_an_older_one) {
    testing::HeadlessHost host;
    Screen::SetSize(64, 48);
    const fs::path dir = fs::path(::testing::TempDir()) / "capture_helper";
    // Clears what an earlier run left, so the first capture has to create the folder itself.
    fs::remove_all(dir);
    // The second round writes to the same path: if the older picture stayed, the pixel would still
    // read 200 instead of 90.
    for (std::uint8_t red : {200, 90}) {
        RenderPipeline::SetBackend(std::make_unique<SolidBackend>(red));
        const CaptureResult result = ScreenCapture::CaptureToPng(dir.string());
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(fs::path(result.path), dir / "screenshot.png");
        // Decoding checks the pixels; the raw bytes are read again below for the colour type, at
        // offset 25 = 8 signature + 4 length + 4 chunk type + 4 width + 4 height + 1 bit depth.
        const auto image = DecodePng(ReadAll(result.path));
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, 64);
        EXPECT_EQ(image->height, 48);
        EXPECT_EQ(image->at(10, 10)[0], red);
        EXPECT_EQ(image->at(10, 10)[1], 20);
        // RGB24: written without alpha (colour type 2 in the header).
        EXPECT_EQ(ReadAll(result.path)[25], 2);
    }
    // Drops the one-colour backend so that later tests do not draw with it.
    RenderPipeline::SetBackend(nullptr);
}

TEST(ScreenCaptureHelper, a_folder_that_refuses_the_write_gives_the_error_line) {
    testing::HeadlessHost host;
    Screen::SetSize(8, 8);
    // A file where the folder should be: nothing can be written inside it.
    const fs::path blocker = fs::path(::testing::TempDir()) / "capture_blocker";
    // Removes a file or folder left under this name, so the next line can create a plain file.
    fs::remove_all(blocker);
    std::ofstream(blocker) << "x";
    const CaptureResult result = ScreenCapture::CaptureToPng(blocker.string());
    EXPECT_FALSE(result.ok);
    // The failure has to come back in the result, with a message to show, rather than as an
    // exception.
    EXPECT_NE(result.error.find("Screenshot not saved"), std::string::npos);
}

}  // namespace
}  // namespace engine
