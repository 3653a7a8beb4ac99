#pragma once

#include <cstddef>
#include <cstdint>

#include "hostapi/export.h"

// Curve-style libraries (.lcs): named line styles of a width and a dash pattern, in the host's own
// JSON format
//   {"styles": [{"number": 5, "name": "...", "width": 0.5, "dashes": [6, 1.5, 1, 1.5]}]}
// (widths and dash lengths in mm; no dashes: a solid line). A library attached to the active
// document lends it its styles: each gets a style number of the document's own, which the host draws
// like its standard styles and keeps with the document.

namespace dt {

inline constexpr int kFirstLibraryCurveStyle = 1000;  // the first number a library's style gets

#pragma pack(push, 1)

struct CurveStyleRef {
  char library[255];        // 0: file name (Windows-1251), zero-terminated
  std::int32_t number;      // 255: the style's number in the library
  std::uint8_t fromLibrary;  // 259: 1
};
static_assert(sizeof(CurveStyleRef) == 260);
static_assert(offsetof(CurveStyleRef, number) == 255);

#pragma pack(pop)

// Attaches the library to the active document; false without a document or when the file is missing
// or damaged.
DT_API bool AttachCurveStyleLibrary(const CurveStyleRef& ref);
// The style number the host draws the library's style with (the library is attached first when it is
// not yet); 0 when there is no such style.
DT_API int CurveStyleNumber(const CurveStyleRef& ref);
// Brings one style of the library into the active document (nothing else of the library) and answers
// its document number as the 16-bit value the host hands out; the number it already has when it was
// brought in before; 0 without a document, or when the library or the style is missing.
DT_API std::uint16_t AddCurveStyleToDocument(const CurveStyleRef& ref);

}  // namespace dt
