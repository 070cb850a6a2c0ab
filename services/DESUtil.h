#pragma once
// DES-CBC with PKCS#7 for the request wrapping, cipher text as standard Base64. Key = the UTF-8 bytes of `key`, IV =
// the UTF-8 bytes of its first 8 characters (every caller passes 8 characters, so both are the same 8 bytes).
// A failure (a key DES refuses, text that is not Base64, bad padding) gives no text. Writes nothing to any log.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/CryptoResult.h"

class DESUtil {
public:
    static std::optional<std::string> Encrypt(std::string_view plain, std::string_view key);
    static std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key);
    static engine::crypto::Result<engine::crypto::Bytes> Encrypt(std::span<const std::uint8_t> plainBytes,
                                                                 std::span<const std::uint8_t> keyBytes,
                                                                 std::span<const std::uint8_t> ivBytes);
    static engine::crypto::Result<engine::crypto::Bytes> Decrypt(std::span<const std::uint8_t> cipherBytes,
                                                                 std::span<const std::uint8_t> keyBytes,
                                                                 std::span<const std::uint8_t> ivBytes);
};
