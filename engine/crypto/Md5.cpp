/*
 * Computes MD5 through nettle: a text is viewed as its raw bytes and takes the byte overload, and
 * the hexadecimal forms pass that digest on to ToHex.
 */
#include "engine/crypto/Md5.h"

#include <nettle/md5.h>

namespace engine::crypto {

Md5Digest Md5(std::span<const std::uint8_t> bytes) {
    md5_ctx ctx{};
    md5_init(&ctx);
    md5_update(&ctx, bytes.size(), bytes.data());
    Md5Digest digest{};
    md5_digest(&ctx, digest.size(), digest.data());
    return digest;
}

Md5Digest Md5(std::string_view text) {
    return Md5(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Md5Hex(std::span<const std::uint8_t> bytes) { return ToHex(Md5(bytes)); }

std::string Md5Hex(std::string_view text) { return ToHex(Md5(text)); }

std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // The high half goes first, so the byte 0x3a is written as "3a" and 0x05 keeps its leading
        // zero.
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0f]);
    }
    return out;
}

}  // namespace engine::crypto
