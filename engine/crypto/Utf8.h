#pragma once
// UTF-8 helpers. Texts are held as UTF-8 in std::string; these convert to and from the 16-bit units the game's text
// rules count in, and replace what is not UTF-8 with U+FFFD exactly where the C# runtime does, so that bytes read as
// text give the same characters as on the device.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/CryptoResult.h"

namespace engine::crypto {

// Each ill-formed sequence becomes one U+FFFD (a lead byte together with an out-of-range second byte counts as one).
std::u16string Utf8ToUtf16(std::string_view bytes);

// A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);

bool IsValidUtf8(std::string_view bytes);

// The bytes as text: unchanged when valid, else with every ill-formed sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view bytes);

// The UTF-8 bytes of a text (sanitized first: a runtime string cannot hold invalid bytes).
Bytes Utf8Bytes(std::string_view text);

// Bytes read as UTF-8 text, sanitized.
std::string Utf8Text(std::span<const std::uint8_t> bytes);

// Appends one code point; a surrogate or a value above U+10FFFF appends U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine::crypto
