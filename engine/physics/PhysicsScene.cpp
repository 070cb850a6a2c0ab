#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeCollider.h"
#include "engine/time/Time.h"

namespace engine::physics_internal {
namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Enabled, alive, on an object active in hierarchy: only such a collider takes part and gets callbacks.
bool Usable(const ShapeCollider* c) {
    if (c == nullptr || !c->IsAlive() || !c->enabled()) return false;
    const GameObject* o = c->gameObject();
    return o != nullptr && o->IsAlive() && o->activeInHierarchy();
}

struct Entry {
    ShapeCollider* collider = nullptr;
    int body = -1;          // index into the step's bodies, or -1
    WorldShape start;       // pose when the step began
    WorldShape now;         // pose as the body moves
    Vector3 codeMove;       // moved by code since the last step ended (swept like the step's own motion)
    Vector3 delta;          // displacement during the step, the code's move included
    bool trigger = false;
};

struct Body {
    Rigidbody* rb = nullptr;
    bool dynamic = false;
    Vector3 startPosition;
    Vector3 moved;
    Vector3 velocityBefore;  // after forces, before any bounce: what contacts report
    std::vector<int> entries;
};

struct Touch {
    int i = 0, j = 0;  // entries, i the older collider
    bool trigger = false;
    float enter = 0.0f;
    float safe = 0.0f;
};

struct Event {
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;
    std::pair<std::uint64_t, std::uint64_t> key;
    Ref<ShapeCollider> a, b;
    float enter = 0.0f;
    ContactInfo info{};  // normal from b toward a
    Vector3 va, vb;
    int ia = -1, ib = -1;  // entries (-1 for exits of colliders that no longer take part)
    float safe = 0.0f;
};

Vector3 Reflect(Vector3 v, Vector3 n) {
    const float into = Vector3::Dot(v, n);
    return into < 0.0f ? v - n * (2.0f * into) : v;
}

std::weak_ptr<PhysicsScene>& Slot() {
    static std::weak_ptr<PhysicsScene> scene;
    return scene;
}

float SafeMass(float m) { return std::isfinite(m) && m > 0.0f ? m : 1.0f; }
float Damping(float k, float dt) { return std::isfinite(k) && k > 0.0f ? 1.0f / (1.0f + k * dt) : 1.0f; }

}  // namespace

PhysicsScene& PhysicsScene::Current() {
    World& world = World::Current();
    std::shared_ptr<PhysicsScene> scene = Slot().lock();
    if (!scene || scene->world_ != &world) {
        scene = std::make_shared<PhysicsScene>();
        scene->world_ = &world;
        // The world's system list owns the scene: it goes when the world goes.
        scene->handle_ = world.AddSystem(FrameStage::PhysicsStep, "physics",
                                         [scene] { scene->Step(Time::fixedDeltaTime()); });
        Slot() = scene;
    }
    return *scene;
}

void PhysicsScene::Add(ShapeCollider& collider) { colliders_.emplace_back(&collider); }

void PhysicsScene::IgnorePair(const Collider& a, const Collider& b, bool ignore) {
    if (&a == &b) return;
    const Key key = std::minmax(a.creationOrder(), b.creationOrder());
    if (ignore) {
        ignoredPairs_.insert(key);
    } else {
        ignoredPairs_.erase(key);
    }
}

bool PhysicsScene::PairIgnored(const Collider& a, const Collider& b) const {
    return ignoredPairs_.count(std::minmax(a.creationOrder(), b.creationOrder())) != 0;
}

void PhysicsScene::Remove(ShapeCollider& collider) {
    const std::uint64_t order = collider.creationOrder();
    std::erase_if(ignoredPairs_, [order](const Key& k) { return k.first == order || k.second == order; });
    endCenters_.erase(order);
    colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(),
                                    [&](const Ref<ShapeCollider>& r) { return !r || r.Get() == &collider; }),
                     colliders_.end());
}

void PhysicsScene::Add(Rigidbody& body) { bodies_.emplace_back(&body); }

void PhysicsScene::Remove(Rigidbody& body) {
    bodies_.erase(std::remove_if(bodies_.begin(), bodies_.end(),
                                 [&](const Ref<Rigidbody>& r) { return !r || r.Get() == &body; }),
                  bodies_.end());
}

