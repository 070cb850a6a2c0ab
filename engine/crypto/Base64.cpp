/*
 * Converts between bytes and Base64 text with nettle doing the coding. Decoding first copies the
 * text without whitespace, checks length, padding and alphabet on that copy, normalises its last
 * character, and only then hands it to nettle.
 */
#include "engine/crypto/Base64.h"

#include <nettle/base64.h>

namespace engine::crypto {
namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    // Four characters for every started group of three bytes, so 5 bytes give 8 characters.
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    if (!bytes.empty()) base64_encode_raw(out.data(), bytes.size(), bytes.data());
    return out;
}

std::string Base64Encode(std::string_view text) {
    return Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Result<Bytes> Base64Decode(std::string_view text) {
    // nettle's reader is more lenient than ours (it accepts missing padding), so the shape is checked here first.
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (!IsSkipped(c)) clean.push_back(c);
    }
    // Empty or all-whitespace text passes here and decodes to an empty buffer, not an error.
    if (clean.size() % 4 != 0) return CryptoError::Base64Format;
    std::size_t pads = 0;
    while (pads < clean.size() && clean[clean.size() - 1 - pads] == '=') ++pads;
    if (pads > 2) return CryptoError::Base64Format;
    // Trailing padding is left out, so a "=" met here sits in the middle and is refused, as in
    // "Zg=a".
    for (std::size_t i = 0; i + pads < clean.size(); ++i) {
        if (!IsAlphabet(clean[i])) return CryptoError::Base64Format;
    }
    if (pads > 0) {
        // The runtime ignores the unused low bits of the last character before the padding; nettle refuses them.
        static constexpr std::string_view kAlphabet =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        char& last = clean[clean.size() - 1 - pads];
        const std::size_t value = kAlphabet.find(last);
        // One "=" leaves 4 data bits in the last character, two leave 2; the mask clears the rest.
        // In "Zh==", h is 33, and 33 & 0x30 is 32, which is g, so it decodes like "Zg==". The find
        // cannot fail, as the loop above checked the character.
        last = kAlphabet[value & (pads == 1 ? 0x3C : 0x30)];
    }
    Bytes out(BASE64_DECODE_LENGTH(clean.size()));
    base64_decode_ctx ctx{};
    base64_decode_init(&ctx);
    // Goes in as the room available and comes back as the bytes written: "Zg==" has room for 3 and
    // yields 1.
    std::size_t written = out.size();
    if (base64_decode_update(&ctx, &written, out.data(), clean.size(), clean.data()) != 1 ||
        base64_decode_final(&ctx) != 1) {
        return CryptoError::Base64Format;
    }
    out.resize(written);
    return out;
}

}  // namespace engine::crypto
