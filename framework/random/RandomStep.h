#pragma once
// A shuffled permutation of slot numbers with its inverse, read position by position.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Delegates.h"

namespace Tsrn {

class RandomStep {
public:
    std::vector<std::int32_t> steps;  // position -> value
    std::int32_t idx = 0;             // reading cursor
    std::vector<std::int32_t> idxs;   // value -> position, the inverse of steps after every shuffle
    std::int32_t stp1 = 0, stp2 = 0, idx1 = 0, idx2 = 0;  // scratch of Exchange

    RandomStep() = default;
    explicit RandomStep(std::int32_t length);
    void Init(std::int32_t length);
    // Forward Fisher-Yates; idx is left alone.
    void Disarray();
    void Exchange(std::int32_t idx1, std::int32_t idx2);
    void MoveStepTo(std::int32_t step, std::int32_t idx);
    // Out-of-range reads log an error and give -1 (the cursor does not move).
    std::int32_t Nxt();
    std::int32_t Cur() const;
    std::int32_t operator[](std::int32_t i) const;
    void For(const Action<std::int32_t>& act) const;
    std::string ToString() const;

private:
    bool InRange(std::int32_t i) const { return i >= 0 && static_cast<std::size_t>(i) < steps.size(); }
};

}  // namespace Tsrn
