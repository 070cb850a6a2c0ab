#pragma once
// A text resource: its bytes as stored and its text (the same bytes, a leading UTF-8 byte-order mark removed).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TextAsset {
public:
    TextAsset(std::string name, std::string text);
    TextAsset(std::string name, std::vector<std::uint8_t> bytes);

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::string name_;
    std::vector<std::uint8_t> bytes_;
    std::string text_;
};

}  // namespace engine
