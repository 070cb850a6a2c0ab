#pragma once
// Byte buffers and the error value that every crypto and encoding operation returns instead of throwing.
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;

enum class CryptoError {
    None,
    KeySize,       // a DES key is not 8 bytes
    IvSize,        // a DES initialisation vector is not 8 bytes
    WeakKey,       // a weak or semi-weak DES key, refused as the C# runtime refuses it
    CipherLength,  // a cipher text that is empty or not whole blocks
    Padding,       // the deciphered padding is not PKCS#7
    Base64Format,  // not Base64 text
    AesKeySize,    // an AES key is not 16, 24 or 32 bytes
};

std::string_view Describe(CryptoError error);

// A value or the reason there is none. value() on an error is a programming fault (it throws
// std::bad_optional_access); check ok() first or use value_or.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit, so operations can return a plain value
    Result(CryptoError error) : error_(error) {}   // NOLINT

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    CryptoError error() const { return error_; }

    const T& value() const& { return value_.value(); }
    T&& value() && { return std::move(value_).value(); }
    T value_or(T fallback) const& { return value_ ? *value_ : std::move(fallback); }

private:
    std::optional<T> value_;
    CryptoError error_ = CryptoError::None;
};

}  // namespace engine::crypto
