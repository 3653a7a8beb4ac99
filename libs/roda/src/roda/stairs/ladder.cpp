/*
 * Runs the stair element: a dialog fills the record, the drawing is made from the style the record
 * names, and the stair's four anchor points serve as hot points. The style is looked up by name on
 * each call, so it may be missing, and the hot point methods have their own answer for that. Hot
 * point indices count from 0 but anchors from 1, hence the index + 1 throughout.
 */
#include "roda/stairs/ladder.h"

#include <cstdio>
#include <string>

#include "roda/app/dialog_hooks.h"
#include "roda/app/context.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "roda/browser/browser.h"
#include "roda/stairs/stair_drawing.h"

namespace roda {
namespace {

constexpr std::size_t kLadderNameBuffer = 50;
constexpr int kLadderMoveInOwnFrame = 1;

// Hot-point hints of all stairs: valid until the next one.
char g_ladderHint[128];

}  // namespace

CLadder::CLadder(RodaContext& context) : CDrawElement(context), browser_(context.Styles()) {
  command = kCmdStair;
  data = std::make_unique<CLadderData>();
  Declare();
}

bool CLadder::Run(int cmd, int runMode) {
  // The base call comes first in each mode, but its result is returned only in the external and
  // hot point modes.
  const bool read = CDrawElement::Run(cmd, runMode);
  if (runMode == kModeExternal) return read;
  browser_.currentKind = kStairKind;
  if (runMode == kModeHotPoints) return read;
  LibrarySettings& app = context_.settings;
  if (runMode == kModeNew) Ladder().CopyParams(app.ladderDefaults);
  if (!EditParams()) return false;
  StartInput();
  // Only an accepted dialog gets here, so a cancelled one does not pass its values on to the next
  // new stair.
  if (runMode == kModeNew) app.ladderDefaults.CopyParams(Ladder());
  return true;
}

bool CLadder::EditParams() {
  const auto dialog = Dialogs().ladder;
  std::int32_t styleEdited = 0;
  const bool ok = dialog && dialog(context_.settings, browser_, Ladder(), mode == kModeEdit, styleEdited);
  // Assigned on acceptance only; OnPlaced reads it later.
  if (ok) rebuildStairsAfterPlacing = styleEdited;
  // The style buttons may have changed the styles whichever way the dialog ended.
  browser_.stairStyles.Save(kBothParts);
  return ok;
}

void CLadder::DrawBody() { DrawStair(Document(), Ladder(), browser_); }

void CLadder::OnPlaced() {
  if (rebuildStairsAfterPlacing) browser_.RebuildStairs(kOwnDisplay, kOwnDisplay);
}

bool CLadder::GetHotPoint(HotPointRecord* record, int index) {
  if (!record || index < 0 || index >= kStairHotPoints) return false;
  CLadderData& r = Ladder();
  record->name = nullptr;
  const CLadderStyle* style = browser_.stairStyles.documentStyles.Find(r.styleName);
  if (!style) {
    if (index != 0) return false;
    const std::string suffix = LibText(kStrWrongStyle);
    // The search keeps the suffix from being added again each time the hot points are asked for.
    if (r.styleName.find(suffix) == std::string::npos) r.styleName += suffix;
    record->x = record->y = 0;
    record->name = r.styleName.c_str();
    return true;
  }
  const bool m = r.mirrored != 0;
  // Positions are relative to the record's own anchor, so the point with index + 1 == anchor comes
  // out as (0, 0).
  const PlanPoint at = style->AnchorPoint(index + 1, r.view, m), here = style->AnchorPoint(r.anchor, r.view, m);
  record->x = at.x - here.x;
  record->y = at.y - here.y;
  if (index + 1 == r.anchor) {
    // Reserving may move the text, so it has to come before c_str() is taken. The pointer holds
    // only until styleName changes.
    r.styleName.reserve(kLadderNameBuffer);
    record->name = r.styleName.c_str();
  }
  return true;
}

bool CLadder::SetHotPoint(const double* point, int index) {
  const appbase::DocumentDriver& doc = Document();
  if (!point || !doc || index < 0 || index >= kStairHotPoints) return false;
  const CLadderData& r = Ladder();
  const CLadderStyle* style = browser_.stairStyles.documentStyles.Find(r.styleName);
  if (!style) {
    if (index != 0) return false;
    doc->SetMacroPlacement(0, point[0], point[1], 0.0, kLadderMoveInOwnFrame);
    return true;
  }
  const bool m = r.mirrored != 0;
  const PlanPoint at = style->AnchorPoint(index + 1, r.view, m), here = style->AnchorPoint(r.anchor, r.view, m);
  // Taking the point's offset off its new position gives the place of the anchor: a point 900 to
  // the right of the anchor, dragged to (1000, 200), puts the anchor at (100, 200).
  doc->SetMacroPlacement(0, point[0] - (at.x - here.x), point[1] - (at.y - here.y), 0.0, kLadderMoveInOwnFrame);
  return true;
}

bool CLadder::GetHotPointHint(int index, const char** text) {
  const appbase::DocumentDriver& doc = Document();
  double X = 0, Y = 0, A = 0;
  if (!text || !doc || index < 0 || index >= kStairHotPoints || !doc->ReadPlacement(0, X, Y, A)) return false;
  const CLadderData& r = Ladder();
  const CLadderStyle* style = browser_.stairStyles.documentStyles.Find(r.styleName);
  if (!style) return false;
  const bool m = r.mirrored != 0;
  const PlanPoint at = style->AnchorPoint(index + 1, r.view, m), here = style->AnchorPoint(r.anchor, r.view, m);
  std::snprintf(g_ladderHint, sizeof g_ladderHint, "x = %.2f\ny = %.2f", X + at.x - here.x, Y + at.y - here.y);
  *text = g_ladderHint;
  return true;
}

}  // namespace roda
