/*
 * Builds a leader callout for one element on a plan or a scheme and returns the host's reference
 * to it. The start and the shelf are worked out first, so a missing point ends the work before any
 * host array exists. Text items are then gathered into lines and points into branches, the callout
 * record refers to both by handle, and the four arrays are deleted once the callout is made.
 */
#include "vediruvavor/documents/vent_callouts.h"

#include "vediruvavor/documents/callout_texts.h"
#include "vediruvavor/documents/scheme_bends.h"
#include "vediruvavor/documents/text_item_arrays.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "hostapi/arrays.h"
#include "hostapi/callouts.h"
#include "hostapi/dimension_records.h"
#include "hostapi/geometry.h"

namespace vent {
namespace {

constexpr double kPlanShelfAngle = 45;
constexpr double kSchemeShelfAngle = 75;
constexpr std::size_t kMinSecondText = 2;  // a second text of one character is not shown

bool StraightDuct(int type) { return type == types::kRectDuct || type == types::kRoundDuct; }

// The start of the callout in the unshifted scheme; none when it needs a point that is missing.
std::optional<dt::MathPoint> SchemeStart(const SchemeShift& shift, int type, const CElemData& r, bool fromCursor,
                                         std::optional<dt::MathPoint> cursor) {
  // Fittings ignore the cursor; so do straight ducts when the callout is not made from it.
  if (!fromCursor || !StraightDuct(type)) return ProjectScheme(AxisPoint(r));
  if (!cursor) return std::nullopt;
  // The cursor lies in the shifted drawing and the projected ends do not, so the shift is taken
  // off here; DrawCallout applies it again to the answer.
  const dt::MathPoint picked = shift.Undo(*cursor);
  const dt::MathPoint a = ProjectScheme(Conn1(r)), b = ProjectScheme(Conn2(r));
  // A duct whose ends project onto one point has no direction to drop a perpendicular on.
  if (dt::DistancePntPnt(a.x, a.y, b.x, b.y) < 1e-9) return std::nullopt;
  return dt::PerpendicularFoot(picked.x, picked.y, a.x, a.y, dt::AngleOf(a.x, a.y, b.x, b.y));
}

}  // namespace

dt::reference DrawCallout(const SchemeSettings& settings, const SchemeShift& shift, int type, const CElemData& r,
                          int mode, bool fromCursor, std::optional<dt::MathPoint> cursor) {
  if (!TakesCallout(type, r)) return 0;
  // The length is divided by the scale: a length of 10 at a scale of 0.01 gives an offset of 1000.
  const double offset = settings.calloutLength / settings.scale;
  dt::MathPoint start{};
  dt::MathPoint shelf{};
  if (mode == kCalloutOnPlan) {
    start = {r.axisX, r.axisY};
    shelf = dt::MovePoint(start.x, start.y, kPlanShelfAngle, offset);
  } else {
    const auto unshifted = SchemeStart(shift, type, r, fromCursor, cursor);
    if (!unshifted) return 0;
    start = shift.Apply(*unshifted);
    shelf = dt::MovePoint(start.x, start.y, kSchemeShelfAngle, offset);
  }

  const dt::reference items = NewTextItems();
  const dt::reference lines = dt::CreateArray(dt::kDimLineArray, sizeof(dt::DimTextLine));
  const bool round = type == types::kRoundDuct;
  AddTextItem(items, round ? kRoundDuctItemKind : 0, settings.textHeight, CalloutFirstText(type, r),
              round ? dt::kCalloutDiameterSign : 0);
  // The line refers to its items by handle, so the same record and array serve for the second line
  // after clearing.
  dt::DimTextLine line{0, static_cast<std::int32_t>(items)};
  dt::AddArrayItem(lines, -1, &line, sizeof line);  // the host keeps its own copy of the items
  ClearArray(items);
  const std::string second = CalloutSecondText(type, r);
  if (second.size() >= kMinSecondText) AddTextItem(items, 0, settings.textHeight, second, 0);
  // Added even when the second text is withheld, so the callout has two lines in either case, the
  // second then without items.
  dt::AddArrayItem(lines, -1, &line, sizeof line);

  const dt::reference points = dt::CreateArray(dt::kCalloutPointArray, sizeof(dt::MathPoint));
  dt::AddArrayItem(points, -1, &start, sizeof start);
  const dt::reference branches = dt::CreateArray(dt::kCalloutBranchArray, sizeof(std::int32_t));
  // A branch is stored as the handle of its point array, not as the points themselves.
  const auto pointsHandle = static_cast<std::int32_t>(points);
  dt::AddArrayItem(branches, -1, &pointsHandle, sizeof pointsHandle);

  dt::CalloutRecord record{};
  record.x = shelf.x;
  record.y = shelf.y;
  record.arrow = 1;
  record.shelfSide = 1;
  record.reserved23[0] = record.reserved23[1] = 1;
  record.lines = static_cast<std::int32_t>(lines);
  record.branches = static_cast<std::int32_t>(branches);
  const dt::reference callout = dt::Callout(record);
  // The arrays must live until the callout has been created from the record that refers to them.
  dt::DeleteArray(lines);
  dt::DeleteArray(items);
  dt::DeleteArray(branches);
  dt::DeleteArray(points);
  return callout;
}

}  // namespace vent
