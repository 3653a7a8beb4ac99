/*
 * Lets the user choose a room and adjust its luminaires, then calculates the illuminance at points
 * and builds the resulting drawings and specifications. Selecting a room refills the luminaire
 * grid from that room's list, and edits go straight into the records the calculation reads. OK
 * stores the options and changed heights and then calls RunPointCalculation, which wraps
 * LoadPointMatrices in a progress window and reports its code. OnInitDialog has to come first,
 * since it loads the tables and creates the grids that the other methods use.
 */
#include "dadezuvo/forms/pointcalc/calc_pnt_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "appbase/binding/dtobject_lib.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_module.h"
#include "appbase/binding/lib_strings.h"
#include "appbase/binding/orvane_binding.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/forms/group/group_dlg.h"
#include "appbase/host/host_documents.h"
#include "appbase/host/macro_param.h"
#include "appbase/host/param_values.h"
#include "platform/paths.h"
#include "dadezuvo/pointcalc/lamp_exclusion.h"
#include "dadezuvo/pointcalc/point_input.h"
#include "dadezuvo/pointcalc/point_run.h"
#include "dadezuvo/forms/pointcalc/prm_calc_pnt_dlg.h"
#include "dadezuvo/forms/pointcalc/relief_documents.h"
#include "dadezuvo/pointcalc/result_folder.h"
#include "appbase/text/number_text.h"
#include "ui/combobox.h"
#include "appbase/forms/progress_dlg.h"
#include "appbase/forms/number_combo.h"

