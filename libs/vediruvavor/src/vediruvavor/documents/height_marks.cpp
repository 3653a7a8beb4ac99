/*
 * Works out where a height mark stands on an element of the axonometric scheme and which height it
 * shows, then has the host draw it. PlaceSchemeHeightMark picks the routine for the element's
 * type; each routine works in unshifted scheme coordinates and returns the point, the shelf end
 * and the value. The scheme's shift is applied once, at the end, when the host record is filled.
 */
#include "vediruvavor/documents/height_marks.h"

#include <cmath>
#include <cstring>

#include "vediruvavor/documents/callout_texts.h"
#include "vediruvavor/documents/scheme_bends.h"
#include "vediruvavor/documents/text_item_arrays.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "hostapi/arrays.h"
#include "hostapi/geometry.h"
#include "hostapi/level_marks.h"

namespace vent {
namespace {

constexpr double kMarkLevel = 0.1;
constexpr double kLevelBendLeg = 20;
constexpr double kHorizontalDuctShelf = 1.0 / 3;

bool IsBend(int type) {
  return type == types::kRectBend90 || type == types::kRoundBend90 || type == types::kRectBend45 ||
         type == types::kRoundBend45;
}

struct Mark {
  dt::MathPoint point{};
  dt::MathPoint shelfEnd{};
  double value = 0;
};

std::optional<Mark> DuctMark(double m, const SchemeShift& shift, const CElemData& r,
                             std::optional<dt::MathPoint> cursor) {
  if (!cursor) return std::nullopt;
  // The cursor stands on the shifted scheme, so the shift is taken off before the point is
  // compared with the projected duct.
  const dt::MathPoint picked = shift.Undo(*cursor);
  const dt::MathPoint a = ProjectScheme(Conn1(r)), b = ProjectScheme(Conn2(r));
  if (dt::DistancePntPnt(a.x, a.y, b.x, b.y) < 1e-9) return std::nullopt;
  Mark mark;
  mark.point = dt::PerpendicularFoot(picked.x, picked.y, a.x, a.y, dt::AngleOf(a.x, a.y, b.x, b.y));
  // A duct drawn level on the sheet gets a short shelf.
  const double shelf = std::fabs(a.y - b.y) <= kMarkLevel ? m * kHorizontalDuctShelf : m;
  mark.shelfEnd = {mark.point.x + shelf, mark.point.y};
  // The height of the duct's underside: an axis at 3000 with a height of 400 gives 2800.
  mark.value = r.conn1.z - r.conn1.height / 2;
  return mark;
}

Mark BendMark(double m, const CElemData& r) {
  const P3 p1 = Conn1(r), p2 = Conn2(r), p3 = Conn3(r);
  const dt::MathPoint c = ProjectScheme(p3);
  bool firstEnd = true;
  if (r.orientation == 0) {
    // The end farther from the corner's horizontal is the rising leg's: mark the other one.
    const double d1 = std::fabs(ProjectScheme(p1).y - c.y), d2 = std::fabs(ProjectScheme(p2).y - c.y);
    // With equal distances this is false and the second end is marked.
    firstEnd = d2 > d1;
  } else {
    // The first end counts as the level one while it lies less than 20 above or below the corner;
    // otherwise the second end is taken.
    firstEnd = std::fabs(p1.z - p3.z) < kLevelBendLeg;
  }
  const P3 end = firstEnd ? p1 : p2;
  const dt::MathPoint e = ProjectScheme(end);
  Mark mark;
  // A quarter of the way to the corner: with the end at x 0 and the corner at x 400 the mark
  // stands at x 100.
  mark.point = {e.x + (c.x - e.x) / 4, e.y + (c.y - e.y) / 4};
  // The shelf runs left when the corner lies more than 0.1 to the left of the end in model x,
  // otherwise right.
  const double side = p3.x < end.x - kMarkLevel ? -1 : 1;
  mark.shelfEnd = {mark.point.x + side * m, mark.point.y};
  mark.value = r.conn1.z - r.conn1.height / 2;
  return mark;
}

Mark TerminalMark(double m, int type, const CElemData& r) {
  Mark mark;
  if (type == types::kGrille) {
    // A grille whose two connections are level shows the underside of its connection; one with a
    // drop or rise shows the height of the second connection.
    mark.value = std::fabs(r.conn1.z - r.conn2.z) < kMarkLevel ? r.conn1.z - r.conn1.height / 2 : r.conn2.z;
  } else {
    mark.value = r.conn2.z;
  }
  mark.point = ProjectScheme(Conn1(r));
  if (r.axis != 1) mark.point.x += r.conn1.width / 2;
  mark.shelfEnd = {mark.point.x + m, mark.point.y};
  return mark;
}

}  // namespace

bool TakesHeightMark(int type) {
  return type == types::kRectDuct || type == types::kRoundDuct || IsBend(type) || type == types::kDiffuser ||
         type == types::kGrille;
}

dt::reference PlaceSchemeHeightMark(const SchemeSettings& settings, const SchemeShift& shift, int type,
                                    const CElemData& r, std::optional<dt::MathPoint> cursor) {
  // The mark's length is kept on the sheet: 10 at scale 0.01 becomes 1000 in the model. The scale
  // must not be 0.
  const double m = settings.markLength / settings.scale;
  std::optional<Mark> mark;
  if (type == types::kRectDuct || type == types::kRoundDuct) {
    mark = DuctMark(m, shift, r, cursor);
  } else if (IsBend(type)) {
    mark = BendMark(m, r);
  } else if (type == types::kDiffuser || type == types::kGrille) {
    mark = TerminalMark(m, type, r);
  }
  if (!mark) return 0;

  const dt::reference items = NewTextItems();
  AddTextItem(items, 0, settings.textHeight, HeightMarkText(mark->value), 0);
  // The host takes the text as nested arrays: the level mark's text array holds the handle of the
  // array of text items. Both must live until LevelMark has run and are deleted right after it.
  const dt::reference texts = dt::CreateArray(dt::kLevelMarkTextArray, sizeof(dt::LevelMarkText));
  dt::LevelMarkText text{0, static_cast<std::int32_t>(items), 0};
  dt::AddArrayItem(texts, -1, &text, sizeof text);

  dt::LevelMarkRecord record;
  std::memset(&record, 0, sizeof record);
  record.kind = 1;
  record.texts = static_cast<std::int32_t>(texts);
  const dt::MathPoint point = shift.Apply(mark->point), shelfEnd = shift.Apply(mark->shelfEnd);
  record.x = point.x;
  record.y = point.y;
  record.shelfX = shelfEnd.x;
  record.shelfY = shelfEnd.y;
  const dt::reference made = dt::LevelMark(record);
  dt::DeleteArray(texts);
  dt::DeleteArray(items);
  return made;
}

}  // namespace vent
