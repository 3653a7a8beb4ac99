/*
 * Draws a wall in its own frame, runs its dialog and placement, and answers the host's calls on
 * its hot points. A drag runs through several calls: Run in the hot-point mode collects the
 * network and keeps the indices and offsets of the wall's openings, SetHotPoint redraws the wall
 * and moves the openings by them, and EndEdit rebuilds the network once. Drawing, hot points and
 * hints take the layers from StyleLayers, whose cached answer holds until the style name changes
 * or EditParams drops it.
 */
#include "roda/walls/wall.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "roda/app/dialog_hooks.h"
#include "roda/app/context.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "roda/browser/browser.h"
#include "roda/styles/hatching.h"
#include "roda/rebuild/outlines.h"
#include "roda/rebuild/wall_network.h"

namespace roda {
namespace {

constexpr int kWallBodyMain = 1, kWallBodyBaseLine = 3, kWallBodyThin = 11;
constexpr double kShortestWall = 0.001;
constexpr int kHotStart = 0, kHotMiddle = 1, kHotEnd = 2, kHotStartRight = 3, kHotStartLeft = 4, kHotEndRight = 5,
              kHotEndLeft = 6;

// Names and hints of all walls: valid until the next call.
std::string g_wallName;
char g_wallHint[128];

}  // namespace

double RelativeBaseOffset(double offset, double t) {
  // The negated comparison makes a NaN thickness give 0 too. An offset of 100 in a thickness of
  // 400 gives 0.25; an offset of 500 is held to 1.
  if (!(std::fabs(t) >= kTolerance)) return 0.0;
  return std::clamp(offset / t, 0.0, 1.0);
}

CWall::CWall(RodaContext& context) : CDrawElement(context), browser_(context.Styles()) {
  command = kCmdWall;
  data = std::make_unique<CWallData>();
  Declare();
}

double CWall::StyleLayers(std::vector<CWallLayer>& layers) const {
  const std::string& name = static_cast<const CWallData&>(*data).styleName;
  // A name without a style is remembered as well, so a style added later under that name is seen
  // once the cache is dropped.
  if (!found_.known || found_.name != name) {
    found_.layers.clear();
    found_.thickness = browser_.GetWallStyleLayers(name, found_.layers);
    found_.name = name;
    found_.known = true;
  }
  layers = found_.layers;
  return found_.thickness;
}

double CWall::FaceOffset(int k, const std::vector<CWallLayer>& layers) const {
  double t = 0;
  for (const CWallLayer& l : layers) t += l.thickness;
  double y = -t * static_cast<const CWallData&>(*data).baseOffset;
  for (int i = 0; i < k && i < static_cast<int>(layers.size()); ++i) y += layers[static_cast<std::size_t>(i)].thickness;
  return y;
}

bool CWall::Run(int cmd, int runMode) {
  const bool read = CDrawElement::Run(cmd, runMode);
  if (runMode == kModeExternal) return read;
  browser_.currentKind = kWallKind;
  if (runMode == kModeHotPoints) {
    // The network is collected first because FindSelf searches its walls. The indices kept here
    // point into the lists of that collection, so they hold for MoveOpenings while those lists
    // stay as they are.
    WallNetwork& net = browser_.Network();
    net.CollectElements();
    const int self = FindSelf();
    net.WindowsInWall(self, windowIndices, windowOffsets);
    net.DoorsInWall(self, doorIndices, doorOffsets);
    return read;
  }
  LibrarySettings& app = context_.settings;
  if (runMode == kModeNew) Wall().CopyParams(app.wallDefaults);
  rebuildAfterPlacing = app.rebuildAfterPlacing;
  // A cancelled dialog ends here, before the record can become the default for the next new wall.
  if (!EditParams()) return false;
  StartInput();
  if (runMode == kModeNew) app.wallDefaults.CopyParams(Wall());
  app.rebuildAfterPlacing = rebuildAfterPlacing;
  return true;
}

bool CWall::EditParams() {
  const auto dialog = Dialogs().wall;
  const bool ok = dialog && dialog(context_.settings, browser_, Wall(), mode == kModeEdit, rebuildAfterPlacing);
  // The dialog's style buttons may have changed the styles.
  browser_.wallStyles.Save(kBothParts);
  // Dropped after a cancel too: the same name may now stand for other layers.
  found_.known = false;
  return ok;
}

void CWall::DrawBody() {
  const appbase::DocumentDriver& doc = Document();
  if (!doc) return;
  CWallData& w = Wall();
  // The minimum is written back to the record, so the stored length agrees with the one drawn.
  if (w.value < kShortestWall) w.value = kShortestWall;
  const double L = w.value;
  if (w.baseLineMode != kBaseLineHidden) doc->DrawLine(0, 0, L, 0, kWallBodyBaseLine);
  if (w.baseLineMode == kBaseLineOnly) return;
  std::vector<CWallLayer> layers;
  // The layers reach from -e to T - e across the base line: a thickness of 400 with a baseOffset
  // of 0.25 spans -100 to 300.
  const double T = StyleLayers(layers), e = T * w.baseOffset;
  const int s = w.thickOutline ? kWallBodyMain : kWallBodyThin;
  doc->DrawLine(0, -e, 0, T - e, s);
  doc->DrawLine(0, T - e, L, T - e, s);
  doc->DrawLine(L, T - e, L, -e, s);
  doc->DrawLine(L, -e, 0, -e, s);
  if (w.drawMode == kDrawOutline) return;
  double y = -e;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const CWallLayer& l = layers[i];
    const double t = l.thickness;
    if (i > 0) doc->DrawLine(L, y, 0, y, kWallBodyThin);
    // When StartHatch gives false no hatch is open, so both the boundary and EndHatch have to be
    // skipped.
    if (w.drawMode == kDrawWhole && StartHatch(doc, l.hatch, l.hatchAngle, l.hatchStep)) {
      doc->DrawLine(0, y, 0, y + t, kWallBodyThin);
      doc->DrawLine(0, y + t, L, y + t, kWallBodyThin);
      doc->DrawLine(L, y + t, L, y, kWallBodyThin);
      doc->DrawLine(L, y, 0, y, kWallBodyThin);
      EndHatch(doc);
    }
    y += t;
  }
}

