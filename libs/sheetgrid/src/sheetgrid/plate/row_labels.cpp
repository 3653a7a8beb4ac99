/*
 * Draws a line and a leader for the rows of holes, giving each row's label and hole count.
 * DrawRowLabels checks the text height, has FindRows read the holes from the drawn plate, removes
 * the earlier labels and draws new ones. TagWithPlateId marks each new object with the plate
 * number, and DeleteRowLabels later finds the objects by that mark, so labels of plates with other
 * numbers stay. Positions are worked out in the plate's own axes and turned into document
 * coordinates only when drawn.
 */
#include <algorithm>

#include "hostapi/api2d.h"
#include "hostapi/messages.h"
#include "hostapi/object_reads.h"
#include "sheetgrid/plate/number_text.h"
#include "sheetgrid/plate/plate_axes.h"
#include "platform/ini.h"
#include "platform/numtext.h"
#include "sheetgrid/plate/sheetgrid.h"

namespace sheetgrid {
namespace {

// The attribute type of the plate number, defined in the library's attribute-type file.
constexpr dt::attr_key kPlateIdAttribute = 320111540053LL;
constexpr const char* kAttributeTypes = "Sheetgrid.lat";
constexpr const char* kSettings = "Sheetgrid.ini";

// The plate number an object is tagged with, or nothing.
std::optional<std::uint32_t> PlateIdOf(dt::reference object) {
  std::optional<std::uint32_t> id;
  const dt::reference it = dt::CreateAttrIterator(object, kPlateIdAttribute);
  if (!it) return id;
  if (const dt::reference attr = dt::MoveAttrIterator(it, dt::kFirstObject)) {
    std::string value;
    long long number = 0;
    // The range is checked before the cast because a larger number would wrap: 4294967296 would
    // become 0 and match the wrong plate.
    if (dt::GetAttrValue(attr, 0, 0, value) && platform::ParseInt(value, number) && number >= 0 &&
        number <= 0xFFFFFFFFLL)
      id = static_cast<std::uint32_t>(number);
  }
  dt::DeleteAttrIterator(it);
  return id;
}

}  // namespace

std::string TSheetgrid::AttributePassword() const {
  return platform::IniFile(LibraryFile(kSettings)).ReadString("Attributes", "Password", "");
}

bool TSheetgrid::FindRows(HoleRows& rows, double& bx, double& by) {
  if (CurrentPlate == 0) CurrentPlate = FindPlate();
  if (!CurrentPlate || !dt::ExistObj(CurrentPlate)) return false;
  std::vector<HoleAt> holes = CollectHoles(CurrentPlate, bx, by);
  // A plate the host turned keeps its rows along its own axes.
  const PlateAxes axes = FindPlateAxes(dt::SegmentsOf(CurrentPlate), bx, by);
  for (HoleAt& h : holes) {
    // The centre is subtracted before turning, because the axes describe a rotation about the
    // plate's centre.
    const Point p = axes.ToPlate(h.x - bx, h.y - by);
    h.x = p.x;
    h.y = p.y;
  }
  // The last argument is the distance between rows: for a pitch of 32 it is about 27.71 when
  // triangular (tan 60° · 32 / 2) and 22.63 when square (tan 45° · 45.25 / 2).
  rows = GroupRows(holes, Block.Do, Block.HoleDiameter, dt::TanD(Alpha()) * Spacing() / 2);
  // Set after GroupRows, whose result replaces the whole structure.
  rows.axes = axes;
  return true;
}

void TSheetgrid::DeleteRowLabels() const {
  for (const int type : {dt::LEADER_OBJ, dt::LINESEG_OBJ}) {
    const dt::reference it = dt::CreateIterator(type, 0);
    // Objects are collected first and deleted after the iterator is released, so the walk never
    // stands on a deleted object.
    std::vector<dt::reference> doomed;
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o; o = dt::MoveIterator(it, dt::kNextObject)) {
      // An object without a plate number yields an empty optional, which equals no number, so it
      // is kept.
      if (PlateIdOf(o) == Block.PlateId) doomed.push_back(o);
    }
    dt::DeleteIterator(it);
    for (dt::reference o : doomed) dt::DeleteObj(o);
  }
  dt::RefreshDocument(2);
}

