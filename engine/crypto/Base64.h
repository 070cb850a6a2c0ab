#pragma once
// Standard Base64 ("+" and "/", "=" padding), with the C# runtime's rules for reading: spaces, tabs and line breaks
// anywhere are skipped; what is left must be whole groups of four, with at most two "=" and only at the end.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/CryptoResult.h"

namespace engine::crypto {

std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::string Base64Encode(std::string_view text);  // the text's bytes as they are (UTF-8)

// Malformed text gives CryptoError::Base64Format.
Result<Bytes> Base64Decode(std::string_view text);

}  // namespace engine::crypto
