/*
 * Plays the game by itself through simulated mouse input. Decide() first lets the registered
 * actions deal with open views, then works out whether firing now would miss every barrier, and
 * sets the wanted press. Poll() later turns that state, or a pending tap, into the down, held and
 * up flags of an input frame. The two meet only in the AutoplayInput object.
 */
#include "app/Autoplayer.h"

#include <cmath>

#include "app/GameSceneTemplates.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Blocks.h"
#include "gameplay/GLOBALS_Wendrake.h"
#include "gameplay/GameManager_Wendrake.h"
#include "gameplay/PlayLoopLinks.h"
#include "gameplay/PlayerScript.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMinPressChange = 0.1;
constexpr double kStuckSeconds = 10.0;

// Brings an angle into the range from -180 up to but not including 180. fmod keeps the sign of its
// input, hence the correction: -190 gives -10, then 350, then 170.
double Wrap180(double degrees) {
    double a = std::fmod(degrees + 180.0, 360.0);
    if (a < 0.0) a += 360.0;
    return a - 180.0;
}

// Yaw of a transform in degrees, measured from +z toward +x.
double Yaw(const engine::Transform& t) {
    const engine::Vector3 f = t.forward();
    return std::atan2(static_cast<double>(f.x), static_cast<double>(f.z)) * 180.0 / kPi;
}

// Half the angle a barrier piece covers, read off its colliders (in its own frame).
double HalfArc(const engine::GameObject& piece) {
    // Takes the widest corner of all boxes, measured from the piece's own +z: a corner at x 1, z 2
    // gives about 26.6 degrees. Without a collider the result is 0.
    double half = 0.0;
    for (const auto* box : piece.GetComponents<engine::BoxCollider>()) {
        for (float sx : {-0.5f, 0.5f}) {
            for (float sz : {-0.5f, 0.5f}) {
                const double x = box->center.x + sx * box->size.x;
                const double z = box->center.z + sz * box->size.z;
                half = std::max(half, std::fabs(std::atan2(x, z)) * 180.0 / kPi);
            }
        }
    }
    return half;
}

}  // namespace

void AutoplayInput::SetHeld(bool held) { held_ = held; }

void AutoplayInput::Tap(engine::Vector2 position) {
    // Only one tap is kept; a second one before the next Poll replaces it.
    tapPending_ = true;
    tap_ = position;
}

void AutoplayInput::Poll(engine::InputFrame& frame) {
    if (tapPending_) {
        tapPending_ = false;
        // Down and up share one frame, and the up also ends a press that was being held.
        frame.mouseDown[0] = true;
        frame.mouseUp[0] = true;
        frame.mouseHeld[0] = false;
        frame.mousePosition = {tap_.x, tap_.y, 0.0f};
        // A tap ends a held press; it starts again from the next decision.
        wasHeld_ = false;
        held_ = false;
        return;
    }
    frame.mouseHeld[0] = held_;
    // Down and up are set only in the frame where the held state changes, by comparison with the
    // previous poll.
    frame.mouseDown[0] = held_ && !wasHeld_;
    frame.mouseUp[0] = !held_ && wasHeld_;
    frame.mousePosition = {pointer_.x, pointer_.y, 0.0f};
    wasHeld_ = held_;
}

std::unordered_map<std::string, Autoplayer::ViewAction>& MutableRegistry() {
    // A local static is built on first use, so views can register during static initialisation of
    // other files, whatever the order.
    static std::unordered_map<std::string, Autoplayer::ViewAction> registry;
    return registry;
}

void Autoplayer::RegisterView(std::string name, ViewAction action) { MutableRegistry()[std::move(name)] = std::move(action); }
const std::unordered_map<std::string, Autoplayer::ViewAction>& Autoplayer::Registry() { return MutableRegistry(); }

Autoplayer::Autoplayer(std::function<void(const std::string&)> print) : print_(std::move(print)) {
    // The play area: low in the middle of the screen, clear of the page's buttons.
    input_.SetPointer({static_cast<float>(engine::Screen::width()) * 0.5f,
                       static_cast<float>(engine::Screen::height()) * 0.35f});
    openViews_ = [] {
        std::vector<std::string> open;
        for (const auto& [name, action] : Registry()) {
            // A guide is met by the path of its object (from "Canvas/"), which is active while the guide is up.
            const bool shown = name.rfind("Canvas/", 0) == 0 ? engine::GameObject::Find(name) != nullptr
                                                              : PlayLoop::IsViewShown(name);
            if (shown) open.push_back(name);
        }
        return open;
    };
}

