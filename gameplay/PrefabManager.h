#pragma once
// Templates served from the pool first: "Prefabs/" + name for objects, "PrefabEff/" + name for effects. A missing
// template is reported through the error log and gives null.
#include <string>

#include "engine/core/GameObject.h"
#include "framework/runtime/Inst.h"

class PrefabManager : public Tsrn::Inst<PrefabManager> {
public:
    // Under `parent` keeping the world placement, then local scale 1, local position 0 and the object name `name`
    // (so that it pools under that name).
    engine::GameObject* New(const std::string& name, engine::Transform* parent);
    // The same from "PrefabEff/", keeping the copy's world placement.
    engine::GameObject* NewEffect(const std::string& name, engine::Transform* parent);

private:
    engine::GameObject* Make(const std::string& name, const std::string& path, engine::Transform* parent, bool reset);
};
