/*
 * Turns the engine's contact callbacks into one event without arguments. Each callback checks the
 * switches, stores the contact in the static for its type, and calls Relay, which sets the kind
 * and fires `OnTrigger`. Listeners should read the statics during the event, since the next
 * relayed contact may overwrite them. `messageType` tells which static is current; the others
 * still hold older contacts.
 */
#include "gameplay/ColliderMessage.h"

void ColliderMessage::Relay(MessageType kind) {
    // Set before the event fires, so listeners already see the new kind.
    messageType = kind;
    OnTrigger();
}

// The collision report is copied into the optional, so it stays readable after the callback
// returns. A contact that is switched off leaves the statics untouched.
#define WK_RELAY_COLLISION(Callback, Switch, Kind, Static, Type)          \
    void ColliderMessage::Callback(const Type& collision) {               \
        if (!Enable || !Switch) return;                                   \
        Static = collision;                                               \
        Relay(MessageType::Kind);                                   \
    }
// Keeps a reference to the collider itself, not a copy of its state.
#define WK_RELAY_TRIGGER(Callback, Switch, Kind, Static, Type)            \
    void ColliderMessage::Callback(Type& other) {                         \
        if (!Enable || !Switch) return;                                   \
        Static = &other;                                                  \
        Relay(MessageType::Kind);                                   \
    }

WK_RELAY_COLLISION(OnCollisionEnter, onCollisionEnter, CollisionEnter, TriggerCollision, engine::Collision)
WK_RELAY_COLLISION(OnCollisionExit, onCollisionExit, CollisionExit, TriggerCollision, engine::Collision)
WK_RELAY_COLLISION(OnCollisionStay, onCollisionStay, CollisionStay, TriggerCollision, engine::Collision)
WK_RELAY_COLLISION(OnCollisionEnter2D, onCollisionEnter2D, CollisionEnter2D, TriggerCollision2D, engine::Collision2D)
WK_RELAY_COLLISION(OnCollisionExit2D, onCollisionExit2D, CollisionExit2D, TriggerCollision2D, engine::Collision2D)
WK_RELAY_COLLISION(OnCollisionStay2D, onCollisionStay2D, CollisionStay2D, TriggerCollision2D, engine::Collision2D)
WK_RELAY_TRIGGER(OnTriggerEnter, onTriggerEnter, TriggerEnter, TriggerCollider, engine::Collider)
WK_RELAY_TRIGGER(OnTriggerExit, onTriggerExit, TriggerExit, TriggerCollider, engine::Collider)
WK_RELAY_TRIGGER(OnTriggerStay, onTriggerStay, TriggerStay, TriggerCollider, engine::Collider)
WK_RELAY_TRIGGER(OnTriggerEnter2D, onTriggerEnter2D, TriggerEnter2D, TriggerCollider2D, engine::Collider2D)
WK_RELAY_TRIGGER(OnTriggerExit2D, onTriggerExit2D, TriggerExit2D, TriggerCollider2D, engine::Collider2D)
WK_RELAY_TRIGGER(OnTriggerStay2D, onTriggerStay2D, TriggerStay2D, TriggerCollider2D, engine::Collider2D)

#undef WK_RELAY_COLLISION
#undef WK_RELAY_TRIGGER
