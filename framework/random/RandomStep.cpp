/*
 * Keeps a shuffled order of the values 0..length-1 together with its inverse, so a caller can read
 * the order by position and find a value's position without searching. Init fills both arrays and
 * shuffles; Exchange, which MoveStepTo uses, swaps two positions and updates the inverse in the
 * same call. Nxt walks the order with the cursor idx, which only Init resets here. Code that
 * writes steps directly must update idxs too, or MoveStepTo will move the wrong value.
 */
#include "framework/random/RandomStep.h"

#include <charconv>
#include <string>

#include "engine/log/Debug.h"
#include "framework/random/Num.h"

namespace Tsrn {
namespace {
// Plain decimal digits with a leading "-", locale-free.
std::string Digits(std::int64_t v) {
    // 24 characters are enough: the longest 64-bit value takes 20 with its sign.
    char buf[24];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}
}  // namespace

RandomStep::RandomStep(std::int32_t length) { Init(length); }

void RandomStep::Init(std::int32_t length) {
    if (length < 0) {
        engine::Debug::LogError("RandomStep.Init: negative length " + Digits(length) + "; using 0");
        length = 0;
    }
    steps.resize(static_cast<std::size_t>(length));
    // resize keeps old values, so every slot is refilled to make steps a full permutation again
    // before the shuffle.
    for (std::int32_t p = 0; p < length; ++p) steps[static_cast<std::size_t>(p)] = p;
    idxs.assign(static_cast<std::size_t>(length), 0);
    idx = 0;
    Disarray();
}

void RandomStep::Disarray() {
    const auto length = static_cast<std::int32_t>(steps.size());
    for (std::int32_t p = 0; p < length; ++p) {
        const std::int32_t q = Num::RD(p, length - 1);
        std::swap(steps[static_cast<std::size_t>(p)], steps[static_cast<std::size_t>(q)]);
        // Later rounds swap only positions after p, so this value's place is final and its inverse
        // entry can be written now.
        idxs[static_cast<std::size_t>(steps[static_cast<std::size_t>(p)])] = p;
    }
}

void RandomStep::Exchange(std::int32_t i1, std::int32_t i2) {
    if (!InRange(i1) || !InRange(i2)) {
        engine::Debug::LogError("RandomStep.Exchange: position out of range (" + Digits(i1) + ", " +
                                Digits(i2) + ")");
        return;
    }
    idx1 = i1;
    idx2 = i2;
    stp1 = steps[static_cast<std::size_t>(i1)];
    stp2 = steps[static_cast<std::size_t>(i2)];
    steps[static_cast<std::size_t>(i1)] = stp2;
    steps[static_cast<std::size_t>(i2)] = stp1;
    // Example: steps {2,0,1} and idxs {1,2,0} with positions 0 and 2 become steps {1,0,2} and idxs
    // {1,0,2}. Equal positions change nothing.
    idxs[static_cast<std::size_t>(stp2)] = i1;
    idxs[static_cast<std::size_t>(stp1)] = i2;
}

void RandomStep::MoveStepTo(std::int32_t step, std::int32_t i) {
    if (step < 0 || static_cast<std::size_t>(step) >= idxs.size()) {
        engine::Debug::LogError("RandomStep.MoveStepTo: no value " + Digits(step));
        return;
    }
    // This is a swap, not a shift: the value at i goes to the old position of step. Exchange
    // rejects a bad i.
    Exchange(idxs[static_cast<std::size_t>(step)], i);
}

std::int32_t RandomStep::Nxt() {
    if (!InRange(idx)) {
        engine::Debug::LogError("RandomStep.Nxt: read past the last position " + Digits(idx));
        return -1;
    }
    // The cursor does not wrap. With length 3, three reads succeed and leave idx at 3; further
    // reads give -1 until idx is set back.
    return steps[static_cast<std::size_t>(idx++)];
}

std::int32_t RandomStep::Cur() const {
    if (!InRange(idx)) {
        engine::Debug::LogError("RandomStep.Cur: cursor out of range " + Digits(idx));
        return -1;
    }
    return steps[static_cast<std::size_t>(idx)];
}

std::int32_t RandomStep::operator[](std::int32_t i) const {
    if (!InRange(i)) {
        engine::Debug::LogError("RandomStep[]: position out of range " + Digits(i));
        return -1;
    }
    return steps[static_cast<std::size_t>(i)];
}

void RandomStep::For(const Action<std::int32_t>& act) const {
    if (!act) return;
    for (std::int32_t v : steps) act(v);
}

std::string RandomStep::ToString() const {
    std::string text;
    for (std::size_t p = 0; p < steps.size(); ++p) {
        text += "[" + Digits(p) + "]:(" + Digits(steps[p]) + "), ";
    }
    return text;
}

}  // namespace Tsrn
