#include <gtest/gtest.h>

#include "CryptoCases.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Des.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/Utf8.h"

using namespace engine::crypto;
using namespace crypto_cases;

namespace {

// ---- MD5 -----------------------------------------------------------------------------------------------------------

class Md5Table : public testing::TestWithParam<Md5Case> {};

TEST_P(Md5Table, digest_matches_the_runtime) {
    const auto& row = GetParam();
    const auto input = FromHex(row.inputHex);
    EXPECT_EQ(Md5Hex(input), row.digestHex);
    EXPECT_EQ(Md5Hex(TextFromHex(row.inputHex)), row.digestHex);
    EXPECT_EQ(ToHex(Md5(input)), row.digestHex);
}

INSTANTIATE_TEST_SUITE_P(Crypto, Md5Table, testing::ValuesIn(kMd5Cases), RowName<Md5Case>);

// ---- Base64 --------------------------------------------------------------------------------------------------------

class Base64EncodeTable : public testing::TestWithParam<Base64EncodeCase> {};

TEST_P(Base64EncodeTable, encodes_like_the_runtime_and_reads_back) {
    const auto& row = GetParam();
    const auto bytes = FromHex(row.inputHex);
    EXPECT_EQ(Base64Encode(bytes), row.text);
    const auto back = Base64Decode(row.text);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), bytes);
}

INSTANTIATE_TEST_SUITE_P(Crypto, Base64EncodeTable, testing::ValuesIn(kBase64EncodeCases),
                         RowName<Base64EncodeCase>);

class Base64DecodeTable : public testing::TestWithParam<Base64DecodeCase> {};

TEST_P(Base64DecodeTable, accepts_and_refuses_what_the_runtime_does) {
    const auto& row = GetParam();
    const auto result = Base64Decode(TextFromHex(row.textHex));
    ASSERT_EQ(result.ok(), row.ok);
    if (row.ok) {
        EXPECT_EQ(result.value(), FromHex(row.bytesHex));
    } else {
        EXPECT_EQ(result.error(), CryptoError::Base64Format);
    }
}

INSTANTIATE_TEST_SUITE_P(Crypto, Base64DecodeTable, testing::ValuesIn(kBase64DecodeCases),
                         RowName<Base64DecodeCase>);

TEST(Base64, double_round_of_abc_reads_back) {
    const std::string once = Base64Encode(std::string_view("abc"));
    EXPECT_EQ(Base64Encode(once), "WVdKag==");
    const auto first = Base64Decode("WVdKag==");
    ASSERT_TRUE(first.ok());
    const auto second = Base64Decode(Utf8Text(first.value()));
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(Utf8Text(second.value()), "abc");
}

// ---- DES -----------------------------------------------------------------------------------------------------------

class DesTable : public testing::TestWithParam<DesCase> {};

TEST_P(DesTable, enciphers_like_the_runtime_and_deciphers_back) {
    const auto& row = GetParam();
    const auto key = FromHex(row.keyHex), iv = FromHex(row.ivHex), plain = FromHex(row.plainHex);
    const auto cipher = DesCbcPkcs7Encrypt(key, iv, plain);
    ASSERT_TRUE(cipher.ok()) << Describe(cipher.error());
    EXPECT_EQ(ToHex(cipher.value()), row.cipherHex);
    EXPECT_EQ(Base64Encode(cipher.value()), row.cipherBase64);
    const auto back = DesCbcPkcs7Decrypt(key, iv, cipher.value());
    ASSERT_TRUE(back.ok()) << Describe(back.error());
    EXPECT_EQ(back.value(), plain);
}

INSTANTIATE_TEST_SUITE_P(Crypto, DesTable, testing::ValuesIn(kDesCases), RowName<DesCase>);

class DesDecryptTable : public testing::TestWithParam<DesDecryptCase> {};

TEST_P(DesDecryptTable, padding_and_length_are_checked_like_the_runtime) {
    const auto& row = GetParam();
    const auto result = DesCbcPkcs7Decrypt(FromHex(row.keyHex), FromHex(row.ivHex), FromHex(row.cipherHex));
    ASSERT_EQ(result.ok(), row.ok) << Describe(result.error());
    if (row.ok) {
        EXPECT_EQ(result.value(), FromHex(row.plainHex));
    }
}

