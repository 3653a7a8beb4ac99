#pragma once

#include <cstddef>
#include <cstdint>

#include "hostapi/export.h"
#include "hostapi/types.h"

// Dimensions given as byte records (layouts), as the libraries fill them field by field. Each is
// drawn as the host's own dimension of that kind (LinDimension, DiamDimension, AngDimension of
// draw.h). Points are in the current local system. Bytes not named are reserved and zero.
//
// Texts: when `textKind` is 1, `texts` is a host array of kind kDimTextArray whose items are zero-
// terminated Windows-1251 texts, in this order: the text after the value, the text before it, the
// text below the dimension line. `flags` says what is shown.

namespace dt {

inline constexpr int kDimTextArray = 1;

// Bits of the flags field.
inline constexpr std::int32_t kDimShowValue = 1;      // the measured value
inline constexpr std::int32_t kDimDiameterSign = 16;  // the diameter sign before the value
inline constexpr std::int32_t kDimTextAfter = 32;     // text item 0
inline constexpr std::int32_t kDimTextBefore = 64;    // text item 1
inline constexpr std::int32_t kDimTextBelow = 128;    // text item 2

#pragma pack(push, 1)

// Linear dimension (90 bytes).
struct LinDimRecord {
  std::uint16_t reserved0;
  std::int32_t textKind;      // 2: 0 the host's text, 1 with the texts of `texts`
  std::int32_t flags;         // 6
  std::int32_t texts;         // 10: host array of texts, 0 none
  std::uint8_t reserved14;
  std::uint8_t arrowsOutside;  // 15
  std::uint8_t textPlacement;  // 16: 0 centred, 1 left/down, 2 right/up
  std::uint8_t firstArrow;     // 17: 0 none, 1 inside, 2 outside
  std::uint8_t secondArrow;    // 18
  std::int32_t textStyle;      // 19: 0 the settings' style
  std::uint8_t reserved23;
  std::int32_t reserved24;
  double textHeight;  // 28: mm, 0 the settings' height
  std::int32_t reserved36;
  std::uint8_t orientation;  // 40: 0 horizontal, 1 vertical, 2 parallel to the points
  double x1, y1, x2, y2;     // 41
  double dx, dy;             // 73: the dimension line lies at the first point plus this offset
  std::uint8_t reserved89;
};
static_assert(sizeof(LinDimRecord) == 90);
static_assert(offsetof(LinDimRecord, textKind) == 2);
static_assert(offsetof(LinDimRecord, flags) == 6);
static_assert(offsetof(LinDimRecord, texts) == 10);
static_assert(offsetof(LinDimRecord, arrowsOutside) == 15);
static_assert(offsetof(LinDimRecord, textStyle) == 19);
static_assert(offsetof(LinDimRecord, reserved24) == 24);
static_assert(offsetof(LinDimRecord, textHeight) == 28);
static_assert(offsetof(LinDimRecord, reserved36) == 36);
static_assert(offsetof(LinDimRecord, orientation) == 40);
static_assert(offsetof(LinDimRecord, x1) == 41);
static_assert(offsetof(LinDimRecord, y2) == 65);
static_assert(offsetof(LinDimRecord, dx) == 73);
static_assert(offsetof(LinDimRecord, dy) == 81);

// Diameter dimension of a circle (57 bytes).
struct DiamDimRecord {
  std::uint16_t reserved0;
  std::int32_t textKind;  // 2
  std::int32_t flags;     // 6
  std::int32_t texts;     // 10
  std::uint8_t reserved14;
  std::uint8_t firstArrow;      // 15
  std::uint8_t secondArrow;     // 16
  std::int32_t textStyle;       // 17
  std::int32_t shelfDirection;  // 21: -1 left, 1 right, 0 no shelf
  double angle;                 // 25: direction of the dimension line, degrees
  double xc, yc, radius;        // 33
};
static_assert(sizeof(DiamDimRecord) == 57);
static_assert(offsetof(DiamDimRecord, firstArrow) == 15);
static_assert(offsetof(DiamDimRecord, textStyle) == 17);
static_assert(offsetof(DiamDimRecord, shelfDirection) == 21);
static_assert(offsetof(DiamDimRecord, angle) == 25);
static_assert(offsetof(DiamDimRecord, xc) == 33);
static_assert(offsetof(DiamDimRecord, radius) == 49);

// Angular dimension (116 bytes): the angle at the centre from the ray to the first point to the ray to
// the second, in `direction` (1 counter-clockwise, -1 clockwise).
struct AngDimRecord {
  std::uint16_t reserved0;
  std::int32_t textKind;  // 2
  std::int32_t flags;     // 6
  std::int32_t texts;     // 10
  std::uint8_t reserved14;
  std::uint8_t arrowsOutside;  // 15
  std::uint8_t textPlacement;  // 16
  std::uint8_t firstArrow;     // 17
  std::uint8_t secondArrow;    // 18
  std::int32_t textStyle;      // 19
  std::uint8_t reserved23;
  std::int32_t reserved24;
  double textHeight;  // 28
  std::int32_t reserved36;
  double xc, yc;       // 40
  double radius;       // 56: radius of the dimension arc
  double reserved64;
  double reserved72;
  std::int32_t direction;  // 80
  double x1, y1, x2, y2;   // 84
};
static_assert(sizeof(AngDimRecord) == 116);
static_assert(offsetof(AngDimRecord, textHeight) == 28);
static_assert(offsetof(AngDimRecord, xc) == 40);
static_assert(offsetof(AngDimRecord, radius) == 56);
static_assert(offsetof(AngDimRecord, direction) == 80);
static_assert(offsetof(AngDimRecord, x1) == 84);
static_assert(offsetof(AngDimRecord, y2) == 108);

#pragma pack(pop)

DT_API reference LinDimension(const LinDimRecord& record);
DT_API reference DiamDimension(const DiamDimRecord& record);
DT_API reference AngDimension(const AngDimRecord& record);

}  // namespace dt
