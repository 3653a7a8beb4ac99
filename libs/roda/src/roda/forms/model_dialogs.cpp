// The dialogs the model opens through its hooks: each seeds its dialog from the record and, after OK,
// writes what the person left back into it. The dialogs' lists order some choices their own way.
#include "roda/forms/model_dialogs.h"

#include <cmath>
#include <memory>

#include "roda/app/library_settings.h"
#include "roda/browser/browser.h"
#include "roda/forms/axis_dialog.h"
#include "roda/forms/dialog_support.h"
#include "roda/forms/door_dialog.h"
#include "roda/forms/ladder_dialog.h"
#include "roda/forms/ladder_style_dialog.h"
#include "roda/forms/mesh_dialog.h"
#include "roda/forms/pole_dialog.h"
#include "roda/forms/pole_style_dialog.h"
#include "roda/forms/rebuild_dialog.h"
#include "roda/forms/room_dialog.h"
#include "roda/forms/settings_dialog.h"
#include "roda/forms/slot_dialog.h"
#include "roda/forms/style_dialog.h"
#include "roda/forms/wall_dialog.h"
#include "roda/forms/wall_style_dialog.h"
#include "roda/elements/axis_records.h"
#include "roda/elements/stair_room_records.h"
#include "roda/elements/wall_records.h"
#include "roda/geometry/plan_lines.h"
#include "roda/geometry/plan_point.h"
#include "roda/openings/door.h"
#include "roda/openings/slot.h"
#include "roda/rooms/room.h"
#include "ui/mfc/dialog.h"
#include "roda/walls/wall.h"

