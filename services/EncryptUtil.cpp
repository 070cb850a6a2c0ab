/*
 * Chains UTF-8 conversion, AES and Base64 in one direction, and the reverse in the other, stopping
 * with nullopt at the first step that fails.
 */
#include "services/EncryptUtil.h"

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Utf8.h"

std::optional<std::string> EncryptUtil::AesEncrypt(const std::optional<std::string>& str, std::string_view key) {
    if (!str || str->empty()) return std::nullopt;
    // ECB takes no IV, so the same text and key give the same cipher text each time.
    auto cipher = engine::crypto::AesEcbPkcs7Encrypt(engine::crypto::Utf8Bytes(key), engine::crypto::Utf8Bytes(*str));
    if (!cipher) return std::nullopt;
    return engine::crypto::Base64Encode(std::span<const std::uint8_t>(cipher.value()));
}

std::optional<std::string> EncryptUtil::AesDecrypt(const std::optional<std::string>& str, std::string_view key) {
    if (!str || str->empty()) return std::nullopt;
    // Base64 is undone first, since the cipher works on raw bytes.
    auto bytes = engine::crypto::Base64Decode(*str);
    if (!bytes) return std::nullopt;
    auto plain = engine::crypto::AesEcbPkcs7Decrypt(engine::crypto::Utf8Bytes(key), bytes.value());
    if (!plain) return std::nullopt;
    return engine::crypto::Utf8Text(plain.value());
}
