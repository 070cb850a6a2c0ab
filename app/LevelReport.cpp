/*
 * Follows the game by polling its state and prints one line when a level begins and one when it is
 * won or lost, adding each result to the history. Observe is built to be called repeatedly; flags
 * keep each line from being printed twice.
 */
#include "app/LevelReport.h"

#include <cstdio>

#include "gameplay/DiamondHealthScript.h"
#include "gameplay/GLOBALS_Wendrake.h"
#include "gameplay/GameManager_Wendrake.h"
#include "state/GameData.h"

namespace {
std::string Seconds(double s) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f s", s);
    return buffer;
}
}  // namespace

void LevelReport::Observe(double gameSeconds) {
    GameManager_Wendrake* controller = GameManager_Wendrake::instance.Get();
    if (controller == nullptr) return;
    // A different instance ID means a new controller, so the per-level flags start over while the
    // totals and history are kept.
    if (controller->GetInstanceID() != controller_) {
        controller_ = controller->GetInstanceID();
        started_ = announced_ = playing_ = over_ = false;
    }
    const LevelConfig& config = controller->levelConfig;
    if (!started_) {
        started_ = true;
        // Taken once, because a win raises CompleteLevel: level 5 would otherwise be reported as 6
        // at its end.
        levelNumber_ = GameData::CompleteLevel() + 1;
    }
    const std::string level = "level " + std::to_string(levelNumber_);
    if (!announced_) {
        announced_ = true;
        std::string line = "wendrake: " + level + " starts: ";
        if (config.gameScene == EGameScene::Carousel) {
            line += "carousel of " + std::to_string(config.MarkerCount) + " boxes";
        } else {
            line += "tower of " + std::to_string(config.layer) + " layers, diamond of " +
                    std::to_string(DiamondHealthScript::CurrentHealth()) + " points";
        }
        line += ", " + std::to_string(config.BarrierGroup.size()) + " rings, hardness " + std::to_string(config.Hardness);
        print_(line);
    }
    // Time runs from the first call that sees play allowed, leaving out the wait before it.
    if (!playing_ && GLOBALS_Wendrake::_isCanPlay && !over_) {
        playing_ = true;
        playStart_ = gameSeconds;
    }
    if (playing_ && !over_) {
        // The win is tested first, so a completed stack counts as won even if play is already
        // disallowed.
        if (controller->isStackCompleted) {
            over_ = true;
            ++ended_;
            ++won_;
            history_.push_back({levelNumber_, true, gameSeconds - playStart_});
            print_("wendrake: " + level + " won after " + Seconds(gameSeconds - playStart_));
        } else if (!GLOBALS_Wendrake::_isCanPlay) {
            over_ = true;
            ++ended_;
            history_.push_back({levelNumber_, false, gameSeconds - playStart_});
            print_("wendrake: " + level + " lost after " + Seconds(gameSeconds - playStart_) +
                   " (a ball hit a barrier)");
        }
    }
}
