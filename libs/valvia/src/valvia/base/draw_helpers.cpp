/*
 * Turns plain coordinates, directions and texts into the host's drawing calls. The dimension
 * functions fill a zeroed record, hang a temporary text array on it, make the call and then delete
 * the array. The corner functions first compute where two lines meet or are rounded, then draw
 * unless the style is kNoDraw, so a caller can ask for the points alone. DrawRoundCorner falls
 * back on DrawCorner when the radius is practically zero.
 */
#include "valvia/base/draw_helpers.h"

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

// Fields a caller doesn't set reach the host as zero rather than as leftover stack bytes. The
// memset is valid only for plain records, without constructors or virtual methods.
template <typename Record>
Record Zeroed() {
  Record r;
  std::memset(&r, 0, sizeof r);
  return r;
}

// The user's text in place of the value: the text before the (hidden) value.
dt::reference UserText(const std::string& text) {
  // The caller owns the returned array and must delete it after the host call that uses it.
  const dt::reference array = dt::CreateArray(dt::kDimTextArray, kTextSize);
  char item[kTextSize];
  // The order of the three items carries the meaning: the user's text goes second, between two
  // empty ones, and each item fills kTextSize bytes whatever its length.
  for (const std::string& t : {std::string(), text, std::string()}) {
    platform::PutFixedCp1251(item, sizeof item, t);
    dt::AddArrayItem(array, -1, item, kTextSize);
  }
  return array;
}

// Shared by both linear dimensions. Orientation 0 puts the offset into dy and any other value puts
// it into dx, the other staying zero: DrawDimH with offset 10 gives dy = 10, dx = 0.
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
  // Stays 0 with noText, so the text fields keep their zeros and there is no array to delete.
  dt::reference texts = 0;
  if (!noText) {
    texts = UserText(text);
    r.textKind = 1;
    r.flags = dt::kDimTextBefore;
    r.texts = texts;
  }
  dt::LinDimension(r);
  // The record holds just a reference to the array, so it has to live until LinDimension has
  // returned.
  if (texts) dt::DeleteArray(texts);
}

}  // namespace

void DrawDimH(const std::string& text, double x1, double y1, double x2, double y2, double offset,
              std::uint8_t endMark, double textHeight, double /*widthFactor*/, bool noText, int, int, int) {
  DrawDim(0, text, x1, y1, x2, y2, offset, endMark, textHeight, noText);
}

void DrawDimV(const std::string& text, double x1, double y1, double x2, double y2, double offset,
              std::uint8_t endMark, double textHeight, double /*widthFactor*/, bool noText, int, int, int) {
  DrawDim(1, text, x1, y1, x2, y2, offset, endMark, textHeight, noText);
}

// The two sides end on the arc itself: about (0, 0) with u 20, v 90 and w 0 they end at (0, 20)
// and (20, 0).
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

bool DrawCorner(double x1, double y1, double angle1, double x2, double y2, double angle2, int style, double& cx,
                double& cy) {
  dt::MathPoint corner{};
  // Parallel lines leave cx and cy as the caller had them. Otherwise, lines from (0, 0) at 0
  // degrees and from (10, 5) at 90 degrees meet at (10, 0).
  if (!dt::IntersectLinLin(x1, y1, angle1, x2, y2, angle2, corner)) return false;
  if (style != kNoDraw) {
    dt::LineSeg(x1, y1, corner.x, corner.y, style);
    dt::LineSeg(x2, y2, corner.x, corner.y, style);
  }
  cx = corner.x;
  cy = corner.y;
  return true;
}

bool DrawRoundCorner(double x1, double y1, double angle1, double x2, double y2, double angle2, double radius,
                     int solution, int style, double out[6]) {
  constexpr double kNoRadius = 0.0001;
  if (radius <= kNoRadius) {
    double cx = 0, cy = 0;
    if (!DrawCorner(x1, y1, angle1, x2, y2, angle2, style, cx, cy)) return false;
    // The plain corner stands for the centre and both tangent points, so callers read the same six
    // numbers whichever way the corner was made.
    for (int i = 0; i < 3; ++i) {
      out[2 * i] = cx;
      out[2 * i + 1] = cy;
    }
    return true;
  }
  dt::Coupling fillets[4];
  const int count = dt::CouplingLineLine(x1, y1, angle1, x2, y2, angle2, radius, fillets);
  if (count <= 0) return false;
  if (solution >= 0 && solution < count) {
    const dt::Coupling& f = fillets[solution];
    if (style != kNoDraw) {
      dt::LineSeg(x1, y1, f.onFirst.x, f.onFirst.y, style);
      dt::LineSeg(x2, y2, f.onSecond.x, f.onSecond.y, style);
      // The fillet is the short way round from one tangent point to the other.
      const double cross = (f.onFirst.x - f.centre.x) * (f.onSecond.y - f.centre.y) -
                           (f.onFirst.y - f.centre.y) * (f.onSecond.x - f.centre.x);
      // The sign of the cross product picks the direction. For centre (8, 2) and tangent points
      // (8, 0) and (10, 2) it is 0 * 0 - (-2) * 2 = 4, so the arc runs counterclockwise, a quarter
      // turn.
      dt::ArcByPoint(f.centre.x, f.centre.y, radius, f.onFirst.x, f.onFirst.y, f.onSecond.x, f.onSecond.y,
                     cross >= 0 ? 1 : -1, style);
    }
    const double values[6] = {f.centre.x, f.centre.y, f.onFirst.x, f.onFirst.y, f.onSecond.x, f.onSecond.y};
    // The size comes from the local array because `out` is really a pointer here, and its sizeof
    // would not cover six doubles.
    std::memcpy(out, values, sizeof values);
  }
  return true;
}

}  // namespace valvia
