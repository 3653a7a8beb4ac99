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
inline constexpr std::int32_t kDimRadiusSign = 8;     // "R" before the value, the value shown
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
  std::uint8_t textPlacement;  // 16: as DimArrows::textPlacement (annotation.h)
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
// A radius dimension given by the same 57-byte layout as a diameter's.
DT_API reference RadDimension(const DiamDimRecord& record);
DT_API reference AngDimension(const AngDimRecord& record);

}  // namespace dt

// A second reading of the text part, the one the vessel-element library's helpers write (the bytes of
// the records above are the same; only offsets 0, 2, 14 and the array's kind differ in meaning):
//   u16 at 0: a text style number of the library's own (not read);
//   i32 at 2: the text argument, 1 = the diameter sign before the value;
//   i32 at 6: flags, bit 0 the measured value, bit 2 (kDimPrefix) the array holds a prefix, bit 3
//     (kDimRadiusSign) "R" and the measured value before any text of the array;
//   array at 10: kind kDimPrefixArray with one kDimPrefixSize-byte text written before the value,
//     or kind kDimLineArray of DimTextLine records, each with a kind-kDimItemArray array of
//     DimTextItemRecord (the first item's text is the dimension's own text);
//   u8 at 14: 1 when the array holds lines.
// A record is read this way when its array is of kind kDimLineArray or its flags have kDimPrefix,
// or when its array is of kind kDimPrefixArray and its text argument is not 1 (a prefix without
// the measured value: the prefix is the whole text); any other record as above. An angular record read this way gives its two directions (degrees)
// at 64 and 72 and no points; the dimension arc's radius is at 56 as above. The i32 at 19 of such a linear or angular record (0, 15 or -s) is a
// placement hint of the library, not a text style, and the 57-byte record's i32 at 17 is the
// leader's length: the host places the text itself and reads neither.
namespace dt {

inline constexpr std::int32_t kDimPrefix = 4;
inline constexpr int kDimPrefixArray = 1;
inline constexpr int kDimLineArray = 3;
inline constexpr int kDimItemArray = 4;
inline constexpr int kDimPrefixSize = 128;

#pragma pack(push, 1)

struct DimTextLine {
  std::uint16_t reserved;  // 0
  std::int32_t items;      // host array of kind kDimItemArray
};
static_assert(sizeof(DimTextLine) == 6);

struct DimTextItemRecord {
  std::int32_t flags;     // 0, or 0x11
  char font[255];         // "GOST type A", zero-padded
  double height;          // 259
  double narrowing;       // 267
  std::int32_t zero275;   // 275
  std::int32_t kind279;   // 279: 0x1000
  char text[128];         // 283, Windows-1251, zero-terminated
  std::int32_t argument;  // 411
};
static_assert(sizeof(DimTextItemRecord) == 415);
static_assert(offsetof(DimTextItemRecord, height) == 259);
static_assert(offsetof(DimTextItemRecord, text) == 283);
static_assert(offsetof(DimTextItemRecord, argument) == 411);

#pragma pack(pop)

}  // namespace dt
