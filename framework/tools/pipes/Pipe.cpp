/*
 * Fits connectors to a piece's end points and turns a joint toward a target. Linking pairs slot k
 * of each connector array with end point k, so an index means the same end in all of them.
 * Pipe2Ang uses no piece state: it rolls the given transform by quarter or half turns, chosen from
 * where the target lies across its z axis.
 */
#include "framework/tools/pipes/Pipe.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"

namespace Tsrn {

namespace {
bool Between(float v, float lo, float hi) { return v > lo && v < hi; }
}  // namespace

bool Pipe::allChildLnk() const {
    // A piece with no end points counts as fully linked; an end beyond the array's length counts
    // as unlinked.
    for (std::size_t k = 0; k < childPnts.size(); ++k) {
        if (k >= LnkPs.size() || !LnkPs[k]) return false;
    }
    return true;
}

void Pipe::FitEnds() {
    // Only grows, so links already held keep their index.
    if (lnkBys.size() < childPnts.size()) lnkBys.resize(childPnts.size());
    if (lnkTos.size() < childPnts.size()) lnkTos.resize(childPnts.size());
    if (LnkPs.size() < childPnts.size()) LnkPs.resize(childPnts.size());
}

void Pipe::Linking() {
    for (std::size_t k = 0; k < lnkBys.size() && k < childPnts.size(); ++k) {
        engine::GameObject* by = lnkBys[k].Get();
        engine::GameObject* end = childPnts[k].Get();
        if (by == nullptr || end == nullptr) continue;
        dPos = end->transform()->position() - by->transform()->position();
        const engine::Vector3 axis = by->transform()->forward();
        const float lengths = dPos.magnitude() * axis.magnitude();
        // The connector keeps its place and heading, so only the offset along its axis counts: an
        // end 5 units away at 60 degrees gives length 2.5. A zero offset skips the division and
        // gives 0.
        const float cosine = lengths > 0.0f ? engine::Vector3::Dot(dPos, axis) / lengths : 0.0f;
        by->transform()->SetLocalScale({1.0f, 1.0f, lengths > 0.0f ? dPos.magnitude() * cosine : 0.0f});
    }
    for (std::size_t k = 0; k < lnkTos.size() && k < childPnts.size(); ++k) {
        engine::GameObject* to = lnkTos[k].Get();
        engine::GameObject* end = childPnts[k].Get();
        if (to == nullptr || end == nullptr) continue;
        to->transform()->SetPosition(end->transform()->position());
        to->transform()->SetEulerAngles(end->transform()->eulerAngles());
    }
}

std::string Pipe::Pipe2Ang(engine::Transform& parent, engine::Transform& pipe2, engine::Vector3 worldPoint) {
    const engine::Vector3 local = pipe2.InverseTransformPoint(worldPoint);
    const float x = local.x;
    const float y = local.y;
    const auto roll = [&](float degrees) {
        pipe2.SetRotation(parent.rotation() * engine::Quaternion::AngleAxis(degrees, engine::Vector3(0, 0, 1)));
    };
    std::string word;
    // Inside the square the smaller offset picks the turn: (1, 2) rolls -90 because of its x,
    // while (2, 1) leaves the rotation alone because of its y.
    const bool inSquare = Between(x, -3, 3) && Between(y, -3, 3);
    if (Between(x, -0.2f, 0.2f) && Between(y, -0.2f, 0.2f)) {
        word = "无";
    } else if (inSquare && std::abs(x) <= std::abs(y)) {
        if (x >= 0) {
            roll(-90);
            word = "反左";
        } else {
            roll(90);
            word = "反右";
        }
    } else if (inSquare) {
        if (y >= 0) {
            word = "反下";
        } else {
            roll(180);
            word = "反上";
        }
    } else if (Between(y, -3, -0.2f)) {
        roll(180);
        word = "反上";
    } else if (Between(y, 0.2f, 3)) {
        word = "反下";
    } else if (Between(x, -3, -0.2f)) {
        roll(90);
        word = "反右";
    } else if (Between(x, 0.2f, 3)) {
        roll(-90);
        word = "反左";
    } else if (x < -0.2f) {
        // Only far offsets reach this point, and x is judged before y: (-5, 5) rolls -90.
        roll(-90);
        word = "左";
    } else if (x > 0.2f) {
        roll(90);
        word = "右";
    } else if (y < -0.2f) {
        pipe2.SetEulerAngles(parent.eulerAngles());
        word = "下";
    } else if (y > 0.2f) {
        roll(180);
        word = "上";
    }
    if (!word.empty()) engine::Debug::Log(word);
    return word;
}

}  // namespace Tsrn
