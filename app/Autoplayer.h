#pragma once
// A player for runs without a person: it looks at the scene as a player does (the barrier pieces and how fast their
// rings turn now, the tower, the carousel, the fever meter), never at random draws or timers ahead, and holds the
// screen while every ring a ball must cross is predicted clear where the ball will meet it (flight time from the
// muzzle, a margin for the ball's radius), always in fever. It changes its press at most once per 0.1 s.
//
// Views and guides that open during the level cycle are met through a registry: a name and what a player taps there,
// and when. A view is named as the view manager names it; a guide by the path of its object from "Canvas/". A view open for 10 s of real time without an entry gets one line naming it, and the player stops pressing.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/math/Vector2.h"

// The scripted finger: held or not, plus taps at a position, seen at the next frame.
class AutoplayInput final : public engine::InputSource {
public:
    void SetHeld(bool held);
    bool held() const { return held_; }
    // Down and up in the next frame at `position` (pixels, origin bottom-left); the held press pauses for it.
    void Tap(engine::Vector2 position);
    void SetPointer(engine::Vector2 position) { pointer_ = position; }
    void Poll(engine::InputFrame& frame) override;

private:
    bool held_ = false;
    bool wasHeld_ = false;
    bool tapPending_ = false;
    engine::Vector2 tap_;
    engine::Vector2 pointer_;
};

class Autoplayer {
public:
    // What a player does in an open view: return true once handled (it is asked every frame while the view is open,
    // with the seconds of real time it has been open).
    using ViewAction = std::function<bool(Autoplayer& player, double openSeconds)>;
    // How the player learns which views are open (names); the default asks the play loop's view link for each entry.
    using OpenViews = std::function<std::vector<std::string>()>;

    static void RegisterView(std::string name, ViewAction action);
    static const std::unordered_map<std::string, ViewAction>& Registry();

    explicit Autoplayer(std::function<void(const std::string&)> print = {});

    // Looks at the scene after a frame and sets the press for the next one. `realSeconds`: real time now.
    void Decide(double realSeconds);
    AutoplayInput& input() { return input_; }
    // True once a view stayed open without an entry; the player presses nothing after that.
    bool stuck() const { return stuck_; }
    void SetOpenViews(OpenViews openViews) { openViews_ = std::move(openViews); }
    // Taps the centre of a UI object found by path ("GameOverPanel/Restart"); false when it is not there.
    bool TapObject(const std::string& path);

    // Whether a ball fired `delay` seconds from now would cross every active barrier ring clear (exposed for tests).
    static bool PathClear(double delay);

private:
    bool WantHold() const;
    void MeetViews(double realSeconds);

    AutoplayInput input_;
    std::function<void(const std::string&)> print_;
    OpenViews openViews_;
    double lastChange_ = -1.0;
    std::unordered_map<std::string, double> openSince_;
    bool stuck_ = false;
};
