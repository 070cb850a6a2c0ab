/*
 * Runs at most one of several weighted actions per Invoke. The rates are added up into running
 * sums, so that each entry owns the stretch between the sum before it and its own; a draw then
 * selects the entry whose stretch holds it. Every entry's rate change event leads back to
 * ResetRate, which rebuilds the sums.
 */
#include "framework/random/RandomAction.h"

#include "engine/log/Debug.h"
#include "framework/values/ClassEX.h"

namespace Tsrn {

RandomAction::RandomAction(const std::vector<std::shared_ptr<RateAction>>& arry)
    : self_(std::make_shared<RandomAction*>(this)) {
    // This actionless entry takes index 0, so real entries start at 1 and rates[c - 1] exists for
    // each of them.
    rateToDos.push_back(std::make_shared<RateAction>(0.0f, nullptr));
    for (const auto& entry : arry) {
        if (!entry) {
            engine::Debug::LogError("RandomAction: an empty entry was skipped");
            continue;
        }
        rateToDos.push_back(entry);
    }
    step.Init(static_cast<std::int32_t>(rateToDos.size()));
    BuildSums();
    // A weak handle: the entries may outlive this RandomAction.
    std::weak_ptr<RandomAction*> weak = self_;
    for (const auto& entry : rateToDos) {
        Action<> reset([weak] {
            if (auto self = weak.lock()) (*self)->ResetRate();
        });
        entry->rateLtr.onValueChange += reset;
        // Handlers are stored in entry order, because the destructor pairs them with rateToDos by
        // index.
        subscriptions_.push_back(reset);
    }
}

RandomAction::~RandomAction() {
    for (std::size_t k = 0; k < rateToDos.size() && k < subscriptions_.size(); ++k) {
        rateToDos[k]->rateLtr.onValueChange -= subscriptions_[k];
    }
}

void RandomAction::BuildSums() {
    rateSum = 0.0f;
    rates.assign(rateToDos.size(), 0.0f);
    for (std::size_t k = 0; k < rateToDos.size(); ++k) {
        rateSum += rateToDos[k]->rate();
        rates[k] = rateSum;
        if (rates[k] < rateLimit->min) rateLimit->min = rates[k];
        if (rates[k] > rateLimit->max) rateLimit->max = rates[k];
    }
}

void RandomAction::ResetRate() {
    // Bounds restart too: kept bounds would let a draw land above a lowered total and run nothing.
    rateLimit->min = 0.0f;
    rateLimit->max = 0.0f;
    BuildSums();
}

void RandomAction::Invoke() {
    ClassEX::Random(*rateLimit);
    step.MoveStepTo(0, 0);
    const float cur = rateLimit->cur;
    const auto count = static_cast<std::int32_t>(rateToDos.size());
    for (i = 1; i < count; ++i) {
        const std::int32_t c = step[i];
        if (c <= 0 || c >= count) continue;
        // Rates 1 and 3 give the sums 0, 1, 4, so a draw of 2.5 picks entry 2. The lower end is
        // excluded, so an entry with rate 0 has an empty stretch and is never picked.
        if (rates[static_cast<std::size_t>(c - 1)] < cur && cur <= rates[static_cast<std::size_t>(c)]) {
            // The copied pointer keeps the entry alive while its action runs.
            const auto entry = rateToDos[static_cast<std::size_t>(c)];
            if (entry->act) entry->act();
            break;
        }
    }
    step.Disarray();
}

}  // namespace Tsrn
