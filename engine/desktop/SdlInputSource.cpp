/*
 * Turns SDL events, or direct calls with window coordinates, into the per-frame input state the
 * engine reads. Handle sorts an event to the mouse, finger, key or text method. These record held
 * state and one-frame press and release edges, and turn the left button and each finger into
 * pointers through Begin, Move and End. Poll then copies the lot into an InputFrame, clears the
 * edges and drops pointers whose end it has reported. So events must be fed before the Poll that
 * should see them, and a second Poll in the same frame finds the edges gone.
 */
#include "engine/desktop/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>

namespace engine::desktop {

// Letters, digits and F1 to F12 are mapped by offset, so both SDL's codes and the KeyCode values
// must run without gaps in these three ranges. SDLK_c is SDLK_a + 2 and gives KeyCode::A + 2.
// Inserting a value inside one of those KeyCode runs would shift the keys after it.
KeyCode KeyFromSdl(std::int32_t sdlKey) {
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdlKey - SDLK_a));
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sdlKey - SDLK_0));
    }
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKey - SDLK_F1));
    }
    switch (sdlKey) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // a touch device's back key
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_MENU:
            return KeyCode::Menu;
        default:
            return KeyCode::None;
    }
}

Vector2 SdlInputSource::ToScreen(float x, float y) const {
    // The scale turns window units into screen pixels, then y is flipped from a top-left to a
    // bottom-left origin. With scale 2 and a screen 600 high, window y 100 becomes 600 - 200 =
    // 400.
    return {x * scaleX_, static_cast<float>(screenHeight_) - y * scaleY_};
}

// The result tells whether the event was of an input type, not whether it changed anything:
// ignored buttons, unknown keys and key repeats still return true.
bool SdlInputSource::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // Mouse events made up from touches would report each finger twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            MouseMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                               : e.button.button == SDL_BUTTON_RIGHT  ? 1
                               : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
            // Further buttons, such as the side buttons of a mouse, map to -1 and are swallowed
            // here.
            if (button >= 0) {
                MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, static_cast<float>(e.button.x),
                            static_cast<float>(e.button.y));
            }
            return true;
        }
        case SDL_FINGERDOWN:
            FingerDown(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
            return true;
        case SDL_FINGERMOTION:
            FingerMove(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
            return true;
        case SDL_FINGERUP:
            FingerUp(e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
            return true;
        case SDL_TEXTINPUT:
            Text(e.text.text);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Editing keys reach a focused text field as text, repeats included.
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) Text("\b");
            if (e.type == SDL_KEYDOWN && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)) {
                Text("\n");
            }
            // This check has to stay below the two Text calls: a held Backspace keeps deleting
            // through its repeats, while Key sees a single press.
            if (e.key.repeat != 0) return true;
            const KeyCode key = KeyFromSdl(e.key.keysym.sym);
            if (key != KeyCode::None) Key(key, e.type == SDL_KEYDOWN);
            return true;
        }
        default:
            return false;
    }
}

SdlInputSource::Pointer* SdlInputSource::Find(std::int64_t source) {
    for (Pointer& p : pointers_) {
        // An ended pointer may still wait for Poll to report it. Skipping it lets the same finger
        // or button press again at once and get a pointer of its own, without reviving the old
        // one.
        if (p.source == source && !p.ended) return &p;
    }
    return nullptr;
}

void SdlInputSource::Begin(std::int64_t source, Vector2 position) {
    // A second press from a source that is already down is ignored, so a source has at most one
    // live pointer.
    if (Find(source) != nullptr) return;
    // The lowest id no pointer holds, so the first finger down is always touch 0.
    int id = 0;
    while (std::any_of(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.fingerId == id; })) ++id;
    // Ended pointers that are still in the list keep their id taken, so a frame cannot hold two
    // touches with the same id. With ids 0 and 2 in use the new pointer gets 1.
    pointers_.push_back(Pointer{source, id, position, position, true, false, false});
}

void SdlInputSource::Move(std::int64_t source, Vector2 position) {
    if (Pointer* p = Find(source)) p->position = position;
}

void SdlInputSource::End(std::int64_t source, Vector2 position) {
    if (Pointer* p = Find(source)) {
        // The pointer stays in the list with its last position; Poll removes it after the end has
        // been reported.
        p->position = position;
        p->ended = true;
    }
}

void SdlInputSource::Text(const std::string& typed) {
    if (textInput_) typed_ += typed;
}

void SdlInputSource::SetTextInput(bool on) {
    textInput_ = on;
    // Text typed but not yet polled is dropped, so it cannot turn up in the next field that starts
    // text entry.
    if (!on) typed_.clear();
    // The flag is already set at this point, so Text works without SDL's video system, which the
    // start and stop calls below need.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SdlInputSource::MouseMove(float x, float y) {
    const Vector2 s = ToScreen(x, y);
    mouse_ = Vector3(s.x, s.y, 0.0f);
    // The mouse position follows any movement, but a touch exists only while the left button is
    // held.
    if (held_[0]) Move(kMouseFinger, s);
}

