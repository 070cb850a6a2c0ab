/*
 * Lays tweens and callbacks out on one timeline and plays them from it. The building calls pass a
 * tween through Adopt, store it as an item with a start time and update the duration. In playback
 * the inherited Goto picks the loop and calls Render, which turns progress into a sequence time,
 * and Advance moves the children to that time less their own start. lastPosition and lastLoop
 * carry one render over to the next, so a callback runs when the timeline passes it, not on every
 * frame.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace detail {

namespace {
// How long a tween lasts on a sequence's timeline (endless loops count once).
double Span(const TweenCore& t) {
    // With a delay of 0.5, a duration of 2 and 3 loops this gives 0.5 + 2 * 3 = 6.5 seconds; with
    // loops at -1 it gives 2.5.
    const double d = t.duration > 0.0f ? t.duration : 0.0f;
    const double wait = t.delay > 0.0f ? t.delay : 0.0f;
    const int n = t.loops < 1 ? 1 : t.loops;
    return wait + d * n;
}
}  // namespace

double SequenceCore::End() const { return duration; }

void SequenceCore::Sort() {
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequenceCore::Render(float t, bool final) {
    const double length = duration;
    // The last step takes the exact length, so a callback at the very end is reached whatever the
    // ease returns. A Yoyo sequence ending on a backward loop arrives with t = 0 and uses the
    // eased value.
    const double at = final && t >= 1.0f ? length : static_cast<double>(Eased(t)) * length;
    const long long loop = renderLoop;
    if (loop < lastLoop) {
        // Moved back to an earlier loop (Goto, Restart): children follow, no callback runs going backwards.
        ResetChildren();
        lastLoop = loop;
        Advance(at, false);
        return;
    }
    if (loop > lastLoop) {
        // The timeline wrapped: finish the loop it was in (its callbacks up to the far end run), then every loop
        // skipped whole, then start the new one from its beginning.
        const bool yoyo = loopType == LoopType::Yoyo;
        auto backward = [yoyo](long long k) { return yoyo && (k % 2) == 1; };
        auto finish = [&](long long k) {
            Advance(backward(k) ? 0.0 : length, true);
            if (!killed && !yoyo) ResetChildren();
        };
        finish(lastLoop);
        // A frame longer than many loops runs each skipped loop's callbacks, up to a bound.
        const long long skipped = loop - lastLoop - 1;
        for (long long k = lastLoop + 1; k < lastLoop + 1 + std::min(skipped, 1000LL) && !killed; ++k) {
            if (!backward(k)) {
                // Going from loop 0 to loop 3 plays loops 1 and 2 here, from before their first
                // item to the end. A backward loop needs only finish.
                lastPosition = -1.0;
                Advance(length, true);
            }
            if (!killed) finish(k);
        }
        if (killed) return;
        // A forward loop starts before its first item, so a callback at 0 runs in every loop.
        if (!backward(loop)) lastPosition = -1.0;
        lastLoop = loop;
    }
    Advance(at, true);
}

void SequenceCore::Advance(double at, bool callbacks) {
    const bool forward = at >= lastPosition;
    const double before = lastPosition;
    lastPosition = at;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Copy: a callback may add to the sequence.
        Item item = items[i];
        if (!item.tween) {
            // The window leaves out the old position and includes the new one: a step from 1.0 to
            // 1.5 runs a callback at 1.5, and the next step, from 1.5, does not run it again.
            if (callbacks && forward && before < item.start && item.start <= at) Call(item.callback);
            if (killed) return;
            continue;
        }
        TweenCore& child = *item.tween;
        if (child.killed) continue;
        const double local = at - item.start;
        const double span = Span(child);
        if (local < 0.0) {
            if (child.started && child.position > 0.0) child.Rewind(true);
            continue;
        }
        const double to = local < span ? local : span;
        // A finished child is left alone, so it does not keep writing its end value over a later
        // item that animates the same thing.
        if (child.completed && to >= span && child.position >= span) continue;
        if (child.loops < 0 && to >= span) {
            // An endless child has no end for Goto to stop at: with a duration of 2 and no delay,
            // Goto(2) would show the start of its second loop. Stopping just short keeps it in the
            // first, and Render then shows the end value.
            child.Goto(span - 1e-9);
            if (!child.killed) child.Render(1.0f, true);
            continue;
        }
        child.Goto(to);
        if (killed) return;
    }
}

void SequenceCore::ResetChildren() {
    for (auto& item : items) {
        if (item.tween && !item.tween->killed) {
            item.tween->Rewind(true);
        }
    }
    lastPosition = -1.0;
}

}  // namespace detail

bool Sequence::Adopt(const Tween& tween) {
    if (!core_ || core_->killed) return false;
    const auto& child = tween.core();
    if (!child || child->killed || child.get() == core_.get()) return false;
    if (child->inSequence || child->started) {
        Debug::LogWarning("A tween that already runs or belongs to a sequence cannot join another sequence");
        return false;
    }
    Tweens::Adopt(*child);
    // The sequence lives no longer than what its tweens animate: when one of those dies it ends silently.
    if (child->targetId != 0) core_->AddLink(child->target.Get());
    for (const auto& link : child->links) core_->AddLink(link.Get());
    return true;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (!Adopt(tween)) return *this;
    auto* s = seq();
    const double start = s->duration;
    s->items.push_back({start, tween.core(), {}});
    s->lastJoinStart = start;
    // The span is measured now, so a delay or loop count given to the child later does not
    // lengthen the sequence.
    s->duration = static_cast<float>(start + detail::Span(*tween.core()));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (!Adopt(tween)) return *this;
    auto* s = seq();
    // Joining a 3 second tween after appending tweens of 1 and 2 seconds gives it start 1, and the
    // duration grows from 3 to max(3, 1 + 3) = 4.
    const double start = s->lastJoinStart;
    s->items.push_back({start, tween.core(), {}});
    s->Sort();
    s->duration = static_cast<float>(std::max<double>(s->duration, start + detail::Span(*tween.core())));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (!Adopt(tween)) return *this;
    auto* s = seq();
    const double start = std::isfinite(atSeconds) && atSeconds > 0.0f ? atSeconds : 0.0f;
    s->items.push_back({start, tween.core(), {}});
    s->Sort();
    s->lastJoinStart = start;
    s->duration = static_cast<float>(std::max<double>(s->duration, start + detail::Span(*tween.core())));
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (!Adopt(tween)) return *this;
    auto* s = seq();
    const double span = detail::Span(*tween.core());
    // Prepending 2 seconds moves starts 0 and 1 to 2 and 3; the new item goes in front, so the
    // order holds without a Sort.
    for (auto& item : s->items) item.start += span;
    s->items.insert(s->items.begin(), {0.0, tween.core(), {}});
    s->lastJoinStart = 0.0;
    s->duration = static_cast<float>(s->duration + span);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_ && !core_->killed && std::isfinite(seconds) && seconds > 0.0f) seq()->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!core_ || core_->killed || !std::isfinite(seconds) || seconds <= 0.0f) return *this;
    auto* s = seq();
    for (auto& item : s->items) item.start += seconds;
    s->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Delegate<void()> callback) {
    if (!core_ || core_->killed) return *this;
    auto* s = seq();
    s->items.push_back({static_cast<double>(s->duration), nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Delegate<void()> callback) {
    if (!core_ || core_->killed) return *this;
    auto* s = seq();
    const double at = std::isfinite(atSeconds) && atSeconds > 0.0f ? atSeconds : 0.0f;
    s->items.push_back({at, nullptr, std::move(callback)});
    s->Sort();
    // A callback past the end stretches the timeline, or playback would never reach it.
    s->duration = static_cast<float>(std::max<double>(s->duration, at));
    return *this;
}

}  // namespace engine
