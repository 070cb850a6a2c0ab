#pragma once
// Sequence: tweens and callbacks laid out on one timeline. Append puts an item after everything so far, Join starts it
// with the item appended last, Insert at a set time. A tween placed in a sequence is driven by it alone (its own
// delay and loops count inside the sequence, endless loops as one). The sequence's own clock runs linearly unless it
// is given an ease. Callbacks run in every loop; the sequence ends silently when the target of a tween it holds, or
// an object it is linked to (SetLink), dies.
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
class SequenceCore final : public TweenCore {
public:
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        Delegate<void()> callback;
    };
    std::vector<Item> items;
    double lastJoinStart = 0.0;
    double lastPosition = -1.0;  // the sequence time seen by the last render
    long long lastLoop = 0;      // the loop of the last render

    SequenceCore() { ease = Ease::Linear; }
    double End() const;
    // Items in order of their start time; items starting together keep the order they were added in.
    void Sort();
    bool Startup() override { return true; }
    void Render(float t, bool final) override;
    void ResetChildren() override;
    void Measure() override { duration = static_cast<float>(End()); }

private:
    // Moves this loop's timeline from the last position to `at`: children follow, and with `callbacks` the callbacks
    // passed going forward run.
    void Advance(double at, bool callbacks);
};
}  // namespace detail

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Delegate<void()> callback);
    Sequence& InsertCallback(float atSeconds, Delegate<void()> callback);

private:
    detail::SequenceCore* seq() const { return static_cast<detail::SequenceCore*>(core_.get()); }
    bool Adopt(const Tween& tween);
};

}  // namespace engine
