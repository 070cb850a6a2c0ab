#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/WorldHook.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    std::vector<Ref<AudioSource>> sources;
    WorldHook hook;
    std::uint64_t nextVoice = 1;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

AudioBackend& AudioSystem::backend() { return *S().backend; }

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    S().backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioSystem::Ensure() { S().hook.Ensure(FrameStage::Animation, "audio", [] { Run(); }); }

void AudioSystem::Add(AudioSource& source) {
    S().sources.emplace_back(&source);
    Ensure();
}

std::uint64_t AudioSystem::NewVoiceId() { return S().nextVoice++; }

void AudioSystem::Run() {
    State& s = S();
    s.sources.erase(std::remove_if(s.sources.begin(), s.sources.end(), [](const Ref<AudioSource>& r) { return !r; }),
                    s.sources.end());
    const double elapsed = s.backend->AdvanceClock(static_cast<double>(Time::unscaledDeltaTime()));
    const int frame = Time::frameCount();
    std::vector<AudioVoice> voices;
    std::vector<GameObject*> finished;
    for (const auto& ref : s.sources) {
        AudioSource* source = ref.Get();
        if (source == nullptr || !source->isActiveAndEnabled()) continue;
        if (!AudioListener::pause() || source->ignoreListenerPause) source->Step(elapsed, frame);
        if (source->destroyWhenDone_ && !source->isPlaying() && !source->isPaused()) {
            finished.push_back(source->gameObject());
            continue;
        }
        if (!AudioListener::pause() || source->ignoreListenerPause) source->CollectVoices(voices);
    }
    for (GameObject* o : finished) Object::Destroy(o);
    s.backend->Submit(voices);
}

}  // namespace engine