void SdlInputSource::MouseButton(int button, bool down, float x, float y) {
    if (button < 0 || button > 2) return;
    const Vector2 s = ToScreen(x, y);
    mouse_ = Vector3(s.x, s.y, 0.0f);
    // Only a change of state leaves an edge, so a repeated down or a stray up does nothing. A
    // click that starts and ends between two polls sets both down_ and up_, and is reported with
    // mouseHeld false.
    if (down && !held_[button]) {
        held_[button] = true;
        down_[button] = true;
        if (button == 0) Begin(kMouseFinger, s);
    } else if (!down && held_[button]) {
        held_[button] = false;
        up_[button] = true;
        if (button == 0) End(kMouseFinger, s);
    }
}

void SdlInputSource::FingerDown(std::int64_t finger, float nx, float ny) {
    // ToScreen expects window coordinates, so the normalised position is scaled to the screen and
    // divided by the scale that ToScreen multiplies back. With a height of 800, scale 2 and ny
    // 0.25 this passes 100, and the touch lands at 800 - 200 = 600.
    Begin(finger,
          ToScreen(nx * static_cast<float>(screenWidth_) / scaleX_, ny * static_cast<float>(screenHeight_) / scaleY_));
}

void SdlInputSource::FingerMove(std::int64_t finger, float nx, float ny) {
    Move(finger,
         ToScreen(nx * static_cast<float>(screenWidth_) / scaleX_, ny * static_cast<float>(screenHeight_) / scaleY_));
}

void SdlInputSource::FingerUp(std::int64_t finger, float nx, float ny) {
    End(finger,
        ToScreen(nx * static_cast<float>(screenWidth_) / scaleX_, ny * static_cast<float>(screenHeight_) / scaleY_));
}

void SdlInputSource::Key(KeyCode key, bool down) {
    if (down) {
        // insert reports whether the key was new, so a key that is already held adds no second
        // press.
        if (keysHeld_.insert(key).second) keysDown_.insert(key);
    } else if (keysHeld_.erase(key) > 0) {
        keysUp_.insert(key);
    }
}

void SdlInputSource::ReleaseAll() {
    for (int b = 0; b < 3; ++b) {
        if (held_[b]) {
            held_[b] = false;
            up_[b] = true;
        }
    }
    // This also ends the mouse's touch, since the loop above clears held_[0] without calling End.
    // A button-up event that arrives later finds nothing held and adds no second release.
    for (Pointer& p : pointers_) p.ended = true;
    for (KeyCode k : keysHeld_) keysUp_.insert(k);
    keysHeld_.clear();
}

void SdlInputSource::Poll(InputFrame& frame) {
    for (int b = 0; b < 3; ++b) {
        frame.mouseHeld[b] = held_[b];
        frame.mouseDown[b] = down_[b];
        frame.mouseUp[b] = up_[b];
        // Edges last for one Poll; held_ stays until the release.
        down_[b] = up_[b] = false;
    }
    frame.mousePosition = mouse_;
    frame.touches.clear();
    std::vector<Pointer> kept;
    for (Pointer& p : pointers_) {
        Touch t;
        t.fingerId = p.fingerId;
        t.position = p.position;
        // The first report is always Began, even if the pointer has already moved or ended. A
        // finger that lands at x 10 and slides to 30 before the poll begins at 30, and the next
        // delta counts from there.
        if (!p.reported) {
            t.phase = TouchPhase::Began;
            p.reported = true;
        } else {
            t.deltaPosition = p.position - p.lastReported;
            t.phase = p.ended                        ? TouchPhase::Ended
                      : p.position != p.lastReported ? TouchPhase::Moved
                                                     : TouchPhase::Stationary;
        }
        p.lastReported = p.position;
        frame.touches.push_back(t);
        // An ended pointer goes once its end was reported (after its beginning, in a later frame).
        if (!(p.ended && t.phase == TouchPhase::Ended)) kept.push_back(p);
    }
    pointers_ = std::move(kept);
    // The engine's touch order is by finger id.
    std::sort(frame.touches.begin(), frame.touches.end(),
              [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
    // A moved-from string or set has unspecified contents, so typed_, keysDown_ and keysUp_ are
    // cleared after their moves. keysHeld_ is copied instead, because the keys stay down across
    // frames.
    frame.inputString = std::move(typed_);
    typed_.clear();
    frame.keysHeld = keysHeld_;
    frame.keysDown = std::move(keysDown_);
    frame.keysUp = std::move(keysUp_);
    keysDown_.clear();
    keysUp_.clear();
    if (extra_ != nullptr) {
        // The extra source fills a frame of its own, since polling it into ours would overwrite
        // what was just gathered. Its buttons and touches are merged; its keys and text are not
        // taken over.
        InputFrame fed;
        extra_->Poll(fed);
        bool pressed = false;
        for (int b = 0; b < 3; ++b) {
            frame.mouseHeld[b] = frame.mouseHeld[b] || fed.mouseHeld[b];
            frame.mouseDown[b] = frame.mouseDown[b] || fed.mouseDown[b];
            frame.mouseUp[b] = frame.mouseUp[b] || fed.mouseUp[b];
            pressed = pressed || fed.mouseHeld[b] || fed.mouseDown[b] || fed.mouseUp[b];
        }
        // The extra source's pointer position counts only while it has a button held, pressed or
        // released, so an idle one leaves the real mouse position alone.
        if (pressed) frame.mousePosition = fed.mousePosition;
        for (Touch t : fed.touches) {
            // The offset keeps the two sets of ids apart: the extra source's finger 1 becomes 17.
            // These touches are added after the sort and so follow ours.
            t.fingerId += kExtraFingers;
            frame.touches.push_back(t);
        }
    }
}

}  // namespace engine::desktop
