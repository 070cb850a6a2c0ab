#include <gtest/gtest.h>

#if WK_HAVE_DESKTOP

#include <cstdlib>

#include "DesktopScene.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/desktop/DesktopHost.h"
#include "engine/input/Input.h"
#include "engine/render/RenderPipeline.h"
#include "engine/testing/HeadlessHost.h"

namespace engine::desktoptest {
namespace {

class QuitCounter : public MonoBehaviour {
  public:
    static inline int quits = 0;
    void OnApplicationQuit() override { ++quits; }
};

// The window loop under SDL's dummy video and audio drivers, which need no display and no sound card.
class WindowedTest : public ::testing::Test {
  protected:
    WindowedTest() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        MakeCamera();
        MakeMesh("Gem", ProceduralMesh::Gem(0.5f), Color::red(), Vector3::zero());
        GameObject::Create("Quitter")->AddComponent<QuitCounter>();
        QuitCounter::quits = 0;
    }

    testing::HeadlessHost host;
};

TEST_F(WindowedTest, runs_frames_in_a_window_and_captures_the_window_sized_screen) {
    // The canvas is laid out for the window, once the loop has set the screen size from it.
    Canvas* canvas = MakeCanvas();
    auto* image = MakeGraphic<Image>(*canvas, "Badge", {40.0f, 40.0f}, {40.0f, 40.0f});
    image->color = Color::green();
    image->GetComponent<RectTransform>()->SetAnchorMin({0.0f, 0.0f});
    image->GetComponent<RectTransform>()->SetAnchorMax({0.0f, 0.0f});
    image->GetComponent<RectTransform>()->SetAnchoredPosition({40.0f, 40.0f});
    auto* text = MakeGraphic<Text>(*canvas, "Title", {270.0f, 900.0f}, {400.0f, 60.0f});
    text->text = "Wendrake";
    text->fontSize = 40;

    int frames = 0;
    RgbaImage last;
    desktop::DesktopOptions options;
    options.maxFrames = 4;
    options.afterFrame = [&] {
        ++frames;
        last = RenderPipeline::backend().ReadScreen();
    };
    const int rc = desktop::RunWindowed(options);
    if (rc == desktop::kNoWindow) GTEST_SKIP() << "SDL could not open a window with the dummy driver";
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    ASSERT_EQ(last.width, 540);
    ASSERT_EQ(last.height, 960);
    EXPECT_TRUE(Near(At(last, 5, 500), kBackground));
    const Pixel gem = At(last, 270, 480);
    EXPECT_GE(gem.r, 100);
    EXPECT_EQ(gem.g, 0);
    EXPECT_TRUE(Near(At(last, 40, 40), Color::green()));
    EXPECT_EQ(QuitCounter::quits, 1);
    // The engine is back on what it ran on before.
    EXPECT_EQ(RenderPipeline::backend().name(), "null");
    EXPECT_EQ(AudioSystem::backend().name(), "null");
    EXPECT_EQ(Input::source(), &host.input());
}

TEST_F(WindowedTest, quit_request_ends_the_loop_after_the_frame_that_made_it) {
    int frames = 0;
    desktop::DesktopOptions options;
    options.audio = false;
    options.afterFrame = [&] {
        if (++frames == 2) Application::Quit();
    };
    const int rc = desktop::RunWindowed(options);
    if (rc == desktop::kNoWindow) GTEST_SKIP() << "SDL could not open a window with the dummy driver";
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(QuitCounter::quits, 1);
    Application::ClearQuitRequest();
}

}  // namespace
}  // namespace engine::desktoptest

#endif