void PhysicsScene::Step(float dt) {
    if (stepping_) {
        Debug::LogError("Physics step asked for inside a physics step; ignored");
        return;
    }
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    stepping_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{stepping_};

    const Vector3 gravity = Physics::gravity();
    const float offset = Physics::defaultContactOffset;

    // 1. Who takes part, posed as the transforms stand now (after the step callbacks moved them).
    std::vector<Body> bodies;
    for (const auto& ref : bodies_) {
        Rigidbody* rb = ref.Get();
        if (rb == nullptr || rb->gameObject() == nullptr || !rb->gameObject()->activeInHierarchy()) continue;
        Body b;
        b.rb = rb;
        b.dynamic = !rb->isKinematic;
        b.startPosition = rb->position();
        bodies.push_back(std::move(b));
    }
    std::sort(bodies.begin(), bodies.end(),
              [](const Body& x, const Body& y) { return x.rb->creationOrder() < y.rb->creationOrder(); });
    auto bodyIndex = [&](const Rigidbody* rb) {
        for (std::size_t k = 0; k < bodies.size(); ++k) {
            if (bodies[k].rb == rb) return static_cast<int>(k);
        }
        return -1;
    };

    std::vector<Entry> entries;
    entries.reserve(colliders_.size());
    for (const auto& ref : colliders_) {
        ShapeCollider* c = ref.Get();
        if (!Usable(c)) continue;
        Entry e;
        e.collider = c;
        e.start = c->WorldShapeNow();
        if (!e.start.finite()) continue;
        e.now = e.start;
        e.trigger = c->isTrigger;
        if (Rigidbody* rb = c->attachedRigidbody()) e.body = bodyIndex(rb);
        if (auto last = endCenters_.find(c->creationOrder()); last != endCenters_.end() && e.body >= 0) {
            // Moved by code since the last step: the step sweeps from where it was, so nothing in between is missed.
            const Vector3 moved = e.now.center - last->second;
            if (Finite(moved)) {
                e.codeMove = moved;
                e.start.Translate(-moved);
            }
        }
        entries.push_back(e);
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
        return x.collider->creationOrder() < y.collider->creationOrder();
    });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].body >= 0) bodies[static_cast<std::size_t>(entries[i].body)].entries.push_back(static_cast<int>(i));
    }

    // Pairs the layer matrix or IgnoreCollision keeps apart neither touch nor block each other.
    auto Ignored = [this](const Entry& x, const Entry& y) {
        return Physics::GetIgnoreLayerCollision(x.collider->gameObject()->layer(), y.collider->gameObject()->layer()) ||
               (!ignoredPairs_.empty() && PairIgnored(*x.collider, *y.collider));
    };

    // 2. Bodies in creation order: forces, gravity, damping, push-out, sweep with one bounce.
    auto moveBody = [&](Body& b, Vector3 d) {
        b.moved += d;
        for (int k : b.entries) entries[static_cast<std::size_t>(k)].now.Translate(d);
    };
    for (Body& b : bodies) {
        Rigidbody& rb = *b.rb;
        const float m = SafeMass(rb.mass);
        Vector3 v = rb.velocity;
        Vector3 w = rb.angularVelocity;
        Vector3 lin[4], ang[4];
        for (int k = 0; k < 4; ++k) {
            lin[k] = rb.linear_[k];
            ang[k] = rb.angular_[k];
            rb.linear_[k] = rb.angular_[k] = Vector3::zero();
        }
        rb.lastStep_ = std::move(rb.pending_);
        rb.pending_.clear();
        if (!b.dynamic) {
            b.velocityBefore = Vector3::zero();
            continue;
        }
        v += lin[0] * (dt / m) + lin[1] * dt + lin[2] * (1.0f / m) + lin[3];
        if (rb.useGravity && Finite(gravity)) v += gravity * dt;
        v *= Damping(rb.drag, dt);
        // Torques act through the inverse inertia in the body's own axes (the acceleration modes ignore it).
        const Quaternion q = rb.rotation();
        const Quaternion qi = Quaternion::Inverse(q);
        const Vector3 inertia = rb.inertiaTensor();
        auto throughInertia = [&](Vector3 t) {
            const Vector3 local = qi * t;
            return q * Vector3{local.x / inertia.x, local.y / inertia.y, local.z / inertia.z};
        };
        w += throughInertia(ang[0] * dt) + ang[1] * dt + throughInertia(ang[2]) + ang[3];
        w *= Damping(rb.angularDrag, dt);
        const float maxW = std::isfinite(rb.maxAngularVelocity) ? std::max(0.0f, rb.maxAngularVelocity) : Mathf::Infinity;
        if (w.magnitude() > maxW) w = w.normalized() * maxW;
        if (!Finite(v)) v = Vector3::zero();
        if (!Finite(w)) w = Vector3::zero();
        b.velocityBefore = v;

        auto blockers = [&](int self, auto&& visit) {
            for (std::size_t j = 0; j < entries.size(); ++j) {
                const Entry& o = entries[j];
                if (o.trigger || (o.body >= 0 && &bodies[static_cast<std::size_t>(o.body)] == &b)) continue;
                if (Ignored(entries[static_cast<std::size_t>(self)], o)) continue;
                visit(entries[static_cast<std::size_t>(self)], o);
            }
        };
        // Push out of solid overlaps, no faster than the depenetration limit; moving inward bounces.
        const float maxPush = std::isnan(rb.maxDepenetrationVelocity) ? 0.0f : std::max(0.0f, rb.maxDepenetrationVelocity) * dt;
        for (int self : b.entries) {
            if (entries[static_cast<std::size_t>(self)].trigger) continue;
            blockers(self, [&](const Entry& s, const Entry& o) {
                if (!BoundsOverlap(s.now, Vector3::zero(), o.now, 0.0f)) return;
                const ContactInfo c = Contact(s.now, o.now);
                if (c.separation >= 0.0f) return;
                moveBody(b, c.normal * std::min(-c.separation, maxPush));
                v = Reflect(v, c.normal);
            });
        }
        // Sweep the remaining motion; the first solid in the way stops the body there and reflects its velocity.
        const Vector3 delta = v * dt;
        float best = 2.0f, bestSafe = 0.0f;
        int bestSelf = -1;
        const Entry* bestOther = nullptr;
        for (int self : b.entries) {
            if (entries[static_cast<std::size_t>(self)].trigger) continue;
            blockers(self, [&](const Entry& s, const Entry& o) {
                if (!BoundsOverlap(s.now, delta, o.now, 0.0f)) return;
                if (Separation(s.now, o.now) <= 0.0f) return;  // still inside after the push-out cap
                const SweepHit h = Sweep(s.now, delta, o.now, 0.0f);
                if (h.hit && h.enter < best) {
                    best = h.enter;
                    bestSafe = h.safe;
                    bestSelf = static_cast<int>(&s - entries.data());
                    bestOther = &o;
                }
            });
        }
        if (bestOther != nullptr) {
            moveBody(b, delta * bestSafe);
            const ContactInfo c = Contact(entries[static_cast<std::size_t>(bestSelf)].now, bestOther->now);
            v = Reflect(v, c.normal);
        } else {
            moveBody(b, delta);
        }
        rb.velocity = v;
        rb.angularVelocity = w;
        if (Transform* t = rb.transform()) {
            if (Finite(b.moved)) t->SetPosition(b.startPosition + b.moved);
            const float angle = w.magnitude() * dt;
            if (angle > 0.0f) {
                const Quaternion turn = Quaternion::AngleAxis(angle * Mathf::Rad2Deg, w / w.magnitude());
                t->SetRotation((turn * q).normalized());
            }
        }
    }
    for (Entry& e : entries) {
        if (e.body >= 0) e.delta = e.codeMove + bodies[static_cast<std::size_t>(e.body)].moved;
    }

    // 3. Touches: every pair with a body in it, swept by the pair's relative motion over the step.
    std::vector<Touch> touches;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& p = entries[i];
        if (p.body < 0) continue;
        for (std::size_t j = 0; j < entries.size(); ++j) {
            if (j == i) continue;
            const Entry& o = entries[j];
            if (o.body >= 0 && (o.body == p.body || j < i)) continue;  // each body pair once
            if (Ignored(p, o)) continue;
            const bool trigger = p.trigger || o.trigger;
            if (!trigger && !bodies[static_cast<std::size_t>(p.body)].dynamic &&
                !(o.body >= 0 && bodies[static_cast<std::size_t>(o.body)].dynamic)) {
                continue;  // kinematic against static or kinematic: no collision
            }
            const Vector3 rel = p.delta - o.delta;
            if (!BoundsOverlap(p.start, rel, o.start, offset)) continue;
            const SweepHit h = Sweep(p.start, rel, o.start, offset);
            if (!h.hit) continue;
            Touch t;
            const bool older = p.collider->creationOrder() < o.collider->creationOrder();
            t.i = static_cast<int>(older ? i : j);
            t.j = static_cast<int>(older ? j : i);
            t.trigger = trigger;
            t.enter = h.enter;
            t.safe = h.safe;
            touches.push_back(t);
        }
    }

    // 4. Events against the contact set of the last step.
    auto keyOf = [](const ShapeCollider* a, const ShapeCollider* b) {
        return std::make_pair(a->creationOrder(), b->creationOrder());
    };
    auto velocityOf = [&](const Entry& e) {
        return e.body >= 0 ? bodies[static_cast<std::size_t>(e.body)].velocityBefore : Vector3::zero();
    };
    std::map<Key, Pair> next;
    std::vector<Event> exits, current;
    for (const Touch& t : touches) {
        const Entry& a = entries[static_cast<std::size_t>(t.i)];
        const Entry& b = entries[static_cast<std::size_t>(t.j)];
        const Key key = keyOf(a.collider, b.collider);
        auto before = contacts_.find(key);
        const bool stay = before != contacts_.end() && before->second.trigger == t.trigger;
        next[key] = Pair{Ref<ShapeCollider>(a.collider), Ref<ShapeCollider>(b.collider), t.trigger};
        Event e;
        e.phase = stay ? ContactPhase::Stay : ContactPhase::Enter;
        e.trigger = t.trigger;
        e.key = key;
        e.a = Ref<ShapeCollider>(a.collider);
        e.b = Ref<ShapeCollider>(b.collider);
        e.enter = t.enter;
        e.safe = t.safe;
        e.ia = t.i;
        e.ib = t.j;
        e.va = velocityOf(a);
        e.vb = velocityOf(b);
        if (!t.trigger) {
            e.info = Contact(a.now, b.now);
        } else {
            WorldShape at = a.start;
            at.Translate((a.delta - b.delta) * t.safe);
            e.info = Contact(at, b.start);
        }
        current.push_back(e);
    }
    std::vector<const ShapeCollider*> taking;
    for (const Entry& e : entries) taking.push_back(e.collider);
    std::sort(taking.begin(), taking.end());
    auto takesPart = [&](const ShapeCollider* c) { return std::binary_search(taking.begin(), taking.end(), c); };
    for (const auto& [key, pair] : contacts_) {
        if (next.count(key) != 0) continue;
        ShapeCollider* a = pair.a.Get();
        ShapeCollider* b = pair.b.Get();
        // A collider that stopped taking part (disabled, removed, deactivated, no valid pose, kind changed) leaves
        // silently.
        if (!takesPart(a) || !takesPart(b) || (a->isTrigger || b->isTrigger) != pair.trigger) continue;
        Event e;
        e.phase = ContactPhase::Exit;
        e.trigger = pair.trigger;
        e.key = key;
        e.a = pair.a;
        e.b = pair.b;
        exits.push_back(e);
    }
    std::stable_sort(current.begin(), current.end(), [](const Event& x, const Event& y) {
        if (x.enter != y.enter) return x.enter < y.enter;
        return x.key < y.key;
    });
    contacts_ = std::move(next);

    // 5. Dispatch: exits (pair order), then enters and stays (first touch, then pair order); older side first.
    World& world = *world_;
    std::vector<const Event*> turnedSolid;
    auto deliver = [&](const Event& e) {
        ShapeCollider* a = e.a.Get();
        ShapeCollider* b = e.b.Get();
        // Something earlier in this dispatch switched one off, removed it or changed its kind: no contact.
        if (!Usable(a) || !Usable(b) || (a->isTrigger || b->isTrigger) != e.trigger) {
            contacts_.erase(e.key);
            return;
        }
        auto side = [&](ShapeCollider& self, ShapeCollider& other, Vector3 normal, Vector3 vs, Vector3 vo) {
            try {
                if (e.trigger) {
                    world.DispatchTrigger(e.phase, self, other);
                } else {
                    Collision c;
                    c.collider = Ref<Collider>(static_cast<Collider*>(&other));
                    c.relativeVelocity = vs - vo;
                    if (e.phase != ContactPhase::Exit) c.contacts.push_back({e.info.point, normal, e.info.separation});
                    world.DispatchCollision(e.phase, self, c);
                }
            } catch (const std::exception& ex) {
                Debug::LogException(ex);
            }
        };
        side(*a, *b, e.info.normal, e.va, e.vb);
        a = e.a.Get();
        b = e.b.Get();
        if (a != nullptr && Usable(b)) side(*b, *a, -e.info.normal, e.vb, e.va);
        a = e.a.Get();
        b = e.b.Get();
        if (e.trigger && e.phase == ContactPhase::Enter && a != nullptr && b != nullptr && !a->isTrigger &&
            !b->isTrigger) {
            turnedSolid.push_back(&e);
        }
    };
    for (const Event& e : exits) deliver(e);
    for (const Event& e : current) deliver(e);

    // 6. A trigger made solid by its own enter callback acts as if it had been solid when it touched: the moving
    // body goes back to where it touched and bounces (a ball that stops passing through bounces off).
    std::vector<char> rewound(bodies.size(), 0);
    for (const Event* e : turnedSolid) {
        if (e->enter <= 0.0f) continue;  // overlapping from the start: the push-out handles it next step
        for (int side = 0; side < 2; ++side) {
            const Entry& self = entries[static_cast<std::size_t>(side == 0 ? e->ia : e->ib)];
            if (self.body < 0 || rewound[static_cast<std::size_t>(self.body)]) continue;
            Body& b = bodies[static_cast<std::size_t>(self.body)];
            if (!b.dynamic || !IsAlive(b.rb) || b.rb->transform() == nullptr) continue;
            const Entry& other = entries[static_cast<std::size_t>(side == 0 ? e->ib : e->ia)];
            const Vector3 towardSelf = side == 0 ? e->info.normal : -e->info.normal;
            rewound[static_cast<std::size_t>(self.body)] = 1;
            b.rb->transform()->SetPosition(b.startPosition - self.codeMove + (self.delta - other.delta) * e->safe +
                                           other.delta);
            b.rb->velocity = Reflect(b.rb->velocity, towardSelf);
        }
    }

    // 7. Where every collider of a body ends the step, for the sweep of code moves before the next one.
    std::map<std::uint64_t, Vector3> ends;
    for (const auto& ref : colliders_) {
        ShapeCollider* c = ref.Get();  // through the handle: a callback may have destroyed colliders
        if (!Usable(c) || c->attachedRigidbody() == nullptr) continue;
        const WorldShape shape = c->WorldShapeNow();
        if (shape.finite()) ends[c->creationOrder()] = shape.center;
    }
    endCenters_ = std::move(ends);
}

