#pragma once
// Runs one of several callbacks chosen at random by weight: entry k wins with probability weight(k) / total.
// Entry 0 is a weight-0 entry without callback. Main thread only (`i` is shared by every instance).
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/values/MCN.h"
#include "framework/random/RandomStep.h"
#include "framework/random/RateAction.h"

namespace Tsrn {

class RandomAction {
public:
    std::vector<std::shared_ptr<RateAction>> rateToDos;
    RandomStep step;
    std::shared_ptr<Class::MCN<float>> rateLimit = std::make_shared<Class::MCN<float>>(0.0f, 0.0f, 0.0f);
    float rateSum = 0.0f;
    std::vector<float> rates;  // rates[k] = sum of the weights of entries 0..k

    inline static std::int32_t i = 0;
    inline static float random = 0.0f;

    // Subscribes ResetRate to every entry's weight change; empty entries are skipped with an error line.
    explicit RandomAction(const std::vector<std::shared_ptr<RateAction>>& arry);
    RandomAction(const RandomAction&) = delete;
    RandomAction& operator=(const RandomAction&) = delete;
    ~RandomAction();

    void Invoke();
    // Recomputes the sums; the draw range follows the new total.
    void ResetRate();

private:
    void BuildSums();
    std::shared_ptr<RandomAction*> self_;  // the weight-change subscriptions reach this through a weak handle
    std::vector<Action<>> subscriptions_;
};

}  // namespace Tsrn
