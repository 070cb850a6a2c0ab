#pragma once
// AES-ECB with PKCS#7, key = the UTF-8 bytes of `key`, cipher text as Base64. Nothing in the game calls it. An empty
// or absent text, a key AES does not take (not 16, 24 or 32 bytes) or a cipher that does not decipher gives no
// result. Writes nothing to any log.
#include <optional>
#include <string>
#include <string_view>

class EncryptUtil {
public:
    static std::optional<std::string> AesEncrypt(const std::optional<std::string>& str, std::string_view key);
    static std::optional<std::string> AesDecrypt(const std::optional<std::string>& str, std::string_view key);
};
