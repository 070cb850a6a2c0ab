#pragma once
// A component that passes text to the communicaters it touches (trigger contacts) or to a named one. Enabled ones are
// listed in CommunicaterSYS::communicaters. Main thread only, except that its three events take subscriptions from
// any thread.
#include <string>
#include <vector>

#include "engine/core/Collider.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "framework/runtime/ConcurrentEvent.h"
#include "framework/runtime/IWaitForInit.h"

namespace Tsrn {

class Communicater : public engine::MonoBehaviour, public IWaitForInit {
public:
    // Touching communicaters, once per contact start (two starts without an end list one twice).
    std::vector<engine::Ref<Communicater>> others;
    engine::Ref<Communicater> _get;  // scratch of the contact lookup
    ConcurrentEvent<> onHeard;
    ConcurrentEvent<std::string> onHeard1;
    ConcurrentEvent<Communicater*, std::string> onHeard2;

    bool init() const override { return init_; }
    void Setinit(bool value) override { init_ = value; }
    List* waitForInits() override { return &waitForInits_; }
    void SetwaitForInits(List list) override { waitForInits_ = std::move(list); }
    void Init() override {}

    // Every communicater in `others`, in list order, hears the words from this one.
    void Say(const std::string& words);
    void SayTo(Communicater* target, const std::string& words);
    // onHeard(), then onHeard1(words), then onHeard2(who, words).
    void Hear(Communicater* who, const std::string& words);

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void VisitRefs(engine::RefVisitor& visitor) override { visitor(others, _get); }

private:
    void ContactStart(engine::Component& other);
    void ContactEnd(engine::Component& other);
    bool init_ = false;
    List waitForInits_;
};

}  // namespace Tsrn
