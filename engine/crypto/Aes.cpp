/*
 * Encrypts and decrypts whole buffers with AES through nettle, adding and stripping the padding
 * itself. Both entry points key a stack context with Prepare, then pass it to Run, which picks the
 * cipher from the key size Prepare stored. A key schedule serves one direction, so both calls must
 * get the same encrypt flag.
 */
#include "engine/crypto/Aes.h"

#include <nettle/aes.h>

#include <algorithm>

namespace engine::crypto {
namespace {

constexpr std::size_t kBlock = AES_BLOCK_SIZE;

// One context for the three key sizes; nettle's generic aes_* calls pick by the key length given.
struct AesKey {
    // Prepare fills just the member that matches size; reading another one would use a schedule
    // that was never set.
    union {
        aes128_ctx k128;
        aes192_ctx k192;
        aes256_ctx k256;
    };
    std::size_t size = 0;
};

bool Prepare(AesKey& ctx, std::span<const std::uint8_t> key, bool encrypt) {
    ctx.size = key.size();
    switch (key.size()) {
        case 16: encrypt ? aes128_set_encrypt_key(&ctx.k128, key.data()) : aes128_set_decrypt_key(&ctx.k128, key.data()); return true;
        case 24: encrypt ? aes192_set_encrypt_key(&ctx.k192, key.data()) : aes192_set_decrypt_key(&ctx.k192, key.data()); return true;
        case 32: encrypt ? aes256_set_encrypt_key(&ctx.k256, key.data()) : aes256_set_decrypt_key(&ctx.k256, key.data()); return true;
        default: return false;
    }
}

// Call only after Prepare returned true: the default branch takes every other size as 32. The
// length must be whole blocks, and dst may equal src.
void Run(const AesKey& ctx, bool encrypt, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    switch (ctx.size) {
        case 16: encrypt ? aes128_encrypt(&ctx.k128, length, dst, src) : aes128_decrypt(&ctx.k128, length, dst, src); break;
        case 24: encrypt ? aes192_encrypt(&ctx.k192, length, dst, src) : aes192_decrypt(&ctx.k192, length, dst, src); break;
        default: encrypt ? aes256_encrypt(&ctx.k256, length, dst, src) : aes256_decrypt(&ctx.k256, length, dst, src); break;
    }
}

}  // namespace

Result<Bytes> AesEcbPkcs7Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> plain) {
    AesKey ctx{};
    if (!Prepare(ctx, key, true)) return CryptoError::AesKeySize;
    // Ranges over 1..16, so there is always padding to strip: 20 bytes get 12 more, while 16 bytes
    // get a full extra block.
    const std::size_t pad = kBlock - plain.size() % kBlock;
    Bytes buffer(plain.begin(), plain.end());
    buffer.insert(buffer.end(), pad, static_cast<std::uint8_t>(pad));
    Run(ctx, true, buffer.size(), buffer.data(), buffer.data());  // ECB: each block on its own
    return buffer;
}

Result<Bytes> AesEcbPkcs7Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> cipher) {
    AesKey ctx{};
    if (!Prepare(ctx, key, false)) return CryptoError::AesKeySize;
    // Checked before the cipher runs, since nettle takes whole blocks only and back() below needs
    // at least one byte.
    if (cipher.empty() || cipher.size() % kBlock != 0) return CryptoError::CipherLength;
    Bytes buffer(cipher.size());
    Run(ctx, false, cipher.size(), buffer.data(), cipher.data());
    const std::uint8_t pad = buffer.back();
    // The range test comes first so that end() - pad stays inside the buffer, which holds at least
    // 16 bytes.
    if (pad == 0 || pad > kBlock ||
        !std::all_of(buffer.end() - pad, buffer.end(), [pad](std::uint8_t b) { return b == pad; })) {
        return CryptoError::Padding;
    }
    buffer.resize(buffer.size() - pad);
    return buffer;
}

}  // namespace engine::crypto
