/*
 * Writes and removes the Roman numeral texts that show switching groups beside switches and
 * consumers. Two attributes tie a mark to its object: the text carries the object's identifier,
 * and the object carries a flag. CSwitchMarker collects numerals while it marks switches and looks
 * them up again for consumers, so the switches a consumer refers to must be marked first. Old
 * texts are only noted during marking and are deleted when the marker is destroyed.
 */
#include "dadezuvo/grouplines/switch_marks.h"

#include <cmath>

#include "appbase/binding/host_binding.h"
#include "appbase/geometry/object_frames.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "dadezuvo/grouplines/route_geometry.h"
#include "dadezuvo/grouplines/switching.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "appbase/host/progress_steps.h"

namespace dadezuvo {

namespace {
constexpr double kMarkedFlag = 1.0;
constexpr double kMarkSameId = 0.1;

// Falls back to the placement point when the object yields no gabarit points.
PointRec MarkCentre(dt::reference object) {
  PointRec a, b;
  if (appbase::GetGabaritPoints(appbase::GetDocument2D(), object, a, b, false)) return {(a.x + b.x) / 2, (a.y + b.y) / 2};
  double x = 0, y = 0, angle = 0;
  dt::GetMacroPlacement(object, x, y, angle);
  return {x, y};
}
}  // namespace

// Each decimal digit indexes its own table, whose entry for 0 is empty, and thousands repeat M:
// 1994 gives "M" + "CM" + "XC" + "IV". Zero and negative values give an empty text.
std::string RomanNumeral(int value) {
  static const char* const ones[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  static const char* const tens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
  static const char* const hundreds[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
  if (value <= 0) return "";
  std::string text(static_cast<std::size_t>(value / 1000), 'M');
  return text + hundreds[value / 100 % 10] + tens[value / 10 % 10] + ones[value % 10];
}

dt::reference FindSwitchMark(double id) {
  for (const dt::reference text : AttrCarriers(attrtype::kMarkTexts)) {
    const auto rows = ReadAttrRows(text, attrtype::kMarkTexts, 1);
    if (!rows.empty() && std::fabs(rows[0][0] - id) < kMarkSameId) return text;
  }
  return 0;
}

// A scale of zero or less becomes 1, because paper sizes are divided by it.
CSwitchMarker::CSwitchMarker(bool on, double dimC, double viewScale)
    : on_(on), dimC_(dimC), viewScale_(viewScale > 0 ? viewScale : 1.0) {}

CSwitchMarker::~CSwitchMarker() {
  for (const dt::reference text : old_) {
    if (!dt::ExistObj(text)) continue;
    DeleteAttr(text, attrtype::kMarkTexts);
    dt::DeleteObj(text);
  }
  // New marks in place of old ones are nudged so the host redraws them.
  for (const dt::reference text : renewed_) {
    dt::MoveObj(text, 1, 0);
    dt::MoveObj(text, -1, 0);
  }
}

void CSwitchMarker::MarkOne(dt::reference object, bool switchMode) {
  appbase::AdvanceProgress();
  ObjectRecord record{};
  if (!ReadObjectRecord(object, record)) return;
  const double id = record[0];
  const bool marked = HasAttr(object, attrtype::kSwitchingMark);
  dt::reference old = 0;
  if (marked) {
    // The lookup goes by identifier alone, so it has to run before the new text with the same
    // identifier is written.
    old = FindSwitchMark(id);
    if (old != 0) old_.push_back(old);
    // With marking off only the flag goes here; the noted text follows in the destructor.
    if (!on_) {
      DeleteAttr(object, attrtype::kSwitchingMark);
      return;
    }
  }
  if (!on_) return;
  std::string text;
  int lines = 1;
  if (switchMode) {
    // The group count is the record's third value less one: 3 gives two groups and the column "I",
    // "II".
    const int n = static_cast<int>(std::lround(record[2])) - 1;
    for (int g = 1; g <= n; ++g) {
      const std::string numeral = RomanNumeral(g);
      text += (g > 1 ? "\n" : "") + numeral;
      numerals_.push_back({id, g, numeral});
    }
    lines = n;
    if (n <= 0) return;
  } else {
    CSwitchingRecord sw;
    if (!ReadSwitchingRecord(object, sw)) return;
    const int g = static_cast<int>(std::lround(sw.group));
    // A consumer takes the numeral stored for its switch and group by this same marker; without a
    // match the text stays empty and no new mark is written.
    for (const CNumeral& n : numerals_)
      if (std::fabs(n.switchId - sw.switchId) < kMarkSameId && n.group == g) text = n.text;
    if (text.empty()) return;
  }
  const PointRec p9 = MarkCentre(object);
  // A text's height is paper millimetres in any view; its place is in the view's own units.
  double y = p9.y;
  // At scale 0.5 two lines raise the text by 2 * (3.5 / 0.5) / 2 = 7 view units.
  if (lines > 1) y += lines * (kMarkTextHeight / viewScale_) / 2.0;  // the column stands centred on the object
  const dt::reference mark = dt::Text(p9.x + dimC_ / viewScale_, y, 0, kMarkTextHeight, 1.0, 0, text);
  if (mark == 0) return;
  WriteAttrRow(mark, attrtype::kMarkTexts, {id}, false);
  if (old != 0) renewed_.push_back(mark);
  written_.push_back({object, text});
  WriteAttrRow(object, attrtype::kSwitchingMark, {kMarkedFlag}, false);
}

std::vector<CSwitchMarker::CWritten> MarkSwitchingGroups(const CGroupState& state, bool on, double dimC,
                                                         double viewScale) {
  CSwitchMarker marker(on, dimC, viewScale);
  for (const dt::reference sw : state.Category(groupcat::kSwitchReached))
    if (dt::ExistObj(sw)) marker.MarkSwitch(sw);
  for (const dt::reference consumer : state.Category(groupcat::kConsumerReached))
    if (dt::ExistObj(consumer)) marker.MarkConsumer(consumer);
  // The list is copied into the result before the marker's destructor deletes the old texts.
  return marker.Written();
}

// The flag is cleared even when no matching text is found; an object without a record or flag is
// left as it is.
void RemoveSwitchMark(dt::reference object) {
  ObjectRecord record{};
  if (!ReadObjectRecord(object, record) || !HasAttr(object, attrtype::kSwitchingMark)) return;
  if (const dt::reference mark = FindSwitchMark(record[0])) {
    DeleteAttr(mark, attrtype::kMarkTexts);
    dt::DeleteObj(mark);
  }
  DeleteAttr(object, attrtype::kSwitchingMark);
}

}  // namespace dadezuvo
