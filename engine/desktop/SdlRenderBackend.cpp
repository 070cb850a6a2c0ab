#include "engine/desktop/SdlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/app/LinuxDeviceBridge.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/desktop/FontShaper.h"
#include "engine/desktop/SdlRenderContext.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/log/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::desktop {
namespace {

// Towards the light, in world space: from above, a little to the right and in front of a camera looking along +z.
// A weaker fill from the front keeps faces turned from the key light apart from each other.
const Vector3 kToLight = Vector3(0.35f, 0.8f, -0.5f).normalized();
const Vector3 kToFill = Vector3(-0.3f, -0.2f, -1.0f).normalized();
constexpr float kAmbient = 0.35f;
constexpr float kDiffuse = 0.5f;
constexpr float kFill = 0.2f;

struct ViewVertex {
    Vector3 view;  // camera space
    Color color;
    Vector2 uv;  // texture coordinates, origin top-left
};

struct Triangle {
    SDL_Vertex v[3];
    float depth = 0.0f;
    SDL_Texture* texture = nullptr;
};

std::uint8_t Byte(float v) {
    if (!(v > 0.0f)) return 0;  // NaN too
    return static_cast<std::uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
}

// Keeps the part of a convex polygon in front of the near plane.
std::vector<ViewVertex> ClipNear(const std::vector<ViewVertex>& in, float nearZ) {
    std::vector<ViewVertex> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const ViewVertex& a = in[i];
        const ViewVertex& b = in[(i + 1) % in.size()];
        const bool aIn = a.view.z >= nearZ;
        const bool bIn = b.view.z >= nearZ;
        if (aIn) out.push_back(a);
        if (aIn != bIn) {
            const float t = (nearZ - a.view.z) / (b.view.z - a.view.z);
            ViewVertex m;
            m.view = Vector3::LerpUnclamped(a.view, b.view, t);
            m.color = Color(a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
                            a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t);
            m.uv = Vector2(a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t);
            out.push_back(m);
        }
    }
    return out;
}

class CameraPass {
  public:
    CameraPass(const RenderView& view, float screenHeight)
        : view_(view),
          screenHeight_(screenHeight),
          nearZ_(std::max(view.camera->nearClipPlane, 1e-4f)),
          farZ_(view.camera->farClipPlane),
          ortho_(view.camera->orthographic) {}

    // A polygon in view space, projected and split into a fan of triangles.
    void Add(const std::vector<ViewVertex>& polygon, SDL_Texture* texture, std::vector<Triangle>& out) const {
        bool anyInFront = false;
        bool anyBeforeFar = false;
        for (const ViewVertex& v : polygon) {
            anyInFront = anyInFront || v.view.z >= nearZ_;
            anyBeforeFar = anyBeforeFar || v.view.z <= farZ_;
        }
        if (!anyInFront || !anyBeforeFar) return;
        const std::vector<ViewVertex> clipped = ClipNear(polygon, nearZ_);
        if (clipped.size() < 3) return;
        float depth = 0.0f;
        for (const ViewVertex& v : clipped) depth += v.view.z;
        depth /= static_cast<float>(clipped.size());
        std::vector<SDL_Vertex> projected;
        projected.reserve(clipped.size());
        for (const ViewVertex& v : clipped) {
            const Vector4 clip = view_.projection * Vector4(v.view, 1.0f);
            if (!(std::abs(clip.w) > 1e-8f)) return;
            const float nx = clip.x / clip.w;
            const float ny = clip.y / clip.w;
            const Rect& r = view_.pixelRect;
            SDL_Vertex s{};
            s.position.x = r.x + (nx * 0.5f + 0.5f) * r.width;
            s.position.y = screenHeight_ - (r.y + (ny * 0.5f + 0.5f) * r.height);
            s.color = ToSdl(v.color);
            s.tex_coord.x = v.uv.x;
            s.tex_coord.y = v.uv.y;
            if (!std::isfinite(s.position.x) || !std::isfinite(s.position.y)) return;
            projected.push_back(s);
        }
        for (std::size_t i = 1; i + 1 < projected.size(); ++i) {
            Triangle t;
            t.v[0] = projected[0];
            t.v[1] = projected[i];
            t.v[2] = projected[i + 1];
            t.depth = depth;
            t.texture = texture;
            out.push_back(t);
        }
    }

    // Whether the front of a triangle (clockwise from the front) faces the camera.
    bool FacesCamera(Vector3 a, Vector3 b, Vector3 c, bool mirrored) const {
        Vector3 n = Vector3::Cross(b - a, c - a);
        if (mirrored) n = -n;
        const Vector3 toEye = ortho_ ? Vector3(0.0f, 0.0f, -1.0f) : -a;
        return Vector3::Dot(n, toEye) > 0.0f;
    }

