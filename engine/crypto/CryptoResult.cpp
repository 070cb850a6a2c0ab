/*
 * Maps each CryptoError to a fixed phrase held in a string literal, so the returned view never
 * dangles.
 */
#include "engine/crypto/CryptoResult.h"

namespace engine::crypto {

std::string_view Describe(CryptoError error) {
    switch (error) {
        case CryptoError::None: return "no error";
        case CryptoError::KeySize: return "the key is not 8 bytes";
        case CryptoError::IvSize: return "the initialisation vector is not 8 bytes";
        case CryptoError::WeakKey: return "the key is a weak or semi-weak DES key";
        case CryptoError::CipherLength: return "the cipher text is not a whole number of blocks";
        case CryptoError::Padding: return "the padding is not PKCS#7";
        case CryptoError::Base64Format: return "the text is not Base64";
        case CryptoError::AesKeySize: return "the key is not 16, 24 or 32 bytes";
    }
    // Reached only by a value outside the enumerators; without a default label, compilers can warn
    // when a new error has no phrase.
    return "unknown error";
}

}  // namespace engine::crypto
