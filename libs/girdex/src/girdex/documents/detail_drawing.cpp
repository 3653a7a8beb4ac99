/*
 * Drawing steps shared by the detail documents: making a view current, placing linear and diameter
 * dimensions, formatting numbers and saving. The linear dimension goes through PlaceLinearDim with
 * arrows picked by DetailDimArrow. A caller makes the document first, draws into its current view
 * and ends with SaveDetailDocument.
 */
#include "girdex/documents/detail_drawing.h"
#include "girdex/documents/unwritten_file.h"

#include <cmath>
#include <cstdio>

#include "girdex/documents/dimension_kit.h"
#include "hostapi/annotation.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"

namespace girdex {
namespace {

constexpr double kDdWideDimension = 100;
constexpr int kDdArrowInside = 1;
constexpr int kDdArrowOutside = 3;
constexpr std::int32_t kDdTextHeight100 = 500;
constexpr std::int32_t kDdWidthFactor100 = 100;
constexpr int kDdViewShown = 0;

}  // namespace

dt::reference CreateSheetViewAt(double x, double y, double scale, int& number) {
  dt::ViewRecord r{};
  r.number = static_cast<std::int16_t>(number);
  r.x = x;
  r.y = y;
  r.scale = scale;
  r.state = kDdViewShown;
  int made = number;
  const dt::reference view = dt::CreateSheetView(r, &made);
  if (view != 0) {
    // The host may give another number than the one asked for, so the caller gets the real one.
    // When no view was made, `number` and the current view stay as they were.
    number = made != 0 ? made : dt::ViewNumber(view);
    dt::MakeViewCurrent(view);
  }
  return view;
}

int DetailDimArrow(double x1, double x2) {
  return std::fabs(x1 - x2) >= kDdWideDimension ? kDdArrowInside : kDdArrowOutside;
}

dt::reference AddLinearDimension(double x1, double y1, double x2, double y2, const std::string& text, double offset,
                                 double shelf, int placement) {
  return PlaceLinearDim(x1, y1, x2, y2, text, offset, shelf, DetailDimArrow(x1, x2), placement);
}

dt::reference AddDiameterDimension(double xc, double yc, double radius, const std::string& text) {
  dt::RadDimParam p;
  p.centre = {xc, yc};
  p.radius = radius;
  p.angle = 45;
  p.text.userText = true;
  p.text.items.push_back({text, 0, {}});
  // The host's dimension font is its drafting type A; the record carries size and width only.
  p.font.height100 = kDdTextHeight100;
  p.font.widthFactor100 = kDdWidthFactor100;
  // The text item carries its own font, so it is copied only after height and width are set.
  p.text.items.back().font = p.font;
  return dt::DiamDimension(p);
}

std::string DimensionNumber(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%f", value);
  std::string s = buffer;
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    // 12.5 prints as "12.500000" and ends as "12.5"; 100 leaves "100." after the zeros and ends as
    // "100".
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  return s;
}

bool SaveDetailDocument(const CreatedDetail& document, bool close) {
  if (document.document == 0) return false;
  const bool saved = SaveOrSay(document.document, document.path);
  // Closing comes after the save and happens even when the save failed.
  if (close) dt::CloseDocument(document.document);
  return saved;
}

}  // namespace girdex
