// The UI half of the desktop render backend: canvases (images, texts, skeletal stand-ins) and the immediate GUI.
#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/desktop/FontShaper.h"
#include "engine/desktop/SdlRenderContext.h"
#include "engine/render/SpritePatches.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"

namespace engine::desktop {
namespace {

constexpr float kPi = 3.14159265358979f;

// From a graphic's local space to target pixels (origin top-left); nullopt behind a world-space canvas's camera.
class UiProjector {
  public:
    UiProjector(const Matrix4x4& localToWorld, const Camera* camera, float screenHeight)
        : m_(localToWorld), camera_(camera), height_(screenHeight) {}

    std::optional<SDL_FPoint> operator()(Vector3 local) const {
        const Vector3 world = m_.MultiplyPoint3x4(local);
        // Without a camera, world units already are screen pixels, and only y is flipped: on a
        // screen 600 high, y 150 becomes 450.
        if (camera_ == nullptr) return SDL_FPoint{world.x, height_ - world.y};
        const Vector3 s = camera_->WorldToScreenPoint(world);
        // A point at or behind the camera has no usable screen position. The negated test turns
        // away NaN as well.
        if (!(s.z > 0.0f)) return std::nullopt;
        return SDL_FPoint{s.x, height_ - s.y};
    }

  private:
    Matrix4x4 m_;
    const Camera* camera_;
    float height_;
};

SDL_Vertex Vertex(SDL_FPoint p, SDL_Color c, float u, float v) {
    SDL_Vertex out{};
    out.position = p;
    out.color = c;
    out.tex_coord = SDL_FPoint{u, v};
    return out;
}

Color WithAlpha(Color c, float alphaScale) {
    return Color(c.r, c.g, c.b, c.a * alphaScale);
}

// A sprite's rectangle in its texture as texture coordinates (origin top-left): left, top, right, bottom.
struct UvRect {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

// Sprite rectangles count from the texture's bottom, texture coordinates from its top, so the
// rectangle's upper edge gives v0. In a 256 x 128 texture, the rectangle at (64, 32) sized 64 x 32
// gives u 0.25 to 0.5 and v 0.5 to 0.75. With no usable texture the full 0 to 1 range is returned.
UvRect SpriteUv(const Sprite& sprite) {
    UvRect uv;
    const auto& t = sprite.texture();
    if (!t || t->width() <= 0 || t->height() <= 0) return uv;
    const float tw = static_cast<float>(t->width());
    const float th = static_cast<float>(t->height());
    const Rect& r = sprite.rect();
    uv.u0 = r.x / tw;
    uv.u1 = (r.x + r.width) / tw;
    uv.v0 = 1.0f - (r.y + r.height) / th;
    uv.v1 = 1.0f - r.y / th;
    return uv;
}

// The unit square, seen from `centre`, hit by a ray at `degrees`.
Vector2 SquareEdge(Vector2 centre, float degrees) {
    const float a = degrees * kPi / 180.0f;
    const Vector2 d(std::cos(a), std::sin(a));
    // Each side the ray heads towards gives a distance, and the smallest is where it leaves the
    // square. From the middle at 45 degrees both distances are about 0.707, which ends in the
    // corner (1, 1).
    float t = 1e9f;
    // The small threshold matters for a centre on an edge. At 90 degrees the rounded cosine is a
    // tiny number, not 0; from (0, 0) a slightly negative one would give distance 0 to the left
    // side and collapse the ray to a point.
    if (d.x > 1e-6f) t = std::min(t, (1.0f - centre.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -centre.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.0f - centre.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -centre.y / d.y);
    return {centre.x + d.x * t, centre.y + d.y * t};
}

// The filled part of an image as triangles in unit-square coordinates (0, 0 bottom-left).
std::vector<Vector2> FilledTriangles(const Image& image) {
    const float f = image.fillAmount();
    std::vector<Vector2> out;
    if (f <= 0.0f) return out;
    auto quad = [&out](float x0, float y0, float x1, float y1) {
        // Two triangles, from the top-left corner clockwise, in the same corner order as the plain
        // quad in DrawUi.
        out.insert(out.end(), {{x0, y1}, {x1, y1}, {x1, y0}, {x1, y0}, {x0, y0}, {x0, y1}});
    };
    using M = Image::FillMethod;
    if (image.fillMethod == M::Horizontal) {
        // Origin 1 fills from the right: at 0.25 the strip runs from 0.75 to 1. Any other origin
        // fills from the left, and the vertical case works the same way with top and bottom.
        if (image.fillOrigin == 1)
            quad(1.0f - f, 0.0f, 1.0f, 1.0f);
        else
            quad(0.0f, 0.0f, f, 1.0f);
        return out;
    }
    if (image.fillMethod == M::Vertical) {
        if (image.fillOrigin == 1)
            quad(0.0f, 1.0f - f, 1.0f, 1.0f);
        else
            quad(0.0f, 0.0f, 1.0f, f);
        return out;
    }
    // Radial fills: a fan from the centre (or an edge or corner), starting at the origin and turning clockwise
    // (angles falling) unless told otherwise.
    const int origin = ((image.fillOrigin % 4) + 4) % 4;
    // The origin has been wrapped into 0 to 3, negative values included (-1 becomes 3), so it can
    // index the tables of four below.
    Vector2 centre(0.5f, 0.5f);
    float start = 0.0f;
    float sweep = 360.0f;
    if (image.fillMethod == M::Radial360) {
        static constexpr float kStarts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
        start = kStarts[origin];
    } else if (image.fillMethod == M::Radial180) {
        // The fan's centre is the middle of the bottom, left, top or right edge. From the bottom
        // one it starts at 180 degrees and falls through 90 to 0, which covers the whole square.
        static constexpr Vector2 kCentres[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
        static constexpr float kStarts[4] = {180.0f, 90.0f, 0.0f, -90.0f};
        centre = kCentres[origin];
        start = kStarts[origin];
        sweep = 180.0f;
    } else {
        // Here the centre is a corner: bottom-left, top-left, top-right, bottom-right. From the
        // bottom-left one the sweep falls from 90 to 0 degrees.
        static constexpr Vector2 kCentres[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
        static constexpr float kStarts[4] = {90.0f, 0.0f, -90.0f, 180.0f};
        centre = kCentres[origin];
        start = kStarts[origin];
        sweep = 90.0f;
    }
    const float turn = sweep * f;
    // Counter-clockwise fills start from the other end of the same sweep.
    const float begin = image.fillClockwise ? start : start - sweep;
    // Bottom-left corner, counter-clockwise, filled to 0.5: the sweep begins at 90 - 90 = 0
    // degrees and rises to 45. Clockwise it would begin at 90 and fall to 45.
    const float sign = image.fillClockwise ? -1.0f : 1.0f;
    // A step turns at most 5 degrees, so half of a full circle takes 36. Points are joined by
    // straight lines, so a step that spans a corner of the square cuts it slightly; larger steps
    // would cut off more.
    const int steps = std::max(1, static_cast<int>(std::ceil(turn / 5.0f)));
    Vector2 previous = SquareEdge(centre, begin);
    for (int i = 1; i <= steps; ++i) {
        // Each angle is worked out from the beginning instead of added to the last one, so
        // rounding errors do not pile up over the steps.
        const float a = begin + sign * turn * static_cast<float>(i) / static_cast<float>(steps);
        const Vector2 next = SquareEdge(centre, a);
        out.insert(out.end(), {centre, previous, next});
        previous = next;
    }
    return out;
}

// One graphic to draw with its sort keys. The pointer is borrowed and used within a single DrawUi
// call.
struct UiEntry {
    Graphic* graphic;
    bool overlay;
    int sortingOrder;
    int depth;
};

}  // namespace

void SdlRenderBackend::DrawUi() {
    Impl& m = *impl_;
    // Needs the target that BeginFrame set up, so it must run between BeginFrame and EndFrame.
    if (!m.inFrame) return;
    // Comes before any rectangle or text mesh is read below, so that pending layout changes show
    // in this frame.
    Canvas::ForceUpdateCanvases();
    SDL_RenderSetClipRect(m.renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);

    // Drawing order is the hit-test order reversed: other canvases below overlays, lower sorting orders first,
    // then hierarchy order.
    std::unordered_map<const GameObject*, int> order;
    const std::vector<GameObject*> objects = AllSceneObjects(false);
    // An object's place in the list becomes its depth. The map spares a search through the list
    // for each graphic; an object not in it counts as depth 0.
    for (std::size_t i = 0; i < objects.size(); ++i) order.emplace(objects[i], static_cast<int>(i));
    std::vector<UiEntry> entries;
    for (Graphic* g : Graphic::AllGraphics()) {
        if (!g->isActiveAndEnabled()) continue;
        Canvas* canvas = g->canvas();
        if (canvas == nullptr || !canvas->isActiveAndEnabled()) continue;
        auto it = order.find(g->gameObject());
        // The two keys come from different canvases: the root decides whether this is an overlay,
        // while the sorting canvas, which may be a nested one, gives the order.
        entries.push_back({g, canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay,
                           canvas->sortingCanvas()->sortingOrder, it != order.end() ? it->second : 0});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const UiEntry& a, const UiEntry& b) {
        // When just one of the two is an overlay, the other goes first, whatever the sorting
        // orders: a camera canvas with order 10 still lies below an overlay with order 0. Full
        // ties keep their listed order, because the sort is stable.
        if (a.overlay != b.overlay) return b.overlay;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.depth < b.depth;
    });

    std::vector<SDL_Vertex> vertices;
    for (const UiEntry& e : entries) {
        Graphic* g = e.graphic;
        GameObject* object = g->gameObject();
        RectTransform* rt = g->rectTransform();
        if (object == nullptr || rt == nullptr) continue;
        const float groupAlpha = CanvasGroup::EffectOn(*object).alpha;
        if (!(groupAlpha > 0.0f)) continue;
        // A mask set not to show its own graphic is left out here; this skips the mask's picture
        // only, as its children have entries of their own.
        if (const Mask* mask = object->GetComponent<Mask>(); mask != nullptr && mask->enabled() && !mask->showMaskGraphic) {
            continue;
        }
        // The same clip as the hit test: what a scroll view or a mask leaves visible.
        if (const std::optional<Rect> clip = UiClip::ScreenClip(*object)) {
            // Edges are rounded outwards, so a partly covered pixel is kept: x from 10.4 to 20.2
            // becomes 10 to 21, a width of 11. For y the flip makes yMax the top edge.
            const int x0 = static_cast<int>(std::floor(clip->xMin()));
            const int y0 = static_cast<int>(std::floor(static_cast<float>(m.height) - clip->yMax()));
            const SDL_Rect box{x0, y0, static_cast<int>(std::ceil(clip->xMax())) - x0,
                               static_cast<int>(std::ceil(static_cast<float>(m.height) - clip->yMin())) - y0};
            // Nothing of the graphic is visible, so it is skipped before the empty box is given to
            // SDL.
            if (box.w <= 0 || box.h <= 0) continue;
            SDL_RenderSetClipRect(m.renderer, &box);
        } else {
            // The clip is renderer state and would otherwise carry over from the graphic drawn
            // before.
            SDL_RenderSetClipRect(m.renderer, nullptr);
        }
        Canvas* root = g->canvas()->rootCanvas();
        const Camera* camera = nullptr;
        if (root->renderMode == RenderMode::WorldSpace) {
            // A world-space canvas without a camera of its own uses the main one, and is not drawn
            // when there is none. In the other modes the camera stays null, which makes the
            // projector take world units as pixels.
            camera = root->worldCamera ? root->worldCamera.Get() : Camera::main();
            if (camera == nullptr) continue;
        }
        const UiProjector project(g->transform()->localToWorldMatrix(), camera, static_cast<float>(m.height));
        const Rect area = rt->rect();
        // The list is shared by the whole loop to reuse its memory, so it must be emptied for each
        // graphic.
        vertices.clear();

        if (auto* text = dynamic_cast<Text*>(g)) {
            // The glyphs in the mesh are turned into textures through a FontShaper. With another
            // kind of shaper installed, or without fonts, texts are left out.
            auto* shaper = dynamic_cast<FontShaper*>(TextShaper::installed());
            if (!m.fonts || shaper == nullptr) continue;
            const std::vector<UIVertex> mesh = text->BuildMesh();
            // Each quad carries its glyph, so shadows, outlines and spacing modifiers move glyphs, not cells.
            for (std::size_t q = 0; q + 5 < mesh.size(); q += 6) {
                // A quad is six vertices, two triangles, so corners 3 and 5 repeat others and are
                // not read. The loop's test on q + 5 ignores an incomplete quad at the end.
                const UIVertex& tl = mesh[q];
                const UIVertex& tr = mesh[q + 1];
                const UIVertex& br = mesh[q + 2];
                const UIVertex& bl = mesh[q + 4];
                if (tl.glyph.face == 0) continue;
                const auto ptl = project(tl.position), ptr = project(tr.position), pbr = project(br.position),
                           pbl = project(bl.position);
                if (!ptl || !ptr || !pbr || !pbl) continue;
                const float localHeight = tl.position.y - bl.position.y;
                if (!(localHeight > 0.0f)) continue;
                // The left edge's length on the target over its local height. The distance is
                // used, not the difference in y, so that turned text keeps its size. An edge of 20
                // units drawn 30 pixels long gives 1.5, and a glyph of size 24 is then asked for
                // at 36 pixels.
                const float scale = std::hypot(ptl->x - pbl->x, ptl->y - pbl->y) / localHeight;
                const int pixelSize = static_cast<int>(std::lround(tl.glyph.size * scale));
                if (pixelSize < 1) continue;
                const GlyphTexture glyph = m.fonts->Glyph(*shaper, tl.glyph, pixelSize);
                if (glyph.texture == nullptr) continue;
                const SDL_Vertex a = Vertex(*ptl, ToSdl(WithAlpha(tl.color, groupAlpha)), 0.0f, 0.0f);
                const SDL_Vertex b = Vertex(*ptr, ToSdl(WithAlpha(tr.color, groupAlpha)), 1.0f, 0.0f);
                const SDL_Vertex c = Vertex(*pbr, ToSdl(WithAlpha(br.color, groupAlpha)), 1.0f, 1.0f);
                const SDL_Vertex d = Vertex(*pbl, ToSdl(WithAlpha(bl.color, groupAlpha)), 0.0f, 1.0f);
                const std::vector<SDL_Vertex> glyphQuad = {a, b, c, c, d, a};
                // The quad spans the glyph's whole texture, 0 to 1 both ways, so the glyphs cannot
                // share one draw call as the patches below do.
                m.Draw(glyph.texture, glyphQuad);
            }
            continue;
        }

        std::shared_ptr<Sprite> sprite;
        const Image* image = dynamic_cast<Image*>(g);
        if (image != nullptr) {
            sprite = image->activeSprite();
        } else if (auto* skeleton = dynamic_cast<SkeletonGraphic*>(g)) {
            // A skeleton shows the still image of the animation on track 0. With no current entry,
            // no such animation or no image, nothing is drawn.
            const SkeletonGraphic::TrackEntry* entry = skeleton->GetCurrent(0);
            const SkeletonGraphic::Animation* animation = entry ? skeleton->FindAnimation(entry->animation) : nullptr;
            if (animation == nullptr || !animation->image) continue;
            sprite = animation->image;
        } else {
            continue;  // a bare graphic takes touches but shows nothing
        }
        // With no sprite the texture is null, and the shape is filled with the graphic's plain
        // colour.
        SDL_Texture* texture = sprite ? m.TextureFor(sprite->texture()) : nullptr;
        const UvRect uv = sprite ? SpriteUv(*sprite) : UvRect{};
        Rect drawn = area;
        // Shrinks the longer side and centres the picture. A square sprite in an area of 200 x 100
        // has aspect 1, below the area's 2, so it is drawn 100 wide and moved 50 to the right. The
        // height checks keep both divisions away from zero.
        if (image != nullptr && image->preserveAspect && sprite && sprite->rect().height > 0.0f && area.height > 0.0f) {
            const float aspect = sprite->rect().width / sprite->rect().height;
            if (area.width / area.height > aspect) {
                drawn.width = area.height * aspect;
                drawn.x = area.x + (area.width - drawn.width) / 2.0f;
            } else {
                drawn.height = area.width / aspect;
                drawn.y = area.y + (area.height - drawn.height) / 2.0f;
            }
        }
        // A sliced image whose sprite has no border is an ordinary stretched quad and takes the
        // simple path below; a tiled one always needs patches.
        const bool patched = image != nullptr && sprite &&
                             (image->type == Image::Type::Tiled ||
                              (image->type == Image::Type::Sliced && sprite->border() != Vector4()));
        if (patched) {
            // Sprite pixels to the canvas's reference pixels.
            const float unitsPerPixel = 100.0f / std::max(sprite->pixelsPerUnit(), 1e-3f);
            const std::vector<SpritePatch> patches =
                image->type == Image::Type::Sliced ? SlicedPatches(*sprite, drawn, unitsPerPixel, image->fillCenter)
                                                   : TiledPatches(*sprite, drawn, unitsPerPixel, image->fillCenter);
            const SDL_Color colour = ToSdl(WithAlpha(g->color, groupAlpha));
            bool visible = true;
            for (const SpritePatch& patch : patches) {
                for (const Vector2& n : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(1, 0), Vector2(0, 0),
                                         Vector2(0, 1)}) {
                    const auto p = project(Vector3(patch.area.x + n.x * patch.area.width,
                                                   patch.area.y + n.y * patch.area.height, 0.0f));
                    if (!p) {
                        // One corner behind the camera drops the whole image. The break leaves
                        // just this patch, but the flag stays false, so the vertices of later
                        // patches are never drawn.
                        visible = false;
                        break;
                    }
                    // Patch coordinates run upwards and SDL's run downwards. For a patch from 0.25
                    // with height 0.5, the top corner gets 1 - 0.75 = 0.25.
                    vertices.push_back(Vertex(*p, colour, patch.uv.x + n.x * patch.uv.width,
                                              1.0f - (patch.uv.y + n.y * patch.uv.height)));
                }
            }
            if (visible) m.Draw(texture, vertices);
            continue;
        }
        std::vector<Vector2> unit;
        if (image != nullptr && image->type == Image::Type::Filled) {
            // At a fill of 0 this list is empty, and Draw then returns without drawing.
            unit = FilledTriangles(*image);
        } else {
            unit = {{0, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 1}};
        }
        const SDL_Color colour = ToSdl(WithAlpha(g->color, groupAlpha));
        bool visible = true;
        for (const Vector2& n : unit) {
            const auto p = project(Vector3(drawn.x + n.x * drawn.width, drawn.y + n.y * drawn.height, 0.0f));
            if (!p) {
                visible = false;
                break;
            }
            // Position and texture coordinate come from the same unit-square point, so a partial
            // fill cuts the picture off instead of squeezing it. An n.y of 0 is the bottom and
            // gives v1, 1 is the top and gives v0.
            vertices.push_back(Vertex(*p, colour, uv.u0 + n.x * (uv.u1 - uv.u0), uv.v1 + n.y * (uv.v0 - uv.v1)));
        }
        if (visible) m.Draw(texture, vertices);
    }
    SDL_RenderSetClipRect(m.renderer, nullptr);
}

// Relies on EndFrame to call it while the screen texture is still the target; it does not check
// inFrame itself. GUI rectangles already count from the top left, so unlike the canvases nothing
// is flipped here.
void SdlRenderBackend::DrawGui() {
    Impl& m = *impl_;
    const std::vector<GuiPlacement>& placed = m.gui.placements();
    if (placed.empty()) return;
    std::vector<const GuiPlacement*> list;
    // The list points into the GUI's own placements, which must not change until drawing is done.
    // The stable sort below keeps items of equal depth in recorded order, so the later one lies on
    // top.
    for (const GuiPlacement& p : placed) list.push_back(&p);
    // Higher depths draw below lower ones.
    std::stable_sort(list.begin(), list.end(),
                     [](const GuiPlacement* a, const GuiPlacement* b) { return a->item.depth > b->item.depth; });
    auto text = [&m](const std::string& s, int size, Color color, float x, float y, float h) {
        if (!m.fonts || s.empty()) return;
        const GlyphTexture line = m.fonts->Line(s, size);
        if (line.texture == nullptr) return;
        const SDL_Color c = ToSdl(color);
        // The colour and alpha factors stay set on the texture, so they are set again for each
        // draw; the same line may be wanted in another colour.
        SDL_SetTextureColorMod(line.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(line.texture, c.a);
        const SDL_FRect dest{x, y + (h - static_cast<float>(line.height)) / 2.0f, static_cast<float>(line.width),
                             static_cast<float>(line.height)};
        SDL_RenderCopyF(m.renderer, line.texture, nullptr, &dest);
    };
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
    for (const GuiPlacement* p : list) {
        if (p->clipped) {
            const SDL_Rect clip{static_cast<int>(p->clip.x), static_cast<int>(p->clip.y),
                                static_cast<int>(p->clip.width), static_cast<int>(p->clip.height)};
            SDL_RenderSetClipRect(m.renderer, &clip);
        } else {
            // Lifts the clip an earlier item may have set; sorting by depth can mix clipped and
            // unclipped items.
            SDL_RenderSetClipRect(m.renderer, nullptr);
        }
        const Rect& r = p->rect;
        const SDL_FRect box{r.x, r.y, r.width, r.height};
        const float pad = SdlGuiBackend::kPadding;
        // A font size of 0 or less becomes 1, so the text lookup and the toggle's box get a
        // positive size.
        const int size = std::max(p->item.fontSize, 1);
        switch (p->item.kind) {
            case GuiItemKind::Label:
                text(p->item.text, size, p->item.color, r.x + pad, r.y, r.height);
                break;
            case GuiItemKind::Button:
                m.FillRect(box, Color(0.16f, 0.17f, 0.22f, 0.88f));
                text(p->item.text, size, p->item.color, r.x + 2.0f * pad, r.y, r.height);
                break;
            case GuiItemKind::Toggle: {
                // The box is as large as the font, and its mark is inset by a fifth on each side:
                // at size 20 the mark is 12 wide and starts 4 in. The label follows after the box
                // and a second padding.
                const float em = static_cast<float>(size);
                const SDL_FRect tick{r.x + pad, r.y + (r.height - em) / 2.0f, em, em};
                m.FillRect(tick, Color(0.16f, 0.17f, 0.22f, 0.88f));
                if (p->item.value) {
                    const SDL_FRect inner{tick.x + em * 0.2f, tick.y + em * 0.2f, em * 0.6f, em * 0.6f};
                    m.FillRect(inner, p->item.color);
                }
                text(p->item.text, size, p->item.color, r.x + 2.0f * pad + em, r.y, r.height);
                break;
            }
            case GuiItemKind::BeginScroll:
                // Only the backdrop of the scroll area is drawn here; the items inside carry their
                // own clip rectangles.
                m.FillRect(box, Color(0.0f, 0.0f, 0.0f, 0.35f));
                break;
            default:
                break;
        }
    }
    // Leaves no clip behind, so that later drawing with this renderer is not cut to the last
    // item's area.
    SDL_RenderSetClipRect(m.renderer, nullptr);
}

}  // namespace engine::desktop
