/*
 * Places, draws and edits a column. Run takes the parameters through the dialog and then starts
 * the input; the column stores only a style name, and drawing and hot points look the style up in
 * the browser's document map each time. ColumnAnchorOffset ties the rest together: the section is
 * shifted so that the chosen anchor falls on the placement point, and hot points are measured from
 * that anchor. A hot-point move only sets a flag, and EndEdit then redraws the column and rebuilds
 * the walls.
 */
#include "roda/columns/pole.h"

#include <cmath>
#include <cstdio>

#include "roda/app/dialog_hooks.h"
#include "roda/app/context.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "roda/browser/browser.h"
#include "roda/geometry/plan_lines.h"
#include "roda/styles/hatching.h"
#include "roda/rebuild/outlines.h"

namespace roda {
namespace {

constexpr int kPoleMainStyle = 1, kPoleThinStyle = 11;
// One for each anchor: index 0 to 8 stands for anchor 1 to 9, hence the `index + 1` below.
constexpr int kPoleHotPoints = 9;

// Hot-point names and hints of all columns: valid until the next call.
std::string g_poleName;
// Static because the caller receives a bare pointer to the text and reads it after the method has
// returned.
char g_poleHint[128];

// The column style as the drawing holds it.
bool DocumentPoleStyle(const CBrowser& browser, const std::string& name, CPoleStyle& style) {
  const CPoleStyle* found = browser.columnStyles.documentStyles.Find(name);
  if (!found) return false;
  style = *found;
  return true;
}

}  // namespace

CPole::CPole(RodaContext& context) : CDrawElement(context), browser_(context.Styles()) {
  command = kCmdColumn;
  data = std::make_unique<CPoleData>();
  Declare();
}

bool CPole::Run(int cmd, int runMode) {
  const bool read = CDrawElement::Run(cmd, runMode);
  if (runMode == kModeExternal) return read;
  // Set after the external-mode return, so such a run leaves the browser's current kind alone.
  browser_.currentKind = kColumnKind;
  if (runMode == kModeHotPoints) return read;
  LibrarySettings& app = context_.settings;
  // A new column starts from the last accepted parameters; an edited one keeps those it was read
  // with.
  if (runMode == kModeNew) Pole().CopyParams(app.poleDefaults);
  rebuildAfterPlacing = app.rebuildAfterPlacing;
  if (!EditParams()) return false;
  StartInput();
  // Reached only after OK, so a cancelled dialog does not alter the defaults for the next column.
  if (runMode == kModeNew) app.poleDefaults.CopyParams(Pole());
  app.rebuildAfterPlacing = rebuildAfterPlacing;
  return true;
}

bool CPole::EditParams() {
  const auto dialog = Dialogs().pole;
  const bool ok = dialog && dialog(context_.settings, browser_, Pole(), mode == kModeEdit, rebuildAfterPlacing);
  // Saved even after a cancel, because the dialog is given the browser and styles may have been
  // changed through it.
  browser_.columnStyles.Save(kBothParts);
  return ok;
}

void CPole::DrawBody() {
  const appbase::DocumentDriver& doc = Document();
  CPoleStyle style;
  if (!doc || !DocumentPoleStyle(browser_, Pole().styleName, style)) return;
  const CPoleData& c = Pole();
  const PlanPoint b = ColumnAnchorOffset(style, c.anchor);
  const int k = c.thickOutline == 1 ? kPoleMainStyle : kPoleThinStyle;
  const bool hatched = c.hatched != 0;
  // A width of zero marks a round column, with the depth as its diameter. For depth 400 and an
  // anchor offset of (200, 200), r is 200 and the circle is centred on the placement point.
  if (std::fabs(style.width) < kTolerance) {
    const double r = style.depth / 2;
    doc->DrawCircle(r - b.x, r - b.y, r, k);
    if (hatched && StartHatch(doc, style.hatch, style.hatchAngle, style.hatchStep)) {
      // The outline is drawn a second time between StartHatch and EndHatch, where it serves as the
      // hatch boundary.
      doc->DrawCircle(r - b.x, r - b.y, r, k);
      EndHatch(doc);
    }
    return;
  }
  const double w = style.width, d = style.depth;
  const auto outline = [&] {
    doc->DrawLine(-b.x, -b.y, -b.x, d - b.y, k);
    doc->DrawLine(-b.x, d - b.y, w - b.x, d - b.y, k);
    doc->DrawLine(w - b.x, d - b.y, w - b.x, -b.y, k);
    doc->DrawLine(w - b.x, -b.y, -b.x, -b.y, k);
  };
  outline();
  if (hatched && StartHatch(doc, style.hatch, style.hatchAngle, style.hatchStep)) {
    outline();
    EndHatch(doc);
  }
}

void CPole::OnPlaced() {
  if (rebuildAfterPlacing) browser_.RebuildWalls(kOwnDisplay, kOwnDisplay, kOwnDisplay, kOwnDisplay, kOwnDisplay, false);
}

bool CPole::GetHotPoint(HotPointRecord* record, int index) {
  if (!record || index < 0 || index >= kPoleHotPoints) return false;
  CPoleData& c = Pole();
  CPoleStyle style;
  record->name = nullptr;
  if (!DocumentPoleStyle(browser_, c.styleName, style)) {
    // Without its style a column has no size, so it offers a single hot point at its placement
    // point, labelled with the wrong-style text.
    if (index != 0) return false;
    const std::string suffix = LibText(kStrWrongStyle);
    // Hot points are asked for repeatedly; the search keeps the suffix from being added each time.
    if (c.styleName.find(suffix) == std::string::npos) c.styleName += suffix;
    record->x = record->y = 0;
    record->name = c.styleName.c_str();
    return true;
  }
  const PlanPoint at = ColumnAnchorOffset(style, index + 1), here = ColumnAnchorOffset(style, c.anchor);
  record->x = at.x - here.x;
  record->y = at.y - here.y;
  // Only the anchor's own hot point, which lies at (0, 0), carries the mark and style name.
  if (index + 1 == c.anchor) {
    g_poleName = c.mark + " - " + c.styleName;
    record->name = g_poleName.c_str();
  }
  return true;
}

bool CPole::SetHotPoint(const double* point, int index) {
  const appbase::DocumentDriver& doc = Document();
  if (!point || !doc || index < 0 || index >= kPoleHotPoints) return false;
  CPoleStyle style;
  if (!DocumentPoleStyle(browser_, Pole().styleName, style)) {
    if (index != 0) return false;
    movedByHotPoint_ = true;
    return doc->SetMacroPlacement(0, point[0], point[1], 0, 1);
  }
  const PlanPoint at = ColumnAnchorOffset(style, index + 1), here = ColumnAnchorOffset(style, Pole().anchor);
  // Moves the placement so that the dragged point, not the anchor, lands on `point`. With `at` (0,
  // 0), `here` (200, 200) and a drop at (1000, 1000), the placement becomes (1200, 1200).
  doc->SetMacroPlacement(0, point[0] - (at.x - here.x), point[1] - (at.y - here.y), 0, 1);
  movedByHotPoint_ = true;
  return true;
}

int CPole::EndEdit(int /*value*/, void* /*pointer*/) {
  // An edit that moved no hot point needs no redraw or rebuild.
  if (!movedByHotPoint_) return 1;
  movedByHotPoint_ = false;
  RedrawInEditedFrame();
  browser_.RebuildWalls(kOwnDisplay, kOwnDisplay, kOwnDisplay, kOwnDisplay, kOwnDisplay, false);
  return 1;
}

bool CPole::GetHotPointHint(int index, const char** text) {
  const appbase::DocumentDriver& doc = Document();
  double X = 0, Y = 0, A = 0;
  if (!text || !doc || index < 0 || index >= kPoleHotPoints || !doc->ReadPlacement(0, X, Y, A)) return false;
  CPoleStyle style;
  if (!DocumentPoleStyle(browser_, Pole().styleName, style)) return false;
  const PlanPoint at = ColumnAnchorOffset(style, index + 1), here = ColumnAnchorOffset(style, Pole().anchor);
  // Placement plus offset gives the hot point's drawing coordinates; snprintf cuts the text to the
  // buffer if it is too long.
  std::snprintf(g_poleHint, sizeof g_poleHint, "x = %.2f\ny = %.2f", X + at.x - here.x, Y + at.y - here.y);
  *text = g_poleHint;
  return true;
}

}  // namespace roda
