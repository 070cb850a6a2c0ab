/*
 * Fits particle effects to tall screens by rewriting the local scale of recorded transforms. Awake
 * fills the records, and Apply works from them each time, so it can run again on every enable
 * without the scaling piling up. One component picks a fixed vector by exact screen size, the
 * other shrinks by the screen ratio.
 */
#include "gameplay/ParticleScale.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"

namespace {
constexpr float kNineBySixteen = 0.5625f;

std::vector<ParticleScaleData> Record(engine::GameObject& root) {
    std::vector<ParticleScaleData> records;
    for (engine::ParticleSystem* ps : root.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        records.push_back({engine::Ref<engine::Transform>(ps->transform()), ps->transform()->localScale()});
    }
    return records;
}

float ScreenRatio() {
    // Both casts matter: integer division would give 0 on a portrait screen.
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

void VisitRecords(std::vector<ParticleScaleData>& records, engine::RefVisitor& visitor) {
    for (ParticleScaleData& record : records) visitor(record.transform);
}
}  // namespace

void ScreenParticleScale::Awake() { scaleDatas = Record(*gameObject()); }
void ScreenParticleScale::OnEnable() { Apply(); }
void ScreenParticleScale::Start() { Apply(); }
void ScreenParticleScale::VisitRefs(engine::RefVisitor& visitor) { VisitRecords(scaleDatas, visitor); }

void ScreenParticleScale::Apply() {
    const float r = ScreenRatio();
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    const engine::Vector3* row = nullptr;
    if (r < kNineBySixteen) {
        if ((w == 1080 && h == 2400) || (w == 1440 && h == 2960)) row = &S10802400;
        if (w == 1080 && h == 2340) row = &S10802340;
        if (w == 1080 && h == 2280) row = &S10802280;
        if (w == 1080 && h == 2160) row = &S10802160;
        if (w == 1080 && h == 1920) row = &S10801920;
        if (w == 900 && h == 2100) row = &S9002100;
        // Returning here leaves the scales now in force untouched; it does not put the recorded
        // ones back.
        if (row == nullptr) return;
    }
    for (const ParticleScaleData& record : scaleDatas) {
        // A null row at this point means the screen is 9:16 or wider.
        if (engine::Transform* t = record.transform.Get()) t->SetLocalScale(row != nullptr ? *row : record.beginScale);
    }
}

void UIParticleScale::Awake() { scaleDatas = Record(*gameObject()); }
void UIParticleScale::OnEnable() { Apply(); }
void UIParticleScale::Start() { Apply(); }
void UIParticleScale::VisitRefs(engine::RefVisitor& visitor) { VisitRecords(scaleDatas, visitor); }

void UIParticleScale::Apply() {
    const float r = ScreenRatio();
    // On 1080 x 2400 the ratio is 0.45 and the factor 0.45 / 0.5625 = 0.8, so a recorded scale of
    // 2 becomes 1.6.
    const float factor = r < kNineBySixteen ? r / kNineBySixteen : 1.0f;
    for (const ParticleScaleData& record : scaleDatas) {
        if (engine::Transform* t = record.transform.Get()) t->SetLocalScale(record.beginScale * factor);
    }
}
