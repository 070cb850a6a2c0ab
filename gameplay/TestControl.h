#pragma once
// A test tool of the 3D scene: while the pointer is held, the object tagged "items" under it gets a second, outline
// material; the outline comes off only when the pointer hits something untagged, and only from the latest tagged
// object. Its two materials are registered by path in code ("Materials/01", "Shader/OutLineMaterial").
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"

class TestControl : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> m_mm;
    std::shared_ptr<engine::Material> mat1;
    std::shared_ptr<engine::Material> mat2;
    std::vector<std::shared_ptr<engine::Material>> mats1;
    std::vector<std::shared_ptr<engine::Material>> mats2;
    engine::Ref<engine::Camera> SenceCamera;
    engine::RaycastHit objhit;
    engine::Ref<engine::GameObject> item;
    std::int32_t state = 0;  // 1 while the pointer is held

    void Start() override;
    void Update() override;
    void onupdate() {}
    void VisitRefs(engine::RefVisitor& visitor) override { visitor(m_mm, SenceCamera, item); }

    // Makes the two materials loadable by their paths.
    static void RegisterMaterials();
};