bool PhysicsScene::Raycast(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers, RaycastHit* hit) const {
    std::vector<RaycastHit> all = RaycastAll(ray, maxDistance, layerMask, hitTriggers);
    if (all.empty()) return false;
    if (hit != nullptr) *hit = all.front();
    return true;
}

std::vector<RaycastHit> PhysicsScene::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 bool hitTriggers) const {
    std::vector<RaycastHit> out;
    if (!Finite(ray.origin) || ray.direction.sqrMagnitude() < 0.5f || !(maxDistance > 0.0f)) return out;
    std::vector<std::pair<std::uint64_t, RaycastHit>> found;
    for (const auto& ref : colliders_) {
        ShapeCollider* c = ref.Get();
        if (!Usable(c) || (c->isTrigger && !hitTriggers)) continue;
        const int layer = c->gameObject()->layer();
        if (layer < 0 || layer > 31 || ((static_cast<unsigned>(layerMask) >> layer) & 1u) == 0) continue;
        RaycastHit h;
        if (c->Raycast(ray, h, maxDistance)) found.emplace_back(c->creationOrder(), h);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
        if (x.second.distance != y.second.distance) return x.second.distance < y.second.distance;
        return x.first < y.first;
    });
    for (auto& [order, h] : found) out.push_back(std::move(h));
    return out;
}

}  // namespace engine::physics_internal
