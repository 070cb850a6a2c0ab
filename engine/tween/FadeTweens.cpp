/*
 * Builds tweens that fade or recolour UI components and materials. Each public function supplies a
 * getter and a setter, and one of two helpers wraps them in a closure tween and hands it to
 * Tweens. The start value is read when startup runs, not when the tween is made, so startup has to
 * succeed before apply has a meaningful value to blend from.
 */
#include "engine/tween/FadeTweens.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace engine {

namespace {
// A negative, infinite or NaN duration becomes 0.
float Seconds(float d) { return std::isfinite(d) && d > 0.0f ? d : 0.0f; }

// A float or colour tween on a component read and written through `get` and `set`.
template <class C, class T, class Get, class Set>
Tween OnComponent(C& component, T to, float duration, Get get, Set set) {
    auto core = std::make_shared<detail::ClosureTween>();
    core->duration = Seconds(duration);
    core->SetTarget(&component);
    Ref<C> ref(&component);
    // Shared by both closures: startup writes the start value here and apply reads it on each
    // step.
    auto from = std::make_shared<T>();
    core->startup = [ref, from, get] {
        C* c = ref.Get();
        // The component may be gone by now; false reports that there was nothing to read.
        if (c == nullptr) return false;
        *from = get(*c);
        return true;
    };
    core->apply = [ref, from, to, set](float e) {
        if (C* c = ref.Get()) set(*c, detail::TweenValue(*from, to, e));
    };
    return Tweens::Add(std::move(core));
}

// Works like OnComponent, but materials are shared-pointer objects, so their lifetime is followed
// with a weak pointer.
template <class T, class Get, class Set>
Tween OnMaterial(const std::shared_ptr<Material>& material, T to, float duration, Get get, Set set) {
    auto core = std::make_shared<detail::ClosureTween>();
    core->duration = Seconds(duration);
    if (!material) {
        // Nothing to fade: a tween that completes at once, so callers' completions still run.
        return Tweens::Add(std::move(core));
    }
    core->plainTarget = material;
    core->hasPlainTarget = true;
    core->targetId = material->GetInstanceID();
    // The closures hold the material weakly, so they do not keep it alive themselves.
    std::weak_ptr<Material> weak = material;
    auto from = std::make_shared<T>();
    core->startup = [weak, from, get] {
        auto m = weak.lock();
        if (!m) return false;
        *from = get(*m);
        return true;
    };
    core->apply = [weak, from, to, set](float e) {
        // The lock keeps the material alive through the setter call; once it is gone the step does
        // nothing.
        if (auto m = weak.lock()) set(*m, detail::TweenValue(*from, to, e));
    };
    return Tweens::Add(std::move(core));
}
}  // namespace

Tween DOFade(CanvasGroup& group, float to, float duration) {
    return OnComponent(group, to, duration, [](CanvasGroup& g) { return g.alpha; },
                       [](CanvasGroup& g, float v) { g.alpha = v; });
}

// Writes the alpha channel alone, so red, green and blue can change independently meanwhile.
Tween DOFade(Graphic& graphic, float to, float duration) {
    return OnComponent(graphic, to, duration, [](Graphic& g) { return g.color.a; },
                       [](Graphic& g, float v) { g.color.a = v; });
}

// Writes all four channels, alpha included, so with a DOFade running on the same graphic the one
// applied last sets the alpha.
Tween DOColor(Graphic& graphic, Color to, float duration) {
    return OnComponent(graphic, to, duration, [](Graphic& g) { return g.color; },
                       [](Graphic& g, Color v) { g.color = v; });
}

Tween DOFillAmount(Image& image, float to, float duration) {
    return OnComponent(image, to, duration, [](Image& i) { return i.fillAmount(); },
                       [](Image& i, float v) { i.SetFillAmount(v); });
}

Tween DOFade(const std::shared_ptr<Material>& material, float to, float duration) {
    return OnMaterial(material, to, duration, [](Material& m) { return m.color().a; },
                      [](Material& m, float v) {
                          // The colour is read afresh on each step and only its alpha replaced, so
                          // changes made to the other channels during the fade survive.
                          Color c = m.color();
                          c.a = v;
                          m.SetColor(c);
                      });
}

Tween DOColor(const std::shared_ptr<Material>& material, Color to, float duration) {
    return OnMaterial(material, to, duration, [](Material& m) { return m.color(); },
                      [](Material& m, Color v) { m.SetColor(v); });
}

}  // namespace engine
