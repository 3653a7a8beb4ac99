/*
 * Draws one route segment as a cable macro and attaches the catalogue record to it. The fragment
 * is defined once per run record and its template reused, while the transform gives each placement
 * its own position, angle and stretch. The record is written only after the macro has been closed
 * and drawn, so a failed step returns 0 and leaves no object behind.
 */
#include "dadezuvo/grouplines/cable_objects.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "appbase/binding/dtobject_lib.h"
#include "appbase/binding/host_binding.h"
#include "dadezuvo/cables/cable_catalogue.h"
#include "appbase/files/host_paths.h"
#include "dadezuvo/grouplines/chain_walker.h"
#include "appbase/host/object_styles.h"
#include "dadezuvo/grouplines/cable_spec_variants.h"
#include "dadezuvo/catalog/kept_catalogue_paths.h"
#include "hostapi/fragments.h"
#include "hostapi/objects.h"

namespace dadezuvo {

namespace {

// Zero-based positions in the record texts. In kCableObjectTypes position 5 is an F and position
// 10 an S, matching the length and the name; a change of that string must keep them in step.
constexpr int kCableLengthColumn = 5;
constexpr int kCableNameColumn = 10;
constexpr int kCableRestyle = 9;

// Strips the character from both ends only: "|a|b|" becomes "a|b", and a text of nothing but "|"
// becomes empty.
std::string Trimmed(std::string text, char c) {
  while (!text.empty() && text.front() == c) text.erase(0, 1);
  while (!text.empty() && text.back() == c) text.pop_back();
  return text;
}

}  // namespace

std::string CableFragmentPath(const CableRow& row) {
  const std::string& library = row[cablecol::kLibrary];
  const std::string name = Trimmed(row[cablecol::kFolder], '|');
  if (library.empty() || name.empty()) return {};
  return library + "|" + name;
}

dt::reference PlaceCableObject(CCableRunRecord& kind, const CableRow& row, const PointRec& a, const PointRec& b) {
  const double length = Dist(a, b);
  if (length <= 0) return 0;
  const std::string fragment = CableFragmentPath(row);
  if (fragment.empty()) return 0;
  // A failed definition leaves the template at 0, so the next segment of this kind tries again.
  if (kind.templateObject == 0) kind.templateObject = dt::FragmentDefinition(fragment, kind.cableName, 0);
  if (kind.templateObject == 0) return 0;
  const double angle = DirectionDeg(a, b);
  if (!dt::Macro(0)) return 0;
  // The template is drawn at the origin along x; stretching only x keeps its width.
  dt::Mtr(a.x, a.y, angle, length, 1.0);
  // The result is kept instead of returning at once, because the transform must be removed and the
  // macro closed after a failed insertion too.
  const bool drawn = dt::InsertFragmentDefinition(kind.templateObject, 0, 0, 1, 0);
  dt::DeleteMtr();
  const dt::reference cable = dt::EndObj();
  if (!drawn || cable == 0) {
    // Closing the macro may have made an object although the fragment was not inserted, and it
    // must not stay in the drawing.
    if (cable != 0) dt::DeleteObj(cable);
    return 0;
  }
  dt::RecordMacroPlacement(cable, a.x, a.y, angle);
  if (kind.restyle != 0) appbase::WalkStyled(appbase::GetDocument2D(), cable, kCableRestyle, nullptr);
  const std::string& library = row[cablecol::kLibrary];
  const std::string& mark = row[cablecol::kMark];
  std::vector<std::string> texts = CableRecordOf({library, row[cablecol::kSection]}, mark);
  // Brings the record to its full width first, so the positions written below exist even when the
  // catalogue gave fewer texts.
  texts.resize(kCableColumns);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", length);
  texts[kCableLengthColumn] = buffer;
  texts[kCableNameColumn] = kind.cableName;
  const std::string name = KeptCatalogueName(fragment);
  appbase::SetDtobjectObject(cable, name, KeptCatalogueName(library), CableKindNumber(row[cablecol::kSection]), kind.kind, 0, 0, 0,
                             length, name, "", row[cablecol::kSourceTexts] + "|", 0, 0, &texts, kCableObjectTypes);
  return cable;
}

}  // namespace dadezuvo
