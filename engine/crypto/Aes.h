#pragma once
// AES in ECB mode with PKCS#7 padding (key of 16, 24 or 32 bytes), as the C# runtime's AES provider does it.
#include <cstdint>
#include <span>

#include "engine/crypto/CryptoResult.h"

namespace engine::crypto {

// Any other key size gives CryptoError::AesKeySize.
Result<Bytes> AesEcbPkcs7Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> plain);
// A cipher text that is empty, not whole blocks, or whose padding is wrong gives an error, never partial text.
Result<Bytes> AesEcbPkcs7Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> cipher);

}  // namespace engine::crypto
