#pragma once
// A background-music holder kept across scene loads: the first one made claims `instance`, every later one destroys
// its own object. Nothing else in the game uses it yet. Main thread only.
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class BGMManager : public engine::MonoBehaviour {
public:
    static BGMManager* instance() { return instance_.Get(); }
    engine::Ref<engine::AudioSource> AS;

    void Awake() override;
    void Start() override;

    void VisitRefs(engine::RefVisitor& visitor) override { visitor(AS); }

private:
    inline static engine::Ref<BGMManager> instance_;
};