INSTANTIATE_TEST_SUITE_P(Crypto, DesDecryptTable, testing::ValuesIn(kDesDecryptCases), RowName<DesDecryptCase>);

class DesKeyTable : public testing::TestWithParam<DesKeyCase> {};

TEST_P(DesKeyTable, refuses_the_keys_the_runtime_refuses) {
    const auto& row = GetParam();
    const auto iv = FromHex("0102030405060708");
    const auto key = FromHex(row.keyHex);
    EXPECT_EQ(DesCbcPkcs7Encrypt(key, iv, FromHex("000000")).ok(), row.ok);
    const auto cipher = FromHex("0011223344556677");
    if (!row.ok) {
        EXPECT_FALSE(DesCbcPkcs7Decrypt(key, iv, cipher).ok());
    }
}

INSTANTIATE_TEST_SUITE_P(Crypto, DesKeyTable, testing::ValuesIn(kDesKeyCases), RowName<DesKeyCase>);

TEST(Des, wrong_iv_size_is_an_error) {
    const auto key = FromHex("133457799bbcdff1");
    for (const char* iv : {"", "01020304050607", "010203040506070809"}) {
        const auto enc = DesCbcPkcs7Encrypt(key, FromHex(iv), FromHex("41"));
        ASSERT_FALSE(enc.ok());
        EXPECT_EQ(enc.error(), CryptoError::IvSize);
        EXPECT_EQ(DesCbcPkcs7Decrypt(key, FromHex(iv), FromHex("0011223344556677")).error(), CryptoError::IvSize);
    }
}

// Any cipher text of whole blocks deciphers to either an error or a plain text shorter than it: never a crash and
// never bytes past the buffer (the sanitizers watch this sweep).
TEST(Des, arbitrary_cipher_blocks_never_crash) {
    const auto key = FromHex("133457799bbcdff1"), iv = FromHex("0102030405060708");
    std::vector<std::uint8_t> cipher(16);
    std::uint32_t state = 12345;
    int accepted = 0;
    for (int round = 0; round < 2000; ++round) {
        for (auto& b : cipher) {
            state = state * 1664525u + 1013904223u;
            b = static_cast<std::uint8_t>(state >> 24);
        }
        const auto result = DesCbcPkcs7Decrypt(key, iv, cipher);
        if (result.ok()) {
            ++accepted;
            EXPECT_LT(result.value().size(), cipher.size());
        } else {
            EXPECT_EQ(result.error(), CryptoError::Padding);
        }
    }
    EXPECT_LT(accepted, 200);  // about 1 in 250 random blocks end in a valid pad
}

TEST(Des, wrong_key_gives_padding_error_or_other_text_never_the_plain) {
    const auto iv = FromHex("3565386633613163");
    const auto cipher = DesCbcPkcs7Encrypt(FromHex("3565386633613163"), iv, FromHex("68656c6c6f"));
    ASSERT_TRUE(cipher.ok());
    const auto other = DesCbcPkcs7Decrypt(FromHex("3565386633613162"), iv, cipher.value());
    // ...62 differs from ...63 only in the parity bit, which DES ignores: the same key.
    ASSERT_TRUE(other.ok());
    EXPECT_EQ(other.value(), FromHex("68656c6c6f"));
    const auto wrong = DesCbcPkcs7Decrypt(FromHex("3565386633613263"), iv, cipher.value());
    EXPECT_TRUE(!wrong.ok() || wrong.value() != FromHex("68656c6c6f"));
}

// ---- UTF-8 ---------------------------------------------------------------------------------------------------------

class Utf8EncodeTable : public testing::TestWithParam<Utf8EncodeCase> {};

TEST_P(Utf8EncodeTable, units_encode_like_the_runtime) {
    const auto& row = GetParam();
    EXPECT_EQ(Utf16ToUtf8(UnitsFromList(row.units)), TextFromHex(row.bytesHex));
}

INSTANTIATE_TEST_SUITE_P(Crypto, Utf8EncodeTable, testing::ValuesIn(kUtf8EncodeCases), RowName<Utf8EncodeCase>);

class Utf8DecodeTable : public testing::TestWithParam<Utf8DecodeCase> {};

