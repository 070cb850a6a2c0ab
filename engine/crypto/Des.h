#pragma once
// DES in CBC mode with PKCS#7 padding, byte for byte what the C# runtime's DES provider produces and accepts.
#include <cstdint>
#include <span>

#include "engine/crypto/CryptoResult.h"

namespace engine::crypto {

// key and iv must be 8 bytes each; weak and semi-weak keys are refused. The cipher text is always at least one block:
// an empty plain text gives one block of padding.
Result<Bytes> DesCbcPkcs7Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                 std::span<const std::uint8_t> plain);

// A cipher text that is empty, not whole blocks, or whose padding is wrong gives an error, never partial text.
Result<Bytes> DesCbcPkcs7Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                 std::span<const std::uint8_t> cipher);

// True for the 4 weak and 12 semi-weak keys, parity bits ignored.
bool IsWeakDesKey(std::span<const std::uint8_t> key);

}  // namespace engine::crypto
