#pragma once
// Particle sizes for phones narrower than 9:16. Both components record, when created, every particle system on their
// object and below (inactive ones too) with its local scale, and apply on every enable and on the first frame;
// records whose object is gone are skipped.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

struct ParticleScaleData {
    engine::Ref<engine::Transform> transform;
    engine::Vector3 beginScale = engine::Vector3::one();
};

// By a table of known screen sizes: a narrow screen of a listed size takes that row's vector as the local scale; one
// of no listed size keeps its scales; 9:16 or wider gets the recorded scales back.
class ScreenParticleScale : public engine::MonoBehaviour {
public:
    using ScaleData = ParticleScaleData;
    std::vector<ScaleData> scaleDatas;
    engine::Vector3 S10802400{4.8f, 10.6f, 1.0f};  // also 1440 x 2960
    engine::Vector3 S10802340{4.9f, 10.5f, 1.0f};
    engine::Vector3 S10802280{4.8f, 10.6f, 1.0f};
    engine::Vector3 S10802160{5.1f, 10.8f, 1.0f};
    engine::Vector3 S10801920{6.0f, 10.5f, 1.0f};  // never applies: 1080 x 1920 is 9:16 exactly
    engine::Vector3 S9002100{4.5f, 10.5f, 1.0f};

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Apply();
    void VisitRefs(engine::RefVisitor& visitor) override;
};

// By the ratio: below 9:16 the recorded scale times (width / height) / 0.5625.
class UIParticleScale : public engine::MonoBehaviour {
public:
    using ScaleData = ParticleScaleData;
    std::vector<ScaleData> scaleDatas;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Apply();
    void VisitRefs(engine::RefVisitor& visitor) override;
};
