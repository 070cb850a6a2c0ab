#pragma once
// The double Base64 of the strategy cache: Base64 of the UTF-8 bytes of the Base64 of the text's UTF-8 bytes.
// Writes nothing to any log.
#include <optional>
#include <string>
#include <string_view>

class Base64 {
public:
    static std::string Base64Encode(std::string_view str);
    // Undoes both rounds; text that is not Base64 in either round gives no text.
    static std::optional<std::string> Base64Decode(std::string_view str);
};
