/*
 * Runs the luminaire group dialog and keeps a preview in the drawing in step with its input.
 * UpdateGroupCount takes the inputs of the current lamp row and room, gets a required count and
 * passes it to RateGroup, which draws through LayoutGroup and rates what was placed. These steps
 * share the lamp row's calc record, the arrangement in params_ and the drawn group in tempGroup_.
 * On OK CanClose replaces the preview with catalogue objects; on Cancel it deletes the preview.
 * RunGroupCommand checks the document, its rooms and the catalogue file before opening the dialog.
 */
#include "dadezuvo/forms/group/group_dlg.h"

#include <cmath>
#include <cstdlib>

#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_strings.h"
#include "appbase/files/host_paths.h"
#include "dadezuvo/forms/dim_settings_dlg.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/app/lib_strings_table.h"
#include "appbase/host/host_documents.h"
#include "appbase/host/obj_walkers.h"
#include "appbase/host/object_styles.h"
#include "platform/paths.h"
#include "dadezuvo/rooms/vore_room_param.h"
#include "dadezuvo/forms/settings/cfg_lib_dlg.h"
#include "dadezuvo/tables/reflectance_choice.h"
#include "appbase/text/number_text.h"
#include "ui/combobox.h"
#include "appbase/forms/number_combo.h"

