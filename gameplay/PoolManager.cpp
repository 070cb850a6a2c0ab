/*
 * Parks inactive objects in lists keyed by object name and hands them back oldest first. Enter and
 * TakeOut also point `pools` at the list they used, or at null when the name is unknown.
 */
#include "gameplay/PoolManager.h"

#include "engine/log/Debug.h"

void PoolManager::Enter(engine::GameObject* go) {
    if (go == nullptr) return;
    go->SetActive(false);
    auto& list = poolLists[go->name()];
    pools = &list;
    list.emplace_back(go);
}

engine::GameObject* PoolManager::TakeOut(const std::string& name) {
    auto it = poolLists.find(name);
    if (it == poolLists.end()) {
        pools = nullptr;
        return nullptr;
    }
    pools = &it->second;
    while (!it->second.empty()) {
        engine::GameObject* parked = it->second.front().Get();
        it->second.erase(it->second.begin());
        // A parked object may have been destroyed meanwhile; its dead entry is dropped and the
        // next one tried.
        if (parked == nullptr) continue;
        parked->SetActive(true);
        return parked;
    }
    return nullptr;
}

void PoolManager::ClearPoolByKey(const std::string& name) {
    auto it = poolLists.find(name);
    if (it != poolLists.end()) it->second.clear();
}

void PoolManager::CheckPoor() {
    engine::GameObject* root = engine::GameObject::Find("3DGameObject");
    if (root == nullptr) {
        if (!reportedNoRoot_) engine::Debug::Log("PoolManager.CheckPoor: the scene has no 3DGameObject");
        reportedNoRoot_ = true;
        return;
    }
    // Counts down so that the indices still to visit stay valid if a child leaves the list.
    for (int i = root->transform()->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = root->transform()->GetChild(i)->gameObject();
        if (!child->CompareTag("items") || child->activeInHierarchy()) continue;
        // Forgets every parked object of that name, so TakeOut cannot return the child destroyed
        // next.
        ClearPoolByKey(child->name());
        engine::Object::Destroy(child);
    }
}
