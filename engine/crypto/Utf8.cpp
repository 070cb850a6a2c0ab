/*
 * Converts between UTF-8 and UTF-16 and repairs ill-formed UTF-8. Reading rests on DecodeOne,
 * which takes one character or one ill-formed sequence and says which it was; Decode repeats it
 * over a text for the conversion, the validity check and the repair. AppendUtf8 replaces
 * surrogates and then hands over to the variant that keeps them. SingleUtf16Unit decodes by
 * itself, because DecodeOne refuses the three-byte form of a surrogate.
 */
#include "engine/crypto/Utf8.h"

namespace engine::crypto {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(std::uint8_t b) { return (b & 0xC0) == 0x80; }

// The character at byte i, moving i past it; ok is false for a replaced ill-formed sequence.
char32_t DecodeOne(std::string_view text, std::size_t& i, bool& ok) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::size_t n = text.size();
    const std::uint8_t lead = bytes[i];
    ok = false;
    if (lead < 0x80) {
        ok = true;
        ++i;
        return lead;
    }
    int need = 0;
    std::uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 could only begin overlong forms, so they end in the last branch together with
    // stray continuation bytes and 0xF5 upwards.
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        if (lead == 0xE0) lo = 0xA0;  // overlong
        if (lead == 0xED) hi = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        if (lead == 0xF0) lo = 0x90;  // overlong
        if (lead == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        ++i;
        return kReplacement;
    }
    // Only the lead is consumed here, so the byte after it is read afresh: E2 41 gives U+FFFD and
    // then "A".
    if (i + 1 >= n || !IsContinuation(bytes[i + 1])) {
        ++i;
        return kReplacement;
    }
    // This continuation byte is swallowed with its lead: ED A0 80 gives two U+FFFD, one for ED A0
    // and one for the stray 80.
    if (bytes[i + 1] < lo || bytes[i + 1] > hi) {
        i += 2;
        return kReplacement;
    }
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for one, two or three further bytes.
    // E2 82 AC grows from 0x2 over 0x82 to 0x20AC.
    char32_t cp = lead & (0x3F >> need);
    std::size_t j = i + 1;
    int got = 0;
    while (got < need && j < n && IsContinuation(bytes[j])) {
        cp = (cp << 6) | (bytes[j] & 0x3F);
        ++j;
        ++got;
    }
    // A sequence cut short takes along the continuation bytes it had and nothing more, so E2 82 41
    // gives one U+FFFD and then "A".
    i = j;
    ok = got == need;
    return ok ? cp : kReplacement;
}

// Walks the bytes and calls emit(code point, ok) per decoded character or per replaced sequence.
template <class Emit>
void Decode(std::string_view text, Emit&& emit) {
    std::size_t i = 0;
    while (i < text.size()) {
        bool ok = false;
        const char32_t cp = DecodeOne(text, i, ok);
        emit(cp, ok);
    }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    Decode(bytes, [&](char32_t cp, bool) {
        if (cp >= 0x10000) {
            // The remaining 20 bits are split into two halves of ten: U+1F600 leaves 0xF600, which
            // becomes D83D DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    });
    return out;
}

std::string Utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, u);  // a lone surrogate turns into U+FFFD there
        }
    }
    return out;
}

bool IsValidUtf8(std::string_view bytes) {
    bool valid = true;
    Decode(bytes, [&](char32_t, bool ok) { valid = valid && ok; });
    return valid;
}

std::string SanitizeUtf8(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 8);
    Decode(bytes, [&](char32_t cp, bool) { AppendUtf8(out, cp); });
    return out;
}

Bytes Utf8Bytes(std::string_view text) {
    const std::string clean = SanitizeUtf8(text);
    return Bytes(clean.begin(), clean.end());
}

std::string Utf8Text(std::span<const std::uint8_t> bytes) {
    return SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

char32_t NextCodePoint(std::string_view bytes, std::size_t& i) {
    bool ok = false;
    return DecodeOne(bytes, i, ok);
}

void AppendUtf8(std::string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    AppendUtf8KeepingSurrogates(out, cp);
}

void AppendUtf8KeepingSurrogates(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::optional<char16_t> SingleUtf16Unit(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const auto b0 = static_cast<std::uint8_t>(s[0]);
    // Four-byte leads and stray continuation bytes get length 0 and are refused, since they cannot
    // spell a single unit.
    const std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : 0;
    if (len == 0 || s.size() != len) return std::nullopt;
    char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : (b0 & 0x0F);
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<std::uint8_t>(s[i]);
        if (!IsContinuation(b)) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    // Three bytes carry at most 4 + 6 + 6 = 16 bits, so the cast loses nothing; ED A0 80 comes
    // back as 0xD800.
    return static_cast<char16_t>(c);
}

}  // namespace engine::crypto
