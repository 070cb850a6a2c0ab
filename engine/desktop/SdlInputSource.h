#pragma once
// Input from the desktop: the left mouse button and every finger on a touch screen become touches (the mouse as a
// finger while its button is held, as on the phone), the mouse buttons stay mouse buttons, and the keyboard keys the
// game knows (Escape is the back key). Events are collected between frames and handed over at Poll. A touch that
// began and ended between two frames is reported as began, then ended in the next frame, so both phases are seen.
// Positions are screen pixels, origin bottom-left. Main thread only.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"

union SDL_Event;

namespace engine::desktop {

class SdlInputSource final : public InputSource {
  public:
    // Window coordinates to screen pixels: the drawable size over the window size (high-density screens).
    void SetScale(float x, float y) {
        scaleX_ = x > 0.0f ? x : 1.0f;
        scaleY_ = y > 0.0f ? y : 1.0f;
    }
    void SetScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }

    // Feeds one SDL event; false when it is not an input event.
    bool Handle(const SDL_Event& event);

    // The same, without SDL (and for tests): window coordinates, origin top-left.
    void MouseMove(float x, float y);
    void MouseButton(int button, bool down, float x, float y);
    // Normalised [0, 1] positions across the window, origin top-left, as touch screens report them.
    void FingerDown(std::int64_t finger, float nx, float ny);
    void FingerMove(std::int64_t finger, float nx, float ny);
    void FingerUp(std::int64_t finger, float nx, float ny);
    void Key(KeyCode key, bool down);
    // Typed text (UTF-8), kept only while text entry is on.
    void Text(const std::string& typed);
    // Starts or stops SDL's text events.
    void SetTextInput(bool on) override;
    // Lets go of everything held (the window lost focus): touches end, keys and buttons come up.
    void ReleaseAll();

    void Poll(InputFrame& frame) override;
    // Presses fed in beside the window's own (a built-in player): its touches come after ours with finger ids
    // from kExtraFingers on, its buttons add to the mouse's. Null: none. Not owned.
    void SetExtraSource(InputSource* extra) { extra_ = extra; }
    static constexpr int kExtraFingers = 16;

  private:
    InputSource* extra_ = nullptr;
    static constexpr std::int64_t kMouseFinger = -1;
    struct Pointer {
        std::int64_t source;  // the SDL finger, or kMouseFinger
        int fingerId;
        Vector2 position;
        Vector2 lastReported;
        bool began = true;  // not reported yet
        bool ended = false;
        bool reported = false;
    };
    Vector2 ToScreen(float x, float y) const;
    Pointer* Find(std::int64_t source);
    void Begin(std::int64_t source, Vector2 position);
    void Move(std::int64_t source, Vector2 position);
    void End(std::int64_t source, Vector2 position);

    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    int screenWidth_ = 1;
    int screenHeight_ = 1;
    Vector3 mouse_;
    bool held_[3] = {false, false, false};
    bool down_[3] = {false, false, false};
    bool up_[3] = {false, false, false};
    std::vector<Pointer> pointers_;
    std::set<KeyCode> keysHeld_, keysDown_, keysUp_;
    std::string typed_;
    bool textInput_ = false;
};

// The engine key for an SDL key code; KeyCode::None for keys the game does not know.
KeyCode KeyFromSdl(std::int32_t sdlKey);

}  // namespace engine::desktop
