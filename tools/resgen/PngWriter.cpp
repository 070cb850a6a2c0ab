/*
 * Encodes an 8-bit RGBA raster as a PNG held in memory: EncodePng hands `out` to libpng as the
 * write target, and Append adds each piece that libpng produces to it.
 */
#include "PngWriter.h"

#include <png.h>

#include <csetjmp>

namespace resgen {

namespace {

void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Given because, with a null flush callback, libpng falls back to its stdio one, which would take
// the vector for a FILE.
void NoFlush(png_structp) {}

}  // namespace

// `rgba` must hold width * height * 4 bytes, rows unpadded. Use `out` only on true, since a
// failure can leave part of a stream in it.
bool EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba, std::vector<std::uint8_t>& out,
               std::string& error) {
    out.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        error = "png_create_write_struct failed";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        error = "png_create_info_struct failed";
        return false;
    }
    // libpng reports errors by longjmp; nothing with a destructor is created between here and the end.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "libpng failed while encoding";
        return false;
    }
    png_set_write_fn(png, &out, Append, NoFlush);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        // With width 16, row 2 starts at byte 128.
        png_write_row(png, const_cast<png_bytep>(&rgba[static_cast<std::size_t>(y) * width * 4]));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace resgen
