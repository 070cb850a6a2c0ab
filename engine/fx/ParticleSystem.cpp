/*
 * Runs a particle effect from start to end: it creates particles, ages and moves them, and marks
 * the system stopped when it has finished. Step is the heart of it: it advances the live
 * particles, lets EmitOver work out how many new ones are due, has EmitParticles create them, and
 * ends with EndIfDone. state_ says whether the system runs, while emitting_ says whether it still
 * produces, so a system told to stop can play out its remaining particles. Random values come from
 * the one generator in rng_, so adding, removing or reordering draws changes the look of an effect
 * for a given seed.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystemUpdater.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Bounds the work when a step is far longer than the duration; EmitOver drops the time left over
// and starts the loop again at 0.
constexpr int kMaxLoopsPerStep = 1000;
// Bounds the scan of one burst, and stands in for the cycle count when that is 0 or less.
constexpr int kMaxBurstCyclesPerStep = 10000;
}  // namespace

// An index out of range yields a default Burst.
ParticleSystem::Burst ParticleSystem::EmissionModule::GetBurst(int index) const {
    if (index < 0 || index >= burstCount()) return {};
    return bursts[static_cast<std::size_t>(index)];
}

// Replaces an existing entry only; an index out of range is ignored and the list does not grow.
void ParticleSystem::EmissionModule::SetBurst(int index, const Burst& burst) {
    if (index < 0 || index >= burstCount()) return;
    bursts[static_cast<std::size_t>(index)] = burst;
}

// Copies the settings but not the run: live particles, clock, carries and generator state are left
// at their defaults in the copy.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : MonoBehaviour(other), randomSeed(other.randomSeed), main_(other.main_), emission_(other.emission_),
      colorOverLifetime_(other.colorOverLifetime_), sizeOverLifetime_(other.sizeOverLifetime_),
      shape_(other.shape_) {}

// Returns a value from 0 up to but not including 1: the top 24 bits divided by 2^24, which a float
// holds exactly. rng_ must not be 0, since xorshift would then give 0 for ever.
float ParticleSystem::Random01() {
    // xorshift32: the same seed gives the same particles on every machine.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

// Lists this system first, then the others found below its object. The test against this keeps it
// from being handled twice.
std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    std::vector<ParticleSystem*> out{this};
    if (!withChildren || gameObject() == nullptr) return out;
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        if (p != this) out.push_back(p);
    }
    return out;
}

void ParticleSystem::Restart() {
    particles_.clear();
    state_ = RunState::Playing;
    emitting_ = true;
    time_ = 0.0;
    rateCarry_ = 0.0;
    distanceCarry_ = 0.0f;
    hasLastPosition_ = false;
    // Seeding must come before the start delay, which takes the first random draw. Seed 0 is
    // replaced by 1 to keep the generator running.
    rng_ = randomSeed != 0 ? randomSeed : 1u;
    delayLeft_ = std::max(0.0f, main_.startDelay.Evaluate(0.0f, Random01()));
    ParticleSystemUpdater::Ensure();
}

// A stopped system begins afresh and a paused one carries on where it was. One that is playing out
// its last particles starts emitting again from time 0 and keeps those particles, its generator
// state and its carries.
void ParticleSystem::PlaySelf() {
    switch (state_) {
        case RunState::Stopped: Restart(); break;
        case RunState::Paused: state_ = RunState::Playing; break;
        case RunState::Playing:
            if (!emitting_) {
                emitting_ = true;
                time_ = 0.0;
            }
            break;
    }
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) p->PlaySelf();
}

// By default live particles finish their lives; only StopEmittingAndClear removes them at once. A
// paused system that still has particles stays paused.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->particles_.clear();
        if (p->state_ == RunState::Paused && p->particles_.empty()) p->state_ = RunState::Playing;
        p->EndIfDone();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        if (p->state_ == RunState::Playing) p->state_ = RunState::Paused;
    }
}

// Emission is not switched off, so a playing system that still emits goes on producing. A paused
// system stays paused even when emptied.
void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->particles_.clear();
        if (p->state_ == RunState::Playing) p->EndIfDone();
    }
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
    if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
    for (ParticleSystem* p : Family(withChildren)) {
        // Without restart, a playing or paused system continues from its present time; a stopped
        // one has to be set up first.
        if (restart || p->state_ == RunState::Stopped) p->Restart();
        // Step does nothing unless the state is Playing, so a paused system is woken for the
        // simulation and paused again afterwards.
        p->state_ = RunState::Playing;
        float step = fixedTimeStep ? Time::fixedDeltaTime() : seconds;
        if (!(step > 0.0f)) step = 0.02f;
        // Very long simulations are cut into at most this many steps.
        step = std::max(step, seconds / 100000.0f);
        double left = seconds;
        while (left > 0.0 && p->state_ == RunState::Playing) {
            // The last step is shortened to what is left, so the total matches the requested time.
            const float dt = static_cast<float>(std::min<double>(step, left));
            p->Step(dt);
            left -= dt;
        }
        if (p->state_ == RunState::Playing) p->state_ = RunState::Paused;
    }
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    // A stopped system is run just for these particles: emitting_ stays false, so its rates and
    // bursts remain silent and it ends when they die.
    if (state_ == RunState::Stopped) {
        state_ = RunState::Playing;
        emitting_ = false;
        rng_ = randomSeed != 0 ? randomSeed : 1u;
        ParticleSystemUpdater::Ensure();
    }
    EmitParticles(count);
}

// A paused system counts as alive while it emits or has particles. Others below are asked with
// false because the search here already covers the whole subtree.
bool ParticleSystem::IsAlive(bool withChildren) const {
    if (state_ != RunState::Stopped && (emitting_ || !particles_.empty())) return true;
    if (!withChildren || gameObject() == nullptr) return false;
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        if (p != this && p->IsAlive(false)) return true;
    }
    return false;
}

// The fixed 0.5 stands where a random value would go, so drawing takes nothing from the generator
// and a particle keeps a steady colour over repeated calls.
Color ParticleSystem::ParticleColor(const Particle& p) const {
    Color c = p.startColor;
    if (colorOverLifetime_.enabled) c = c * colorOverLifetime_.color.Evaluate(p.age01(), 0.5f);
    return c;
}

float ParticleSystem::ParticleSize(const Particle& p) const {
    float s = p.startSize;
    if (sizeOverLifetime_.enabled) s *= sizeOverLifetime_.size.Evaluate(p.age01(), 0.5f);
    return s;
}

// Modes other than Local and Hierarchy leave the size unscaled. The absolute value lets a mirrored
// object keep its size: size 2 at scale -1.5 gives 3.
Vector2 ParticleSystem::DrawnSize(const Particle& p) const {
    const float size = ParticleSize(p);
    const Transform* t = transform();
    Vector3 scale = Vector3::one();
    if (t != nullptr && main_.scalingMode == ParticleSystemScalingMode::Local) scale = t->localScale();
    if (t != nullptr && main_.scalingMode == ParticleSystemScalingMode::Hierarchy) scale = t->lossyScale();
    return {size * std::fabs(scale.x), size * std::fabs(scale.y)};
}

void ParticleSystem::EmitParticles(int count) {
    // Particles beyond maxParticles are dropped, not queued. If the limit was lowered below the
    // present number, room is 0 and nothing is added.
    const int room = std::max(0, main_.maxParticles - particleCount());
    count = std::min(count, room);
    const float duration = main_.duration > 0.0f ? main_.duration : 1.0f;
    const float t01 = Mathf::Clamp01(static_cast<float>(time_) / duration);
    const Transform* tr = transform();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.randomSeed = rng_;
        // Shape: where the particle starts and which way it flies, in the system's own space.
        Vector3 pos, dir = Vector3::forward();
        const float radius = shape_.enabled ? shape_.radius : 0.0f;
        // Drawn even when the shape does not use them, so every particle takes the same eight
        // draws and switching the shape leaves its other random values as they were.
        const float u = Random01(), v = Random01(), w = Random01();
        if (!shape_.enabled) {
            dir = Vector3::forward();
        } else if (shape_.shapeType == ParticleSystemShapeType::Sphere ||
                   shape_.shapeType == ParticleSystemShapeType::Hemisphere) {
            // An even spread of z together with an even angle covers the sphere's surface evenly.
            // The hemisphere uses z from 0 up, so its particles fly forwards.
            const float z = shape_.shapeType == ParticleSystemShapeType::Hemisphere ? u : u * 2.0f - 1.0f;
            const float a = v * 2.0f * Mathf::PI;
            const float rxy = std::sqrt(std::max(0.0f, 1.0f - z * z));
            dir = {rxy * std::cos(a), rxy * std::sin(a), z};
            // The cube root fills the volume evenly: w = 0.125 lands at half the radius, and that
            // inner ball holds an eighth of the volume.
            pos = dir * (radius * std::cbrt(w));
        } else if (shape_.shapeType == ParticleSystemShapeType::Box) {
            // The box is centred on the origin, and its particles keep the forward direction.
            pos = Vector3::Scale({u - 0.5f, v - 0.5f, w - 0.5f}, shape_.scale);
        } else {
            const float a = v * 2.0f * Mathf::PI;
            // The square root fills the disc evenly: u = 0.25 lands at half the radius, which
            // encloses a quarter of the area.
            const float r = radius * std::sqrt(u);
            pos = {r * std::cos(a), r * std::sin(a), 0.0f};
            if (shape_.shapeType == ParticleSystemShapeType::Cone) {
                // The tangent grows without limit towards 90 degrees, hence the cap at 89.
                const float spread = std::tan(Mathf::Clamp(shape_.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
                // The tilt grows from the centre to the rim. At 45 degrees the spread is 1, so a
                // particle at the rim leaves at 45 degrees and one at the centre flies straight.
                const float edge = radius > 0.0f ? r / radius : 0.0f;
                dir = Vector3{std::cos(a) * spread * edge, std::sin(a) * spread * edge, 1.0f}.normalized();
            } else {
                dir = Vector3{std::cos(a), std::sin(a), 0.0f};
            }
        }
        const float speed = main_.startSpeed.Evaluate(t01, Random01());
        p.velocity = dir * speed;
        p.position = pos;
        // World particles are converted once, at birth, so later movement of the object does not
        // carry them along.
        if (main_.simulationSpace == ParticleSystemSimulationSpace::World && tr != nullptr) {
            p.position = tr->TransformPoint(pos);
            p.velocity = tr->TransformDirection(p.velocity);
        }
        p.startLifetime = std::max(0.0f, main_.startLifetime.Evaluate(t01, Random01()));
        p.remainingLifetime = p.startLifetime;
        p.startSize = main_.startSize.Evaluate(t01, Random01());
        p.rotation = main_.startRotation.Evaluate(t01, Random01());
        p.startColor = main_.startColor.Evaluate(t01, Random01());
        // A particle with no life is never seen.
        if (p.startLifetime > 0.0f) particles_.push_back(p);
    }
}

// Emits what is due between two times on the system's clock and moves time_ on. With duration 5
// and looping, 4.9 to 5.1 is handled as 4.9 to 5 and then 0 to 0.1.
void ParticleSystem::EmitOver(double from, double to) {
    // A duration of 0 or less gets a tiny positive value, so the division is valid and each loop
    // uses up some time.
    const double duration = main_.duration > 0.0f ? main_.duration : 0.0001;
    for (int loop = 0; loop < kMaxLoopsPerStep; ++loop) {
        const double end = std::min(to, duration);
        if (emission_.enabled) {
            const float rate = emission_.rateOverTime.Evaluate(static_cast<float>(from / duration), Random01());
            // The fraction is carried to the next step. A rate of 10 over 0.25 seconds gives 2.5,
            // so 2 particles appear and 0.5 waits; the next such step gives 3.
            rateCarry_ += std::max(0.0f, rate) * (end - from);
            const double whole = std::floor(rateCarry_);
            rateCarry_ -= whole;
            // The cap keeps the conversion to int in range. Anything above it is lost, because the
            // whole part has already left the carry.
            EmitParticles(static_cast<int>(std::min(whole, 1.0e6)));
            for (const Burst& b : emission_.bursts) {
                const bool repeats = b.repeatInterval > 0.0f;
                const int cycles = b.cycleCount <= 0 ? kMaxBurstCyclesPerStep : b.cycleCount;
                // The scan begins at cycle 0 on each pass; cycles before the window are passed
                // over by the test against from.
                for (int k = 0; k < cycles && k < kMaxBurstCyclesPerStep; ++k) {
                    const double t = b.time + (repeats ? k * static_cast<double>(b.repeatInterval) : 0.0);
                    // The window includes its start and excludes its end, so a burst on the border
                    // of two steps fires once, in the later one. A burst at exactly the duration
                    // does not fire.
                    if (t >= end) break;
                    // The draw happens only for cycles inside the window. Probability 1 passes
                    // each time because Random01 stays below 1.
                    if (t >= from && Random01() < b.probability) {
                        EmitParticles(static_cast<int>(std::lround(b.count.Evaluate(0.0f, Random01()))));
                    }
                    if (!repeats) break;
                }
            }
        }
        if (to < duration) {
            time_ = to;
            return;
        }
        if (!main_.loop) {
            time_ = duration;
            emitting_ = false;
            return;
        }
        to -= duration;
        from = 0.0;
        // EmitParticles reads time_ for the start curves, so it must be reset before the next loop
        // emits.
        time_ = 0.0;
    }
    time_ = 0.0;
}

void ParticleSystem::Step(float seconds) {
    if (state_ != RunState::Playing) return;
    if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
    const double dt = seconds;
    // Age and move the particles there are, then emit the new ones of this step.
    const float gravity = 9.81f;
    // This comes before emission, so a new particle is not aged or moved in the step that creates
    // it.
    for (Particle& p : particles_) {
        p.remainingLifetime -= seconds;
        const float g = main_.gravityModifier.Evaluate(p.age01(), 0.5f);
        // Velocity changes before position, so this step's gravity already affects the movement.
        // The pull is along y of the space the particle is stored in.
        p.velocity.y -= gravity * g * seconds;
        p.position = p.position + p.velocity * seconds;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());
    if (emitting_ && dt > 0.0) {
        double emitTime = dt;
        // The delay uses up the start of the step and the rest goes to emission: 0.03 left of the
        // delay in a step of 0.1 leaves 0.07.
        if (delayLeft_ > 0.0) {
            const double wait = std::min(delayLeft_, emitTime);
            delayLeft_ -= wait;
            emitTime -= wait;
        }
        if (emitTime > 0.0) EmitOver(time_, time_ + emitTime);
        // emitting_ is read again because EmitOver clears it when a system that does not loop
        // reaches its duration.
        if (const Transform* tr = transform(); tr != nullptr && emitting_) {
            const Vector3 now = tr->position();
            // The first step after a restart only records the position, so the distance from an
            // earlier place is not counted as travel.
            if (hasLastPosition_ && emission_.enabled) {
                const float rate = emission_.rateOverDistance.Evaluate(0.0f, 0.5f);
                distanceCarry_ += std::max(0.0f, rate) * Vector3::Distance(now, lastPosition_);
                const float whole = std::floor(distanceCarry_);
                distanceCarry_ -= whole;
                EmitParticles(static_cast<int>(std::min(whole, 1.0e6f)));
            }
            lastPosition_ = now;
            hasLastPosition_ = true;
        }
    }
    EndIfDone();
}

// Does nothing while the system still emits or has particles, so it can be called after any change
// that might have finished it.
void ParticleSystem::EndIfDone() {
    if (state_ == RunState::Stopped || emitting_ || !particles_.empty()) return;
    // Set before the stop action runs, so a receiver that calls Play finds a stopped system and
    // gets a full restart.
    state_ = RunState::Stopped;
    GameObject* object = gameObject();
    if (object == nullptr || !IsAlive()) return;
    switch (main_.stopAction) {
        case ParticleSystemStopAction::None: break;
        case ParticleSystemStopAction::Disable: object->SetActive(false); break;
        case ParticleSystemStopAction::Destroy: Object::Destroy(object); break;
        case ParticleSystemStopAction::Callback: {
            // The list is gathered before the first call, so a receiver that adds or removes
            // components does not disturb the loop.
            std::vector<Ref<Component>> components;
            for (const auto& c : object->components()) components.emplace_back(c.get());
            for (auto& ref : components) {
                auto* receiver = dynamic_cast<ParticleSystemStoppedReceiver*>(ref.Get());
                if (receiver == nullptr) continue;
                // An exception is logged and the loop goes on, so one failing receiver does not
                // keep the others from being told.
                try {
                    receiver->OnParticleSystemStopped();
                } catch (const std::exception& e) {
                    Debug::LogException(e);
                } catch (...) {
                    Debug::LogException("OnParticleSystemStopped threw an unknown exception");
                }
            }
            break;
        }
    }
}

void ParticleSystem::OnEnable() {
    // Without playOnAwake, enabling changes nothing here, and particles or a paused state from
    // before remain.
    if (!main_.playOnAwake) return;
    // Starts afresh each time its object comes back, as a pooled effect expects.
    particles_.clear();
    state_ = RunState::Stopped;
    Restart();
}

void ParticleSystem::OnAddedToWorld() { ParticleSystemUpdater::Add(*this); }

const ParticleSystem* ParticleSystemRenderer::system() const { return GetComponent<ParticleSystem>(); }

// False both when no system is found beside the renderer and when it has no live particles.
bool ParticleSystemRenderer::HasContent() const {
    const ParticleSystem* s = system();
    return s != nullptr && s->particleCount() > 0;
}

}  // namespace engine
