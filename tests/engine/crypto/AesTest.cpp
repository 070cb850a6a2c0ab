// AES-ECB with PKCS#7: key sizes, padding and malformed cipher texts. Byte-exact values against the C# runtime are in
// the services wrapping table.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/crypto/Aes.h"

namespace {

using engine::crypto::Bytes;
using engine::crypto::CryptoError;

Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(Aes, RoundTripsEveryKeySizeAndPadsToWholeBlocks) {
    for (std::size_t keySize : {16u, 24u, 32u}) {
        const Bytes key(keySize, 7);
        for (std::string_view plain : {"", "abc", "0123456789abcdef", "a text longer than two blocks of sixteen"}) {
            auto cipher = engine::crypto::AesEcbPkcs7Encrypt(key, B(plain));
            ASSERT_TRUE(cipher.ok());
            EXPECT_EQ(cipher.value().size(), (plain.size() / 16 + 1) * 16);
            auto back = engine::crypto::AesEcbPkcs7Decrypt(key, cipher.value());
            ASSERT_TRUE(back.ok());
            EXPECT_EQ(back.value(), B(plain));
        }
    }
}

TEST(Aes, RefusesOtherKeySizesAndBadCipherTexts) {
    EXPECT_EQ(engine::crypto::AesEcbPkcs7Encrypt(Bytes(8, 1), B("x")).error(), CryptoError::AesKeySize);
    EXPECT_EQ(engine::crypto::AesEcbPkcs7Decrypt(Bytes(15, 1), Bytes(16, 0)).error(), CryptoError::AesKeySize);
    const Bytes key(16, 3);
    EXPECT_EQ(engine::crypto::AesEcbPkcs7Decrypt(key, {}).error(), CryptoError::CipherLength);
    EXPECT_EQ(engine::crypto::AesEcbPkcs7Decrypt(key, Bytes(17, 0)).error(), CryptoError::CipherLength);
    // A block of another key deciphers to noise whose last byte is almost never valid padding.
    auto cipher = engine::crypto::AesEcbPkcs7Encrypt(Bytes(16, 4), B("padding"));
    ASSERT_TRUE(cipher.ok());
    Bytes tampered = cipher.value();
    tampered.back() ^= 0x5a;
    EXPECT_FALSE(engine::crypto::AesEcbPkcs7Decrypt(Bytes(16, 4), tampered).ok());
}

}  // namespace