namespace dadezuvo {

namespace {

using ui::mfc::Kind;

constexpr int kGroupHelpTopic = 2002;
constexpr int kGroupDialogIcon = 9062;
constexpr int kTextNoSheet = 9112, kTextNoRooms = 9096, kTextNoFragments = 9342;
constexpr int kTextDoesNotFit1 = 9116, kTextDoesNotFit2 = 9117, kTextDoesNotFit3 = 9118;
constexpr int kCaption = 9095;
// The buttons' tips and the library icons they show.
struct ButtonTip {
  int control, text, icon;
};
// OnInitDialog hands these to SetButtonTip as text, icon, control, which is not the order of the
// fields.
constexpr ButtonTip kButtonTips[] = {
    {CDlgGroup::kAddLamps, 9064, 9039},   {CDlgGroup::kDeleteLamp, 9090, 9038}, {CDlgGroup::kCalculate, 9063, 9045},
    {CDlgGroup::kSaveList, 9333, 9047},   {CDlgGroup::kOpenList, 9334, 9048},   {CDlgGroup::kAlongOne, 9091, 9049},
    {CDlgGroup::kAlongRows, 9092, 9050},  {CDlgGroup::kAcrossOne, 9093, 9051}, {CDlgGroup::kAcrossRows, 9094, 9053},
    {CDlgGroup::kScaled, 9114, 9054},     {CDlgGroup::kStandard, 9115, 9055},   {CDlgGroup::kDistances, 9316, 9033},
};
// This name and the help page paths are appended straight to GetLibDir(), so they rely on that
// directory ending in a separator.
constexpr const char* kSpecStyleLibrary = "Dadezuvo.lyt";
constexpr int kRoomAppend = 8002, kRoomDelete = 8003, kRoomUp = 8004, kRoomDown = 8005;
// RunGroupCommand insists that this slot's current file exists, and SaveLampList stores the lamp
// list under the same file.
constexpr int kGroupLampSlot = 0;
// The help pages beside the reflectances, the illuminance norm and the reserve factor.
constexpr int kHelpReflectance = 8007, kHelpIlluminance = 8018, kHelpReserve = 8020;
constexpr const char* kReflectancePage = "HTML\\Dovozoze_Reflectance.html";
constexpr const char* kIlluminancePage = "HTML\\Dovozoze_Illuminance.html";
constexpr const char* kReservePage = "HTML\\Dovozoze_SafetyFactor.html";
// RunGroupCommand refuses document kinds from 3 up: kind 2 passes, kind 3 gets the no-sheet
// message.
constexpr int kSheetKinds = 3;
// Group 0 of the document's group calls is the selection.
constexpr dt::reference kSelection = 0;
// The room's lighting value of its illuminance norm.
constexpr std::size_t kValIllum = 5;

// Controls are looked up by id, so the ids here must match those in OnCommand, the tips table and
// the grid classes. Labels and frames that no code addresses carry id 0. Rectangles are left, top,
// right, bottom: the ceiling edit is 50 wide (210 to 260) and 22 high (205 to 227).
ui::mfc::DialogTemplate GroupLayout() {
  using D = CDlgGroup;
  return {D::kDialogId,
          "Группа светильников",
          820,
          600,
          {
              {appbase::CDlgBase::kHelpTopicControl, Kind::Static, ui::Rect(0, 0, 20, 10), std::to_string(kGroupHelpTopic),
               ui::mfc::kHidden | ui::mfc::kDisabled},
              {0, Kind::GroupBox, ui::Rect(5, 5, 815, 175), "Параметры помещения", 0},
              {CLightRoomGrid::kControl, Kind::Grid, ui::Rect(10, 22, 810, 170), "", 0},
              {0, Kind::Static, ui::Rect(10, 185, 200, 203), "Коэффициент отражения", 0},
              {D::kReflectCombo, Kind::ComboDropList, ui::Rect(10, 205, 175, 227), "", 0},
              {kHelpReflectance, Kind::Button, ui::Rect(178, 205, 203, 227), "?", 0},
              {D::kCeiling, Kind::Edit, ui::Rect(210, 205, 260, 227), "", 0},
              {D::kWall, Kind::Edit, ui::Rect(265, 205, 315, 227), "", 0},
              {D::kFloor, Kind::Edit, ui::Rect(320, 205, 370, 227), "", 0},
              {0, Kind::Static, ui::Rect(380, 185, 560, 203), "Освещенность на РП, лк", 0},
              {D::kIllum, Kind::ComboDropDown, ui::Rect(380, 205, 455, 227), "", 0},
              {kHelpIlluminance, Kind::Button, ui::Rect(458, 205, 483, 227), "?", 0},
              {0, Kind::Static, ui::Rect(490, 185, 640, 203), "Коэффициент запаса", 0},
              {D::kReserve, Kind::ComboDropDown, ui::Rect(490, 205, 555, 227), "", 0},
              {kHelpReserve, Kind::Button, ui::Rect(558, 205, 583, 227), "?", 0},
              {0, Kind::Static, ui::Rect(590, 185, 700, 203), "Ecp / Emin", 0},
              {D::kRatioZ, Kind::ComboDropDown, ui::Rect(590, 205, 680, 227), "", 0},
              {0, Kind::GroupBox, ui::Rect(5, 235, 815, 420), "Параметры светильников", 0},
              {CLampListGrid::kControl, Kind::Grid, ui::Rect(10, 252, 760, 415), "", 0},
              {D::kAddLamps, Kind::Button, ui::Rect(765, 252, 810, 280), "+", 0},
              {D::kDeleteLamp, Kind::Button, ui::Rect(765, 284, 810, 312), "-", 0},
              {D::kCalculate, Kind::Button, ui::Rect(765, 316, 810, 344), "=", 0},
              {D::kSaveList, Kind::Button, ui::Rect(765, 348, 810, 376), "S", 0},
              {D::kOpenList, Kind::Button, ui::Rect(765, 380, 810, 408), "O", 0},
              {D::kAlongOne, Kind::Radio, ui::Rect(10, 430, 50, 460), "", 0},
              {D::kAlongRows, Kind::Radio, ui::Rect(55, 430, 95, 460), "", 0},
              {D::kAcrossOne, Kind::Radio, ui::Rect(100, 430, 140, 460), "", 0},
              {D::kAcrossRows, Kind::Radio, ui::Rect(145, 430, 185, 460), "", 0},
              {D::kScaled, Kind::Radio, ui::Rect(210, 430, 250, 460), "", 0},
              {D::kStandard, Kind::Radio, ui::Rect(255, 430, 295, 460), "", 0},
              {D::kDistances, Kind::Button, ui::Rect(320, 430, 360, 460), "...", 0},
              {D::kSpecCheck, Kind::CheckBox, ui::Rect(380, 435, 640, 455), "Создать объект спецификации", 0},
              {D::kLayer, Kind::ComboDropList, ui::Rect(10, 480, 300, 502), "", 0},
              {ui::mfc::IDOK, Kind::Button, ui::Rect(560, 565, 640, 590), "OK", 0},
              {ui::mfc::IDCANCEL, Kind::Button, ui::Rect(645, 565, 725, 590), "Отмена", 0},
              {ui::mfc::IDHELP, Kind::Button, ui::Rect(730, 565, 810, 590), "Справка", 0},
          }};
}

// The callback returns true to go on to the next object and false to end the walk. With `all`
// false the first match therefore ends it; with `all` set the walk collects every match.
class RoomFinder final : public appbase::CObjWalker {
 public:
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override {
    CVoreRoomParam block;
    std::string library, name;
    // Three tests narrow macros to rooms: the command number, the library text, then the name. An
    // unnamed macro passes the last one; a name other than the library's room title does not.
    if (block.ReadMacro(document, object, library, name, true) != kRoomCommand) return true;
    if (library.find(kRoomLibraryText) == std::string::npos) return true;
    if (!name.empty() && name != LibraryString(kRoomTitleText)) return true;
    found = true;
    rooms.push_back(object);
    return all;
  }
  bool found = false;
  bool all = false;  // every room, not the first alone
  std::vector<dt::reference> rooms;
};

}  // namespace

// The dialog edits its own copy of the parameters; CanClose hands the copy to the settings on OK,
// and Cancel drops it.
CDlgGroup::CDlgGroup(const CGroupParams& params) : CDlgGrpCalc(GroupLayout()), params_(params) {}

// The preview goes first, while the lamp grid's rows can still be searched for the record that
// owns it. After OK tempGroup_ is already 0, so the placed luminaires stay.
CDlgGroup::~CDlgGroup() {
  DeleteTempGroup();
  if (lamps_) lamps_->DetachOwner();
}

// Finds the row whose record names the drawn group, so that DeleteLuminaireGroup clears that
// record too and no row keeps references to deleted symbols. Without a drawn group it does
// nothing, so repeated calls are harmless.
void CDlgGroup::DeleteTempGroup() {
  if (tempGroup_ == 0) return;
  CLampPlacement* owner = nullptr;
  if (lamps_) {
    for (CLampPlacement& extra : lamps_->rowExtras) {
      if (extra.group == tempGroup_) owner = &extra;
    }
  }
  // A row deleted since still leaves its group to go.
  CLampPlacement orphan;
  // The orphan has a group but no symbol list; DeleteLuminaireGroup then gathers the symbols by
  // walking the group before it deletes them.
  orphan.group = tempGroup_;
  DeleteLuminaireGroup(owner ? *owner : orphan);
  tempGroup_ = 0;
}

LayoutRules CDlgGroup::Rules() const {
  LayoutRules rules;
  rules.oneRow = params_.bOneRow != 0;
  rules.longitudinal = params_.bAlong != 0;
  rules.wallA = params_.nAx;
  rules.wallB = params_.nBy;
  rules.gapD = params_.nDlmp;
  rules.gapC = params_.nCrow;
  return rules;
}

bool CDlgGroup::OnInitDialog() {
  CDlgGrpCalc::OnInitDialog();
  SetDlgIcon(kGroupDialogIcon, false);
  LoadDovozozeTables(params_);
  rooms_ = new CGroupRoomGrid(this);
  // The defaults are read from the dialog's own controls, so this step follows the base
  // initialisation and the loading of the tables, and comes before the room grid's Init, which
  // receives them.
  RoomDefaults defaults;
  const Reflectances reflect = EditedReflectances();
  defaults.fromDialog = {reflect.ceiling, reflect.wall, reflect.floor, IllumValue(), RatioZValue(), ReserveValue()};
  rooms_->Init(this, 8, defaults);
  // The room grid is set up before the lamp grid exists; UpdateArrangement returns at once while
  // lamps_ is null, so an early call of this callback gets past it.
  rooms_->onUpdate = [this](int) {
    ShowRoomValues();
    UpdateArrangement();
  };
  lamps_ = new CLampListGrid(this);
  lamps_->Init(this, this);
  lamps_->saveButton = GetDlgItem(kSaveList);
  lamps_->openButton = GetDlgItem(kOpenList);
  lamps_->SetButtons(GetDlgItem(kDeleteLamp), nullptr, nullptr, nullptr);
  lamps_->UpdateButtons();
  for (const ButtonTip& tip : kButtonTips) SetButtonTip(tip.text, tip.icon, tip.control);
  // Two flags select one of four buttons: bAlong = 1 with bOneRow = 0 checks kAlongRows. OnCommand
  // makes the reverse conversion, so both must change together.
  const int arrangement = params_.bAlong ? (params_.bOneRow ? kAlongOne : kAlongRows)
                                         : (params_.bOneRow ? kAcrossOne : kAcrossRows);
  CheckDlgButton(arrangement, 1);
  CheckDlgButton(params_.bSetAsGOST ? kStandard : kScaled, 1);
  CheckDlgButton(kSpecCheck, params_.bSpc ? 1 : 0);
  if (rooms_->rooms.empty()) {
    EnableRoomControls(false);
  } else {
    rooms_->SetCurrentCell(1, roomcol::kName);
    rooms_->OnRowSelected(1);
    EnableRoomControls(true);
  }
  UpdateArrangement();
  return true;
}

void CDlgGroup::EnableRoomControls(bool on) {
  // The list includes 8010, the add-lamps button, so a dialog opened with no rooms starts with
  // adding lamps switched off.
  for (int id : {9008, 8007, 9031, 9030, 8018, 9004, 9032, 9033, 9003, 8020, 8010, 9034, 9035, 8008}) EnableItem(id, on);
}

// Fills calc from the current lamp row and room, stopping at the first unusable value. A failure
// leaves the later fields as CLampCalc{} sets them, and UpdateGroupCount relies on this: it
// ignores the returned code and tests the fields.
int CDlgGroup::GetGroupInputs(CLampCalc& calc, bool showErrors) {
  const auto fail = [showErrors](int code) {
    if (showErrors) ShowGroupError(code);
    return code;
  };
  const CLampTypeData* lamp = lamps_->CurrentLamp();
  if (!lamp) return fail(kErrNoLamp);
  const int roomIndex = rooms_->CurrentRoom();
  if (roomIndex < 0) return fail(kErrNoRoom);
  // Rooms count from 0 and grid rows from 1, so room 0 is read from row 1.
  const int row = roomIndex + 1;
  calc = CLampCalc{};
  calc.flux = appbase::StrToReal(lamps_->GetValue(lamps_->CurrentIndex() + 1, lampcolumn::kFlux));
  if (calc.flux < 0.0001) return fail(kErrFluxTooSmall);
  calc.reserve = ReserveValue();
  if (calc.reserve < 0.0001) return fail(kErrNoReserveFactor);
  calc.area = appbase::StrToReal(rooms_->GetValue(row, roomcol::kArea));
  if (calc.area < 0.01) return fail(kErrAreaTooSmall);
  calc.ratioZ = RatioZValue();
  if (calc.ratioZ < 0.0001) return fail(kErrIrregularityTooSmall);
  const UseFactorResult result =
      UseFactor(lamp->curveType, appbase::StrToReal(rooms_->GetValue(row, roomcol::kLength)),
                appbase::StrToReal(rooms_->GetValue(row, roomcol::kWidth)),
                appbase::StrToReal(rooms_->GetValue(row, roomcol::kMounting)),
                appbase::StrToReal(rooms_->GetValue(row, roomcol::kWorkSurface)), showErrors);
  if (result.code != kGroupOk) return fail(result.code);
  calc.useFactor = result.eta;
  // Accepted inputs lock the room grid; the delete command unlocks it once the lamp list is empty.
  rooms_->SetEnabled(false);
  return kGroupOk;
}

// Draws n luminaires of the current type in the current room and returns how many the layout
// places, which can differ from n. Without a room or a lamp it returns n and leaves the drawn
// group alone. The fit result is kept in fits_ for the question CanClose asks.
int CDlgGroup::LayoutGroup(int n, bool createObjects, bool highlight) {
  CRoomRecord* room = rooms_->Room(rooms_->CurrentRoom());
  if (!room) return n;
  rooms_->ShowRoomOutline(rooms_->CurrentRoom(), highlight, false);
  CLampTypeData* lamp = lamps_->CurrentLamp();
  if (!lamp) return n;
  const LayoutRoom where{room->x, room->y, room->angle, room->length, room->width};
  const LayoutResult layout = LayoutLuminaires(n, lamp->sizes[0], lamp->sizes[1], where, Rules());
  fits_ = layout.fits;
  // The old group must go before the new one is placed: PlaceLuminaireGrid clears the row's record
  // and tempGroup_ is overwritten, after which nothing would name the old symbols.
  DeleteTempGroup();
  CLampPlacement* placement = lamps_->CurrentPlacement();
  GroupPlacementInput input;
  input.lamp = lamp;
  input.standardSymbol = params_.bSetAsGOST != 0;
  input.createObjects = createObjects;
  // Specification rows belong to catalogue objects, so a preview, drawn with createObjects false,
  // never asks for them.
  input.specification = createObjects && params_.bSpc != 0;
  // The height is passed on unscaled; the placement multiplies it by 0.001 for the catalogue
  // object, so 2800 becomes 2.8.
  input.mountingHeight = room->values[1];
  input.stylesFile = stylesFile.empty() ? appbase::GetLibDir() + kSpecStyleLibrary : stylesFile;
  lamp->mountingHeight = room->values[1];
  // The preview is the host's selection.
  const auto& document = appbase::GetDocument2D();
  // Each row places its own luminaires; the dialog shows the current row's.
  tempGroup_ = PlaceLuminaireGrid(layout, input, *placement);
  if (tempGroup_ != 0 && document) {
    // The selection is emptied before the new group is added, so that it does not gather earlier
    // contents.
    document->DissolveGroup(kSelection, 0);
    document->AddToGroup(kSelection, tempGroup_);
  }
  return layout.Placed();
}

// A dry run of LayoutGroup: the same layout call and rules, but nothing is drawn and fits_ keeps
// its value. A missing room or lamp, or a count below 1, returns the count unchanged.
int CDlgGroup::ArrangedCount(int required) {
  const CRoomRecord* room = rooms_ ? rooms_->Room(rooms_->CurrentRoom()) : nullptr;
  const CLampTypeData* lamp = lamps_ ? lamps_->CurrentLamp() : nullptr;
  if (!room || !lamp || required < 1) return required;
  const LayoutRoom where{room->x, room->y, room->angle, room->length, room->width};
  return LayoutLuminaires(required, lamp->sizes[0], lamp->sizes[1], where, Rules()).Placed();
}

// Rates the number placed, not the number required: if 7 are required and the layout places 8, the
// rating is made with 8. Drawing therefore comes first. The result stays in the caller's calc,
// which the caller must store back in the lamp.
void CDlgGroup::RateGroup(CLampCalc& calc, bool showCount) {
  CLampTypeData* lamp = lamps_->CurrentLamp();
  if (!lamp) return;
  const int placed = LayoutGroup(calc.required, false, true);
  RateLampCount(calc, placed, lamp->power);
  lamps_->ShowLampRow(placed, calc.illuminance, calc.powerDensity, showCount, -1);
}

// Works on a copy of the lamp's calc and stores it only when reserve, area and ratio are usable,
// so a failed attempt keeps the row's previous result. Calculating starts from fresh inputs and
// the room's illuminance norm; a typed count reuses stored inputs and reads them again, without
// messages, only when one is missing.
void CDlgGroup::UpdateGroupCount(bool calculate, int typed) {
  CLampTypeData* lamp = lamps_->CurrentLamp();
  if (!lamp) return;
  CLampCalc calc = lamp->calc;
  if (calculate) {
    calc = CLampCalc{};
    GetGroupInputs(calc, true);
    if (calc.flux < kNoFlux || calc.useFactor < kNoFlux) {
      UpdateArrangement();
      return;
    }
    const CRoomRecord* room = rooms_->Room(rooms_->CurrentRoom());
    if (room) calc.required = RequiredLampCount(room->values[kValIllum], calc);
  } else {
    if (calc.reserve < kNoFlux || calc.area < kNoFlux || calc.ratioZ < kNoFlux) GetGroupInputs(calc, false);
    // Set after GetGroupInputs, which resets the whole record and would wipe the typed count.
    calc.required = typed;
  }
  if (calc.reserve >= kNoFlux && calc.area >= kNoFlux && calc.ratioZ >= kNoFlux) {
    // A count of 0, whether computed or typed, is laid out as one luminaire.
    if (calc.required == 0) calc.required = 1;
    RateGroup(calc, calculate);
    lamp->calc = calc;
  }
  UpdateArrangement();
}

void CDlgGroup::ApplyTypedCount(int count) { UpdateGroupCount(false, count); }

// Calculation needs a current lamp and room; the arrangement and symbol buttons also need a count
// and a flux, because pressing them redraws and rates from the stored calc.
void CDlgGroup::UpdateArrangement() {
  if (!lamps_ || !rooms_) return;
  const CLampTypeData* lamp = lamps_->CurrentLamp();
  const bool ready = lamp && rooms_->CurrentRoom() >= 0;
  EnableItem(kCalculate, ready);
  const bool arranged = ready && lamp->calc.required > 0 && lamp->calc.flux >= 0.0001;
  for (int id : {kAlongOne, kAlongRows, kAcrossOne, kAcrossRows, kScaled, kStandard}) EnableItem(id, arranged);
}

// Redraws from the stored count after the current row or the distances change. It updates the
// placed number but does not rate the illuminance again. With no lamp or no count it clears the
// drawn group and the room outline instead.
void CDlgGroup::ReplaceGroup() {
  CLampTypeData* lamp = lamps_->CurrentLamp();
  if (lamp && lamp->calc.required > 0) {
    lamp->calc.placed = LayoutGroup(lamp->calc.required, false, true);
  } else {
    DeleteTempGroup();
    rooms_->ShowRoomOutline(-1, false, true);
  }
}

void CDlgGroup::SaveLampList() {
  if (lamps_->lamps.empty()) return;
  std::string list;
  // Each type is followed by a bar, the last one included: types A and B give "A|B|".
  for (int row = 1; row <= static_cast<int>(lamps_->lamps.size()); ++row) list += lamps_->GetValue(row, lampcolumn::kType) + "|";
  std::string file = App().settings.slots[kGroupLampSlot].current;
  std::string root;
  appbase::GetHostRootDir(root);
  // The file is stored without the host's root directory, so the entry is keyed by the shortened
  // path.
  appbase::StripRootPath(file, root);
  App().settings.WriteLampExtracts(file, list);
  lamps_->UpdateButtons();
}

bool CDlgGroup::OnCommand(int id) {
  switch (id) {
    case kCalculate: UpdateGroupCount(true, 0); return true;
    case kAddLamps:
      ShowMinimized(true, true);
      lamps_->MergeChosenLamps(Left(), Top());
      ShowMinimized(false, true);
      UpdateArrangement();
      ReplaceGroup();
      return true;
    case kDeleteLamp:
      lamps_->DeleteCurrentRow();
      // The deleted row may have owned the drawn group; the redraw removes it through the orphan
      // branch of DeleteTempGroup and shows the new current row.
      ReplaceGroup();
      UpdateArrangement();
      if (lamps_->lamps.empty()) rooms_->SetEnabled(true);
      return true;
    case kSaveList: SaveLampList(); return true;
    case kHelpReflectance: ShellOpen(appbase::GetLibDir() + kReflectancePage); return true;
    case kHelpIlluminance: ShellOpen(appbase::GetLibDir() + kIlluminancePage); return true;
    case kHelpReserve: ShellOpen(appbase::GetLibDir() + kReservePage); return true;
    // The room grid's row commands: the dialog has no control that sends them.
    case kRoomAppend: rooms_->AddRow(false); return true;
    case kRoomDelete: rooms_->DeleteCurrentRow(); return true;
    case kRoomUp: rooms_->MoveRowUp(1); return true;
    case kRoomDown: rooms_->MoveRowDown(1); return true;
    case kOpenList:
      lamps_->OpenLampSelection();
      UpdateArrangement();
      return true;
    case kAlongOne:
    case kAlongRows:
    case kAcrossOne:
    case kAcrossRows:
      // The button id decides both flags: kAcrossRows sets both to 0, kAlongOne sets both to 1.
      // RateGroup then lays out the same required count under the new rules, and the fresh rating
      // is stored back.
      params_.bOneRow = id == kAlongOne || id == kAcrossOne ? 1 : 0;
      params_.bAlong = id == kAlongOne || id == kAlongRows ? 1 : 0;
      if (CLampTypeData* lamp = lamps_->CurrentLamp()) {
        CLampCalc calc = lamp->calc;
        RateGroup(calc, true);
        lamp->calc = calc;
      }
      return true;
    case kScaled:
    case kStandard:
      params_.bSetAsGOST = id == kStandard ? 1 : 0;
      if (CLampTypeData* lamp = lamps_->CurrentLamp()) {
        CLampCalc calc = lamp->calc;
        RateGroup(calc, true);
        lamp->calc = calc;
      }
      return true;
    case kDistances: {
      // GroupDistances runs A, B, D, C, so nDlmp stands before nCrow here and in the copy back
      // below.
      GroupDistances record{params_.nAx, params_.nBy, params_.nDlmp, params_.nCrow};
      // The distance dialog opens on the application's settings and, on OK, writes them at once,
      // whether or not this dialog later ends with OK. The record carries the same values into
      // params_, which Rules() reads.
      if (ShowDimSettings(App().settings.groupParams, record)) {
        params_.nAx = record[0];
        params_.nBy = record[1];
        params_.nDlmp = record[2];
        params_.nCrow = record[3];
      }
      ReplaceGroup();
      return true;
    }
    default: return false;
  }
}

void CDlgGroup::OnTimer(int id) {
  if (id == CLampListGrid::kCountTimer) lamps_->OnCountTimer();
}

// Returning false keeps the dialog open. Past the fit question, Cancel removes the preview and
// leaves early, while OK saves the parameters, draws the final group and lets go of it so that
// later cleanup cannot delete it.
bool CDlgGroup::CanClose(bool ok) {
  const CLampTypeData* lamp = lamps_ ? lamps_->CurrentLamp() : nullptr;
  if (ok && lamp && !fits_) {
    const std::string question = appbase::LoadLibString(kTextDoesNotFit1) + " " + std::to_string(lamp->calc.placed) +
                                 " " + appbase::LoadLibString(kTextDoesNotFit2) + " " + lamp->name + ".\n" +
                                 appbase::LoadLibString(kTextDoesNotFit3);
    // Yes means going back to the dialog; No accepts the arrangement that does not fit.
    if (appbase::AskYesNoOwner(HostWindow(), question, kCaption)) return false;
  }
  // A typed count may still be waiting for its timer. OK applies it now, ahead of the final
  // placement; Cancel only stops the timer.
  if (lamps_ && lamps_->TimerRunning()) {
    if (ok) {
      lamps_->ApplyPendingCount();
    } else {
      StopCountTimer();
    }
  }
  const std::string lat = App().settings.latPath;
  if (!ok) {
    DeleteTempGroup();
    rooms_->Close(false, lat);
    return CDlgGrpCalc::CanClose(ok);
  }
  params_.bSpc = IsDlgButtonChecked(kSpecCheck) ? 1 : 0;
  params_.dKO1 = GetDlgItemText(kCeiling);
  params_.dKO2 = GetDlgItemText(kWall);
  params_.dKO3 = GetDlgItemText(kFloor);
  if (illum_) params_.dE = illum_->Text();
  if (reserve_) params_.dKz = reserve_->Text();
  if (ratioZ_) params_.dZ = ratioZ_->Text();
  App().settings.SetGroupParams(params_, true);
  // With nothing drawn, OK saves the settings and places no luminaires.
  if (tempGroup_ != 0) {
    CLampTypeData* current = lamps_->CurrentLamp();
    // The preview holds plain symbols, so it is drawn anew with createObjects true. Deleting it
    // here also leaves tempGroup_ at 0 when there is no current lamp, which skips the steps below.
    DeleteTempGroup();
    if (current) current->calc.placed = LayoutGroup(current->calc.required, true, false);
    const auto& document = appbase::GetDocument2D();
    if (document && tempGroup_ != 0) {
      // The layer move addresses the luminaires through their group, so it has to come before the
      // group is dissolved.
      appbase::MoveGroupToCurrentLayer(document, tempGroup_, appbase::kMacroObject);
      // The luminaires stay; only the group goes.
      document->DissolveGroup(tempGroup_, 0);
      document->DissolveGroup(kSelection, 0);
    }
    // The row no longer names the luminaires as its group: nothing takes them away after.
    if (CLampPlacement* placement = lamps_->CurrentPlacement()) {
      placement->group = 0;
      placement->symbols.clear();
    }
    // With this at 0 the destructor's DeleteTempGroup returns at once.
    tempGroup_ = 0;
  }
  rooms_->Close(true, lat);
  return CDlgGrpCalc::CanClose(ok);
}

bool HasVoreRooms() {
  const auto& document = appbase::GetDocument2D();
  if (!document) return false;
  RoomFinder finder;
  finder.Walk(document, 0, dt::MACRO_OBJ);
  return finder.found;
}

std::vector<dt::reference> VoreRooms() {
  const auto& document = appbase::GetDocument2D();
  if (!document) return {};
  RoomFinder finder;
  finder.all = true;
  finder.Walk(document, 0, dt::MACRO_OBJ);
  return finder.rooms;
}

// The checks run from cheap to interactive: document kind, a room in the drawing, then the
// catalogue file. A failed check ends the command with false before the dialog is built.
bool RunGroupCommand() {
  if (appbase::GetDocumentKind() >= kSheetKinds) {
    appbase::ShowHostMessage(kTextNoSheet);
    return false;
  }
  if (!HasVoreRooms()) {
    appbase::ShowHostMessage(kTextNoRooms);
    return false;
  }
  CCfgDovozoze& settings = App().settings;
  // The slot is read again on each pass, since the settings dialog may have changed it; leaving
  // that dialog without OK ends the command.
  while (!platform::FileExists(settings.slots[kGroupLampSlot].current)) {
    appbase::ShowWarningId(kTextNoFragments, kCaption);
    if (!RunLibrarySettings()) return false;
  }
  CGroupParams params;
  // Read after the loop, so the parameters reflect changes made in the settings dialog.
  settings.ReadGroupParams(params);
  CDlgGroup dialog(params);
  return dialog.DoModalOk();
}

}  // namespace dadezuvo