namespace dadezuvo {

namespace {

using ui::mfc::Kind;

constexpr int kPointHelpTopic = 2007;
constexpr int kPointDialogIcon = 9062;
constexpr int kPointTextNoSheet = 9112, kPointTextNoRooms = 9096, kTextMethod = 9137;
constexpr int kCharHeader = 9120, kLampHeader = 9127;
constexpr int kTipWalls = 9138, kTipCeiling = 9139, kTipWork = 9140, kTipParams = 9149;
constexpr int kIconWalls = 9084, kIconCeiling = 9085, kIconWork = 9086, kIconParams = 9033;
constexpr int kPointSheetKinds = 3;
constexpr int kTextProgressCaption = 9150;
constexpr const char* kPointSpecStyles = "Dadezuvo.lyt";
constexpr const char* kParameterFilePath = "Sys\\Dadezuvo.prm";
constexpr std::array<const char*, 3> kEfficiencyPictures = {"IDB_KPD1", "IDB_KPD2", "IDB_KPD3"};
// Efficiencies are fractions, so a value up to 0.1 percent counts as absent.
constexpr double kNoEfficiency = 0.001;
// The room's lighting values: the norm, then the reflectances from 2.
constexpr std::size_t kValNorm = 5, kValCeiling = 2, kValRatio = 6, kValReserve = 7;

// One width for each of the 5 columns given to Attach; the two counts have to change together.
const std::vector<double> kCharWidths = {0.06, 0.22, 0.34, 0.16, 0.2};
// Eight widths for the 8 columns of the luminaire grid, with the same tie to its Attach call.
const std::vector<double> kPointLampWidths = {0.05, 0.05, 0.3, 0.12, 0.1, 0.08, 0.12, 0.18};

// Hidden controls belong to the working set: kCreateDoc, kScaleCombo and kWorkSurface are never
// visible here, yet OnInitDialog fills them and ReadOptions reads the first two. Taking one out as
// unused would change the options that are stored.
ui::mfc::DialogTemplate PointLayout() {
  using D = CDlgCalcPnt;
  return {D::kDialogId,
          "Расчет величины освещенности в точке",
          760,
          520,
          {
              {appbase::CDlgBase::kHelpTopicControl, Kind::Static, ui::Rect(0, 0, 20, 10),
               std::to_string(kPointHelpTopic), ui::mfc::kHidden | ui::mfc::kDisabled},
              {0, Kind::GroupBox, ui::Rect(5, 5, 755, 160), "Параметры помещения", 0},
              {CLightRoomGrid::kControl, Kind::Grid, ui::Rect(10, 22, 750, 155), "", 0},
              {D::kCharacteristics, Kind::Grid, ui::Rect(10, 165, 750, 215), "", ui::mfc::kDisabled},
              {D::kReflectCombo, Kind::ComboDropList, ui::Rect(10, 220, 200, 242), "", ui::mfc::kHidden},
              {D::kCeiling, Kind::Edit, ui::Rect(210, 220, 260, 242), "", ui::mfc::kHidden},
              {D::kWall, Kind::Edit, ui::Rect(265, 220, 315, 242), "", ui::mfc::kHidden},
              {D::kFloor, Kind::Edit, ui::Rect(320, 220, 370, 242), "", ui::mfc::kHidden},
              {D::kIllum, Kind::ComboDropDown, ui::Rect(380, 220, 480, 242), "", ui::mfc::kHidden},
              {D::kReserve, Kind::ComboDropDown, ui::Rect(490, 220, 580, 242), "", ui::mfc::kHidden},
              {D::kRatioZ, Kind::ComboDropDown, ui::Rect(590, 220, 680, 242), "", ui::mfc::kHidden},
              {0, Kind::GroupBox, ui::Rect(5, 250, 755, 420), "Параметры светильников", 0},
              {D::kLampGrid, Kind::Grid, ui::Rect(10, 267, 750, 415), "", 0},
              {9043, Kind::Static, ui::Rect(0, 0, 16, 16), "", ui::mfc::kHidden},
              {9044, Kind::Static, ui::Rect(0, 0, 16, 16), "", ui::mfc::kHidden},
              {D::kWalls, Kind::CheckBox, ui::Rect(10, 430, 50, 460), "", 0},
              {D::kCeilingButton, Kind::CheckBox, ui::Rect(55, 430, 95, 460), "", 0},
              {D::kWorkSurface, Kind::CheckBox, ui::Rect(100, 430, 140, 460), "", ui::mfc::kHidden},
              {D::kParams, Kind::Button, ui::Rect(150, 430, 190, 460), "...", 0},
              {D::kIsoluxOnPlan, Kind::CheckBox, ui::Rect(200, 430, 460, 448), "Отображать изолюксы на плане", 0},
              {D::kNormOnPlan, Kind::CheckBox, ui::Rect(200, 450, 460, 468),
               "Отображать нормируемую освещенность", 0},
              {D::kShow3D, Kind::CheckBox, ui::Rect(470, 430, 700, 448), "Показывать 3D модели", 0},
              {D::kCreateDoc, Kind::CheckBox, ui::Rect(470, 450, 700, 468),
               "Создать вспомогательные документы в видимом режиме", ui::mfc::kHidden | ui::mfc::kDisabled},
              {D::kScaleCombo, Kind::ComboDropDown, ui::Rect(10, 475, 100, 497), "", ui::mfc::kHidden},
              {D::kLayerCombo, Kind::ComboDropList, ui::Rect(110, 475, 300, 497), "", 0},
              {D::kTest, Kind::Button, ui::Rect(310, 475, 360, 497), "Тест", ui::mfc::kHidden},
              {D::kTestValue, Kind::Edit, ui::Rect(365, 475, 415, 497), "", ui::mfc::kHidden},
              {ui::mfc::IDOK, Kind::Button, ui::Rect(500, 490, 580, 515), "OK", 0},
              {ui::mfc::IDCANCEL, Kind::Button, ui::Rect(585, 490, 665, 515), "Отмена", 0},
              {ui::mfc::IDHELP, Kind::Button, ui::Rect(670, 490, 750, 515), "Справка", 0},
          }};
}

// Group 0 is the one SelectLampObject fills, so this also removes the highlight of a luminaire.
// Without an open document nothing happens.
void ClearSelection() {
  const auto& document = appbase::GetDocument2D();
  if (document && document->GroupHasObjects(0) != 0) document->DissolveGroup(0, 0);
}

// Pads and rounds to a fixed number of decimals: 0.7 with 2 gives "0.70", 299.6 with 0 gives
// "300".
std::string DecimalText(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The file name of the active drawing; empty for one never saved.
std::string ActiveDocumentFile(const appbase::DocumentDriver& plan) {
  const auto& host = appbase::GetDraftonObject();
  const auto structure = host ? host->NewParamStruct(dt::automation::param::kDocument) : nullptr;
  // A missing host, structure or drawing and a failed read all end as an empty name, the same
  // answer as for an unsaved drawing.
  if (!structure || !plan || !plan->ReadParams(plan->Reference(), *structure, -1)) return {};
  return appbase::TextOf(structure->Property(1));
}

}  // namespace

// The dialog works on its own copies of the options and parameters. The options go back to the
// settings at the start of each run and on OK, the parameters on OK.
CDlgCalcPnt::CDlgCalcPnt() : CDlgGrpCalc(PointLayout()) {
  const CCfgDovozoze& settings = App().settings;
  options_ = settings.calcOptions;
  params_ = settings.paramCalc;
  viewScale_ = appbase::GetSheetScale();
}

CDlgCalcPnt::~CDlgCalcPnt() = default;

bool CDlgCalcPnt::OnInitDialog() {
  CDlgGrpCalc::OnInitDialog();
  SetDlgIcon(kPointDialogIcon, false);
  CGroupParams group;
  App().settings.ReadGroupParams(group);
  LoadDovozozeTables(group);
  rooms_ = new CPointRoomGrid(this);
  rooms_->readExclusion = true;
  RoomDefaults defaults;
  const Reflectances reflect = EditedReflectances();
  // The six values stand in the order of room values 2 to 7: ceiling, wall and floor reflectance,
  // norm, ratio and reserve. Swapping two would silently give new rooms wrong data.
  defaults.fromDialog = {reflect.ceiling, reflect.wall, reflect.floor, IllumValue(), RatioZValue(), ReserveValue()};
  rooms_->InitPoint(this, defaults);
  // Set after InitPoint, so filling the room grid there does not reach this handler.
  rooms_->onUpdate = [this](int) {
    const int room = rooms_->CurrentRoom();
    // The luminaire grid is rebuilt only when the room really changes; an update within the same
    // room keeps its rows and the selected luminaire.
    if (room != shownRoom_) OnRoomChanged(room);
    ShowRoomValues();
    // Comes after ShowRoomValues because it takes its texts from the value controls where they
    // exist.
    ShowCharacteristics();
    const CRoomRecord* record = rooms_->Room(room);
    const bool marked = record && record->marked;
    // OK stays enabled: a room without luminaires ends with its message.
    for (int id : {9031, 9008, 9004, 9003, 8008, 9048, 9046, 9047, 9001, 9045, 9015, 9016}) EnableItem(id, marked);
  };
  SetButtonTip(kTipWalls, kIconWalls, kWalls);
  SetButtonTip(kTipCeiling, kIconCeiling, kCeilingButton);
  SetButtonTip(kTipWork, kIconWork, kWorkSurface);
  SetButtonTip(kTipParams, kIconParams, kParams);
  characteristics_ = new appbase::CGridWndBase(this);
  if (characteristics_->Attach(kCharacteristics, this, 1, 5, 1)) characteristics_->SetHeader(0, kCharHeader, kCharWidths);
  lamps_ = new appbase::CGridWndBase(this);
  if (lamps_->Attach(kLampGrid, this, 1, 8, 5)) {
    lamps_->SetHeader(0, kLampHeader, kPointLampWidths);
    ui::mfc::GridCellStyle shown;
    shown.kind = ui::mfc::CellKind::Static;
    // These columns are display only. The include mark changes through OnLampClicked, while
    // variant and height are left out of the list because OnLampEdited accepts them.
    for (int col : {pointlampcol::kInclude, pointlampcol::kType, pointlampcol::kFlux, pointlampcol::kEfficiency,
                    pointlampcol::kMethod})
      lamps_->SetColumnStyle(col, shown);
    lamps_->OnLClickedRowCol = [this](int row, int col) { OnLampClicked(row, col); };
    lamps_->OnEndEditing = [this](int row, int col, const std::string& text) { return OnLampEdited(row, col, text); };
  }
  // The first room is selected only now, when both lower grids exist and can be filled.
  if (!rooms_->rooms.empty()) {
    rooms_->SetCurrentCell(1, roomcol::kName);
    rooms_->OnRowSelected(1);
  }
  // Always checked, whatever the settings hold; the box is hidden and disabled, so ReadOptions
  // stores 1 from it.
  CheckDlgButton(kCreateDoc, 1);
  CheckDlgButton(kShow3D, options_.bShow3D ? 1 : 0);
  if (auto* scale = Item<ui::TComboBox>(kScaleCombo)) scale->SetText(options_.szScale);
  CheckDlgButton(kWorkSurface, options_.bBottom ? 1 : 0);
  CheckDlgButton(kWalls, options_.bWall ? 1 : 0);
  CheckDlgButton(kCeilingButton, options_.bTop ? 1 : 0);
  CheckDlgButton(kIsoluxOnPlan, options_.bShowIzoluxOnPlan ? 1 : 0);
  CheckDlgButton(kNormOnPlan, options_.bShowEOnPlan ? 1 : 0);
  return true;
}

void CDlgCalcPnt::ShowCharacteristics() {
  const CRoomRecord* room = CurrentRoomRecord();
  if (!characteristics_ || !room) return;
  characteristics_->SetCellText(1, 1, illum_ ? illum_->Text() : DecimalText(room->values[kValNorm], 0));
  characteristics_->SetCellText(1, 2, DecimalText(room->values[kValCeiling], 2) + " / " +
                                          DecimalText(room->values[kValCeiling + 1], 2) + " / " +
                                          DecimalText(room->values[kValCeiling + 2], 2));
  characteristics_->SetCellText(1, 3, ratioZ_ ? ratioZ_->Text() : DecimalText(room->values[kValRatio], 2));
  characteristics_->SetCellText(1, 4, reserve_ ? reserve_->Text() : DecimalText(room->values[kValReserve], 2));
}

void CDlgCalcPnt::FillLampRow(int row, CLampGroupRecord& entry) {
  const CLampTypeData& lamp = entry.lamp;
  std::vector<int> variants;
  for (int v = 0; v < 3; ++v) {
    if (lamp.efficiency[static_cast<std::size_t>(v)] > kNoEfficiency) variants.push_back(v);
  }
  // If no variant has an efficiency the stored choice stays as it is, and the clamp keeps the
  // index within the three entries.
  if (!variants.empty() && lamp.efficiency[static_cast<std::size_t>(std::clamp(entry.effVariant, 0, 2))] <= kNoEfficiency)
    entry.effVariant = variants.front();
  const std::size_t variant = static_cast<std::size_t>(std::clamp(entry.effVariant, 0, 2));
  // Only the exact text "0" means excluded; an empty mark counts as included.
  lamps_->SetCellText(row, pointlampcol::kInclude, entry.markText == "0" ? "0" : "1");
  lamps_->SetCellText(row, pointlampcol::kType, lamp.spare.empty() ? lamp.name : lamp.spare);
  lamps_->SetCellText(row, pointlampcol::kFlux, DecimalText(lamp.Flux(), 0));
  lamps_->SetCellText(row, pointlampcol::kEfficiency, DecimalText(lamp.efficiency[variant] * 100.0, 0));
  // One picture a variant that has an efficiency; nothing to choose with one or none.
  const auto picture = [](std::size_t v) { return std::string("#BMP(\"") + kEfficiencyPictures[v] + "\")"; };
  ui::mfc::GridCellStyle style;
  style.kind = ui::mfc::CellKind::DropList;
  // The choices are picture names separated by line breaks. OnLampEdited recognises the chosen one
  // by the digit in its name.
  for (const int v : variants) style.choices += (style.choices.empty() ? "" : "\n") + picture(static_cast<std::size_t>(v));
  style.readOnly = variants.size() <= 1;
  lamps_->SetStyle(row, pointlampcol::kVariant, style);
  lamps_->SetCellText(row, pointlampcol::kVariant, picture(variant));
  // The record holds the height in thousandths of the shown unit: 2800 appears as 2.800.
  lamps_->SetCellReal(row, pointlampcol::kHeight, lamp.mountingHeight / 1000.0, 3);
  lamps_->SetCellTextId(row, pointlampcol::kMethod, kTextMethod);
}

// Reduces the grid to one luminaire row at most, then grows it to the length of the new list. The
// room is noted as shown first, so a repeated update for it does not come back here.
void CDlgCalcPnt::OnRoomChanged(int room) {
  shownRoom_ = room;
  ClearSelection();
  if (!lamps_) return;
  while (lamps_->RowCountWithHeader() > 2) lamps_->DeleteRow(static_cast<int>(lamps_->RowCountWithHeader()) - 1);
  CLampGroupList* list = rooms_->Lamps(room);
  const CRoomRecord* record = rooms_->Room(room);
  if (!list || !record || list->empty()) {
    // A room without luminaires leaves only the header, and LoadPointMatrices takes that as no
    // luminaires.
    if (lamps_->RowCountWithHeader() > 1) lamps_->DeleteRow(1);
    return;
  }
  // Makes sure of the first row, and the loop adds the rest. Going from an empty room to one with
  // 3 luminaires adds 1 here and 2 below.
  if (lamps_->RowCountWithHeader() < 2) lamps_->AddRow(false);
  for (std::size_t i = 1; i < list->size(); ++i) lamps_->AddRow(false);
  for (std::size_t i = 0; i < list->size(); ++i) FillLampRow(static_cast<int>(i) + 1, (*list)[i]);
  SelectLampObject(1);
}

// Replaces the drawing's selection with the luminaire of this row. Row 0 is the header, so row 1
// is list entry 0; rows outside the list leave the selection alone.
void CDlgCalcPnt::SelectLampObject(int row) {
  CLampGroupList* list = rooms_ ? rooms_->Lamps(rooms_->CurrentRoom()) : nullptr;
  if (!list || row < 1 || row > static_cast<int>(list->size())) return;
  ClearSelection();
  if (const auto& document = appbase::GetDocument2D())
    document->AddToGroup(0, (*list)[static_cast<std::size_t>(row - 1)].objectRef);
}

void CDlgCalcPnt::OnLampClicked(int row, int col) {
  CLampGroupList* list = rooms_ ? rooms_->Lamps(rooms_->CurrentRoom()) : nullptr;
  if (!list || row < 1 || row > static_cast<int>(list->size())) return;
  CLampGroupRecord& entry = (*list)[static_cast<std::size_t>(row - 1)];
  if (col == pointlampcol::kInclude) {
    // The mark lives in the record and the cell repeats it, so it survives a change of room.
    entry.markText = entry.markText == "0" ? "1" : "0";
    lamps_->SetCellText(row, col, entry.markText);
  }
  SelectLampObject(row);
}

// Returns true when the edit is not handled here, either because the row has no record or because
// the column is neither variant nor height.
bool CDlgCalcPnt::OnLampEdited(int row, int col, const std::string& text) {
  CLampGroupList* list = rooms_ ? rooms_->Lamps(rooms_->CurrentRoom()) : nullptr;
  if (!list || row < 1 || row > static_cast<int>(list->size())) return true;
  CLampGroupRecord& entry = (*list)[static_cast<std::size_t>(row - 1)];
  if (col == pointlampcol::kVariant) {
    // The text is a picture name: "IDB_KPD2" gives variant 1, "IDB_KPD3" gives 2 and anything else
    // 0. Renaming the pictures with other digits would break this choice.
    entry.effVariant = text.find('2') != std::string::npos ? 1 : text.find('3') != std::string::npos ? 2 : 0;
    // The whole row is refilled because the efficiency percentage depends on the variant, and a
    // variant without efficiency is replaced there.
    FillLampRow(row, entry);
  } else if (col == pointlampcol::kHeight) {
    entry.lamp.mountingHeight = appbase::StrToReal(text) * 1000.0;
    // Marks the record for CanClose, which writes the height back to the drawing object. A change
    // of variant does not set it, as the variant is not part of that placement.
    entry.changed = true;
    lamps_->SetCellReal(row, col, entry.lamp.mountingHeight / 1000.0, 3);
  } else {
    return true;
  }
  // The row shows what the entry took; the typed text is not kept over it.
  return false;
}

// Takes the controls into the options and hands them to the settings, so a test run stores them as
// well as OK.
void CDlgCalcPnt::ReadOptions() {
  options_.bCreateDoc = IsDlgButtonChecked(kCreateDoc) ? 1 : 0;
  options_.bShow3D = IsDlgButtonChecked(kShow3D) ? 1 : 0;
  if (auto* scale = Item<ui::TComboBox>(kScaleCombo)) {
    std::string text = scale->Text();
    // "1 : 100" becomes "1:100". A blank field keeps the earlier scale.
    std::erase(text, ' ');
    if (!text.empty()) options_.szScale = text;
  }
  // The working surface is always calculated, whatever its hidden check box says.
  options_.bBottom = 1;
  options_.bWall = IsDlgButtonChecked(kWalls) ? 1 : 0;
  options_.bTop = IsDlgButtonChecked(kCeilingButton) ? 1 : 0;
  options_.bShowIzoluxOnPlan = IsDlgButtonChecked(kIsoluxOnPlan) ? 1 : 0;
  options_.bShowEOnPlan = IsDlgButtonChecked(kNormOnPlan) ? 1 : 0;
  App().settings.SetCalcOptions(options_, false);
}

// Collects the input, runs the method and builds the documents, returning a result code. The early
// returns happen before result_ is replaced, so it then still holds the previous run.
int CDlgCalcPnt::LoadPointMatrices(int test) {
  ReadOptions();
  ClearSelection();
  // The window was opened with a single step; the real number of steps depends on the options just
  // read. Without a progress window none is opened here.
  if (appbase::CurrentProgress()) appbase::OpenProgress(PointProgressSteps(params_, options_), kTextProgressCaption);
  // Fewer than two rows means the header alone.
  if (!lamps_ || lamps_->RowCountWithHeader() < 2) return kPointNoLamps;
  const int index = rooms_->CurrentRoom();
  CRoomRecord* room = rooms_->Room(index);
  if (!room) return kPointNoRoom;
  CLampGroupList* list = rooms_->Lamps(index);
  if (!list || list->empty()) return kPointRoomEmpty;
  SphereMatrix half{}, full{};
  // A table file set on the dialog takes precedence over the one in the library folder.
  LoadSphereMatrices(tablesFile.empty() ? appbase::GetLibDir() + kParameterFilePath : tablesFile, half, full);
  const std::vector<PointLamp> lamps = PointLampsOf(*list);
  PointMethodInput method = MakePointInput(*room, lamps, params_, options_, half, full, &tables_.useFactors);
  // Each report from the method advances the progress by one step; the reported number is not
  // used.
  method.onSurface = [](int) { appbase::StepProgress(); };
  result_ = RunPointMethod(method);
  const std::string lat = App().settings.latPath;
  // Runs before the result code is tested, so the exclusion marks are updated even when the method
  // ends with another code.
  MarkExcludedLamps(lamps, lat);
  if (result_.code != kPointOk) return result_.code;

  // The scale is read again for the documents instead of relying on the value taken when the
  // dialog was constructed.
  viewScale_ = appbase::GetSheetScale();
  appbase::DocumentDriver plan = appbase::GetDocument2D();
  const std::string documentFile = ActiveDocumentFile(plan);
  const std::string base =
      ResultBaseInRun(ResultFolderBase(appbase::CallOvGetProjectPath(), documentFile, appbase::GetLibDir()));
  // The step-timing log runs only where its attribute-type file is installed.
  auto timing = std::make_unique<CTickList>("");
  // From here a null pointer means no timing. The folder choice and the document builder both
  // depend on it.
  if (!timing->Active()) timing.reset();
  // Rooms are numbered from 0 while grid row 0 is the header, so the name of room 0 is in row 1.
  const std::string folder = ChooseResultFolder(
      RoomResultFolder(base, rooms_->GetValue(index + 1, roomcol::kName), room->numberText), timing != nullptr);
  if (folder.empty()) return result_.code;  // named in a message: nothing written, nothing drawn

  // This structure mostly borrows: the result, the luminaire list, the room grid and the timing
  // log are passed as pointers and must stay in place until BuildReliefAndDocuments returns.
  ReliefDocumentsInput input;
  input.plan.plan = plan;
  input.plan.rooms = rooms_;
  input.plan.roomIndex = index;
  input.plan.params = params_;
  input.plan.options = options_;
  input.plan.viewScale = viewScale_;
  input.plan.normText = illum_ ? illum_->Text() : DecimalText(room->values[kValNorm], 0);
  input.plan.latFile = lat;
  input.result = &result_;
  input.lamps = list;
  input.room = PointRoomOf(*room);
  input.norm = room->values[kValNorm];
  const CCfgDovozoze& settings = App().settings;
  input.levelOffsets = {settings.offsetBottom, settings.offsetWall, settings.offsetTop};
  // The host takes file names as they stand: the folder in this system's own form.
  input.folder = platform::ResolvePathForWrite(folder);
  // The folder is given a closing slash unless it has one; "out/room1" becomes "out/room1/".
  if (!input.folder.empty() && input.folder.back() != '/') input.folder += '/';
  input.progress = [](const std::string&) { appbase::StepProgress(); };
  input.styleLibrary = stylesFile.empty() ? appbase::GetLibDir() + kPointSpecStyles : stylesFile;
  (void)test;
  input.timing = timing.get();
  const ReliefDocuments made = BuildReliefAndDocuments(input);
  // Saved after the documents are built, so their steps are included.
  if (timing) timing->Save();
  // The lists of what was made stay in the dialog for its caller and are replaced only by a run
  // that gets this far.
  drawings = made.drawings;
  parts = made.parts;
  specifications = made.specifications;
  return made.code;
}

int CDlgCalcPnt::RunPointCalculation(int test) {
  // Has to precede LoadPointMatrices, which sets the real step count only if a progress window is
  // already open.
  appbase::OpenProgress(1, kTextProgressCaption);
  const int code = LoadPointMatrices(test);
  // Closed before the result is reported, so the message does not appear beside a running progress
  // window. This point is reached for every result code.
  appbase::CloseProgress();
  if (const auto& host = appbase::GetDraftonObject(); host && code > 0) host->Call44();
  ReportPointResult(code, result_.below && !result_.counted);
  return code;
}

bool CDlgCalcPnt::OnCommand(int id) {
  switch (id) {
    case kParams: EditPointCalcParams(params_); return true;
    case kTest: RunPointCalculation(static_cast<int>(appbase::StrToReal(GetDlgItemText(kTestValue)))); return true;
    default: return false;
  }
}

// Cancel closes the room grid with false, clears the selection and skips both the settings and the
// calculation. OK stores everything first and then calculates, and the dialog may still stay open
// if the base class refuses to close.
bool CDlgCalcPnt::CanClose(bool ok) {
  const std::string lat = App().settings.latPath;
  // The room grid is tested for null only on this path, since a dialog can be cancelled without
  // it.
  if (!ok) {
    if (rooms_) rooms_->Close(false, lat);
    ClearSelection();
    return CDlgGrpCalc::CanClose(ok);
  }
  App().settings.SetParamCalc(params_, false);
  options_.bShowIzoluxOnPlan = IsDlgButtonChecked(kIsoluxOnPlan) ? 1 : 0;
  options_.bShowEOnPlan = IsDlgButtonChecked(kNormOnPlan) ? 1 : 0;
  App().settings.SetCalcOptions(options_, false);
  // Covers the luminaires of every room, not only the selected one, because heights may have been
  // edited before switching rooms.
  for (const CLampGroupList& list : rooms_->lampLists) {
    for (const CLampGroupRecord& entry : list) {
      if (!entry.changed) continue;
      const CLampTypeData& lamp = entry.lamp;
      // The height goes out divided by 1000, so an edited 2800 is written as 2.8.
      appbase::SetDtobjectPlacement(entry.objectRef, lamp.sizes[0], lamp.sizes[1], lamp.sizes[2],
                                    lamp.mountingHeight / 1000.0);
    }
  }
  // Runs while the controls and grids still exist, since the calculation reads them. Its code does
  // not decide whether the dialog closes.
  RunPointCalculation(0);
  const bool close = CDlgGrpCalc::CanClose(ok);
  // The room grid is closed with true only once the base class has agreed; otherwise the dialog
  // goes on using it.
  if (close) rooms_->Close(true, lat);
  ClearSelection();
  return close;
}

// Tests the document kind and the presence of rooms before the dialog is constructed, each failure
// with its own message and a false return. Otherwise the answer is whether the dialog ended with
// OK, not whether the calculation succeeded.
bool RunPointCalcCommand() {
  if (appbase::GetDocumentKind() >= kPointSheetKinds) {
    appbase::ShowHostMessage(kPointTextNoSheet);
    return false;
  }
  if (!HasVoreRooms()) {
    appbase::ShowHostMessage(kPointTextNoRooms);
    return false;
  }
  CDlgCalcPnt dialog;
  return dialog.DoModalOk();
}

}  // namespace dadezuvo
