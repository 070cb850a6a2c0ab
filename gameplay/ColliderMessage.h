#pragma once
// Relays its object's contact reports (3D and 2D, collisions and triggers) to a wired event list, leaving the kind
// and the data of the latest relayed contact in statics shared by every instance. Each kind has its own switch; the
// master switch `Enable` gates them all. 2D contacts arrive only through the engine's 2D callbacks.
#include <cstdint>
#include <optional>

#include "engine/core/Collider.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "framework/Delegates.h"

class ColliderMessage : public engine::MonoBehaviour {
public:
    enum class MessageType : std::int32_t {
        None = 0,
        CollisionEnter = 1,
        CollisionEnter2D = 2,
        CollisionExit = 3,
        CollisionExit2D = 4,
        CollisionStay = 5,
        CollisionStay2D = 6,
        TriggerEnter = 7,
        TriggerEnter2D = 8,
        TriggerExit = 9,
        TriggerExit2D = 10,
        TriggerStay = 11,
        TriggerStay2D = 12,
    };

    bool Enable = true;
    engine::DelegateChain<void()> OnTrigger;
    bool onCollisionEnter = false;
    bool onCollisionEnter2D = false;
    bool onCollisionExit = false;
    bool onCollisionExit2D = false;
    bool onCollisionStay = false;
    bool onCollisionStay2D = false;
    bool onTriggerEnter = false;
    bool onTriggerEnter2D = false;
    bool onTriggerExit = false;
    bool onTriggerExit2D = false;
    bool onTriggerStay = false;
    bool onTriggerStay2D = false;

    inline static std::optional<engine::Collision> TriggerCollision;
    inline static std::optional<engine::Collision2D> TriggerCollision2D;
    inline static engine::Ref<engine::Collider> TriggerCollider;
    inline static engine::Ref<engine::Collider2D> TriggerCollider2D;
    inline static MessageType messageType = MessageType::None;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    void Relay(MessageType kind);
};