TEST_P(Utf8DecodeTable, bytes_decode_and_validate_like_the_runtime) {
    const auto& row = GetParam();
    const std::string bytes = TextFromHex(row.bytesHex);
    const std::u16string units = UnitsFromList(row.units);
    EXPECT_EQ(Utf8ToUtf16(bytes), units);
    EXPECT_EQ(IsValidUtf8(bytes), row.valid);
    const std::string clean = SanitizeUtf8(bytes);
    EXPECT_EQ(clean, Utf16ToUtf8(units));
    EXPECT_TRUE(IsValidUtf8(clean));
    EXPECT_EQ(Utf8Text(FromHex(row.bytesHex)), clean);
    const Bytes asBytes = Utf8Bytes(bytes);
    EXPECT_EQ(std::string(asBytes.begin(), asBytes.end()), clean);
}

// Stepping one character at a time reads what the whole-text decoder reads.
TEST_P(Utf8DecodeTable, stepping_one_character_at_a_time_reads_the_same_text) {
    const std::string bytes = TextFromHex(GetParam().bytesHex);
    std::string stepped;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t before = i;
        AppendUtf8(stepped, NextCodePoint(bytes, i));
        ASSERT_GT(i, before);
    }
    EXPECT_EQ(stepped, SanitizeUtf8(bytes));
}

INSTANTIATE_TEST_SUITE_P(Crypto, Utf8DecodeTable, testing::ValuesIn(kUtf8DecodeCases), RowName<Utf8DecodeCase>);

TEST(Utf8, append_replaces_what_is_no_character) {
    std::string out;
    AppendUtf8(out, U'A');
    AppendUtf8(out, 0xD800);
    AppendUtf8(out, 0x110000);
    AppendUtf8(out, 0x1F600);
    EXPECT_EQ(out, "A\xEF\xBF\xBD\xEF\xBF\xBD\xF0\x9F\x98\x80");
}

TEST(Utf8, keeping_surrogates_a_lone_unit_reads_back_as_itself) {
    struct Row { char32_t code; const char* bytes; std::optional<char16_t> unit; };
    const Row rows[] = {
        {U'A', "A", u'A'},
        {0xE9, "\xC3\xA9", char16_t{0xE9}},
        {0xD800, "\xED\xA0\x80", char16_t{0xD800}},
        {0xDFFF, "\xED\xBF\xBF", char16_t{0xDFFF}},
        {0x1F600, "\xF0\x9F\x98\x80", std::nullopt},  // two units
        {0x110000, "\xEF\xBF\xBD", char16_t{0xFFFD}},
    };
    for (const Row& r : rows) {
        std::string out;
        AppendUtf8KeepingSurrogates(out, r.code);
        EXPECT_EQ(out, r.bytes) << std::hex << static_cast<std::uint32_t>(r.code);
        EXPECT_EQ(SingleUtf16Unit(out), r.unit) << std::hex << static_cast<std::uint32_t>(r.code);
    }
    for (const char* notOne : {"", "ab", "\xC3", "\xC3" "A", "\x80", "\xC3\xA9x"}) {
        EXPECT_EQ(SingleUtf16Unit(notOne), std::nullopt) << notOne;
    }
}

// The SDK's cipher key: the first 8 characters of the MD5 text of the package identifier, as key and IV both; the
// whole chain must round-trip through Base64 text.
TEST(CryptoChain, wrapped_text_round_trips) {
    const std::string hex = Md5Hex(std::string_view("com.demo.wendrake"));
    ASSERT_EQ(hex.size(), 32u);
    const Bytes key = Utf8Bytes(std::string_view(hex).substr(0, 8));
    const std::string plain = "destination=https://api.example.test/x&a=\xE4\xB8\xAD";
    const auto cipher = DesCbcPkcs7Encrypt(key, key, Utf8Bytes(plain));
    ASSERT_TRUE(cipher.ok());
    const auto decoded = Base64Decode(Base64Encode(cipher.value()));
    ASSERT_TRUE(decoded.ok());
    const auto back = DesCbcPkcs7Decrypt(key, key, decoded.value());
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(Utf8Text(back.value()), plain);
}

}  // namespace
