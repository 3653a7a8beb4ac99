#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// The pixels of a Windows bitmap file: uncompressed, 1, 4, 8, 24 or 32 bits per pixel, bottom-up or
// top-down. `pixels` holds 0xRRGGBB, top row first. False, and nothing changed, for a file that
// cannot be read, is damaged or of another kind.
bool ReadBitmapFile(const std::string& path, int& width, int& height, std::vector<std::uint32_t>& pixels);

}  // namespace ui
