#pragma once
// The MD5 digest text of the SDK: cache keys and the request-wrapping key. Writes nothing to any log.
#include <string>
#include <string_view>

class Md5Util {
public:
    // MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view strToEncrypt);
};
