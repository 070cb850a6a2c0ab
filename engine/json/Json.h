#pragma once
// The general JSON tree: nlohmann's ordered_json, whose objects keep member order (member order is part of the stored
// and sent formats). Parsing never throws: malformed text gives an error value.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::json {

using Json = nlohmann::ordered_json;

// Deeper input is refused: trees are copied and written recursively, and no format of ours nests this far.
inline constexpr std::size_t kMaxDepth = 512;

struct ParseResult {
    Json value;            // discarded unless ok
    bool ok = false;
    std::string error;     // what was wrong and the byte where it was found
    explicit operator bool() const { return ok; }
};

ParseResult Parse(std::string_view text);

// Compact text, no whitespace; text that is not UTF-8 is written with U+FFFD in its place instead of failing.
std::string Dump(const Json& value);

// A JSON string literal for `text` (quotes and escapes included), with the same UTF-8 rule as Dump.
std::string Quote(std::string_view text);

}  // namespace engine::json
