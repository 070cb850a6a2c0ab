#pragma once
// Inside the desktop render backend (included by its .cpp files only; it brings SDL in): the renderer, the
// offscreen screen target, the texture and font caches and the triangle batches the 3D and UI passes share.
#include <SDL.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/desktop/SdlFont.h"
#include "engine/desktop/SdlGuiBackend.h"
#include "engine/desktop/SdlRenderBackend.h"
#include "engine/desktop/SoftwareRasterizer.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TextShaper.h"

namespace engine::desktop {

struct SdlRenderBackend::Impl {
    SDL_Renderer* renderer = nullptr;
    bool presents = false;
    // Owned only by an offscreen backend.
    SDL_Surface* ownSurface = nullptr;
    SDL_Renderer* ownRenderer = nullptr;

    SDL_Texture* screen = nullptr;  // what the frame draws into
    int width = 0;
    int height = 0;
    bool inFrame = false;
    int framesDrawn = 0;

    struct CachedTexture {
        std::weak_ptr<Texture2D> source;
        SDL_Texture* texture = nullptr;
        int applyCount = -1;
        int width = 0;
        int height = 0;
    };
    std::map<const Texture2D*, CachedTexture> textures;
    // The 3D pass's frame, shown through a streaming texture.
    SoftwareRasterizer raster;
    SDL_Texture* sceneTexture = nullptr;
    int sceneWidth = 0;
    int sceneHeight = 0;

    std::unique_ptr<FontSet> fonts;
    // Installed for the backend's life when no other shaper was.
    std::shared_ptr<TextShaper> ownShaper;
    SdlGuiBackend gui;

    ~Impl();
    // The SDL texture showing `texture` (uploaded again after each Apply); null for none or on failure.
    SDL_Texture* TextureFor(const std::shared_ptr<Texture2D>& texture);
    void PruneTextures();
    // Pixels of the screen with the origin bottom-left (engine) to the target's (origin top-left).
    float FlipY(float y) const { return static_cast<float>(height) - y; }
    void Draw(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices) const;
    void FillRect(const SDL_FRect& rect, Color color) const;
};

SDL_Color ToSdl(Color c);

}  // namespace engine::desktop