bool Autoplayer::PathClear(double delay) {
    PlayerScript* player = PlayerScript::instance.Get();
    GameManager_Wendrake* controller = GameManager_Wendrake::instance.Get();
    // Without a player or controller nothing may be fired, while a missing or inactive tower below
    // means there is nothing to hit.
    if (player == nullptr || controller == nullptr) return false;
    engine::GameObject* rings = controller->obstacleTower.Get();
    engine::Transform* muzzle = player->bulletPos.Get();
    if (rings == nullptr || !rings->activeInHierarchy() || muzzle == nullptr) return true;
    const engine::Vector3 from = muzzle->position();
    const engine::Vector3 axis = rings->transform()->position();
    const double speed = static_cast<double>(player->force) * 0.02;
    // The ball flies along +z at the axis's x; it meets a ring of radius R on the launcher's side of the axis.
    const double meetYaw = 180.0;
    for (int r = 0; r < rings->transform()->childCount(); ++r) {
        engine::Transform* ringT = rings->transform()->GetChild(r);
        engine::Transform* barrierT = ringT->Find("Barrier");
        if (barrierT == nullptr || !barrierT->gameObject()->activeInHierarchy()) continue;
        auto* blocks = barrierT->gameObject()->GetComponent<Blocks>();
        // A barrier without Blocks is taken as standing still.
        const double turn = blocks != nullptr ? static_cast<double>(blocks->currentSpeed) : 0.0;
        for (int g = 0; g < barrierT->childCount(); ++g) {
            engine::Transform* group = barrierT->GetChild(g);
            if (!group->gameObject()->activeInHierarchy()) continue;
            for (int p = 0; p < group->childCount(); ++p) {
                engine::GameObject* piece = group->GetChild(p)->gameObject();
                if (!piece->activeInHierarchy()) continue;
                const auto* box = piece->GetComponent<engine::BoxCollider>();
                if (box == nullptr) continue;
                // The radius comes from the first box alone, while HalfArc looks at all of them.
                const double radius = std::hypot(static_cast<double>(box->center.x), static_cast<double>(box->center.z));
                const double distance = (static_cast<double>(axis.z) - radius) - static_cast<double>(from.z);
                // With the axis at z 10, radius 2 and the muzzle at z 0 the ball travels 8 units;
                // at speed 20 it arrives 0.4 s after launch. A ring already level with the muzzle
                // counts as met at launch. The speed must not be zero.
                const double arrive = delay + std::max(0.0, distance) / speed;
                // The angle the ball fills as seen from the axis, plus 3 degrees. The cap at 1
                // keeps asin defined for a ring smaller than the ball.
                const double margin = std::asin(std::min(1.0, (kBallRadius + 0.05) / radius)) * 180.0 / kPi + 3.0;
                // The turn is assumed constant during the flight: a piece at 100 degrees turning
                // 200 degrees per second faces the launcher at 180 after 0.4 s.
                const double yawThen = Yaw(*piece->transform()) + turn * arrive;
                if (std::fabs(Wrap180(meetYaw - yawThen)) <= HalfArc(*piece) + margin) return false;
            }
        }
    }
    return true;
}

bool Autoplayer::WantHold() const {
    // Tested before invincibility, so even an invincible player does not fire while play is off.
    if (!GLOBALS_Wendrake::_isCanPlay) return false;
    if (PlayerScript::invincible) return true;
    // A hold fires a stream until the next change, at least 0.1 s away: every launch in that window must be clear.
    for (double delay = 0.0; delay <= 0.22; delay += 0.02) {
        if (!PathClear(delay)) return false;
    }
    return true;
}

bool Autoplayer::TapObject(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    if (object == nullptr) return false;
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (rect == nullptr) return false;
    const engine::Vector3 at = object->transform()->position();
    // The object's position is used unconverted as the mouse position, so it must already be in
    // screen units.
    input_.Tap({at.x, at.y});
    return true;
}

void Autoplayer::MeetViews(double realSeconds) {
    const std::vector<std::string> open = openViews_ ? openViews_() : std::vector<std::string>{};
    for (auto it = openSince_.begin(); it != openSince_.end();) {
        bool still = false;
        for (const auto& name : open) still = still || name == it->first;
        // Closed views are forgotten, so one that opens again starts from 0 seconds. erase returns
        // the next iterator, which keeps the loop valid.
        it = still ? std::next(it) : openSince_.erase(it);
    }
    for (const auto& name : open) {
        auto [entry, added] = openSince_.try_emplace(name, realSeconds);
        const double seconds = realSeconds - entry->second;
        auto action = Registry().find(name);
        if (action != Registry().end()) {
            // Runs on every decision while the view is open, starting with 0 seconds; the action
            // itself must choose when to tap.
            action->second(*this, seconds);
        } else if (seconds >= kStuckSeconds && !stuck_) {
            // Nothing in this code resets the flag, so the message appears once and Decide() wants
            // no press from then on.
            stuck_ = true;
            if (print_) print_("autoplay: the view " + name + " stayed open for 10 s and has no entry; stopping");
        }
    }
}

void Autoplayer::Decide(double realSeconds) {
    // Comes first, so a view found stuck in this call already prevents the hold below.
    MeetViews(realSeconds);
    const bool hold = !stuck_ && WantHold();
    if (hold == input_.held()) return;
    // A negative lastChange_ means no change yet, so the first is immediate. After a change at
    // 5.00 s, one wanted at 5.06 is skipped and happens only if still wanted from 5.10 on.
    // Releases wait too, which is why WantHold looks ahead.
    if (lastChange_ >= 0.0 && realSeconds - lastChange_ < kMinPressChange) return;
    lastChange_ = realSeconds;
    input_.SetHeld(hold);
}
