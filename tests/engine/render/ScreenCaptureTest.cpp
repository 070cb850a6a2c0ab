/*
 * Checks the path from a drawn frame to texture pixels and PNG bytes, and the way back from a PNG
 * file to textures and sprites. The capture tests set a screen size, let a headless host draw one
 * frame, then copy screen regions into a texture and look at single pixels. The texture tests run
 * without a host and cover bad sizes, bad image data and loading from a temporary folder. Screen
 * size and resource root are static state shared between tests, so a test that changes one ends by
 * resetting it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/res/PngCodec.h"
#include "engine/res/Resources.h"
#include "engine/testing/HeadlessHost.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Owns a freshly made folder for the lifetime of one test. When the folder can't be made, path()
// stays empty, so callers assert on it before writing anything.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X characters in place, which is why the pattern is a mutable
        // string and is copied to path_ only afterwards.
        std::string pattern = (fs::temp_directory_path() / "wk_render_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempFolder() {
        // The error_code overload reports file system errors through its argument; an exception
        // leaving a destructor would end the whole test run.
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Gives an empty vector when the file can't be opened, so a failed write shows up later as a PNG
// without a readable size.
std::vector<std::uint8_t> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ScreenCapture, png_of_the_headless_screen_is_written_and_reads_back_with_the_screen_size) {
    testing::HeadlessHost host;
    RenderPipeline::EnsureInstalled();
    Screen::SetSize(1080, 2400);
    Camera* cam = host.AddCamera();
    cam->clearFlags = CameraClearFlags::SolidColor;
    CameraView::SetBackgroundColor(*cam, Color::red());
    host.StepFrame();

    // As a screenshot share does: the whole screen into a 24-bit texture, then PNG bytes to a file.
    Texture2D shot(Screen::width(), Screen::height(), TextureFormat::RGB24, false);
    shot.ReadPixels(Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())), 0, 0);
    shot.Apply();
    const std::vector<std::uint8_t> png = shot.EncodeToPNG();
    ASSERT_FALSE(png.empty());

    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const fs::path file = folder.path() / "screenshot.png";
    {
        // The inner block closes the stream, which flushes it, before the file is read back below.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    const auto bytes = ReadAll(file);
    const auto size = ReadPngSize(bytes);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 1080);
    EXPECT_EQ(size->height, 2400);
    const auto image = DecodePng(bytes);
    ASSERT_TRUE(image.has_value());
    // The centre of a 1080 x 2400 picture. Checking green as well as red tells the red background
    // from a white one, which would also have red 255.
    EXPECT_EQ(image->at(540, 1200)[0], 255);
    EXPECT_EQ(image->at(540, 1200)[1], 0);
    Screen::Reset();
}

TEST(ScreenCapture, read_pixels_copies_a_region_bottom_up_and_reports_clipping) {
    testing::HeadlessHost host;
    RenderPipeline::EnsureInstalled();
    Screen::SetSize(40, 20);
    Camera* left = host.AddCamera("left", false);
    left->clearFlags = CameraClearFlags::SolidColor;
    CameraView::SetBackgroundColor(*left, Color::blue());
    ViewSettings(*left).rect = Rect(0, 0, 1, 0.5f);  // the lower half
    host.StepFrame();

    Texture2D t(4, 4);
    // White is a colour this screen doesn't show, so a blue value of 0 further down proves that a
    // black pixel was copied and not that the texel was left alone.
    t.Fill(Color::white());
    LogCapture log;
    t.ReadPixels(Rect(0, 8, 4, 4), 0, 0);  // rows 8..11: the lower half ends at row 10
    // Half of 20 rows makes screen rows 0 to 9 blue. Reading from row 8 puts rows 8 and 9 into
    // texture rows 0 and 1, and the uncleared row 10 into texture row 2.
    EXPECT_EQ(t.GetPixel32(0, 0).b, 255);
    EXPECT_EQ(t.GetPixel32(0, 1).b, 255);
    EXPECT_EQ(t.GetPixel32(0, 2).b, 0) << "above the blue half the screen was never cleared";
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    // Columns 38 to 41 are asked for but the screen ends at column 39, so the region is clipped
    // and the clipping is reported.
    t.ReadPixels(Rect(38, 0, 4, 4), 0, 0);
    EXPECT_TRUE(log.Contains("outside the screen"));
    Screen::Reset();
}

TEST(ScreenCapture, read_pixels_with_a_huge_or_non_finite_rectangle_copies_what_fits_and_reports_it) {
    testing::HeadlessHost host;
    RenderPipeline::EnsureInstalled();
    Screen::SetSize(40, 20);
    host.StepFrame();
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Only the first case puts a screen pixel into texel (0, 0). In the second, that texel would
    // match a screen position near -1e9, and in the third the whole 4 x 4 block lands left of the
    // texture, so both keep the white fill.
    struct Case {
        const char* what;
        Rect source;
        int destX, destY;
        std::uint8_t corner;  // red of texture pixel (0, 0) afterwards: 0 when copied from the black screen
    } cases[] = {
        {"far larger than the screen", Rect(0, 0, 1e9f, 1e9f), 0, 0, 0},
        {"starting far below the screen", Rect(-1e9f, -1e9f, 2e9f, 2e9f), 0, 0, 255},
        {"destination far outside", Rect(0, 0, 4, 4), -2000000000, 0, 255},
        {"infinite size", Rect(0, 0, inf, 4), 0, 0, 255},
        {"not a number", Rect(nan, 0, 4, 4), 0, 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Texture2D t(4, 4);
        t.Fill(Color::white());
        // A new capture for each case makes the count below belong to a single ReadPixels call.
        LogCapture log;
        t.ReadPixels(c.source, c.destX, c.destY);
        EXPECT_EQ(t.GetPixel32(0, 0).r, c.corner);
        EXPECT_EQ(log.Count(LogType::Error), 1u);
    }
    Screen::Reset();
}

TEST(Texture2D, bad_sizes_and_bad_png_fall_back_without_crashing) {
    LogCapture log;
    Texture2D tiny(0, -3);
    EXPECT_EQ(tiny.width(), 1);
    EXPECT_EQ(tiny.height(), 1);
    // 2^20 by 2^20 is 2^40 pixels. The request ends as a 1 x 1 texture, as the non-positive size
    // above does, and the two together log two errors.
    Texture2D huge(1 << 20, 1 << 20);
    EXPECT_EQ(huge.width(), 1);
    EXPECT_EQ(log.Count(LogType::Error), 2u);

    const std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};
    EXPECT_FALSE(tiny.LoadImage(junk));
    Texture2D rgb(2, 1, TextureFormat::RGB24);
    rgb.SetPixel(1, 0, Color(1, 0, 0, 0.2f));
    EXPECT_EQ(rgb.GetPixel32(1, 0).a, 255) << "RGB24 keeps no alpha";
    auto decoded = DecodePng(rgb.EncodeToPNG());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 2);
    EXPECT_EQ(decoded->at(1, 0)[0], 255);
}

TEST(Texture2D, textures_and_sprites_load_from_png_resources) {
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    fs::create_directories(folder.path() / "Images");
    // The picture counts rows from the top and the texture from the bottom, so with a height of 2
    // the marked pixel (0, 0) is found at texture position (0, 1).
    RgbaImage image(3, 2);
    image.at(0, 0)[0] = 200;  // top-left
    image.at(0, 0)[3] = 255;
    const auto png = EncodePng(image);
    ASSERT_TRUE(png.has_value());
    // The temporary stream is destroyed at the end of this statement, so the bytes are on disk
    // before the first Load.
    std::ofstream(folder.path() / "Images" / "gold_icon.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    Resources::SetRoot(folder.path().string());
    RegisterRenderAssetLoaders();

    auto texture = Resources::Load<Texture2D>("Images/gold_icon");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "gold_icon");
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->GetPixel32(0, 1).r, 200) << "the top row is y = height - 1";
    auto sprite = Resources::Load<Sprite>("Images/gold_icon");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 3, 2));
    // The default pivot is the middle of the 3 x 2 rectangle in pixels: 3 / 2 and 2 / 2.
    EXPECT_EQ(sprite->pivot(), Vector2(1.5f, 1.0f));
    EXPECT_EQ(Resources::Load<Texture2D>("Images/missing"), nullptr);
    Resources::SetRoot("");
}

}  // namespace
}  // namespace engine
