/*
 * Builds a text asset from a string or from raw bytes, filling both forms at construction.
 */
#include "engine/res/TextAsset.h"

#include <utility>

namespace engine {

// bytes_ is declared before text_, so it copies the string before the string is moved from.
TextAsset::TextAsset(std::string name, std::string text)
    : name_(std::move(name)), bytes_(text.begin(), text.end()), text_(std::move(text)) {}

TextAsset::TextAsset(std::string name, std::vector<std::uint8_t> bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)) {
    std::size_t skip = 0;
    if (bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF) skip = 3;
    text_.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(skip), bytes_.end());
}

}  // namespace engine
