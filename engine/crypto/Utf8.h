#pragma once
// UTF-8 helpers. Texts are held as UTF-8 in std::string; these convert to and from the 16-bit units the game's text
// rules count in, and replace what is not UTF-8 with U+FFFD exactly where the C# runtime does, so that bytes read as
// text give the same characters as on the device.
#include <cstdint>
#include <optional>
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

// The character that starts at byte `i`, moving `i` past it; an ill-formed sequence reads as one U+FFFD, as above.
// `i` must be below bytes.size().
char32_t NextCodePoint(std::string_view bytes, std::size_t& i);

// Appends one code point; a surrogate or a value above U+10FFFF appends U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

// Appends one code point up to U+10FFFF with no replacement: a lone surrogate keeps its three-byte form, so a single
// 16-bit unit held in a std::string reads back as itself (a runtime string can hold one).
void AppendUtf8KeepingSurrogates(std::string& out, char32_t codePoint);

// The one 16-bit unit a text of one to three bytes spells (a lone surrogate's three-byte form included), or nullopt
// when it spells more, fewer or a character beyond U+FFFF.
std::optional<char16_t> SingleUtf16Unit(std::string_view bytes);

}  // namespace engine::crypto
