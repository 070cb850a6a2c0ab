#pragma once
// Behaviour: a component that can be switched on and off.
#include "engine/core/Component.h"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    // On an active object, switching a script runs its enable or disable callback at once.
    void SetEnabled(bool enabled);
    // Enabled and its object active in hierarchy.
    bool isActiveAndEnabled() const;

private:
    bool enabled_ = true;
};

}  // namespace engine
