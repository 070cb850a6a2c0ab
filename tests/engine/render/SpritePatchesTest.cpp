/*
 * Checks how a bordered sprite is cut into patches that fill a target rectangle, either stretched
 * in nine parts or with a repeated centre. Both tests build the same small sprite, ask for patches
 * at several target sizes and compare counts, corner sizes and covered area with values worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/SpritePatches.h"

namespace engine {
namespace {

// A 40 x 30 picture with borders left 4, bottom 5, right 6, top 7.
std::shared_ptr<Sprite> Bordered() {
    auto sprite = Sprite::Create(std::make_shared<Texture2D>(40, 30), Rect(0, 0, 40, 30));
    sprite->SetBorder({4, 5, 6, 7});
    return sprite;
}

// Finds a patch by its lower-left position, with a tolerance because positions are computed
// floats. The result points into the given vector, so it's valid only while that vector lives
// unchanged; null means no patch starts there.
const SpritePatch* Corner(const std::vector<SpritePatch>& patches, float x, float y) {
    for (const auto& p : patches) {
        if (std::abs(p.area.x - x) < 1e-4f && std::abs(p.area.y - y) < 1e-4f) return &p;
    }
    return nullptr;
}

TEST(SpritePatches, sliced_corners_keep_their_size_then_shrink_in_proportion) {
    const auto sprite = Bordered();
    struct Case {
        float width, height;
        float left, bottom;  // expected corner sizes
    };
    // At 5 x 6 the borders need 4 + 6 = 10 across and 5 + 7 = 12 up, twice the room there is. They
    // are halved, which leaves a left border of 2 and a bottom border of 2.5.
    for (const Case c : {Case{40, 30, 4, 5}, Case{400, 300, 4, 5}, Case{5, 6, 2, 2.5f}}) {
        const auto patches = SlicedPatches(*sprite, Rect(10, 20, c.width, c.height), 1.0f, true);
        const SpritePatch* corner = Corner(patches, 10, 20);
        ASSERT_NE(corner, nullptr) << c.width;
        EXPECT_NEAR(corner->area.width, c.left, 1e-4f) << c.width;
        EXPECT_NEAR(corner->area.height, c.bottom, 1e-4f) << c.width;
        // The corner always shows the corner's own pixels.
        EXPECT_NEAR(corner->uv.width, 4.0f / 40.0f, 1e-6f);
        EXPECT_NEAR(corner->uv.height, 5.0f / 30.0f, 1e-6f);
        // The sum would come out too large if patches overlapped and too small if they left gaps.
        float area = 0;
        for (const auto& p : patches) area += p.area.width * p.area.height;
        EXPECT_NEAR(area, c.width * c.height, 1e-2f) << "the patches cover the rectangle";
    }
    // The last argument decides whether the middle patch is included: nine patches with it, eight
    // without.
    EXPECT_EQ(SlicedPatches(*sprite, Rect(0, 0, 100, 100), 1.0f, true).size(), 9u);
    EXPECT_EQ(SlicedPatches(*sprite, Rect(0, 0, 100, 100), 1.0f, false).size(), 8u);
    EXPECT_TRUE(SlicedPatches(*sprite, Rect(0, 0, 0, 100), 1.0f, true).empty());
}

TEST(SpritePatches, tiled_repeats_the_centre_at_the_sprite_size) {
    const auto sprite = Bordered();  // centre 30 x 18
    struct Case {
        float width, height;
        std::size_t tiles;
    };
    // The borders take 10 across and 12 up, so 100 x 48 leaves 90 x 36, exactly 3 x 2 tiles. One
    // unit more each way leaves 91 x 37, and the started tiles count too, giving 4 x 3. The
    // constant 8 below is the corners and edges.
    for (const Case c : {Case{40, 30, 1}, Case{70, 30, 2}, Case{100, 48, 3 * 2}, Case{101, 49, 4 * 3}}) {
        const auto patches = TiledPatches(*sprite, Rect(0, 0, c.width, c.height), 1.0f, true);
        EXPECT_EQ(patches.size(), 8u + c.tiles) << c.width << "x" << c.height;
    }
    // No border: the whole picture tiles.
    auto plain = Sprite::Create(std::make_shared<Texture2D>(10, 10), Rect(0, 0, 10, 10));
    // 35 / 10 rounds up to 4 columns and 20 / 10 gives 2 rows, with no border patches added.
    EXPECT_EQ(TiledPatches(*plain, Rect(0, 0, 35, 20), 1.0f, true).size(), 4u * 2u);
}

}  // namespace
}  // namespace engine
