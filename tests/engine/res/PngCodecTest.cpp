/*
 * Checks the PNG encoder and decoder against each other, then against damaged and hand-built
 * files. A generated picture goes through EncodePng and DecodePng and is compared pixel by pixel.
 * For headers that the encoder wouldn't produce, small helpers assemble a PNG chunk by chunk with
 * correct checksums, so that a refusal comes from the content and not from the framing.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/res/PngCodec.h"

namespace engine {
namespace {

// Red depends only on x and green only on y, with different factors, so swapped axes or channels
// change the result. Pixel (6, 4) is 102, 116, 10, 249. Alpha falls below 255 from x = 1 on, which
// lets the RGB test notice a kept alpha.
RgbaImage Gradient(int width, int height) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.at(x, y);
            p[0] = static_cast<std::uint8_t>(x * 17);
            p[1] = static_cast<std::uint8_t>(y * 29);
            p[2] = static_cast<std::uint8_t>(x + y);
            p[3] = static_cast<std::uint8_t>(255 - x);
        }
    }
    return image;
}

TEST(PngCodec, round_trip_keeps_size_and_every_pixel) {
    RgbaImage image = Gradient(7, 5);  // odd sizes catch row-stride mistakes
    auto png = EncodePng(image);
    ASSERT_TRUE(png.has_value());
    auto size = ReadPngSize(*png);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 7);
    EXPECT_EQ(size->height, 5);
    auto back = DecodePng(*png);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 7);
    EXPECT_EQ(back->height, 5);
    EXPECT_EQ(back->pixels, image.pixels);
}

TEST(PngCodec, rgb_encoding_drops_alpha_and_reads_back_opaque) {
    RgbaImage image = Gradient(4, 3);
    auto png = EncodePng(image, PngChannels::Rgb);
    ASSERT_TRUE(png.has_value());
    auto back = DecodePng(*png);
    ASSERT_TRUE(back.has_value());
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(back->at(x, y)[0], image.at(x, y)[0]);
            EXPECT_EQ(back->at(x, y)[2], image.at(x, y)[2]);
            EXPECT_EQ(back->at(x, y)[3], 255);
        }
    }
}

TEST(PngCodec, pictures_whose_size_and_pixels_disagree_are_not_encoded) {
    RgbaImage wrong = Gradient(4, 4);
    // A 4 x 4 picture needs 16 pixels, so ten elements can't fill it. The encoder has to compare
    // buffer and size before it reads.
    wrong.pixels.resize(10);
    EXPECT_FALSE(EncodePng(wrong).has_value());
    EXPECT_FALSE(EncodePng(RgbaImage()).has_value());
}

// Bitwise CRC-32 as PNG uses it, low bit first. It starts from all ones and is complemented at the
// end.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The subtraction yields all ones when the low bit is set and zero otherwise, so the
        // constant is mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Most significant byte first, as PNG stores its integers: 640 becomes 00 00 02 80.
void PutBig(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The stored length counts the data alone, while the checksum covers the type and the data; that's
// why both are joined first. An empty chunk takes 12 bytes. The type must have at least four
// characters.
void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> chunk(type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    PutBig(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), chunk.begin(), chunk.end());
    PutBig(out, Crc32(chunk.data(), chunk.size()));
}

// A well-formed file declaring the given size whose pixel data is empty: enough to read the header.
std::vector<std::uint8_t> HeaderOnly(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    PutBig(header, width);
    PutBig(header, height);
    for (std::uint8_t b : {8, 6, 0, 0, 0}) header.push_back(b);  // 8-bit RGBA, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", {});
    PutChunk(out, "IEND", {});
    return out;
}

TEST(PngCodec, bad_input_gives_no_picture) {
    auto good = EncodePng(Gradient(8, 8));
    ASSERT_TRUE(good.has_value());
    std::vector<std::uint8_t> truncated(good->begin(), good->begin() + static_cast<long>(good->size() / 2));
    std::vector<std::uint8_t> flipped = *good;
    // Inverts all bits of one byte in the middle and leaves the length as it was, so only the
    // content can give the damage away.
    flipped[good->size() / 2] ^= 0xff;

    std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {0x89, 'P', 'N', 'G'},
        std::vector<std::uint8_t>(64, 0),
        truncated,
        flipped,
        HeaderOnly(0, 10),
        HeaderOnly(100000, 100000),  // refused before any allocation
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_FALSE(DecodePng(cases[i]).has_value()) << "case " << i;
    }
    // Empty pixel data alone would make decoding fail, so the size reader is asked too: it refuses
    // 100000 x 100000 because of the size.
    EXPECT_FALSE(ReadPngSize(HeaderOnly(100000, 100000)).has_value());
    // The control case: a moderate size from the same helper is accepted, so the helper's framing
    // is not what was refused above.
    auto header = ReadPngSize(HeaderOnly(640, 480));
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->width, 640);
}

}  // namespace
}  // namespace engine