void TSheetgrid::TagWithPlateId(dt::reference object) const {
  const std::string password = AttributePassword();
  // PlateIdOf reads only the first attribute of this type, so old ones are removed before the new
  // number is written.
  if (const dt::reference it = dt::CreateAttrIterator(object, kPlateIdAttribute)) {
    for (dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject); a; a = dt::MoveAttrIterator(it, dt::kNextObject))
      dt::DeleteAttr(object, a, password);
    dt::DeleteAttrIterator(it);
  }
  const dt::reference attr = dt::CreateAttr(object, kPlateIdAttribute, LibraryFile(kAttributeTypes), password);
  if (attr) dt::SetAttrValue(attr, 0, 0, std::to_string(Block.PlateId), password);
}

int TSheetgrid::DrawRowLabels() {
  TextsToNumbers();
  // The height is typed freely: only a number of a readable size is taken.
  bool number = false;
  std::string height = LabelHeightText;
  std::replace(height.begin(), height.end(), ',', '.');
  const double typed = TextToNumberChecked(height, number);
  // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
  if (!number || !(typed >= kMinLabelHeight && typed <= kMaxLabelHeight)) {
    dt::Message(kLabelHeightMessage);
    return 0;
  }
  dt::DimensionSettings settings{};
  const double opt = dt::GetSettings(1, &settings, sizeof settings) ? settings.arrowSize : 0;
  // Only sheet documents take a scale from their current view; elsewhere sizes count one to one.
  double scale = 1;
  const int docType = dt::DocumentType(dt::ActiveDocument());
  if (docType == dt::kDocSheetStandard || docType == dt::kDocSheetUser) {
    dt::ViewRecord view{};
    if (dt::GetViewParam(dt::CurrentView(), view) && view.scale > 0) scale = view.scale;
  }
  HoleRows rows;
  double bx = 0, by = 0;
  // Comes before DeleteRowLabels, so when no plate is found the existing labels remain.
  if (!FindRows(rows, bx, by)) {
    dt::Message("-");
    return 0;
  }
  const double lh = Block.LabelHeight;
  // The room one label needs, converted from paper size to view units: an arrow size of 5, a
  // height of 3.5 and a scale of 0.5 give (10 + 3.5 + 1.75) / 0.5 = 30.5.
  const double g = (2 * opt + lh + lh / 2) / scale;
  const double h = rows.height, y0 = rows.y0;
  const int last = rows.last;
  // A point in the plate's own axes, in the document.
  const auto at = [&](double u, double v) {
    const Point d = rows.axes.ToDocument(u, v);
    return dt::MathPoint{bx + d.x, by + d.y};
  };
  DeleteRowLabels();
  for (int k = 0; k <= last; ++k) {
    const double y = y0 + k * h;
    dt::MathPoint ends[2];
    // A row line that misses the boundary has no chord to label.
    if (dt::IntersectCirLin(0, 0, Block.Do / 2, 0, y, 0, ends) < 2) continue;
    const dt::MathPoint from = at(ends[0].x, y), to = at(ends[1].x, y);
    TagWithPlateId(dt::LineSeg(from.x, from.y, to.x, to.y, 3));
    dt::LeaderParam leader;
    // The leader starts at the left end of the chord, whichever order the intersections come in.
    leader.origin = at(std::min(ends[0].x, ends[1].x), y);
    if (g < h) {
      leader.points = {at(-Block.Dy / 1.5, y)};
    } else {
      // Rows closer than the labels need are fanned out around the middle row position. With g =
      // 30.5 and last = 5, k = 0 lands 76.25 below the middle and k = 5 as far above. Dividing by
      // 2.0 keeps the half step; an integer division would shift the fan off centre.
      leader.points = {at(-Block.Dy / 1.5, y), at(-Block.Dy, y0 + last * h / 2 + (k - last / 2.0) * g)};
    }
    leader.arrowType = 1;
    leader.shelfDirection = -1;
    dt::TextItem item;
    item.text = RowLabel(k, last) + " ряд - " + std::to_string(rows.rows[static_cast<std::size_t>(k)].size()) + " отв.";
    // The height is stored in whole hundredths. Adding 0.5 rounds instead of truncating, so 2.3,
    // whose product falls just under 230, still gives 230.
    item.font.height100 = static_cast<std::int32_t>(lh * 100 + 0.5);
    item.font.widthFactor100 = 100;
    dt::TextLineParam line;
    line.items.push_back(item);
    leader.textOnShelf.push_back(line);
    TagWithPlateId(dt::Leader(leader));
  }
  // TextsToNumbers put the new label height in Block; storing the block keeps it with the plate
  // for the next edit.
  const PlateBlockBytes bytes = EncodePlateBlock(Block);
  dt::SetMacroParam(CurrentPlate, bytes.data(), static_cast<int>(bytes.size()), "", "", -1);
  NumbersToTexts();
  return 1;
}

}  // namespace sheetgrid