void CWall::OnPlaced() {
  if (rebuildAfterPlacing) browser_.RebuildWalls(kOwnDisplay, kOwnDisplay, kOwnDisplay, kOwnDisplay, kOwnDisplay, false, Wall().objectRef);
}

int CWall::FindSelf() const {
  const appbase::DocumentDriver& doc = Document();
  const dt::reference self = doc ? doc->CurrentObject() : 0;
  const auto& walls = browser_.Network().walls;
  for (std::size_t i = 0; i < walls.size(); ++i) {
    // Without the test for 0, a missing current object would match a wall that has no reference
    // yet.
    if (self != 0 && walls[i].data.objectRef == self) return static_cast<int>(i);
  }
  return -1;
}

bool CWall::GetHotPoint(HotPointRecord* record, int index) {
  if (!record) return false;
  CWallData& w = Wall();
  std::vector<CWallLayer> layers;
  const double T = StyleLayers(layers), L = w.value;
  // A wall without thickness offers a single point, at the middle of its base line, and names the
  // wrong style there. The search for the suffix keeps repeated calls from appending it again.
  if (std::fabs(T) < kTolerance) {
    if (index != kHotStart) return false;
    const std::string suffix = LibText(kStrWrongStyle);
    if (w.styleName.find(suffix) == std::string::npos) w.styleName += suffix;
    record->x = L / 2;
    record->y = 0;
    record->name = w.styleName.c_str();
    return true;
  }
  const double y0 = FaceOffset(0, layers), yn = FaceOffset(static_cast<int>(layers.size()), layers);
  static const char* const kStart = "1";
  static const char* const kEnd = "2";
  record->name = nullptr;
  switch (index) {
    case kHotStart: record->x = 0, record->y = 0, record->name = kStart; break;
    case kHotMiddle:
      g_wallName = w.styleName;
      record->x = L / 2, record->y = 0, record->name = g_wallName.c_str();
      break;
    case kHotEnd: record->x = L, record->y = 0, record->name = kEnd; break;
    case kHotStartRight: record->x = 0, record->y = y0; break;
    case kHotStartLeft: record->x = 0, record->y = yn; break;
    case kHotEndRight: record->x = L, record->y = y0; break;
    case kHotEndLeft: record->x = L, record->y = yn; break;
    default: return false;
  }
  return true;
}

