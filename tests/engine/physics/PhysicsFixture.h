/*
 * Supplies the headless world, the object builders and the contact log on which physics tests are
 * built. Ball and Box attach a ContactRecorder to what they create, so callbacks raised while the
 * host steps frames end up as strings in the one list behind ContactLog(). A test creates objects,
 * steps the host and compares TakeLog(), which also empties the list. That list outlives each
 * test, so the fixture's constructor clears it.
 */
#pragma once
// Shared set-up for the physics tests: a headless world stepping one 0.02 s physics step per frame, and a script that
// writes every contact callback of its object to one log as "<object>:<Phase><Kind>:<other object>".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/HeadlessHost.h"

namespace engine {

// A static inside an inline function gives one list to every source file that includes this
// header.
inline std::vector<std::string>& ContactLog() {
    static std::vector<std::string> log;
    return log;
}

class ContactRecorder : public MonoBehaviour {
public:
    void OnTriggerEnter(Collider& other) override { Note("EnterTrigger", other.gameObject()); }
    void OnTriggerStay(Collider& other) override { Note("StayTrigger", other.gameObject()); }
    void OnTriggerExit(Collider& other) override { Note("ExitTrigger", other.gameObject()); }
    void OnCollisionEnter(const Collision& c) override {
        Note("EnterCollision", c.gameObject());
        // Stored on enter only, so later stay callbacks leave the normal of the latest collision
        // begun.
        lastNormal = c.GetContact(0).normal;
    }
    void OnCollisionStay(const Collision& c) override { Note("StayCollision", c.gameObject()); }
    void OnCollisionExit(const Collision& c) override { Note("ExitCollision", c.gameObject()); }

    Vector3 lastNormal;

private:
    // A null other object is logged as "?" instead of being dereferenced.
    void Note(const char* what, GameObject* other) {
        ContactLog().push_back(gameObject()->name() + ":" + what + ":" + (other ? other->name() : std::string("?")));
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() : host(testing::HeadlessHostOptions{0.02, 1}) {
        ContactLog().clear();
        Debug::SetStderrSink(false);
    }

    // A ball with a body that only moves by its velocity (no gravity, no drag).
    GameObject* Ball(const std::string& name, Vector3 at, bool trigger, float radius = 0.25f) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(at);
        auto* s = o->AddComponent<SphereCollider>();
        s->radius = radius;
        s->isTrigger = trigger;
        auto* rb = o->AddComponent<Rigidbody>();
        rb->useGravity = false;
        // Cleared so that spin read after a step is not damped and can be compared with plain
        // products.
        rb->angularDrag = 0.0f;
        o->AddComponent<ContactRecorder>();
        return o;
    }

    // No Rigidbody is added, so neither forces nor gravity move the box from where it is placed.
    GameObject* Box(const std::string& name, Vector3 at, Vector3 size, bool trigger, Vector3 euler = {}) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(at);
        o->transform()->SetEulerAngles(euler);
        auto* b = o->AddComponent<BoxCollider>();
        b->size = size;
        b->isTrigger = trigger;
        o->AddComponent<ContactRecorder>();
        return o;
    }

    // Copies before clearing, so a second call returns only what was logged since the first.
    static std::vector<std::string> TakeLog() {
        std::vector<std::string> out = ContactLog();
        ContactLog().clear();
        return out;
    }

    testing::HeadlessHost host;
};

using Lines = std::vector<std::string>;

}  // namespace engine
