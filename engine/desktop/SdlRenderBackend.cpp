/*
 * Draws a frame into an offscreen target texture and, for a presenting backend, copies that to the
 * window. BeginFrame makes and clears the target and sets inFrame; DrawCamera and the UI pass draw
 * nothing without that flag. Each camera's scene is rasterised in memory and copied in through a
 * streaming texture, and EndFrame adds the immediate GUI, tidies the caches and presents. The
 * order is therefore BeginFrame, cameras, UI, EndFrame, with ReadScreen able to read the target
 * afterwards.
 */
#include "engine/desktop/SdlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/app/LinuxDeviceBridge.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/desktop/FontShaper.h"
#include "engine/desktop/ScenePass.h"
#include "engine/desktop/SdlRenderContext.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/log/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::desktop {
namespace {

std::uint8_t Byte(float v) {
    // Written as a negated comparison because NaN fails every comparison. Values above 1 are
    // capped below, and the rest are rounded: 0.5 gives 127.5 and so 128.
    if (!(v > 0.0f)) return 0;  // NaN too
    return static_cast<std::uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
}

}  // namespace

SDL_Color ToSdl(Color c) {
    return SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// Textures belong to the renderer that made them, so they and the fonts go first, then an owned
// renderer, and last the surface it draws on. A renderer passed in from outside is left alone,
// which is why it must still exist here.
SdlRenderBackend::Impl::~Impl() {
    for (auto& [key, t] : textures) SDL_DestroyTexture(t.texture);
    if (sceneTexture != nullptr) SDL_DestroyTexture(sceneTexture);
    if (screen != nullptr) SDL_DestroyTexture(screen);
    fonts.reset();
    // Uninstalls the shaper only if it is still the one this backend put in; one installed later
    // by other code stays.
    if (ownShaper != nullptr && TextShaper::installed() == ownShaper.get()) TextShaper::Install(nullptr);
    if (ownRenderer != nullptr) SDL_DestroyRenderer(ownRenderer);
    if (ownSurface != nullptr) SDL_FreeSurface(ownSurface);
}

// Looks the texture up by address and uploads its pixels again when the apply count or the size
// has changed. The pointer returned belongs to the cache and must not be kept: a size change or
// PruneTextures destroys it.
SDL_Texture* SdlRenderBackend::Impl::TextureFor(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return nullptr;
    // A first lookup creates an empty entry. Its source is empty too, so the check below fails to
    // match and fills it in.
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
    // A new SDL texture is made only when the size differs; a change of pixels alone reuses the
    // old one and just uploads again.
    if (c.texture == nullptr || c.width != image.width || c.height != image.height) {
        if (c.texture != nullptr) SDL_DestroyTexture(c.texture);
        c.texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (c.texture == nullptr) return nullptr;
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        c.width = image.width;
        c.height = image.height;
    }
    // The row length in bytes is four per pixel, so the image must be tightly packed RGBA.
    SDL_UpdateTexture(c.texture, nullptr, image.pixels.data(), image.width * 4);
    c.applyCount = texture->applyCount();
    return c.texture;
}

// The weak pointers keep no Texture2D alive, so entries whose texture is gone stay behind until
// this removes them.
void SdlRenderBackend::Impl::PruneTextures() {
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.source.expired()) {
            SDL_DestroyTexture(it->second.texture);
            // erase gives the next entry; advancing the erased iterator would be undefined
            // behaviour.
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderBackend::Impl::Draw(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices) const {
    if (vertices.empty()) return;
    // Without an index list SDL takes each three vertices as one triangle, so callers repeat
    // shared corners. A null texture fills with the vertex colours.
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
    // With no renderer there are no fonts, and BeginFrame returns before it starts a frame.
    if (renderer != nullptr) impl_->fonts = std::make_unique<FontSet>(renderer);
    if (TextShaper::installed() == nullptr) {
        // The device language, the one the game's language table is read in.
        const auto locale = LinuxDeviceBridge().Locale();
        impl_->ownShaper = std::make_shared<FontShaper>(locale.ok() ? locale.value().language : std::string("en"));
        TextShaper::Install(impl_->ownShaper);
    }
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen() {
    // One pixel is enough, because frames are drawn into the target texture that BeginFrame
    // creates, not onto this surface.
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
    // The backend takes ownership only from here on, so the failure paths above free what they
    // made themselves.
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
    // A size of 0 or less becomes 1, so a minimised window still yields a valid texture size.
    screenWidth = std::clamp(screenWidth, 1, 16384);
    screenHeight = std::clamp(screenHeight, 1, 16384);
    if (m.screen == nullptr || m.width != screenWidth || m.height != screenHeight) {
        if (m.screen != nullptr) SDL_DestroyTexture(m.screen);
        m.screen =
            SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, screenWidth, screenHeight);
        if (m.screen == nullptr) {
            Debug::LogError(std::string("The screen target could not be made: ") + SDL_GetError());
            m.width = m.height = 0;
            // Returning before inFrame is set makes the drawing calls and EndFrame skip this
            // frame. The null target makes the next BeginFrame try again.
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
    // The rectangle's top edge, y + height, becomes its y once flipped. On a screen 600 high, a
    // camera covering y 0 to 300 gets 600 - 300 = 300 and fills the lower half.
    SDL_Rect clip{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(m.FlipY(r.y + r.height))),
                  static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
    const SDL_Rect screen{0, 0, m.width, m.height};
    // Clips to the screen, so that the row copies below stay inside both buffers; a camera wholly
    // outside draws nothing.
    if (!SDL_IntersectRect(&clip, &screen, &clip)) return;
    // Our own rasteriser with a depth buffer; its picture becomes the target's over the camera's rectangle.
    m.raster.Resize(m.width, m.height);
    DrawScene(view, m.raster);
    if (m.sceneTexture == nullptr || m.sceneWidth != m.width || m.sceneHeight != m.height) {
        if (m.sceneTexture != nullptr) SDL_DestroyTexture(m.sceneTexture);
        m.sceneTexture =
            SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, m.width, m.height);
        m.sceneWidth = m.width;
        m.sceneHeight = m.height;
        if (m.sceneTexture == nullptr) return;
        // The picture replaces what lies beneath it. Where two cameras overlap, the one drawn
        // later is seen.
        SDL_SetTextureBlendMode(m.sceneTexture, SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    // SDL returns a pointer to the first pixel of the locked rectangle, so the destination is
    // counted from 0 while the source below is counted from the clip's corner.
    if (SDL_LockTexture(m.sceneTexture, &clip, &pixels, &pitch) != 0) return;
    const std::uint8_t* source = m.raster.pixels().data();
    for (int y = 0; y < clip.h; ++y) {
        // Copied row by row, because the pitch need not equal the clip's width. On a raster 800
        // wide with the clip at (100, 50), row 2 starts at byte (52 * 800 + 100) * 4 = 166800.
        std::memcpy(static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
                    source + (static_cast<std::size_t>(clip.y + y) * m.width + clip.x) * 4,
                    static_cast<std::size_t>(clip.w) * 4);
    }
    SDL_UnlockTexture(m.sceneTexture);
    SDL_RenderSetClipRect(m.renderer, nullptr);
    SDL_RenderCopy(m.renderer, m.sceneTexture, &clip, &clip);
}

void SdlRenderBackend::EndFrame() {
    Impl& m = *impl_;
    if (!m.inFrame) return;
    m.inFrame = false;
    // The immediate GUI comes last and so lies above the cameras and canvases. It has to be drawn
    // before the render target is switched to the window below.
    DrawGui();
    ++m.framesDrawn;
    if (m.fonts) m.fonts->EndFrame();
    // Dropped textures are looked for once in 120 frames, so a stale one may live that long.
    if (m.framesDrawn % 120 == 0) m.PruneTextures();
    if (m.presents) {
        SDL_SetRenderTarget(m.renderer, nullptr);
        SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
        SDL_RenderClear(m.renderer);
        // Null rectangles stretch the whole target over the whole window, whatever the window's
        // size.
        SDL_RenderCopy(m.renderer, m.screen, nullptr, nullptr);
        SDL_RenderPresent(m.renderer);
    }
}

RgbaImage SdlRenderBackend::ReadScreen() const {
    const Impl& m = *impl_;
    if (m.screen == nullptr || m.width <= 0 || m.height <= 0) return {};
    RgbaImage image(m.width, m.height);
    // The current target is remembered and put back on both paths, so a capture taken in mid-frame
    // does not redirect the drawing that follows.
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
