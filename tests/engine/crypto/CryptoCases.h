#pragma once
// Row types of the generated table CryptoExpected.inc (see gen/Expected.cs) and small helpers to read its hex texts.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace crypto_cases {

struct Md5Case { const char* name; const char* inputHex; const char* digestHex; };
struct Base64EncodeCase { const char* name; const char* inputHex; const char* text; };
struct Base64DecodeCase { const char* name; const char* textHex; bool ok; const char* bytesHex; };
struct DesCase {
    const char* name; const char* keyHex; const char* ivHex; const char* plainHex; const char* cipherHex;
    const char* cipherBase64;
};
struct DesDecryptCase {
    const char* name; const char* keyHex; const char* ivHex; const char* cipherHex; bool ok; const char* plainHex;
};
struct DesKeyCase { const char* name; const char* keyHex; bool ok; };
struct Utf8EncodeCase { const char* name; const char* units; const char* bytesHex; };
struct Utf8DecodeCase { const char* name; const char* bytesHex; const char* units; bool valid; };

#include "CryptoExpected.inc"

inline std::vector<std::uint8_t> FromHex(std::string_view hex) {
    auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
    }
    return out;
}

inline std::string TextFromHex(std::string_view hex) {
    const auto bytes = FromHex(hex);
    return std::string(bytes.begin(), bytes.end());
}

// "0061 D800" -> u"\x0061\xD800"
inline std::u16string UnitsFromList(std::string_view list) {
    std::u16string out;
    std::size_t i = 0;
    while (i + 4 <= list.size()) {
        const auto bytes = FromHex(list.substr(i, 4));
        out.push_back(static_cast<char16_t>(bytes[0] << 8 | bytes[1]));
        i += 5;
    }
    return out;
}

// gtest prints a row by its name instead of its raw bytes.
template <class Row>
    requires requires(const Row& row) { row.name; }
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

template <class Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

}  // namespace crypto_cases