    const RenderView& view() const { return view_; }

  private:
    const RenderView& view_;
    float screenHeight_;
    float nearZ_;
    float farZ_;
    bool ortho_;
};

float Determinant3(const Matrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

Color Multiply(Color a, Color b) {
    return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

}  // namespace

SDL_Color ToSdl(Color c) {
    return SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

SdlRenderBackend::Impl::~Impl() {
    for (auto& [key, t] : textures) SDL_DestroyTexture(t.texture);
    if (particleDot != nullptr) SDL_DestroyTexture(particleDot);
    if (screen != nullptr) SDL_DestroyTexture(screen);
    fonts.reset();
    if (ownShaper != nullptr && TextShaper::installed() == ownShaper.get()) TextShaper::Install(nullptr);
    if (ownRenderer != nullptr) SDL_DestroyRenderer(ownRenderer);
    if (ownSurface != nullptr) SDL_FreeSurface(ownSurface);
}

SDL_Texture* SdlRenderBackend::Impl::TextureFor(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return nullptr;
    CachedTexture& c = textures[texture.get()];
    // A texture freed and another made at the same address must not show the old picture.
    if (c.source.lock() != texture) {
        if (c.texture != nullptr) SDL_DestroyTexture(c.texture);
        c = CachedTexture{};
        c.source = texture;
    }
    const RgbaImage& image = texture->image();
    if (c.texture != nullptr && c.applyCount == texture->applyCount() && c.width == image.width &&
        c.height == image.height) {
        return c.texture;
    }
    if (image.empty()) return nullptr;
    if (c.texture == nullptr || c.width != image.width || c.height != image.height) {
        if (c.texture != nullptr) SDL_DestroyTexture(c.texture);
        c.texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (c.texture == nullptr) return nullptr;
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        c.width = image.width;
        c.height = image.height;
    }
    SDL_UpdateTexture(c.texture, nullptr, image.pixels.data(), image.width * 4);
    c.applyCount = texture->applyCount();
    return c.texture;
}

SDL_Texture* SdlRenderBackend::Impl::ParticleDot() {
    if (particleDot != nullptr) return particleDot;
    constexpr int kSize = 32;
    std::vector<std::uint8_t> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            std::uint8_t* p = &pixels[static_cast<std::size_t>(y * kSize + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = Byte(1.0f - d);
        }
    }
    particleDot = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
    if (particleDot != nullptr) {
        SDL_UpdateTexture(particleDot, nullptr, pixels.data(), kSize * 4);
        SDL_SetTextureBlendMode(particleDot, SDL_BLENDMODE_BLEND);
    }
    return particleDot;
}

void SdlRenderBackend::Impl::PruneTextures() {
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.source.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderBackend::Impl::Draw(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices) const {
    if (vertices.empty()) return;
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void SdlRenderBackend::Impl::FillRect(const SDL_FRect& rect, Color color) const {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &rect);
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, bool presents) : impl_(std::make_unique<Impl>()) {
    impl_->renderer = renderer;
    impl_->presents = presents;
    if (renderer != nullptr) impl_->fonts = std::make_unique<FontSet>(renderer);
    if (TextShaper::installed() == nullptr) {
        // The device language, the one the game's language table is read in.
        const auto locale = LinuxDeviceBridge().Locale();
        impl_->ownShaper = std::make_shared<FontShaper>(locale.ok() ? locale.value().language : std::string("en"));
        TextShaper::Install(impl_->ownShaper);
    }
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Debug::LogError(std::string("No offscreen drawing surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Debug::LogError(std::string("No offscreen renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto backend = std::make_unique<SdlRenderBackend>(renderer, false);
    backend->impl_->ownSurface = surface;
    backend->impl_->ownRenderer = renderer;
    return backend;
}

SdlRenderBackend::~SdlRenderBackend() = default;

SdlGuiBackend& SdlRenderBackend::gui() {
    return impl_->gui;
}
bool SdlRenderBackend::hasFont() const {
    return impl_->fonts && impl_->fonts->available();
}
int SdlRenderBackend::framesDrawn() const {
    return impl_->framesDrawn;
}

void SdlRenderBackend::BeginFrame(int screenWidth, int screenHeight) {
    Impl& m = *impl_;
    if (m.renderer == nullptr) return;
    screenWidth = std::clamp(screenWidth, 1, 16384);
    screenHeight = std::clamp(screenHeight, 1, 16384);
    if (m.screen == nullptr || m.width != screenWidth || m.height != screenHeight) {
        if (m.screen != nullptr) SDL_DestroyTexture(m.screen);
        m.screen =
            SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, screenWidth, screenHeight);
        if (m.screen == nullptr) {
            Debug::LogError(std::string("The screen target could not be made: ") + SDL_GetError());
            m.width = m.height = 0;
            return;
        }
        m.width = screenWidth;
        m.height = screenHeight;
    }
    SDL_SetRenderTarget(m.renderer, m.screen);
    SDL_RenderSetClipRect(m.renderer, nullptr);
    // With no camera the screen shows black, not the last frame.
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
    SDL_RenderClear(m.renderer);
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
    m.inFrame = true;
}

void SdlRenderBackend::DrawCamera(const RenderView& view) {
    Impl& m = *impl_;
    if (!m.inFrame || view.camera == nullptr) return;
    const Rect& r = view.pixelRect;
    const SDL_Rect clip{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(m.FlipY(r.y + r.height))),
                        static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(m.renderer, &clip);
    if (view.clearFlags == CameraClearFlags::SolidColor || view.clearFlags == CameraClearFlags::Skybox) {
        const Color bg = view.backgroundColor;
        SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m.renderer, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
        SDL_RenderFillRect(m.renderer, &clip);
        SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
    }

    const CameraPass pass(view, static_cast<float>(m.height));
    std::vector<Triangle> opaque;
    std::vector<Triangle> transparent;
    std::vector<Triangle> item;
    for (const DrawItem& d : view.items) {
        item.clear();
        const std::shared_ptr<Material> material =
            d.materials != nullptr && !d.materials->empty() ? d.materials->front() : nullptr;
        const Color tint = material ? material->color() : Color::white();
        const Matrix4x4 toView = view.worldToCamera * d.localToWorld;
        if (const auto* mr = dynamic_cast<const MeshRenderer*>(d.renderer)) {
            const Mesh* mesh = mr->mesh();
            if (mesh == nullptr || !mesh->IsValid()) continue;
            SDL_Texture* texture = nullptr;
            const bool textured = material && material->mainTexture() && mesh->uv.size() == mesh->vertices.size();
            if (textured) texture = m.TextureFor(material->mainTexture());
            const bool mirrored = Determinant3(d.localToWorld) < 0.0f;
            const bool viewMirrored = Determinant3(toView) < 0.0f;
            std::vector<ViewVertex> tri(3);
            for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
                const int idx[3] = {mesh->triangles[t], mesh->triangles[t + 1], mesh->triangles[t + 2]};
                Vector3 world[3];
                for (int k = 0; k < 3; ++k) {
                    world[k] = d.localToWorld.MultiplyPoint3x4(mesh->vertices[static_cast<std::size_t>(idx[k])]);
                    tri[k].view = view.worldToCamera.MultiplyPoint3x4(world[k]);
                }
                if (!pass.FacesCamera(tri[0].view, tri[1].view, tri[2].view, viewMirrored)) continue;
                Vector3 normal = Vector3::Cross(world[1] - world[0], world[2] - world[0]);
                if (mirrored) normal = -normal;
                normal = normal.normalized();
                const float light =
                    std::min(1.0f, kAmbient + kDiffuse * std::max(0.0f, Vector3::Dot(normal, kToLight)) +
                                       kFill * std::max(0.0f, Vector3::Dot(normal, kToFill)));
                for (int k = 0; k < 3; ++k) {
                    const auto i = static_cast<std::size_t>(idx[k]);
                    Color c = tint;
                    if (mesh->colors.size() == mesh->vertices.size()) c = Multiply(c, mesh->colors[i]);
                    tri[k].color = Color(c.r * light, c.g * light, c.b * light, c.a);
                    tri[k].uv = textured ? Vector2(mesh->uv[i].x, 1.0f - mesh->uv[i].y) : Vector2();
                }
                pass.Add(tri, texture, item);
            }
        } else if (const auto* sr = dynamic_cast<const SpriteRenderer*>(d.renderer)) {
            const auto& sprite = sr->sprite();
            if (!sprite || !sprite->texture()) continue;
            SDL_Texture* texture = m.TextureFor(sprite->texture());
            const Bounds b = sprite->bounds();
            const Rect& sr_rect = sprite->rect();
            const float tw = static_cast<float>(sprite->texture()->width());
            const float th = static_cast<float>(sprite->texture()->height());
            float u0 = sr_rect.x / tw, u1 = (sr_rect.x + sr_rect.width) / tw;
            float vTop = 1.0f - (sr_rect.y + sr_rect.height) / th, vBottom = 1.0f - sr_rect.y / th;
            if (sr->flipX) std::swap(u0, u1);
            if (sr->flipY) std::swap(vTop, vBottom);
            const Color c = Multiply(sr->color(), tint);
            const Vector3 lo = b.min(), hi = b.max();
            std::vector<ViewVertex> quad = {
                {toView.MultiplyPoint3x4({lo.x, hi.y, 0.0f}), c, {u0, vTop}},
                {toView.MultiplyPoint3x4({hi.x, hi.y, 0.0f}), c, {u1, vTop}},
                {toView.MultiplyPoint3x4({hi.x, lo.y, 0.0f}), c, {u1, vBottom}},
                {toView.MultiplyPoint3x4({lo.x, lo.y, 0.0f}), c, {u0, vBottom}},
            };
            pass.Add(quad, texture, item);
        } else if (const auto* pr = dynamic_cast<const ParticleSystemRenderer*>(d.renderer)) {
            const ParticleSystem* ps = pr->system();
            if (ps == nullptr) continue;
            SDL_Texture* texture =
                material && material->mainTexture() ? m.TextureFor(material->mainTexture()) : m.ParticleDot();
            const bool local = ps->main().simulationSpace == ParticleSystemSimulationSpace::Local;
            const Matrix4x4 systemToWorld =
                ps->transform() != nullptr ? ps->transform()->localToWorldMatrix() : Matrix4x4::identity();
            for (const auto& p : ps->particles()) {
                const Vector3 world = local ? systemToWorld.MultiplyPoint3x4(p.position) : p.position;
                const Vector3 centre = view.worldToCamera.MultiplyPoint3x4(world);
                const Vector2 size = ps->DrawnSize(p);
                const float w = size.x * 0.5f, h = size.y * 0.5f;
                const Color c = Multiply(ps->ParticleColor(p), tint);
                // Facing the camera: a rectangle in view space.
                std::vector<ViewVertex> quad = {
                    {centre + Vector3(-w, h, 0.0f), c, {0.0f, 0.0f}},
                    {centre + Vector3(w, h, 0.0f), c, {1.0f, 0.0f}},
                    {centre + Vector3(w, -h, 0.0f), c, {1.0f, 1.0f}},
                    {centre + Vector3(-w, -h, 0.0f), c, {0.0f, 1.0f}},
                };
                pass.Add(quad, texture, item);
            }
        } else {
            continue;
        }
        // Transparent items keep the view's order (far to near); their own triangles go far to near too.
        if (d.renderQueue < 2500) {
            opaque.insert(opaque.end(), item.begin(), item.end());
        } else {
            std::stable_sort(item.begin(), item.end(),
                             [](const Triangle& a, const Triangle& b) { return a.depth > b.depth; });
            transparent.insert(transparent.end(), item.begin(), item.end());
        }
    }
    // Painter's order: without a depth buffer the farthest triangles go first.
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const Triangle& a, const Triangle& b) { return a.depth > b.depth; });
    std::vector<SDL_Vertex> batch;
    auto flush = [&](const std::vector<Triangle>& list) {
        std::size_t i = 0;
        while (i < list.size()) {
            SDL_Texture* texture = list[i].texture;
            batch.clear();
            while (i < list.size() && list[i].texture == texture) {
                batch.insert(batch.end(), list[i].v, list[i].v + 3);
                ++i;
            }
            m.Draw(texture, batch);
        }
    };
    flush(opaque);
    flush(transparent);
    SDL_RenderSetClipRect(m.renderer, nullptr);
}

void SdlRenderBackend::EndFrame() {
    Impl& m = *impl_;
    if (!m.inFrame) return;
    m.inFrame = false;
    DrawGui();
    ++m.framesDrawn;
    if (m.fonts) m.fonts->EndFrame();
    if (m.framesDrawn % 120 == 0) m.PruneTextures();
    if (m.presents) {
        SDL_SetRenderTarget(m.renderer, nullptr);
        SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
        SDL_RenderClear(m.renderer);
        SDL_RenderCopy(m.renderer, m.screen, nullptr, nullptr);
        SDL_RenderPresent(m.renderer);
    }
}

RgbaImage SdlRenderBackend::ReadScreen() const {
    const Impl& m = *impl_;
    if (m.screen == nullptr || m.width <= 0 || m.height <= 0) return {};
    RgbaImage image(m.width, m.height);
    SDL_Texture* previous = SDL_GetRenderTarget(m.renderer);
    SDL_SetRenderTarget(m.renderer, m.screen);
    if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), m.width * 4) != 0) {
        Debug::LogError(std::string("The screen could not be read: ") + SDL_GetError());
        SDL_SetRenderTarget(m.renderer, previous);
        return RgbaImage(m.width, m.height);
    }
    SDL_SetRenderTarget(m.renderer, previous);
    // Captures are opaque, as the null backend's are.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

}  // namespace engine::desktop
