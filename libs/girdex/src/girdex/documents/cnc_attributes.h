#pragma once

#include <string>
#include <utility>
#include <vector>

#include "girdex/documents/stamp.h"
#include "hostapi/attributes.h"

// The CNC export attributes every detail document carries: name and value rows of 510 bytes.
namespace girdex {

inline constexpr dt::attr_key kCncAttrKey = 315348017114;
inline constexpr int kCncRowSize = 510;
inline constexpr int kCncFieldSize = 255;

// The thirteen rows, in their order.
std::vector<std::pair<std::string, std::string>> CncExportRows(const StampText& stamp, const std::string& name);
// The 510-byte row: the name's and the value's Windows-1251 texts in their 255-byte fields.
std::vector<char> CncRowBytes(const std::string& name, const std::string& value);
// Writes the rows on the current graphic document: false (with the message) without girdex.lat.
bool WriteCncExportAttributes(const StampText& stamp, const std::string& name);

}  // namespace girdex
