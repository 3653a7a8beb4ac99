/*
 * Draws dimensions, text marks and elliptical arcs by filling host records and passing them to the
 * host. The horizontal and vertical forms share one routine and differ only in orientation, while
 * a text mark is an angular dimension. Where a label replaces the measured value, it travels in a
 * temporary host array that must live until the dimension is drawn and is deleted right after.
 */
#include "base/draw_helpers.h"

#include <cstring>

#include "hostapi/arrays.h"
#include "hostapi/dimension_records.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "platform/codepage.h"

namespace valvia {
namespace {

// Room for one text of a dimension (a label such as "L1" or "a").
constexpr int kTextSize = 64;

// Fields a caller does not set must reach the host as zero. memset is valid only for plain
// records, so do not use this with a type that has constructors or owns memory.
template <typename Record>
Record Zeroed() {
  Record r;
  std::memset(&r, 0, sizeof r);
  return r;
}

// The user's text in place of the value: the text before the (hidden) value.
dt::reference UserText(const std::string& text) {
  // The caller owns this array and has to delete it.
  const dt::reference array = dt::CreateArray(dt::kDimTextArray, kTextSize);
  char item[kTextSize];
  for (const std::string& t : {std::string(), text, std::string()}) {
    platform::PutFixedCp1251(item, sizeof item, t);
    dt::AddArrayItem(array, -1, item, kTextSize);
  }
  return array;
}

// The offset goes to dy for orientation 0 and to dx otherwise: an offset of 10 on a horizontal
// dimension gives dy = 10, dx = 0. With `noText` the text fields stay zero and no array is
// created.
void DrawDim(std::uint8_t orientation, const std::string& text, double x1, double y1, double x2, double y2,
             double offset, std::uint8_t endMark, double textHeight, bool noText) {
  auto r = Zeroed<dt::LinDimRecord>();
  r.orientation = orientation;
  r.x1 = x1;
  r.y1 = y1;
  r.x2 = x2;
  r.y2 = y2;
  (orientation == 0 ? r.dy : r.dx) = offset;
  r.firstArrow = r.secondArrow = endMark;
  r.textHeight = textHeight;
  dt::reference texts = 0;
  if (!noText) {
    texts = UserText(text);
    r.textKind = 1;
    r.flags = dt::kDimTextBefore;
    r.texts = texts;
  }
  dt::LinDimension(r);
  if (texts) dt::DeleteArray(texts);
}

}  // namespace

// The width factor and the last three integers are accepted but have no effect.
void DrawDimH(const std::string& text, double x1, double y1, double x2, double y2, double offset,
              std::uint8_t endMark, double textHeight, double /*widthFactor*/, bool noText, int, int, int) {
  DrawDim(0, text, x1, y1, x2, y2, offset, endMark, textHeight, noText);
}

void DrawDimV(const std::string& text, double x1, double y1, double x2, double y2, double offset,
              std::uint8_t endMark, double textHeight, double /*widthFactor*/, bool noText, int, int, int) {
  DrawDim(1, text, x1, y1, x2, y2, offset, endMark, textHeight, noText);
}

void DrawTextMark(const std::string& text, float u, float v, float w, std::int16_t k, std::uint8_t endMark, double x,
                  double y, double textHeight) {
  auto r = Zeroed<dt::AngDimRecord>();
  r.xc = x;
  r.yc = y;
  r.radius = u;
  r.direction = k;
  // The sides in the directions v and w, at the arc's radius.
  const dt::MathPoint first = dt::MovePoint(x, y, v, u);
  const dt::MathPoint second = dt::MovePoint(x, y, w, u);
  r.x1 = first.x;
  r.y1 = first.y;
  r.x2 = second.x;
  r.y2 = second.y;
  r.firstArrow = r.secondArrow = endMark;
  r.textHeight = textHeight;
  const dt::reference texts = UserText(text);
  r.textKind = 1;
  r.flags = dt::kDimTextBefore;
  r.texts = texts;
  dt::AngDimension(r);
  dt::DeleteArray(texts);
}

void DrawEllipseArc(double xc, double yc, double ax, double ay, double start, double end) {
  const dt::EllipseArcRecord r{xc, yc, ax, ay, 0, start, end, -1, 1};
  dt::EllipseArc(r);
}

}  // namespace valvia
