#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "roda/styles/style_map.h"
#include "roda/styles/style_records.h"

namespace roda {

// A style file: a count, then per entry the name (archive text) and the style, in the map's order.
// Walls in their archive form; columns and stairs as their raw records (40 and 96 bytes, alignment 0).
std::vector<std::uint8_t> WriteStyles(const StyleMap<CWallStyle>& styles);
std::vector<std::uint8_t> WriteStyles(const StyleMap<CPoleStyle>& styles);
std::vector<std::uint8_t> WriteStyles(const StyleMap<CLadderStyle>& styles);

// Reads the entries into `styles` (a later entry of a name wins). False for damaged data: the entries
// read whole before the damage are kept, and a count larger than the data can hold reads nothing.
bool ReadStyles(const std::vector<std::uint8_t>& data, StyleMap<CWallStyle>& styles);
bool ReadStyles(const std::vector<std::uint8_t>& data, StyleMap<CPoleStyle>& styles);
bool ReadStyles(const std::vector<std::uint8_t>& data, StyleMap<CLadderStyle>& styles);

enum class StyleFileLoad { kLoaded, kMissing, kDamaged };
enum class StyleFileSave { kSaved, kReadOnly, kFailed };

// The file's styles replace the map's; a missing file leaves it empty.
template <class T>
StyleFileLoad LoadStyleFile(const std::string& path, StyleMap<T>& styles);
// A whole and atomic write: a failed one keeps the old file. A read-only file is left as it is.
template <class T>
StyleFileSave SaveStyleFile(const std::string& path, const StyleMap<T>& styles);

}  // namespace roda
