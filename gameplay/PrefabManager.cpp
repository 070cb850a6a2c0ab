/*
 * Serves named objects, trying the pool before copying a template. The two public calls differ
 * only in path prefix and reset flag, and both meet in Make, where the pool is searched by bare
 * name without the prefix.
 */
#include "gameplay/PrefabManager.h"

#include "engine/log/Debug.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "gameplay/PoolManager.h"

engine::GameObject* PrefabManager::Make(const std::string& name, const std::string& path, engine::Transform* parent,
                                        bool reset) {
    if (PoolManager* pool = PoolManager::Instance()) {
        // A parked object is returned at once, so path, parent and reset apply only to a fresh
        // copy.
        if (engine::GameObject* parked = pool->TakeOut(name)) return parked;
    }
    engine::GameObject* prototype = engine::Templates::TryLoad(path);
    if (prototype == nullptr) {
        engine::Debug::LogError("没有" + name + "预制体！！！");
        return nullptr;
    }
    engine::GameObject* made = engine::Instantiate(prototype, parent, true);
    if (reset) {
        made->transform()->SetLocalScale(engine::Vector3::one());
        made->transform()->SetLocalPosition(engine::Vector3::zero());
    }
    // The copy must be renamed because PoolManager::Enter parks by object name and TakeOut
    // searches by this one.
    made->SetName(name);
    return made;
}

engine::GameObject* PrefabManager::New(const std::string& name, engine::Transform* parent) {
    return Make(name, "Prefabs/" + name, parent, true);
}

engine::GameObject* PrefabManager::NewEffect(const std::string& name, engine::Transform* parent) {
    return Make(name, "PrefabEff/" + name, parent, false);
}