bool CWall::SetHotPoint(const double* point, int index) {
  const appbase::DocumentDriver& doc = Document();
  if (!point || !doc) return false;
  data->objectRef = 0;
  group = 0;
  const double px = point[0], py = point[1];
  // Taken before SetEnd changes the length: MoveOpenings compares the two.
  const double L = Wall().value;
  std::vector<CWallLayer> layers;
  const double T = StyleLayers(layers);
  if (std::fabs(T) < kTolerance) {
    if (index != kHotStart) return false;
    doc->SetMacroPlacement(0, px - L / 2, py, 0, 1);
    return true;
  }
  const double y0 = FaceOffset(0, layers), yn = FaceOffset(static_cast<int>(layers.size()), layers);
  // The far end stays in place. With a length of 5000, dragging the start to (1000, 0) draws a
  // wall whose end is at (4000, 0) from its own start, then shifts it by (1000, 0). Subtracting
  // the face makes a corner drag act as a drag of the base line.
  const auto moveStart = [&](double face) {
    SetPosition(0, 0);
    SetEnd(L - px, face - py);
    Draw(true, false, 0);
    SetPosition(px, py - face);
    StoreParams(1);
    MoveOpenings(2, L);
  };
  const auto moveEnd = [&](double face) {
    SetEnd(px, py - face);
    Draw(true, false, 0);
    SetPosition(0, 0);
    StoreParams(1);
    MoveOpenings(1, L);
  };
  switch (index) {
    case kHotStart: moveStart(0); break;
    case kHotMiddle:
      // Drawn anew as the other points are: the rebuild that follows then redraws this wall in the
      // edited one's place, never another wall.
      SetAngle(0);
      Draw(true, false, 0);
      SetPosition(px - L / 2, py);
      StoreParams(1);
      MoveOpenings(0, L, {px - L / 2, py});
      break;
    case kHotEnd: moveEnd(0); break;
    case kHotStartRight: moveStart(y0); break;
    case kHotStartLeft: moveStart(yn); break;
    case kHotEndRight: moveEnd(y0); break;
    case kHotEndLeft: moveEnd(yn); break;
    default: return true;
  }
  // Reached after a redraw; an unknown index or a wall without thickness returns earlier and so
  // causes no rebuild in EndEdit.
  redrawnByHotPoint_ = true;
  return true;
}

int CWall::EndEdit(int /*value*/, void* /*pointer*/) {
  if (!redrawnByHotPoint_) return 1;
  redrawnByHotPoint_ = false;
  browser_.RebuildWalls(kOwnDisplay, kOwnDisplay, kOwnDisplay, kOwnDisplay, kOwnDisplay, false);
  return 1;
}

void CWall::MoveOpenings(int how, double oldLength, PlanPoint shift) {
  const appbase::DocumentDriver& doc = Document();
  if (!doc) return;
  const WallNetwork& net = browser_.Network();
  const auto refOf = [&](bool window, int index) -> dt::reference {
    const auto k = static_cast<std::size_t>(index);
    // An index past the list gives 0, and so does a negative one, which turns into a huge size_t.
    if (window) return k < net.windows.size() ? net.windows[k].data.objectRef : 0;
    return k < net.doors.size() ? net.doors[k].data.objectRef : 0;
  };
  if (how == 0) {
    // The openings stand along the wall: the wall's shift in its frame is theirs in their own.
    for (int k : windowIndices) doc->SetMacroPlacement(refOf(true, k), shift.x, shift.y, 0, 1);
    for (int k : doorIndices) doc->SetMacroPlacement(refOf(false, k), shift.x, shift.y, 0, 1);
    return;
  }
  double X = 0, Y = 0, A = 0;
  if (!doc->ReadPlacement(data->objectRef, X, Y, A)) return;
  // Offsets count from the wall's start, so a moved start changes them by the length lost. Going
  // from 5000 to 4000 takes an opening from 2000 to 1000, still 3000 from the end; a longer wall
  // makes the difference negative. The kept offsets are updated in place.
  const double shorter = how == 2 ? oldLength - Wall().value : 0.0;
  const auto place = [&](dt::reference ref, PlanPoint& offset) {
    offset.x -= shorter;
    const PlanPoint p = ToDocument(offset, X, Y, A);
    if (ref != 0) doc->SetMacroPlacement(ref, p.x, p.y, A, 0);
  };
  for (std::size_t i = 0; i < windowIndices.size(); ++i) place(refOf(true, windowIndices[i]), windowOffsets[i]);
  for (std::size_t i = 0; i < doorIndices.size(); ++i) place(refOf(false, doorIndices[i]), doorOffsets[i]);
}

bool CWall::GetHotPointHint(int index, const char** text) {
  const appbase::DocumentDriver& doc = Document();
  double X = 0, Y = 0, A = 0;
  if (!text || !doc || !doc->ReadPlacement(0, X, Y, A)) return false;
  std::vector<CWallLayer> layers;
  if (std::fabs(StyleLayers(layers)) < kTolerance) return false;
  HotPointRecord r;
  if (index < kHotStart || index > kHotEndLeft || !GetHotPoint(&r, index)) return false;
  const PlanPoint p = ToDocument({r.x, r.y}, X, Y, A);
  // The size limit matters: a very large coordinate printed with %.2f can exceed the buffer, and
  // the text is then cut.
  std::snprintf(g_wallHint, sizeof g_wallHint, "x = %.2f\ny = %.2f", p.x, p.y);
  *text = g_wallHint;
  return true;
}

}  // namespace roda
