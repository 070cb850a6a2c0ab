/*
 * Maps a component type name and a property group to the function that writes sampled values into
 * an object. A clip calls Split to cut a curve's property name into group and channel, gathers the
 * channels of a group, then calls the applier that Find returns. The table behind Find and
 * Register is one shared map, filled with the built-in entries on first use. Registering an
 * existing pair replaces its applier, built-in ones included.
 */
#include "engine/anim/AnimationBindings.h"

#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

using Table = std::map<std::pair<std::string, std::string>, PropertyApplier, std::less<>>;

void Position(GameObject& o, const AnimatedChannels& c) {
    Vector3 p = o.transform()->localPosition();
    o.transform()->SetLocalPosition({c.get(0, p.x), c.get(1, p.y), c.get(2, p.z)});
}
void Scale(GameObject& o, const AnimatedChannels& c) {
    Vector3 s = o.transform()->localScale();
    o.transform()->SetLocalScale({c.get(0, s.x), c.get(1, s.y), c.get(2, s.z)});
}
void Euler(GameObject& o, const AnimatedChannels& c) {
    Vector3 e = o.transform()->localEulerAngles();
    o.transform()->SetLocalEulerAngles({c.get(0, e.x), c.get(1, e.y), c.get(2, e.z)});
}
// Exactly 0.5 counts as inactive, so a curve rising in a straight line from 0 to 1 over one second
// switches the object on just after 0.5 s.
void Active(GameObject& o, const AnimatedChannels& c) { o.SetActive(c.get(0, 1.0f) > 0.5f); }

template <class R>
void SpriteColor(GameObject& o, const AnimatedChannels& c) {
    if (auto* r = o.GetComponent<R>()) {
        Color k = r->color();
        r->SetColor({c.get(0, k.r), c.get(1, k.g), c.get(2, k.b), c.get(3, k.a)});
    }
}
template <class R>
void MaterialColor(GameObject& o, const AnimatedChannels& c) {
    if (auto* r = o.GetComponent<R>()) {
        auto m = r->material();
        Color k = m->color();
        m->SetColor({c.get(0, k.r), c.get(1, k.g), c.get(2, k.b), c.get(3, k.a)});
    }
}
template <class R>
void Enabled(GameObject& o, const AnimatedChannels& c) {
    if (auto* r = o.GetComponent<R>()) r->SetEnabled(c.get(0, 1.0f) > 0.5f);
}

// A local static is built on the first call, so Register also works from a static initialiser that
// runs before main.
Table& Bindings() {
    static Table table = [] {
        Table t;
        for (const char* g : {"m_LocalPosition", "localPosition"}) t[{"Transform", g}] = Position;
        for (const char* g : {"m_LocalScale", "localScale"}) t[{"Transform", g}] = Scale;
        for (const char* g : {"localEulerAngles", "localEulerAnglesRaw", "m_LocalEulerAngles"}) t[{"Transform", g}] = Euler;
        t[{"GameObject", "m_IsActive"}] = Active;
        for (const char* g : {"m_Color", "color"}) t[{"SpriteRenderer", g}] = SpriteColor<SpriteRenderer>;
        t[{"SpriteRenderer", "material._Color"}] = MaterialColor<SpriteRenderer>;
        t[{"MeshRenderer", "material._Color"}] = MaterialColor<MeshRenderer>;
        t[{"Renderer", "material._Color"}] = MaterialColor<Renderer>;
        t[{"SpriteRenderer", "m_Enabled"}] = Enabled<SpriteRenderer>;
        t[{"MeshRenderer", "m_Enabled"}] = Enabled<MeshRenderer>;
        t[{"Renderer", "m_Enabled"}] = Enabled<Renderer>;
        return t;
    }();
    return table;
}

// Vector and colour letters share indices, so ".y" and ".g" both give 1; -1 tells Split that the
// letter is no channel suffix.
int ChannelOf(char c) {
    switch (c) {
        case 'x': case 'r': return 0;
        case 'y': case 'g': return 1;
        case 'z': case 'b': return 2;
        case 'w': case 'a': return 3;
        default: return -1;
    }
}

}  // namespace

void AnimationBindings::Register(std::string type, std::string group, PropertyApplier apply) {
    Bindings()[{std::move(type), std::move(group)}] = std::move(apply);
}

// An entry holding an empty function counts as unregistered. The pointer stays valid while other
// pairs are added, because map nodes do not move; registering the same pair again changes the
// function behind it.
const PropertyApplier* AnimationBindings::Find(std::string_view type, std::string_view group) {
    auto& t = Bindings();
    auto found = t.find(std::pair<std::string, std::string>(type, group));
    return found == t.end() || !found->second ? nullptr : &found->second;
}

void AnimationBindings::Split(std::string_view property, std::string_view& group, int& channel) {
    const std::size_t n = property.size();
    // The dot must be second to last: "material._Color" stays whole, while "material._Color.g"
    // gives "material._Color" and channel 1. The group is a view into the property text and must
    // not outlive it.
    if (n >= 2 && property[n - 2] == '.' && ChannelOf(property[n - 1]) >= 0) {
        group = property.substr(0, n - 2);
        channel = ChannelOf(property[n - 1]);
        return;
    }
    group = property;
    channel = 0;
}

}  // namespace engine
