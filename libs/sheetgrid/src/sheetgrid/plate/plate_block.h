#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace sheetgrid {

// The plate's parameters as its macro object stores them: a 159-byte block, little-endian, no
// padding. The offsets are the stored format; the fields are read and written one by one.
struct PlateParams {
  std::uint32_t PlateId = 0;   // 0: plate number, the value of the row-label attribute
  std::int32_t PyIndex = 0;    // 4
  std::int32_t DyIndex = 0;    // 8
  std::int32_t DtIndex = 0;    // 12
  std::uint8_t FixedPlate = 0;  // 16: 1 fixed plate, 0 floating
  std::uint8_t Triangular = 0;  // 17: 1 triangular pattern, 0 square
  std::uint8_t RowOffset = 0;   // 18
  std::uint8_t DrawFace = 0;    // 19
  std::uint8_t AskPlace = 0;    // 20
  std::uint8_t Placed = 0;      // 21
  double Dy = 0;                // 22: nominal bore
  double Py = 0;                // 30: nominal pressure, MPa
  double Do = 0;                // 38: diameter of the hole boundary
  double Angle = 0;             // 46: 60 triangular, 90 square
  double TubeDiameter = 0;      // 54
  double TubeLength = 0;        // 62
  double Reserved = 0;          // 70
  double HoleDiameter = 0;      // 78
  double Pitch = 0;             // 86
  double OffsetX = 0;           // 94
  double Surface = 0;           // 102: heat-exchange surface, m²
  double PlaceX = 0;            // 110
  double PlaceY = 0;            // 118
  double LabelHeight = 0;       // 126
  std::int32_t HolesLaidOut = 0;  // 134
  std::int32_t HolesNow = 0;      // 138
  std::int32_t HolesRemoved = 0;  // 142: deleted minus added since the last layout
  std::uint8_t ReportMode = 0;    // 146: 0 by rows, 1 by hole number
  std::uint8_t NumberMark = 0;    // 147: 0 "№", 1 "N", 2 none
  std::uint8_t Separator = 0;     // 148: 0 blank, 1 comma, 2 none
  std::uint8_t Notation = 0;      // 149: 0 "00.00", 1 "00.000", 2 "X00.00", 3 "X00.000"
  std::uint8_t WriteZ = 0;        // 150
  double ZValue = 0;              // 151

  bool operator==(const PlateParams&) const = default;
};

inline constexpr std::size_t kPlateBlockSize = 159;
using PlateBlockBytes = std::array<std::uint8_t, kPlateBlockSize>;

PlateBlockBytes EncodePlateBlock(const PlateParams& params);
// Nothing unless the bytes are a whole block.
std::optional<PlateParams> DecodePlateBlock(std::span<const std::uint8_t> bytes);

}  // namespace sheetgrid
