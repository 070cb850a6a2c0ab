#pragma once
// A barrier piece: tags it (and sets its layer) and gives it hit points that only fever balls take away.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"

class SetTagAndLayer : public engine::MonoBehaviour {
public:
    // Absent: the tag (layer) is left alone; empty: "Untagged" ("Default").
    std::optional<std::string> tagName;
    std::optional<std::string> layerName;
    std::int32_t hp = 5;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Apply();
};
