/*
 * Checks that what a test injects into the headless host reaches components as normal engine
 * callbacks, at the right point of a frame. Injected contacts and pointer events wait until the
 * host is stepped; contacts wait further, for a physics step. Two logging components turn each
 * callback into a line of text, so one comparison covers order, kind and the other object
 * involved. The remaining tests cover cameras, seeded random numbers and loading assets from files
 * written on the spot.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Camera.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Random.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/res/PngCodec.h"
#include "engine/res/Resources.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Entries stay in arrival order. Contact entries name the other object, so the ball's log says
// wall and the wall's says ball.
struct ContactLog : MonoBehaviour {
    std::vector<std::string> seen;
    void OnTriggerEnter(Collider& other) override { seen.push_back("trigger:" + other.gameObject()->name()); }
    void OnCollisionExit(const Collision& c) override { seen.push_back("exit:" + c.gameObject()->name()); }
    void OnMouseDown() override { seen.push_back("down"); }
    void OnRenderObject() override { seen.push_back("render"); }
};

TEST(HeadlessHost, injected_contacts_arrive_inside_the_next_physics_step_on_both_sides) {
    testing::HeadlessHost host;
    GameObject* ball = GameObject::Create("ball");
    GameObject* wall = GameObject::Create("wall");
    auto* ballCollider = ball->AddComponent<Collider>();
    auto* wallCollider = wall->AddComponent<Collider>();
    auto* ballLog = ball->AddComponent<ContactLog>();
    auto* wallLog = wall->AddComponent<ContactLog>();
    // Injected once but expected in both logs: the host delivers a contact to each side, with the
    // other side as argument.
    host.InjectTrigger(ContactPhase::Enter, *ballCollider, *wallCollider);
    host.InjectCollision(ContactPhase::Exit, *ballCollider, *wallCollider);
    host.StepFrame();  // 1/60 s: no physics step yet
    EXPECT_TRUE(ballLog->seen.empty());
    // One frame of 1/60 s is too short for a physics step and two together reach it. Both contacts
    // arrive in that step, in the order they were injected.
    host.StepFrame();
    EXPECT_EQ(ballLog->seen, (std::vector<std::string>{"trigger:wall", "exit:wall"}));
    EXPECT_EQ(wallLog->seen, (std::vector<std::string>{"trigger:ball", "exit:ball"}));
}

// The 2D counterpart of ContactLog. It also records the phase, since stay callbacks repeat and
// have to be told apart from enter and exit.
class Contact2DLog : public MonoBehaviour {
public:
    std::vector<std::string> seen;
    void OnTriggerEnter2D(Collider2D& o) override { Note("trigger enter", o); }
    void OnTriggerStay2D(Collider2D& o) override { Note("trigger stay", o); }
    void OnTriggerExit2D(Collider2D& o) override { Note("trigger exit", o); }
    void OnCollisionEnter2D(const Collision2D& c) override { Note("collision enter", *c.collider); }
    void OnCollisionStay2D(const Collision2D& c) override { Note("collision stay", *c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("collision exit", *c.collider); }

private:
    void Note(const char* what, Collider2D& other) { seen.push_back(std::string(what) + ":" + other.gameObject()->name()); }
};

TEST(HeadlessHost, injected_2d_contacts_reach_both_sides_and_an_entered_pair_stays_every_step) {
    // With frames of 0.02 s each StepFrame here runs one physics step, so frames can be counted as
    // steps.
    testing::HeadlessHost host({.frameSeconds = 0.02});
    GameObject* ball = GameObject::Create("ball");
    GameObject* wall = GameObject::Create("wall");
    auto* ballCollider = ball->AddComponent<Collider2D>();
    auto* wallCollider = wall->AddComponent<Collider2D>();
    auto* ballLog = ball->AddComponent<Contact2DLog>();
    auto* wallLog = wall->AddComponent<Contact2DLog>();
    host.InjectTrigger2D(ContactPhase::Enter, *ballCollider, *wallCollider);
    host.StepFrames(3);
    host.InjectTrigger2D(ContactPhase::Exit, *ballCollider, *wallCollider);
    host.InjectCollision2D(ContactPhase::Enter, *ballCollider, *wallCollider);
    host.StepFrames(2);
    // Step 1 gives the enter, steps 2 and 3 a stay each. Step 4 gives the held pair one more stay
    // before the injected exit and collision enter, and step 5 gives the collision stay. An enter
    // and its first stay never share a step.
    EXPECT_EQ(ballLog->seen, (std::vector<std::string>{"trigger enter:wall", "trigger stay:wall", "trigger stay:wall",
                                                       "trigger stay:wall", "trigger exit:wall", "collision enter:wall",
                                                       "collision stay:wall"}));
    EXPECT_EQ(wallLog->seen.front(), "trigger enter:ball");
    EXPECT_EQ(wallLog->seen.back(), "collision stay:ball");
    // A side switched off ends the pair silently.
    wall->SetActive(false);
    // Cleared after the switch-off, so the check covers the next three frames: neither a stay nor
    // an exit may appear there.
    ballLog->seen.clear();
    host.StepFrames(3);
    EXPECT_TRUE(ballLog->seen.empty());
}

TEST(HeadlessHost, after_render_runs_once_per_enabled_camera) {
    testing::HeadlessHost host;
    auto* log = GameObject::Create("s")->AddComponent<ContactLog>();
    host.StepFrame();
    EXPECT_TRUE(log->seen.empty());  // no camera, no render
    Camera* main = host.AddCamera();
    Camera* second = host.AddCamera("Second", false);
    host.StepFrame();
    // One component, one frame, two enabled cameras: the callback runs once for each camera.
    EXPECT_EQ(log->seen.size(), 2u);
    EXPECT_EQ(Camera::main(), main);
    second->SetEnabled(false);
    log->seen.clear();
    host.StepFrame();
    EXPECT_EQ(log->seen.size(), 1u);
}

TEST(HeadlessHost, random_is_seeded_per_host) {
    float first = 0.0f;
    {
        testing::HeadlessHost host({.seed = 7});
        first = Random::value();
        // A second draw moves the sequence on. If the new host didn't restart it, the value
        // compared below would be the third one, not the first.
        Random::value();
    }
    testing::HeadlessHost again({.seed = 7});
    EXPECT_EQ(Random::value(), first);
}

TEST(HeadlessHost, injected_pointer_reaches_the_object) {
    testing::HeadlessHost host;
    GameObject* button = GameObject::Create("button");
    auto* log = button->AddComponent<ContactLog>();
    // The target is named directly, so the button needs neither a collider nor a camera.
    host.InjectPointer(MouseEvent::Down, *button);
    host.StepFrame();
    EXPECT_EQ(log->seen, (std::vector<std::string>{"down"}));
}

TEST(HeadlessHost, a_camera_without_renderers_is_cleared_from_the_first_frame) {
    testing::HeadlessHost host;
    Camera* cam = host.AddCamera();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::red();  // a plain field write: nothing else installs the render pass
    host.StepFrame();
    const RgbaImage screen = RenderPipeline::backend().ReadScreen();
    ASSERT_FALSE(screen.empty());
    // Points at the bytes of one pixel in the order red, green, blue. The check for an empty image
    // has to come first, as there would be no middle pixel to read.
    const std::uint8_t* middle = screen.at(screen.width / 2, screen.height / 2);
    EXPECT_EQ(middle[0], 255);
    EXPECT_EQ(middle[1], 0);
    EXPECT_EQ(middle[2], 0);
}

// Binary mode keeps bytes that look like line ends unchanged. The stream doesn't create
// directories, so the parent has to exist.
void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Appends the low bytes of value, lowest first, as WAV headers need: 8000 is 0x1F40, so four bytes
// give 40 1F 00 00. Keep bytes at 4 or less, because shifting a 32-bit value by 32 is undefined.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Mono 16-bit PCM at 8 kHz.
std::vector<std::uint8_t> Wav(int samples) {
    std::vector<std::uint8_t> w;
    // Two bytes per sample: 800 samples give 1600 bytes of data.
    const std::uint32_t data = static_cast<std::uint32_t>(samples) * 2;
    for (char c : std::string("RIFF")) w.push_back(static_cast<std::uint8_t>(c));
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36. For 800 samples the field holds 1636 in a file of 1644 bytes.
    PutLe(w, 36 + data, 4);
    for (char c : std::string("WAVEfmt ")) w.push_back(static_cast<std::uint8_t>(c));
    PutLe(w, 16, 4);
    // Format 1 is uncompressed PCM; the 1 after it is the channel count.
    PutLe(w, 1, 2);
    PutLe(w, 1, 2);
    PutLe(w, 8000, 4);
    // Bytes per second: 8000 samples of 2 bytes on one channel. It has to change together with the
    // rate, the channels or the sample size.
    PutLe(w, 16000, 4);
    PutLe(w, 2, 2);
    PutLe(w, 16, 2);
    for (char c : std::string("data")) w.push_back(static_cast<std::uint8_t>(c));
    PutLe(w, data, 4);
    // The samples are zeros, which is silence; the test needs their count, not a sound.
    w.resize(w.size() + data, 0);
    return w;
}

TEST(HeadlessHost, textures_sprites_and_clips_load_by_path_before_any_was_made) {
    const auto root = std::filesystem::temp_directory_path() / ("wk_host_assets_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Art");
    auto png = EncodePng(RgbaImage(4, 2));
    ASSERT_TRUE(png.has_value());
    WriteFile(root / "Art" / "tile.png", *png);
    WriteFile(root / "Art" / "beep.wav", Wav(800));

    testing::HeadlessHost host;
    Resources::SetRoot(root.string());
    Resources::SetGeneratedRoot("-");
    // Paths carry no extension. The same tile.png is loaded as a texture and again as a sprite.
    auto texture = Resources::Load<Texture2D>("Art/tile");
    auto sprite = Resources::Load<Sprite>("Art/tile");
    auto clip = Resources::Load<AudioClip>("Art/beep");
    // Cleanup comes before the assertions: a failing ASSERT returns at once and would leave the
    // resource roots and the files behind. The loaded objects therefore have to work without their
    // files.
    Resources::SetRoot("");
    Resources::SetGeneratedRoot("");
    std::filesystem::remove_all(root);

    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 4);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 800);
}

}  // namespace
}  // namespace engine
