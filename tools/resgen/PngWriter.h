#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace resgen {

// Encodes 8-bit RGBA rows as PNG bytes. No time or text chunks, fixed compression: same pixels give the same bytes.
// Returns false (with `error` set) when the encoder fails.
bool EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba, std::vector<std::uint8_t>& out,
               std::string& error);

}  // namespace resgen