namespace roda {
namespace {

// Where each dialog's input list holds redefinition (the record's kInputRedefine).
constexpr int kModelPoleListRedefine = 2, kModelLadderListRedefine = 2, kModelSlotListRedefine = 1,
              kModelDoorListRedefine = 1, kModelMeshByTwoPointsIndex = 2;
// The wall dialog lists continuous input before redefinition; the record numbers them the other way.
constexpr int kModelWallListContinuous = 3, kModelWallListRedefine = 4;

// Swaps 3 and 4 and passes other values through. It undoes itself, so the same call serves for
// seeding the dialog and for writing back.
int SwapContinuousInput(int v) {
  if (v == kModelWallListContinuous) return kModelWallListRedefine;
  if (v == kModelWallListRedefine) return kModelWallListContinuous;
  return v;
}

// Tells whether the person changed a number that was shown rounded. A stored 1234.4 is shown as
// 1234: leaving 1234 gives false and the caller keeps 1234.4, while 1250 gives true. Typing 1234
// by hand counts as no change too.
bool ChangedFromRounded(double stored, double shown) { return std::fabs(RoundToInt(stored) - shown) >= kTolerance; }

// Serves both axis dialogs through their common base, so only the construction differs. The record
// is untouched until OK; on any other ending the function returns false with nothing written.
bool AxisDialog(const LibrarySettings& settings, CCoordAxeData& a, bool concentric, bool edit) {
  std::unique_ptr<CAxisDialogBase> shown;
  if (concentric) shown = std::make_unique<CDialogKoordKonc>(settings, edit);
  else shown = std::make_unique<CDialogKoordAxe>(settings, edit);
  CAxisDialogBase& dialog = *shown;
  dialog.label = a.label;
  // The record keeps a radius and the dialog shows a diameter; the halving after OK must match
  // this doubling.
  dialog.diameter = 2 * a.markerRadius;
  dialog.textHeight = a.fontSize;
  dialog.markerMode = a.markerMode;
  dialog.length = RoundToInt(a.value);
  dialog.opening = RoundToInt(a.openingAngle);
  dialog.inputType = a.inputType;
  if (dialog.DoModal() != ui::mfc::IDOK) return false;
  std::string label = dialog.label;
  // Called for its effect on the copy. The result is not looked at, so an empty label doesn't stop
  // the record from being written.
  IsNotEmptyTrimmed(label);
  a.label = label;
  a.markerRadius = dialog.diameter / 2;
  a.fontSize = dialog.textHeight;
  a.markerMode = dialog.markerMode;
  a.inputType = dialog.inputType;
  // An untouched rounded value keeps the stored fraction.
  if (std::fabs(RoundToInt(a.value) - dialog.length) >= kTolerance) a.value = dialog.length;
  // A straight axis has no opening to edit, so its stored angle is left as it is.
  if (concentric && std::fabs(RoundToInt(a.openingAngle) - dialog.opening) >= kTolerance) {
    a.openingAngle = dialog.opening;
  }
  return true;
}

// Seeds the chosen twin, runs it and writes back only on OK. The view, first labels and numbering
// direction are not part of this exchange, so they start from the dialog's defaults each time,
// while the names they produced are kept in the rows.
bool MeshDialog(const LibrarySettings& settings, CCoordMeshData& g, bool concentric, bool edit) {
  std::unique_ptr<CDialogMesh> dialog;
  if (concentric) dialog = std::make_unique<CDialogMeshConc>(settings, edit);
  else dialog = std::make_unique<CDialogMeshAxe>(settings, edit);
  CDialogMesh& d = *dialog;
  // The tables cross over: the left, longitudinal one is steps2 and the right one is steps1. The
  // extents don't cross, with 1 and 2 the lengths and 3 and 4 the indents. The write-back has to
  // repeat exactly this pairing, or the halves would change places after OK.
  d.longitudinal = g.steps2;
  d.transverse = g.steps1;
  d.longLength = RoundToInt(g.extent1);
  d.transLength = RoundToInt(g.extent2);
  d.longIndent = RoundToInt(g.extent3);
  d.transIndent = RoundToInt(g.extent4);
  d.diameter1 = 2 * g.markerRadius1;
  d.diameter2 = 2 * g.markerRadius2;
  d.textHeight1 = g.fontSize1;
  d.textHeight2 = g.fontSize2;
  d.markerMode1 = g.markerMode1;
  d.markerMode2 = g.markerMode2;
  d.show1 = g.show1;
  d.show2 = g.show2;
  d.markerGap = g.markerGap;
  d.markerBreak = g.markerBreak;
  // The record's input type and the list's line are numbered differently. InputTypeOfLine turns it
  // back below and must be given the same index.
  d.inputType = InputTypeLine(g.inputType, kModelMeshByTwoPointsIndex);
  if (d.DoModal() != ui::mfc::IDOK) return false;
  // Names are trimmed in both tables before they are copied, so the record never receives the
  // untrimmed text.
  for (auto* table : {&d.longitudinal, &d.transverse}) {
    for (CMeshStep& row : *table) IsNotEmptyTrimmed(row.name);
  }
  g.steps2 = d.longitudinal;
  g.steps1 = d.transverse;
  // An untouched rounded value keeps the stored fraction.
  if (ChangedFromRounded(g.extent1, d.longLength)) g.extent1 = d.longLength;
  // Each extent is judged by itself, so changing one length doesn't round off the other three.
  if (ChangedFromRounded(g.extent2, d.transLength)) g.extent2 = d.transLength;
  if (ChangedFromRounded(g.extent3, d.longIndent)) g.extent3 = d.longIndent;
  if (ChangedFromRounded(g.extent4, d.transIndent)) g.extent4 = d.transIndent;
  g.markerRadius1 = d.diameter1 / 2;
  g.markerRadius2 = d.diameter2 / 2;
  g.fontSize1 = d.textHeight1;
  g.fontSize2 = d.textHeight2;
  g.markerMode1 = d.markerMode1;
  g.markerMode2 = d.markerMode2;
  g.show1 = d.show1;
  g.show2 = d.show2;
  g.markerGap = d.markerGap;
  g.markerBreak = d.markerBreak;
  g.inputType = InputTypeOfLine(d.inputType, kModelMeshByTwoPointsIndex);
  return true;
}

// Translates between the record and the dialog where they differ: the base offset, the outline
// flag and the order of input types. rebuildAfterPlacing goes both ways, but it is written only on
// OK.
bool WallDialog(const LibrarySettings& settings, CBrowser& browser, CWallData& w, bool edit,
                std::int32_t& rebuildAfterPlacing) {
  CDialogWall dialog(settings, browser, edit);
  dialog.styleName = w.styleName;
  // The record keeps the offset as a share of the wall thickness, and the dialog shows a distance:
  // 0.5 in a style 200 thick is shown as 100.
  dialog.baseOffset = browser.GetWallStyleThickness(w.styleName) * w.baseOffset;
  dialog.length = RoundToInt(w.value);
  dialog.inputType = SwapContinuousInput(w.inputType);
  dialog.baseLineMode = w.baseLineMode;
  dialog.drawMode = w.drawMode;
  // The dialog asks for a thin outline and the record stores a thick one, so the flag is turned
  // over here and again after OK.
  dialog.thin = w.thickOutline ? 0 : 1;
  dialog.rebuildAfterPlacing = rebuildAfterPlacing;
  if (dialog.DoModal() != ui::mfc::IDOK) return false;
  w.styleName = dialog.styleName;
  // The style name must be written first, because the distance is related to the thickness of the
  // style just chosen. A distance of 100 is a different share of a 400 wall than of a 200 one.
  w.baseOffset = RelativeBaseOffset(dialog.baseOffset, browser.GetWallStyleThickness(w.styleName));
  // An untouched rounded length keeps the stored fraction.
  if (std::fabs(dialog.length - RoundToInt(w.value)) >= kTolerance) w.value = dialog.length;
  w.inputType = SwapContinuousInput(dialog.inputType);
  w.baseLineMode = dialog.baseLineMode;
  w.drawMode = dialog.drawMode;
  w.thickOutline = dialog.thin ? 0 : 1;
  rebuildAfterPlacing = dialog.rebuildAfterPlacing;
  return true;
}

// Follows the wall dialog's pattern, but with no rounded number to protect, so the fields are
// simply copied back after OK.
bool PoleDialog(const LibrarySettings& settings, CBrowser& browser, CPoleData& c, bool edit,
                std::int32_t& rebuildAfterPlacing) {
  CDialogPole dialog(settings, browser, edit);
  dialog.styleName = c.styleName;
  dialog.mark = c.mark;
  dialog.hatched = c.hatched ? 1 : 0;
  dialog.anchor = c.anchor;
  dialog.thin = c.thickOutline ? 0 : 1;
  // Seeding and write-back pass the same list position, which keeps the two conversions inverse to
  // each other.
  dialog.inputType = InputTypeLine(c.inputType, kModelPoleListRedefine);
  dialog.rebuildAfterPlacing = rebuildAfterPlacing;
  if (dialog.DoModal() != ui::mfc::IDOK) return false;
  c.styleName = dialog.styleName;
  std::string mark = dialog.mark;
  // Trims a copy, so the record gets the finished text in one assignment. An empty mark is
  // accepted.
  IsNotEmptyTrimmed(mark);
  c.mark = mark;
  c.hatched = dialog.hatched;
  c.anchor = dialog.anchor;
  c.thickOutline = dialog.thin ? 0 : 1;
  c.inputType = InputTypeOfLine(dialog.inputType, kModelPoleListRedefine);
  rebuildAfterPlacing = dialog.rebuildAfterPlacing;
  return true;
}

// Unlike rebuildAfterPlacing in the other dialogs, styleEdited is output only: the dialog isn't
// seeded from it, and the caller's value stays as it was unless OK is pressed.
bool LadderDialog(const LibrarySettings& settings, CBrowser& browser, CLadderData& r, bool edit,
                  std::int32_t& styleEdited) {
  CDialogLadder dialog(settings, browser, edit);
  dialog.styleName = r.styleName;
  dialog.view = r.view;
  dialog.anchor = r.anchor;
  dialog.mirrored = r.mirrored;
  dialog.inputType = InputTypeLine(r.inputType, kModelLadderListRedefine);
  dialog.thin = r.thickOutline ? 0 : 1;
  if (dialog.DoModal() != ui::mfc::IDOK) return false;
  r.styleName = dialog.styleName;
  r.view = dialog.view;
  r.anchor = dialog.anchor;
  r.mirrored = dialog.mirrored;
  r.inputType = InputTypeOfLine(dialog.inputType, kModelLadderListRedefine);
  r.thickOutline = dialog.thin ? 0 : 1;
  styleEdited = dialog.styleEdited;
  return true;
}

// A window or a door: the dialog seeds from the record and writes it back on OK.
template <class Dialog, class Element, class Data, int kRedefine>
bool OpeningDialog(const LibrarySettings& settings, Element& element, Data& d, bool edit,
                   std::int32_t& rebuildAfterPlacing) {
  // The dialog moves its own fields in and out with Seed and Record, so a field added to a window
  // or door record belongs in those two. The input type is set after Seed, so the converted line
  // is the one that stands. kRedefine is a template argument, which leaves the function with no
  // extra parameter.
  Dialog dialog(settings, element, edit);
  dialog.Seed(d);
  dialog.inputType = InputTypeLine(d.inputType, kRedefine);
  dialog.rebuildAfterPlacing = rebuildAfterPlacing;
  if (dialog.DoModal() != ui::mfc::IDOK) return false;
  dialog.Record(d);
  // Trims the mark inside the record itself, so it has to follow Record.
  IsNotEmptyTrimmed(d.mark);
  rebuildAfterPlacing = dialog.rebuildAfterPlacing;
  return true;
}

// Builds the room window and hands its ownership to the caller. There is no DoModal and no
// write-back here, as the window is given the room and the settings themselves.
std::unique_ptr<RoomWindow> RoomDialog(LibrarySettings& settings, CRoom& room) {
  return std::make_unique<CDialogRoom>(settings, room);
}

// Works on copies of the three flags, so leaving without OK changes no setting.
bool SettingsDialog(LibrarySettings& app) {
  CDialogSettings dialog;
  dialog.rebuildAfterPlacing = app.rebuildAfterPlacing;
  dialog.rebuildAfterHotPoints = app.rebuildAfterHotPoints;
  dialog.rebuildAfterWallEditing = app.rebuildAfterWallEditing;
  if (dialog.DoModal() != ui::mfc::IDOK) return false;
  app.rebuildAfterPlacing = dialog.rebuildAfterPlacing;
  app.rebuildAfterHotPoints = dialog.rebuildAfterHotPoints;
  app.rebuildAfterWallEditing = dialog.rebuildAfterWallEditing;
  return true;
}

// kept both seeds the dialog and receives its values, while apply is output only: the ticks aren't
// seeded from it, and it isn't touched unless OK is pressed.
bool RebuildDialog(const LibrarySettings& settings, RebuildSettings& kept, RebuildChoice& apply) {
  CDialogWallRebuild dialog(settings);
  dialog.wallBaseLineMode = kept.wallBaseLineMode;
  dialog.wallDrawMode = kept.wallDrawMode;
  dialog.columnDrawMode = kept.columnDrawMode;
  dialog.stairView = kept.stairView;
  dialog.wallThin = kept.wallThin;
  dialog.columnThin = kept.columnThin;
  dialog.stairThin = kept.stairThin;
  if (dialog.DoModal() != ui::mfc::IDOK) return false;
  // The values stand even for the kinds left unticked.
  kept.wallBaseLineMode = dialog.wallBaseLineMode;
  kept.wallDrawMode = dialog.wallDrawMode;
  kept.columnDrawMode = dialog.columnDrawMode;
  kept.stairView = dialog.stairView;
  kept.wallThin = dialog.wallThin;
  kept.columnThin = dialog.columnThin;
  kept.stairThin = dialog.stairThin;
  apply.walls = dialog.applyWalls != 0;
  apply.columns = dialog.applyColumns != 0;
  apply.stairs = dialog.applyStairs != 0;
  return true;
}

// There is no record to copy here: the dialog reaches the styles through the browser, so the
// controller must be set before DoModal. The result tells only whether it closed with OK.
bool StylesDialog(const LibrarySettings& settings, CBrowser& browser) {
  CDialogStyle dialog(settings);
  dialog.controller = &browser;
  return dialog.DoModal() == ui::mfc::IDOK;
}

// Edits a copy of the style, so steps tried in the dialog reach the caller's style only on OK, all
// at once. Any dialog used here needs style, name, controller and addToFile members. addToFile is
// output only and starts from the dialog's own default.
template <class Dialog, class T>
bool StyleDialogOf(LibrarySettings& settings, CBrowser& browser, T& style, std::string& name, bool& addToFile) {
  Dialog dialog(settings);
  dialog.style = style;
  dialog.name = name;
  dialog.controller = &browser;
  if (dialog.DoModal() != ui::mfc::IDOK) return false;
  style = dialog.style;
  name = dialog.name;
  addToFile = dialog.addToFile != 0;
  return true;
}

}  // namespace

// Fills the table through which the model reaches these functions, which are otherwise private to
// this source. A new dialog needs its entry set here as well.
DialogHooks ModelDialogs() {
  DialogHooks hooks;
  // Axis and mesh take the concentric flag as an argument, so one entry covers both twins.
  hooks.axis = &AxisDialog;
  hooks.mesh = &MeshDialog;
  hooks.wall = &WallDialog;
  hooks.pole = &PoleDialog;
  hooks.ladder = &LadderDialog;
  // Each instance binds its dialog to the list position of its own redefinition line, so the
  // constant has to go with the right dialog.
  hooks.slot = &OpeningDialog<CDialogSlot, CSlot, CSlotData, kModelSlotListRedefine>;
  hooks.door = &OpeningDialog<CDialogDoor, CDoor, CDoorData, kModelDoorListRedefine>;
  hooks.room = &RoomDialog;
  hooks.settings = &SettingsDialog;
  hooks.rebuild = &RebuildDialog;
  hooks.styles = &StylesDialog;
  // The three style editors share one body and differ only in the dialog and style types.
  hooks.wallStyle = &StyleDialogOf<CDialogWallStyle, CWallStyle>;
  hooks.poleStyle = &StyleDialogOf<CDialogPoleStyle, CPoleStyle>;
  hooks.ladderStyle = &StyleDialogOf<CDialogLadderStyle, CLadderStyle>;
  return hooks;
}

}  // namespace roda
