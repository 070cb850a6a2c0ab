/*
 * Keeps one snapshot of the frame's input and answers the queries from it. BeginFrame starts the
 * next snapshot from the held state, lets the source write into it, applies the text, multi-touch
 * and mouse settings, and then stores it whole, so queries between two calls agree with one
 * another. The settings and the source pointer share the same state and last until changed or
 * reset.
 */
#include "engine/input/Input.h"

namespace engine {
namespace {
struct State {
    InputFrame frame;
    InputSource* source = nullptr;
    bool multiTouch = true;
    bool simulateMouse = true;
    bool textInput = false;
};
State& S() {
    static State state;
    return state;
}
// Guards the indexing of the button arrays; buttons outside 0 to 2 read as not pressed.
bool ValidButton(int b) { return b >= 0 && b < 3; }
}  // namespace

void Input::BeginFrame() {
    State& s = S();
    // Fields not copied below start at their defaults, so presses, releases, touches and typed
    // text don't carry over from the last frame.
    InputFrame next;
    // Held state carries over when a source reports only changes.
    for (int b = 0; b < 3; ++b) next.mouseHeld[b] = s.frame.mouseHeld[b];
    next.mousePosition = s.frame.mousePosition;
    next.keysHeld = s.frame.keysHeld;
    next.axes = s.frame.axes;
    next.acceleration = s.frame.acceleration;
    if (s.source != nullptr) s.source->Poll(next);
    // Cleared after polling, so text the source delivers while text entry is off is dropped.
    if (!s.textInput) next.inputString.clear();
    if (!s.multiTouch && next.touches.size() > 1) next.touches.resize(1);
    // The first touch overrides the pointer position the source gave. Its beginning sets down and
    // held, its end or cancellation sets up and clears held, and the other phases only keep the
    // button held.
    if (s.simulateMouse && !next.touches.empty()) {
        const Touch& t = next.touches.front();
        next.mousePosition = Vector3(t.position.x, t.position.y, 0.0f);
        if (t.phase == TouchPhase::Began) {
            next.mouseDown[0] = true;
            next.mouseHeld[0] = true;
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            next.mouseUp[0] = true;
            next.mouseHeld[0] = false;
        } else {
            next.mouseHeld[0] = true;
        }
    }
    s.frame = std::move(next);
}

// Drops the source pointer as well, without telling the source, so SetSource must be called again
// before anything is polled.
void Input::ResetState() { S() = State{}; }

bool Input::GetMouseButton(int b) { return ValidButton(b) && S().frame.mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().frame.mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().frame.mouseUp[b]; }
Vector3 Input::mousePosition() { return S().frame.mousePosition; }

int Input::touchCount() { return static_cast<int>(S().frame.touches.size()); }
Touch Input::GetTouch(int index) {
    const auto& touches = S().frame.touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<std::size_t>(index)];
}
std::vector<Touch> Input::touches() { return S().frame.touches; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
bool Input::simulateMouseWithTouches() { return S().simulateMouse; }
void Input::SetSimulateMouseWithTouches(bool enabled) { S().simulateMouse = enabled; }

bool Input::GetKey(KeyCode key) { return S().frame.keysHeld.count(key) > 0; }
bool Input::GetKeyDown(KeyCode key) { return S().frame.keysDown.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().frame.keysUp.count(key) > 0; }
bool Input::anyKey() {
    const auto& f = S().frame;
    return !f.keysHeld.empty() || f.mouseHeld[0] || f.mouseHeld[1] || f.mouseHeld[2];
}
bool Input::anyKeyDown() {
    const auto& f = S().frame;
    return !f.keysDown.empty() || f.mouseDown[0] || f.mouseDown[1] || f.mouseDown[2];
}

float Input::GetAxis(std::string_view name) {
    const auto& axes = S().frame.axes;
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
}
Vector3 Input::acceleration() { return S().frame.acceleration; }

const std::string& Input::inputString() { return S().frame.inputString; }
void Input::SetTextInputActive(bool on) {
    State& s = S();
    // The source hears of changes only; repeating the current value does nothing.
    if (s.textInput == on) return;
    s.textInput = on;
    if (s.source != nullptr) s.source->SetTextInput(on);
}
bool Input::textInputActive() { return S().textInput; }

void Input::SetSource(InputSource* source) {
    S().source = source;
    // A source installed while text entry is on is told here, since a repeated
    // SetTextInputActive(true) would return early.
    if (source != nullptr && S().textInput) source->SetTextInput(true);
}
InputSource* Input::source() { return S().source; }

}  // namespace engine
