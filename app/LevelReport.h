#pragma once
// Lines a newcomer can follow while the game runs without a window: each level's start (number, kind, layers or
// boxes, diamond points, hardness), its win or loss with its time. Observes the scene after every frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class LevelReport {
public:
    explicit LevelReport(std::function<void(const std::string&)> print) : print_(std::move(print)) {}
    void Observe(double gameSeconds);
    struct Ended {
        int level = 0;
        bool won = false;
        double seconds = 0.0;  // of play, from its start to the win or loss
    };
    int levelsEnded() const { return ended_; }
    const std::vector<Ended>& history() const { return history_; }
    int levelsWon() const { return won_; }

private:
    std::function<void(const std::string&)> print_;
    engine::ObjectId controller_ = 0;
    bool started_ = false;
    bool announced_ = false;
    int levelNumber_ = 0;
    bool playing_ = false;
    bool over_ = false;
    double playStart_ = 0.0;
    std::vector<Ended> history_;
    int ended_ = 0;
    int won_ = 0;
};
