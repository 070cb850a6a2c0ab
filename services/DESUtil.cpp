/*
 * Turns text into Base64 DES cipher text and back. The text overloads convert text, key and IV to
 * bytes, pass them to the byte overloads, and convert the result. An error at either step ends the
 * call with nullopt.
 */
#include "services/DESUtil.h"

#include <algorithm>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Des.h"
#include "engine/crypto/Utf8.h"

namespace {

// The first 8 characters (UTF-16 units, as the runtime counts them) of the key, as UTF-8 bytes.
engine::crypto::Bytes IvOf(std::string_view key) {
    // ASCII keys (every caller's) need no conversion: 8 characters are 8 bytes.
    if (std::all_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        // The minimum keeps the range inside a short key: 5 characters give an IV of 5 bytes, and
        // the cipher decides whether to take it.
        return engine::crypto::Bytes(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(key.size(), 8)));
    }
    // Cutting by UTF-16 units can give more than 8 bytes: eight "é" are 8 units but 16 bytes in
    // UTF-8.
    const std::u16string units = engine::crypto::Utf8ToUtf16(key);
    return engine::crypto::Utf8Bytes(engine::crypto::Utf16ToUtf8(units.substr(0, 8)));
}

}  // namespace

engine::crypto::Result<engine::crypto::Bytes> DESUtil::Encrypt(std::span<const std::uint8_t> plainBytes,
                                                               std::span<const std::uint8_t> keyBytes,
                                                               std::span<const std::uint8_t> ivBytes) {
    // The engine takes key, IV, data, while this class takes data, key, IV. The three spans share
    // one type, so a swap would still compile.
    return engine::crypto::DesCbcPkcs7Encrypt(keyBytes, ivBytes, plainBytes);
}

engine::crypto::Result<engine::crypto::Bytes> DESUtil::Decrypt(std::span<const std::uint8_t> cipherBytes,
                                                               std::span<const std::uint8_t> keyBytes,
                                                               std::span<const std::uint8_t> ivBytes) {
    return engine::crypto::DesCbcPkcs7Decrypt(keyBytes, ivBytes, cipherBytes);
}

std::optional<std::string> DESUtil::Encrypt(std::string_view plain, std::string_view key) {
    // Three arguments select the byte overload. The temporary byte buffers live until this
    // statement ends, which covers the spans made from them.
    auto cipher = Encrypt(engine::crypto::Utf8Bytes(plain), engine::crypto::Utf8Bytes(key), IvOf(key));
    if (!cipher) return std::nullopt;
    return engine::crypto::Base64Encode(std::span<const std::uint8_t>(cipher.value()));
}

std::optional<std::string> DESUtil::Decrypt(std::string_view cipher, std::string_view key) {
    auto bytes = engine::crypto::Base64Decode(cipher);
    if (!bytes) return std::nullopt;
    auto plain = Decrypt(bytes.value(), engine::crypto::Utf8Bytes(key), IvOf(key));
    // A wrong key usually ends here, because the deciphered padding does not fit.
    if (!plain) return std::nullopt;
    return engine::crypto::Utf8Text(plain.value());
}
