#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "vediruvavor/base/vent_config.h"

namespace vent {

// The element parameter record as the frame touches it: the fields are named by their offsets.
inline constexpr std::size_t kElemDataSize = 1065;
using ElemData = std::array<std::uint8_t, kElemDataSize>;

namespace elem {
inline constexpr std::size_t kVariant = 0;
inline constexpr std::size_t kField26 = 26;  // double
inline constexpr std::size_t kConn1A = 42, kConn1B = 50;
inline constexpr std::size_t kConn2A = 92, kConn2B = 100;
inline constexpr std::size_t kConn3A = 142, kConn3B = 150;
inline constexpr std::size_t kNumber216 = 216;
inline constexpr std::size_t kAnchorEnd = 218;
inline constexpr std::size_t kOrientation = 222;
inline constexpr std::size_t kCode224 = 224;
inline constexpr std::size_t kByte226 = 226, kByte227 = 227;
inline constexpr std::size_t kLength = 228;
inline constexpr std::size_t kSize236 = 236, kSize244 = 244;
inline constexpr std::size_t kByte252 = 252;
inline constexpr std::size_t kBaseName = 253;
inline constexpr std::size_t kDamperWhole = 533;  // float
inline constexpr std::size_t kNumber539 = 539;
inline constexpr std::size_t kText543 = 543;
inline constexpr std::size_t kNumber1061 = 1061;  // float
}  // namespace elem

// Keeps the last parameters of an element type in the configuration.
void SaveDefaults(VentConfig& config, int type, const ElemData& data, const char* baseName);
// Proposes them for a new element of the type (nothing when the record already has a size).
void GetDefaults(const VentConfig& config, int type, ElemData& data, const char* baseName);

}  // namespace vent
