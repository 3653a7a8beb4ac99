#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "hostapi/types.h"

// Records the host and the libraries exchange. Those marked as layouts are byte layouts, packed and
// little-endian, with fixed-width fields only; texts in them are Windows-1251.

namespace dt {

#pragma pack(push, 1)

// Format part of a sheet: either a standard format or a user format in the same place.
struct SheetFormat {
  // The user format first: a record braced empty then zeroes all 16 bytes (only the first member is
  // initialised, and nonzero bytes after the standard format's three read as a user format).
  union {
    struct {
      double width;  // mm
      double height;
    } user;
    struct {
      std::uint8_t format;        // 0..5 = A0..A5
      std::uint8_t multiplicity;  // 1 = plain
      std::uint8_t orientation;   // 0 vertical (portrait), 1 horizontal (landscape)
    } standard;
  };
};
static_assert(sizeof(SheetFormat) == 16);

// Sheet style and format as the host's sheet settings give them (kind 3) and as bytes 513..787 of a
// DocumentRecord hold them.
struct SheetParam {
  char styleLibrary[255];  // sheet-style library name
  std::int32_t styleNumber;
  SheetFormat format;
};
static_assert(sizeof(SheetParam) == 275);
static_assert(offsetof(SheetParam, styleNumber) == 255);
static_assert(offsetof(SheetParam, format) == 259);

// Settings for new sheets (kind 4): the sheet part and the document type it makes.
struct NewSheetParam {
  SheetParam sheet;
  std::uint8_t type;  // 1 standard, 2 user format
};
static_assert(sizeof(NewSheetParam) == 276);

// Libraries written for the older 2D interface ask for the document record (GetObjParam, kind -1)
// and expect it to answer 124 for a 2D document, with byte 1 of the record holding 1 for a sheet and 2
// for a fragment (not the DocumentRecord types below); they translate the types through these.
inline constexpr int kDocument2DAnswer = 124;
inline constexpr std::uint8_t kDocument2DSheet = 1;
inline constexpr std::uint8_t kDocument2DFragment = 2;

// The host's document parameter record (layout).
struct DocumentRecord {
  std::uint8_t hidden;  // 1 = create the document without showing it
  std::uint8_t type;    // 1 sheet (standard format), 2 sheet (user format), 3 fragment, 4 specification, 5 part
  char fileName[255];   // the document's file, empty until saved
  char author[128];
  char comment[128];
  SheetParam sheet;  // offset 513
};
static_assert(sizeof(DocumentRecord) == 788);
static_assert(offsetof(DocumentRecord, sheet) == 513);
static_assert(offsetof(DocumentRecord, sheet) + offsetof(SheetParam, styleNumber) == 768);
static_assert(offsetof(DocumentRecord, sheet) + offsetof(SheetParam, format) == 772);

// A sheet view's parameters (layout).
struct ViewRecord {
  std::int16_t number;  // 0 when creating: the host numbers the view
  double x;             // origin on the sheet, mm
  double y;
  double scale;  // 1 = full size
  double angle;  // degrees
  std::int32_t state;  // kViewActive ... kViewCurrent (view_params.h)
  char name[128];
};
static_assert(sizeof(ViewRecord) == 166);
static_assert(offsetof(ViewRecord, x) == 2);
static_assert(offsetof(ViewRecord, scale) == 18);
static_assert(offsetof(ViewRecord, state) == 34);
static_assert(offsetof(ViewRecord, name) == 38);

// Dimension settings (kind 1).
struct DimensionSettings {
  std::int32_t precision;  // decimals of the host's own dimension values
  std::int32_t textStyle;  // number of the text style of dimension texts
  double arrowSize;        // mm on the sheet; also the spacing unit of arrows
  double textHeight;       // mm
  double extension;        // extension line overshoot, mm
  double gap;              // gap between the object and the extension line, mm
};
static_assert(sizeof(DimensionSettings) == 40);

// A text style (kind 3 style query), as the five values every text item carries.
struct TextItemFont {
  std::int32_t height100;       // character height, hundredths of a mm
  std::int32_t widthFactor100;  // width factor, hundredths
  std::int32_t color;           // 0xRRGGBB
  std::int32_t flags;           // bit 0 italic, bit 1 bold, bit 2 underline
  std::int32_t styleNumber;
};
static_assert(sizeof(TextItemFont) == 20);

// A line segment as GetObjParam and SetObjParam read and write it (layout).
struct LineSegParam {
  double x1, y1, x2, y2;
  std::int16_t style;
};
static_assert(sizeof(LineSegParam) == 34);

struct CircleParam {
  double xc, yc, rad;
  std::int16_t style;
};
static_assert(sizeof(CircleParam) == 26);

struct ArcParam {
  double xc, yc, rad, ang1, ang2;
  std::int8_t dir;  // +1 counter-clockwise, -1 clockwise
  std::int16_t style;
};
static_assert(sizeof(ArcParam) == 43);

struct PointParam {
  double x, y;
  std::int16_t style;
};
static_assert(sizeof(PointParam) == 18);

// An elliptic arc (layout): the part of the ellipse about (xc, yc) with the semi-axes a (along its first
// axis, turned by `angle` from +x) and b, from the direction `angle1` to `angle2`. Both are directions
// seen from the centre, in degrees from the first axis (not the ellipse's parameter).
struct EllipseArcRecord {
  double xc, yc;
  double a, b;
  double angle;
  double angle1, angle2;
  std::int16_t direction;  // 1 counter-clockwise, -1 clockwise
  std::int16_t style;
};
static_assert(sizeof(EllipseArcRecord) == 60);
static_assert(offsetof(EllipseArcRecord, angle1) == 40);
static_assert(offsetof(EllipseArcRecord, direction) == 56);
static_assert(offsetof(EllipseArcRecord, style) == 58);

struct MathPoint {
  double x, y;
};
static_assert(sizeof(MathPoint) == 16);

#pragma pack(pop)

template <typename T>
inline void ZeroRecord(T& record) {
  std::memset(&record, 0, sizeof(T));
}

}  // namespace dt
