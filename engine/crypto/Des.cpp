/*
 * Encrypts and decrypts whole buffers with DES in CBC mode through nettle, handling the PKCS#7
 * padding here. Both directions start with Prepare, which validates key and vector and builds the
 * key schedule, so no data is touched when either is refused. The block adapters then let nettle's
 * CBC routines drive the DES calls.
 */
#include "engine/crypto/Des.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace engine::crypto {
namespace {

constexpr std::size_t kBlock = DES_BLOCK_SIZE;

constexpr std::array<std::array<std::uint8_t, 8>, 16> kWeakKeys{{
    {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01}, {0xfe, 0xfe, 0xfe, 0xfe, 0xfe, 0xfe, 0xfe, 0xfe},
    {0xe0, 0xe0, 0xe0, 0xe0, 0xf1, 0xf1, 0xf1, 0xf1}, {0x1f, 0x1f, 0x1f, 0x1f, 0x0e, 0x0e, 0x0e, 0x0e},
    {0x01, 0xfe, 0x01, 0xfe, 0x01, 0xfe, 0x01, 0xfe}, {0xfe, 0x01, 0xfe, 0x01, 0xfe, 0x01, 0xfe, 0x01},
    {0x1f, 0xe0, 0x1f, 0xe0, 0x0e, 0xf1, 0x0e, 0xf1}, {0xe0, 0x1f, 0xe0, 0x1f, 0xf1, 0x0e, 0xf1, 0x0e},
    {0x01, 0xe0, 0x01, 0xe0, 0x01, 0xf1, 0x01, 0xf1}, {0xe0, 0x01, 0xe0, 0x01, 0xf1, 0x01, 0xf1, 0x01},
    {0x1f, 0xfe, 0x1f, 0xfe, 0x0e, 0xfe, 0x0e, 0xfe}, {0xfe, 0x1f, 0xfe, 0x1f, 0xfe, 0x0e, 0xfe, 0x0e},
    {0x01, 0x1f, 0x01, 0x1f, 0x01, 0x0e, 0x01, 0x0e}, {0x1f, 0x01, 0x1f, 0x01, 0x0e, 0x01, 0x0e, 0x01},
    {0xe0, 0xfe, 0xe0, 0xfe, 0xf1, 0xfe, 0xf1, 0xfe}, {0xfe, 0xe0, 0xfe, 0xe0, 0xfe, 0xf1, 0xfe, 0xf1},
}};

// nettle's CBC takes a generic block function; these adapt the DES ones without a function-pointer cast.
void EncryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void DecryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

// Takes no direction flag, unlike its AES counterpart, because one DES schedule serves both ways.
// Sizes are tested first: des_set_key reads 8 bytes whatever the span holds, and the order decides
// which error wins when several apply.
CryptoError Prepare(des_ctx& ctx, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (key.size() != DES_KEY_SIZE) return CryptoError::KeySize;
    if (iv.size() != kBlock) return CryptoError::IvSize;
    if (IsWeakDesKey(key)) return CryptoError::WeakKey;
    // nettle returns 0 when it finds the key weak, so this gives the same error as our own table.
    if (des_set_key(&ctx, key.data()) == 0) return CryptoError::WeakKey;
    return CryptoError::None;
}

}  // namespace

bool IsWeakDesKey(std::span<const std::uint8_t> key) {
    // A key of the wrong length counts as not weak; Prepare reports its size separately. The test
    // also keeps key[i] below in range.
    if (key.size() != DES_KEY_SIZE) return false;
    return std::any_of(kWeakKeys.begin(), kWeakKeys.end(), [&](const auto& weak) {
        for (std::size_t i = 0; i < weak.size(); ++i) {
            // The low bit of each DES key byte is parity and does not affect the cipher, so it is
            // masked on both sides: 0xff in a key matches 0xfe in the table.
            if ((weak[i] & 0xfe) != (key[i] & 0xfe)) return false;
        }
        return true;
    });
}

Result<Bytes> DesCbcPkcs7Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                 std::span<const std::uint8_t> plain) {
    des_ctx ctx{};
    if (CryptoError error = Prepare(ctx, key, iv); error != CryptoError::None) return error;
    const std::size_t pad = kBlock - plain.size() % kBlock;  // 1..8: a whole block when already aligned
    Bytes buffer(plain.begin(), plain.end());
    // Each added byte holds the pad count, which is how decryption knows what to remove: 13 bytes
    // gain three bytes of value 3.
    buffer.insert(buffer.end(), pad, static_cast<std::uint8_t>(pad));
    std::array<std::uint8_t, kBlock> chain{};
    // nettle overwrites the vector with the last cipher block as it chains, so it works on a copy
    // and the caller's vector stays unchanged.
    std::memcpy(chain.data(), iv.data(), kBlock);
    cbc_encrypt(&ctx, &EncryptBlocks, kBlock, chain.data(), buffer.size(), buffer.data(), buffer.data());
    return buffer;
}

Result<Bytes> DesCbcPkcs7Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                 std::span<const std::uint8_t> cipher) {
    des_ctx ctx{};
    if (CryptoError error = Prepare(ctx, key, iv); error != CryptoError::None) return error;
    // Key and vector errors are reported ahead of this one. Past this point the buffer has at
    // least one block, which back() relies on.
    if (cipher.empty() || cipher.size() % kBlock != 0) return CryptoError::CipherLength;
    Bytes buffer(cipher.size());
    std::array<std::uint8_t, kBlock> chain{};
    std::memcpy(chain.data(), iv.data(), kBlock);
    cbc_decrypt(&ctx, &DecryptBlocks, kBlock, chain.data(), cipher.size(), buffer.data(), cipher.data());
    const std::uint8_t pad = buffer.back();
    // Must precede the scan below: a pad above 8 could put end() - pad before the start of a
    // one-block buffer.
    if (pad == 0 || pad > kBlock) return CryptoError::Padding;
    if (!std::all_of(buffer.end() - pad, buffer.end(), [pad](std::uint8_t b) { return b == pad; })) {
        return CryptoError::Padding;
    }
    // A buffer that is all padding shrinks to empty, which is the successful result for an empty
    // plain text.
    buffer.resize(buffer.size() - pad);
    return buffer;
}

}  // namespace engine::crypto
