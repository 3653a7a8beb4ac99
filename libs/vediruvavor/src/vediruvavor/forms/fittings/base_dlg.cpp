/*
 * Provides the common part of the fitting dialogs: shared controls, materials, grid, preview,
 * mounting height and view options. Everything edits one record, params, while initial keeps the
 * incoming copy for a rollback. Handlers write the control's value into params first and then
 * refresh the grid or the preview from it. The constructor opens a hidden document for preview
 * drawing and the destructor closes it and returns to the previous one. Showing the form fills the
 * controls, activation then restricts them by mode, and GetResultParams hands out either params or
 * the initial copy depending on validity.
 */
#include "vediruvavor/forms/fittings/base_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "vediruvavor/forms/fittings/cir_rect_dlg.h"
#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/dialogs/dialog_texts.h"
#include "vediruvavor/base/element_defaults.h"
#include "vediruvavor/base/file_lookup.h"
#include "vediruvavor/forms/fittings/fitting_ids.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/dbfiles/materials_file.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "vediruvavor/dialogs/form_input.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/main_vent.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/dialogs.h"
#include "hostapi/draw.h"
#include "ui/form_kit.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/base/view_records.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/base/doc_kind.h"
#include "vediruvavor/forms/fittings/preview_element.h"

namespace vent::fit {
namespace {

constexpr double kMaxLength = 50000000;
constexpr double kMaxFlow = 5000000;
constexpr double kNotFoundHeight = 5.0;
constexpr std::uint8_t kFragment = 3;

// The format must take exactly one double; a result longer than 63 characters is cut off.
std::string Printf(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Null when no frame is loaded or it has no current command, so callers test the result before
// use.
CMainVent* Command() {
  Frame* f = LoadedFrame();
  return f != nullptr ? CurrentCommand(*f) : nullptr;
}

}  // namespace

// A code text without leading digits gives 0, which ReadMaterials treats as no row material and
// replaces. A mass of 0.0001 or less counts as absent and clears hasRowMass.
void SetCatalogRow(CElemData& block, const std::string& codeText, double thickness, double mass, double price) {
  block.rowCode = static_cast<std::int16_t>(std::atoi(codeText.c_str()));
  block.rowT = static_cast<float>(thickness);
  block.rowM = static_cast<float>(mass);
  block.rowP = static_cast<float>(price);
  block.hasRowMass = mass > 0.0001 ? 1 : 0;
}

// Stores the float's bits, not its value: 1.0 read as a 32-bit integer would be 1065353216.
// Whoever reads it must copy the bytes back into a float.
void SetMaterialValue4(CElemData& block, float value) { std::memcpy(&block.spareLong, &value, sizeof value); }

TBaseDlg::TBaseDlg(ui::TComponent* owner, short mode, const CElemData* params_in) : dialogs::TDlg(owner) {
  // The same input goes to both records, so initial can undo every later edit of params. With a
  // null pointer both keep their default state.
  if (params_in != nullptr) params = initial = *params_in;
  modeWord = mode;
  materialCodes.reserve(512);
  SetName("TBaseDlg");
  SetBorderStyle(ui::bsSingle);
  SetPosition(ui::poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(574);
  SetClientHeight(427);

  pGroupParam = ui::NewControl<ui::TGroupBox>(this, this, "pGroupParam", "Параметры  элемента", {8, 4, 268, 112});
  pLabelMat = ui::NewLabel(this, pGroupParam, "pLabelMat", "Материал", {10, 18, 0, 0});
  pComboBoxMarka = ui::NewControl<ui::TComboBox>(this, pGroupParam, "pComboBoxMarka", {10, 34, 248, 21});
  pLabelS = ui::NewLabel(this, pGroupParam, "pLabelS", "Толщина листа s, мм", {10, 62, 0, 0});
  pComboBoxT = ui::NewControl<ui::TComboBox>(this, pGroupParam, "pComboBoxT", {10, 78, 120, 21});
  for (ui::TComboBox* c : {pComboBoxMarka, pComboBoxT}) c->SetStyle(ui::csDropDownList);

  pGroupVid = ui::NewControl<ui::TGroupBox>(this, this, "pGroupVid", "Вид", {8, 120, 268, 92});
  pCheckBoxRotor = ui::NewCheckBox(this, pGroupVid, "pCheckBoxRotor", "Повернуть ", {10, 18, 0, 0});
  pCheckBoxTurn = ui::NewCheckBox(this, pGroupVid, "pCheckBoxTurn", "Сменить направление", {10, 40, 0, 0});
  pCheckBoxNos = ui::NewCheckBox(this, pGroupVid, "pCheckBoxNos", "Сменить  ось", {10, 62, 0, 0});
  pButtonRotor = ui::NewButton(this, pGroupVid, "pButtonRotor", "Провернуть ", {150, 58, 110, 25});
  pButtonRotor->SetVisible(false);
  pButtonRotor->SetEnabled(false);

  pGroupPriv = ui::NewControl<ui::TGroupBox>(this, this, "pGroupPriv", "Привязка", {8, 216, 268, 46});
  pRadioButtonPoint1 = ui::NewRadioButton(this, pGroupPriv, "pRadioButtonPoint1", "Точка 1", {10, 20, 0, 0});
  pRadioButtonPoint2 = ui::NewRadioButton(this, pGroupPriv, "pRadioButtonPoint2", "Точка 2", {140, 20, 0, 0});

  pLabelH = ui::NewLabel(this, this, "pLabelH", "Высота установки, м", {8, 274, 0, 0});
  pEditH = ui::NewControl<ui::TEdit>(this, this, "pEditH", {160, 270, 116, 21});
  pEditH->SetEnabled(false);

  pShowPanel = ui::NewControl<ui::TPanel>(this, this, "pShowPanel", {366, 4, 200, 200});
  pShowPanel->SetColor(ui::clWindow);
  pShowPanel->SetBorderWidth(15);
  pShowPanel->SetCaption("");
  pShow = ui::NewControl<ui::TPaintBox>(this, pShowPanel, "pShow", {15, 15, 170, 170});

  pGrid = ui::NewControl<ui::TStringGrid>(this, this, "pGrid", {8, 318, 558, 52});
  pGrid->SetColCount(10);
  pGrid->SetRowCount(2);
  pGrid->SetFixedRows(1);
  pGrid->SetFixedCols(0);
  pGrid->SetDefaultColWidth(35);
  pGrid->SetColWidth(0, 75);
  pGrid->SetDefaultRowHeight(16);
  pGrid->SetDefaultDrawing(false);
  pGrid->SetColSizing(true);
  pGrid->SetTabStop(false);

  pCheckBoxPkr = ui::NewCheckBox(this, this, "pCheckBoxPkr", "Изоляция", {290, 274, 0, 0});
  pCheckBoxPkr->SetVisible(false);
  pCheckBoxPkr->SetEnabled(false);

  pButtonOk = ui::NewButton(this, this, "pButtonOk", "ОК", {302, 390, 80, 25}, ui::mrOk);
  pButtonOk->SetDefault(true);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {392, 390, 80, 25}, ui::mrCancel);
  pButtonCancel->SetCancel(true);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {482, 390, 80, 25});

  OnShow = ui::Bind(this, &TBaseDlg::FormShow);
  OnActivate = ui::Bind(this, &TBaseDlg::FormActivate);
  OnHide = ui::Bind(this, &TBaseDlg::FormHide);
  OnKeyDown = ui::Bind(this, &TBaseDlg::FormKeyDown);
  OnMouseMove = ui::Bind(this, &TBaseDlg::FormMouseMove);
  pButtonOk->OnClick = ui::Bind(this, &TBaseDlg::pButtonOkClick);
  pButtonCancel->OnMouseMove = ui::Bind(this, &TBaseDlg::pButtonCancelMouseMove);
  pButtonHelp->OnClick = [this](ui::TObject*) { ShowHelp(); };
  pComboBoxMarka->OnChange = [this](ui::TObject*) { OnMaterialChange(); };
  pComboBoxT->OnChange = [this](ui::TObject*) { OnThicknessChange(); };
  pEditH->OnExit = [this](ui::TObject*) { OnHeightExit(); };
  // Each repaint rebuilds the picture, so UpdatePreview must tolerate being called repeatedly;
  // DrawPreview disposes of the preceding group.
  pShow->OnPaint = [this](ui::TObject*) { UpdatePreview(); };
  grid_.Attach(pGrid, {.fitToWidestText = false, .hintOnEveryCell = false, .hintAfterMove = true});
  pCheckBoxRotor->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { OnRotate(true); };
  pCheckBoxTurn->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { OnChangeDirection(); };
  pCheckBoxNos->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { OnChangeAxis(); };
  // A click on the point already chosen is ignored, which spares the work that follows an anchor
  // change.
  pRadioButtonPoint1->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    if (params.anchor != 1) OnPoint1();
  };
  pRadioButtonPoint2->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    if (params.anchor != 2) OnPoint2();
  };

  // The view of the active drawing tells which coordinate is the mounting height.
  if (Frame* f = LoadedFrame(); f != nullptr && f->HasObjects()) GetViewRecord(Host().CurrentView(), view, f->Dic());
  // A fragment for the previews while the dialog lives: no fixed file, nothing shared between dialogs.
  if (CMainVent* c = Command()) {
    // The destructor sets these two flags to the opposite fixed values; it does not restore what
    // they held before.
    c->sheetsOnly = 0;
    c->messageShown = 1;
    openedOnModel = c->CheckDocKind(kModel, false);
  }
  // Taken before the preview document is created, so that the destructor knows which document to
  // return to.
  previousDocument = dt::ActiveDocument();
  dt::DocumentRecord record{};
  record.hidden = 1;
  record.type = kFragment;
  previewDocument = dt::CreateDocument(record);
  formCreated = true;
}

// Closes the preview document first and then makes the earlier one active again, so the user's
// drawing is current once the dialog is gone.
TBaseDlg::~TBaseDlg() {
  if (CMainVent* c = Command()) {
    c->sheetsOnly = 1;
    c->messageShown = 0;
  }
  if (previewDocument != 0) dt::CloseDocument(previewDocument);
  if (previousDocument != 0) dt::SetActiveDocument(previousDocument);
}

// The insulation choice reaches the command only after acceptance; cancelling leaves the command's
// flag untouched.
bool TBaseDlg::Execute() {
  if (!dialogs::TDlg::Execute()) return false;
  if (CMainVent* c = Command()) c->insulated = pCheckBoxPkr->Checked() ? 1 : 0;
  return true;
}

// Returns the initial record when the input is invalid now, or when OK closed the form while the
// saved validity was 0. A saved validity of -1 means none is stored and does not count as invalid.
// A null out is ignored.
void TBaseDlg::GetResultParams(const TBaseDlg& dialog, CElemData* out) {
  if (out == nullptr) return;
  std::memset(static_cast<void*>(out), 0, sizeof *out);
  const bool invalid = dialog.bValid == 0 || (dialog.nSavedValid == 0 && dialog.ModalResult() == ui::mrOk);
  *out = invalid ? dialog.initial : dialog.params;
}

// --- show, enable ---

void TBaseDlg::FormShow(ui::TObject*) { ShowCommon(); }
void TBaseDlg::FormActivate(ui::TObject*) { EnableControls(); }

void TBaseDlg::ShowCommon() {
  if (Frame* f = LoadedFrame(); f != nullptr && CurrentCommand(*f) != nullptr)
    SetCaption(CurrentCommand(*f)->GetTypeName(elementType, view.systemKind));
  if (CMainVent* c = Command()) pCheckBoxPkr->SetChecked(c->insulated != 0);
  // Both buttons are cleared first, so an anchor other than 1 or 2 leaves neither marked. An unset
  // anchor of 0 becomes point 1.
  pRadioButtonPoint1->SetChecked(false);
  pRadioButtonPoint2->SetChecked(false);
  if (params.anchor == 0) params.anchor = 1;
  if (params.anchor == 1) pRadioButtonPoint1->SetChecked(true);
  if (params.anchor == 2) pRadioButtonPoint2->SetChecked(true);
  // For the transitions a direction exists only together with the changed axis. A record arriving
  // with axis 0 and direction 1 therefore gets direction 0 and a disabled box.
  if (elementType == types::kRectTransition || elementType == types::kCirRectTransition ||
      elementType == types::kCirCirTransition) {
    pCheckBoxTurn->SetEnabled(params.axis != 0);
    if (params.axis == 0) params.direction = 0;
  }
  pCheckBoxTurn->SetChecked(params.direction != 0);
  // With two or more rotation steps the orientation is a counter, which a two-state box cannot
  // show.
  if (highestRotation < 2) pCheckBoxRotor->SetChecked(params.orientation != 0);
  pCheckBoxNos->SetChecked(params.axis != 0);
  ShowHeight();
  if (pComboBoxMarka->Enabled()) LoadMaterials();
}

void TBaseDlg::EnableControls() {
  // Until this is set, DrawPreview deletes the groups it gets instead of showing them, so fills
  // done before activation draw nothing.
  previewAllowed = 1;
  bool rotor = true, turn = true, axis = true, anchor = true;
  Frame* f = LoadedFrame();
  // Gives bends back some freedom after the mode has withdrawn it. A rectangular 90 degree bend
  // may rotate only when square: 200 x 200 passes, 300 x 200 does not. The 45 degree bends get
  // back just the direction.
  const auto bendRule = [&] {
    if (elementType == types::kRectBend90) {
      rotor = std::fabs(params.conn1.width - params.conn1.height) < kSame;
      turn = true;
    } else if (elementType == types::kRoundBend90) {
      rotor = turn = true;
    } else if (elementType == types::kRectBend45 || elementType == types::kRoundBend45) {
      turn = true;
    }
  };
  switch (modeWord) {
    case kModeTeeCheck:
      anchor = false;
      break;
    // Editing restricts the boxes only when an element is really being edited and the
    // configuration does not ask for a new position. Otherwise everything stays allowed.
    case kModeEdit:
      if (f != nullptr && f->editing != 0 && f->HasObjects() && f->Config().record.newPositionOnEdit == 0) {
        rotor = turn = axis = false;
        bendRule();
        anchor = false;
      }
      break;
    case kModeConnected:
      rotor = turn = axis = false;
      bendRule();
      anchor = false;
      break;
    case kModeViewOnly:
      rotor = turn = axis = anchor = false;
      // Cleared for good, as later calls of LockControl, SelectThickness and UpdateRotateBox
      // consult it before enabling anything.
      controlsEnabled = false;
      LockDialog(this, false);
      break;
    default:
      break;
  }
  pRadioButtonPoint1->SetEnabled(anchor);
  pRadioButtonPoint2->SetEnabled(anchor);
  // The check boxes can only lose their enabled state here, so a box switched off for another
  // reason stays off. The anchor buttons above are set outright in both directions.
  if (pCheckBoxRotor->Enabled()) pCheckBoxRotor->SetEnabled(rotor);
  if (pCheckBoxTurn->Enabled()) pCheckBoxTurn->SetEnabled(turn);
  if (pCheckBoxNos->Enabled()) pCheckBoxNos->SetEnabled(axis);
}

// Can only disable: a control that is already off stays off even when controls are allowed.
void TBaseDlg::LockControl(ui::TControl* control) {
  if (control != nullptr && control->Enabled()) control->SetEnabled(controlsEnabled);
}

// A negative dy shrinks the form. Just the grid and the three buttons move along; other controls
// in the lower part are left to the derived dialog.
void TBaseDlg::GrowBy(int dy) {
  SetClientHeight(ClientHeight() + dy);
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pGrid, pButtonOk, pButtonCancel, pButtonHelp})
    c->SetTop(c->Top() + dy);
}

// --- materials ---

void TBaseDlg::ReadMaterials(bool ductsOnly, bool select) {
  // Item n of the list and materialCodes[n] must describe the same material, because MaterialName
  // and OnMaterialChange translate between them by position. Sorting the list would break that.
  pComboBoxMarka->Items().Clear();
  if (select) pComboBoxT->Items().Clear();
  materialCodes.clear();
  std::string path = files::kMaterialsFile;
  std::string bytes;
  // Without a readable file the lists stay empty, and SelectThickness then zeroes density and
  // thickness and disables the thickness controls.
  if (!FindFile(path) || !platform::ReadFile(platform::NormalizePath(path), bytes)) {
    if (select) SelectThickness();
    return;
  }
  for (const files::MaterialEntry& entry : files::SplitMaterials(bytes)) {
    const int code = entry.Number();
    if (ductsOnly && code > files::kLastDuctMaterial) continue;
    // A missing material falls back to the row's code, or else to the first code accepted. With
    // both at 0 and 3 as the first code, both become 3; with rowCode 7 the material becomes 7.
    // This happens even when select is false.
    if (params.materialIndex == 0) params.materialIndex = params.rowCode != 0 ? params.rowCode : code;
    materialCodes.push_back(static_cast<short>(code));
    const bool current = code == params.materialIndex;
    if (params.rowCode == 0) params.rowCode = static_cast<std::int16_t>(code);
    const bool rowMaterial = code == params.rowCode;
    const int item = pComboBoxMarka->Items().Add(platform::FromCp1251(entry.Name()));
    if (!select) continue;
    // If the file lacks the current material, this branch is not reached: nothing is selected and
    // the thickness list stays empty.
    if (current) {
      pComboBoxMarka->SetItemIndex(item);
      SetMaterialValue4(params, static_cast<float>(entry.Value(4)));
      params.density = static_cast<float>(entry.Value(5));
      // SelectThickness searches for texts made with this same format, so the two must be changed
      // together.
      for (double t : entry.Thicknesses()) pComboBoxT->Items().Add(Printf("%.2f", t));
    }
    // The catalogue row's material may differ from the chosen one, so the value that serves as
    // density is kept for it separately.
    if (rowMaterial) params.rowScale = static_cast<float>(entry.Value(5));
  }
  if (select) SelectThickness();
}

void TBaseDlg::LoadMaterials() { ReadMaterials(true, true); }
// Lists every material, not just those for ducts, and leaves selection and thicknesses alone.
void TBaseDlg::LoadMaterialNames() { ReadMaterials(false, false); }

// Tries the current thickness, then the catalogue row's, then takes the first in the list.
// Comparing two-decimal texts hides float error: 0.7 stored as 0.69999999 still finds "0.70".
void TBaseDlg::SelectThickness() {
  if (pComboBoxT->Items().Count() == 0) {
    params.density = 0;
    params.thickness = 0;
    pComboBoxT->SetEnabled(false);
    pLabelS->SetEnabled(false);
    return;
  }
  int index = pComboBoxT->Items().IndexOf(Printf("%.2f", params.thickness));
  if (index < 0) index = pComboBoxT->Items().IndexOf(Printf("%.2f", params.rowT));
  if (index < 0) index = 0;
  pComboBoxT->SetItemIndex(index);
  // The value is read back from the chosen item, so params agrees with the screen after a fallback
  // too.
  params.thickness = static_cast<float>(dialogs::TextToNumber(pComboBoxT->Items()[index]));
  pComboBoxT->SetEnabled(controlsEnabled);
  pLabelS->SetEnabled(true);
}

// Loads the materials on first use, which also fills params and both lists. A valid of 0 or less,
// or an unknown code, gives "-".
std::string TBaseDlg::MaterialName(int code, int valid) {
  if (materialCodes.empty()) LoadMaterials();
  const auto it = std::find(materialCodes.begin(), materialCodes.end(), static_cast<short>(code));
  if (valid <= 0 || it == materialCodes.end()) return "-";
  const int index = static_cast<int>(it - materialCodes.begin());
  return index < pComboBoxMarka->Items().Count() ? pComboBoxMarka->Items()[index] : std::string("-");
}

void TBaseDlg::OnMaterialChange() {
  const int index = pComboBoxMarka->ItemIndex();
  // The new code must be in params before the reload, because LoadMaterials picks the selected
  // item, density and thicknesses by it.
  if (index >= 0 && index < static_cast<int>(materialCodes.size())) params.materialIndex = materialCodes[static_cast<std::size_t>(index)];
  LoadMaterials();
  UpdateGrid();
}

void TBaseDlg::OnThicknessChange() {
  const int index = pComboBoxT->ItemIndex();
  if (index >= 0) params.thickness = static_cast<float>(dialogs::TextToNumber(pComboBoxT->Items()[index]));
  UpdateGrid();
}

// --- grid ---

void TBaseDlg::SetGridTitle(int col, const std::string& text) {
  pGrid->SetCell(col, 0, text);
  grid_.Stretch();
}

void TBaseDlg::SetGridText(int col, const std::string& text) { pGrid->SetCell(col, 1, text); }

// A number of 0.0001 or less is shown as a dash, so a computed "0.00" does not look like a real
// result.
void TBaseDlg::SetGridNumber(int col, const std::string& text) {
  pGrid->SetCell(col, 1, dialogs::TextToNumber(text) > 0.0001 ? text : std::string("-"));
}

void TBaseDlg::ShowMassAndArea(int massCol, int areaCol) {
  CheckRotateButton();
  // The section width serves as the validity argument: cut to a whole number, anything below 1
  // gives the name "-".
  const std::string name = MaterialName(params.materialIndex, static_cast<int>(params.conn1.width));
  if (const int i = pComboBoxMarka->Items().IndexOf(name); i >= 0) pComboBoxMarka->SetItemIndex(i);
  if (const int i = pComboBoxT->Items().IndexOf(Printf("%.2f", params.thickness)); i >= 0) pComboBoxT->SetItemIndex(i);
  SetGridNumber(massCol, Printf("%.2f", params.massPerMetre));
  // With a density below 0.1 the area is passed as zero and appears as a dash.
  SetGridNumber(areaCol, Printf("%.2f", params.density >= 0.1f ? params.area : 0.0));
  // The preview is redrawn only when mass or area differs from the values last shown, so refilling
  // the grid with the same results costs no drawing.
  if (params.area != lastArea || params.massPerMetre != lastMass) {
    lastArea = params.area;
    lastMass = params.massPerMetre;
    UpdatePreview();
  }
}

void TBaseDlg::ShowLengthAndMass() {
  SetGridText(0, Printf("%.0f", params.length));
  SetGridText(1, Printf("%.2f", params.massPerMetre));
  UpdatePreview();
}

void TBaseDlg::ToggleGridFit() { grid_.Toggle(); }

// --- preview ---

void TBaseDlg::DrawPreview(std::int32_t group) {
  // From here the group belongs to this method: it is either deleted at once or kept until another
  // one replaces it. A zero or vanished group leaves the present picture standing.
  if (group == 0 || !dt::ExistObj(group)) return;
  // A group that is not drawn is not kept either: repeated fills must not pile groups up.
  if (previewAllowed == 0) {
    dt::DeleteGroup(group);
    return;
  }
  notFoundShown = false;
  dt::DrawGroupInWindow(group, pShowPanel->Handle(), pShowPanel->Width(), pShowPanel->Height());
  // The old group goes only after the new one is drawn, and not when the same group is passed
  // again, which would delete the picture in use.
  if (lastPreview_ != 0 && lastPreview_ != group && dt::ExistObj(lastPreview_)) dt::DeleteGroup(lastPreview_);
  lastPreview_ = group;
}

void TBaseDlg::ShowNotFound() {
  const std::int32_t group = dt::NewGroup(1);
  dt::Text(0, 0, 0, kNotFoundHeight, 1.0, 0, TheText(kTextNotFound));
  dt::EndGroup();
  DrawPreview(group);
  // Set after the drawing, because DrawPreview clears this flag whenever it shows a group.
  notFoundShown = true;
}

// --- height, length, flow ---

void TBaseDlg::ShowHeight() {
  Frame* f = LoadedFrame();
  double height = 0;
  // In a section view the height is the y coordinate, otherwise it is z.
  if (view.sectionFlag != 0) {
    height = params.y;
  } else {
    const bool editing = f != nullptr && f->editing != 0;
    const double fallback = f != nullptr ? f->pickedHeight : 0;
    // For the first element of a system, when not editing, z starts from the last picked height.
    // While editing, the element's own z is shown; otherwise the picked height is, even if z
    // differs.
    if (SystemHasElements() == 0 && !editing) params.z = fallback;
    height = editing ? double{params.z} : fallback;
  }
  pEditH->SetText(dialogs::FormatThousandths(height));
}

// The counterpart of ShowHeight. Outside a section view the value also goes to the frame, where
// ShowHeight finds it for the next element.
void TBaseDlg::ReadHeight() {
  const double value = dialogs::ParseThousandths(pEditH->Text());
  if (view.sectionFlag != 0) {
    params.y = value;
    return;
  }
  if (Frame* f = LoadedFrame()) f->pickedHeight = value;
  params.z = value;
}

void TBaseDlg::pEditEnter(ui::TObject* sender) {
  if (auto* edit = dynamic_cast<ui::TEdit*>(sender)) ReadNumber(*edit);
}

void TBaseDlg::pEditKeyPress(ui::TObject* sender, ui::TChar& key) {
  if (auto* edit = dynamic_cast<ui::TEdit*>(sender)) FilterNumKey(7, key, false, false, edit->Text());
}

// Accepts lengths from 1 to 50000000. A failed check restores the value on entry, unless a saved
// validity shows that the pointer is over Cancel; then the text is taken as it is.
void TBaseDlg::pEditLExit(ui::TObject* sender) {
  auto* edit = dynamic_cast<ui::TEdit*>(sender);
  if (edit == nullptr) return;
  const bool ok = CheckRange(edit, 1, kMaxLength, dialogs::TextToNumber(edit->Text()));
  TakeLength(edit, ok || nSavedValid != -1);
}

// Takes the length while typing so that the grid follows; the lower limit waits until the field is
// left, since a half-typed number may be too small.
void TBaseDlg::pEditLKeyUp(ui::TObject* sender, ui::WORD&, ui::TShiftState) {
  if (auto* edit = dynamic_cast<ui::TEdit*>(sender)) TakeLength(edit, true);
}

// Typing 60000000 over a length of 1500 puts 1500 back, as the limit is exceeded. With read false
// the text is discarded and the value held on entry is used instead.
void TBaseDlg::TakeLength(ui::TEdit* edit, bool read) {
  if (std::fabs(dialogs::TextToNumber(edit->Text())) > kMaxLength) edit->SetText(Printf("%.0f", params.length));
  if (read) {
    params.length = dialogs::TextToNumber(edit->Text());
  } else {
    params.length = dEnterValue;
    edit->SetText(Printf("%.0f", dEnterValue));
  }
  UpdateGrid();
}

void TBaseDlg::pEditRashodExit(ui::TObject* sender) {
  auto* edit = dynamic_cast<ui::TEdit*>(sender);
  if (edit == nullptr) return;
  // The air flow is carried in the width of the third connection, so code treating conn3 as a
  // section must not run on these elements. A value outside 0 to 5000000 is replaced by the one on
  // entry unless a validity is saved.
  params.conn3.width = dialogs::TextToNumber(edit->Text());
  if (CheckRange(edit, 0, kMaxFlow, static_cast<int>(params.conn3.width))) {
    params.conn3.width = dialogs::TextToNumber(edit->Text());
  } else if (nSavedValid == -1) {
    params.conn3.width = dEnterValue;
    edit->SetText(Printf("%.0f", dEnterValue));
  }
}

void TBaseDlg::ConvertFlow(ui::TEdit* edit) {
  std::string text = edit->Text();
  // Declining the conversion keeps the text, and the range check runs in both cases.
  if (dialogs::ConvertCapacityDlg(text)) edit->SetText(text);
  CheckIntRange(edit, 1, static_cast<int>(kMaxFlow));
}

// --- view boxes and anchor ---

void TBaseDlg::OnChangeAxis() {
  // Must be read before the box is changed: a diffuser sets its direction only at the moment the
  // box becomes available.
  const bool wasEnabled = pCheckBoxTurn->Enabled();
  params.axis = pCheckBoxNos->Checked() ? 1 : 0;
  // Without the changed axis these elements have no direction, so it is cleared with the box. When
  // the axis comes on, a diffuser starts with direction 1 while the transitions stay at 0.
  if (elementType == types::kRectTransition || elementType == types::kCirRectTransition ||
      elementType == types::kCirCirTransition || elementType == types::kDiffuser) {
    pCheckBoxTurn->SetEnabled(params.axis != 0);
    if (!pCheckBoxTurn->Enabled()) {
      pCheckBoxTurn->SetChecked(false);
      params.direction = 0;
    } else if (elementType == types::kDiffuser && !wasEnabled) {
      pCheckBoxTurn->SetChecked(true);
      params.direction = 1;
    }
  }
  UpdatePreview();
}

void TBaseDlg::OnChangeDirection() {
  params.direction = pCheckBoxTurn->Checked() ? 1 : 0;
  UpdatePreview();
}

// With a highest step of 3 the orientation runs 0, 1, 2, 3, 0. In connected mode it advances by
// two and keeps its parity, 0, 2, 0 or 1, 3, 1, which is why 5 wraps to 1 and not to 0.
void TBaseDlg::OnRotate(bool redraw) {
  if (highestRotation < 2) {
    params.orientation = pCheckBoxRotor->Checked() ? 1 : 0;
  } else {
    params.orientation = static_cast<std::int16_t>(params.orientation + (modeWord == kModeConnected ? 2 : 1));
    if (params.orientation > highestRotation)
      params.orientation = modeWord == kModeConnected && params.orientation == 5 ? 1 : 0;
    ShowRotateCaption();
  }
  if (redraw) UpdatePreview();
}

void TBaseDlg::ShowRotateCaption() {
  char text[128];
  std::snprintf(text, sizeof text, "%s (%i)", TheText(kTextRotate).c_str(), params.orientation);
  pButtonRotor->SetCaption(text);
}

// Reading the first button is enough for both handlers, since the pair is exclusive. A third point
// is dealt with in OnTeeAnchorChange.
void TBaseDlg::OnPoint1() {
  params.anchor = pRadioButtonPoint1->Checked() ? 1 : 2;
  AfterAnchorChange();
}

void TBaseDlg::OnPoint2() {
  params.anchor = pRadioButtonPoint1->Checked() ? 1 : 2;
  AfterAnchorChange();
}

// The given box and the changed axis exclude each other: setting the axis clears and disables the
// box, and removing it makes the box available again.
void TBaseDlg::ApplyAxisToControl(ui::TCheckBox* control) {
  params.axis = pCheckBoxNos->Checked() ? 1 : 0;
  control->SetEnabled(params.axis == 0);
  if (params.axis != 0) control->SetChecked(false);
  UpdatePreview();
}

void TBaseDlg::UpdateRotateBox() {
  const bool square = std::fabs(params.conn1.width - params.conn1.height) < kSame;
  // Not the plain opposite of square: at a difference of exactly kSame both are false, and a
  // duct's or damper's box keeps its state.
  const bool differ = std::fabs(params.conn1.width - params.conn1.height) > kSame;
  const bool mayEnable = modeWord != kModeViewOnly && modeWord != kModeConnected && controlsEnabled;
  if (elementType == types::kRectDuct || elementType == types::kRectDamper) {
    // A square duct or damper looks the same after a quarter turn, so 200 x 200 disables the box
    // and 300 x 200 enables it.
    if (pCheckBoxRotor->Enabled() && square) {
      pCheckBoxRotor->SetEnabled(false);
    } else if (!pCheckBoxRotor->Enabled() && differ && mayEnable) {
      pCheckBoxRotor->SetEnabled(true);
    }
  } else if (elementType == types::kRectBend90 && modeWord != kModeEdit && modeWord != kModeFromMenu) {
    // The rule is reversed for this bend, which may rotate only when its section is square.
    if (pCheckBoxRotor->Enabled() && !square) {
      pCheckBoxRotor->SetEnabled(false);
    } else if (!pCheckBoxRotor->Enabled() && square && mayEnable) {
      pCheckBoxRotor->SetEnabled(true);
    }
  }
  // Runs last because it can only take boxes away: the section decides first, then the mode has
  // its say.
  EnableControls();
}

void TBaseDlg::CheckRotateButton() {
  pButtonRotor->SetEnabled(modeWord != kModeViewOnly && AllowsTurn(elementType, params));
}

void TBaseDlg::EnableRotateAndGrid() {
  pCheckBoxRotor->SetEnabled(true);
  UpdateGrid();
}

void TBaseDlg::RotateSections() {
  // Redrawing is put off until both sections are swapped and normalized; otherwise the preview
  // would show the new orientation with the old sides.
  OnRotate(false);
  SwapSides(params.conn1);
  SwapSides(params.conn2);
  NormalizeSection(params, params.conn1);
  NormalizeSection(params, params.conn2);
  UpdatePreview();
}

void TBaseDlg::InitCutBox(ui::TCheckBox* box) {
  // A height that is practically zero marks a round section. Cutting in needs existing ducts of
  // the same shape, and the answer is kept in cutInAllowed for the tee handlers.
  const bool rect = params.conn1.height > kSame;
  cutInAllowed = rect ? HasRectDucts() : HasRoundDucts();
  if (params.axis == 1 || !cutInAllowed) {
    box->SetEnabled(false);
    params.insertIntoDuct = 0;
  }
  box->SetChecked(params.insertIntoDuct != 0);
}

void TBaseDlg::pCheckBoxCutMouseUp(ui::TObject* sender, ui::TMouseButton, ui::TShiftState, int, int) {
  auto* box = dynamic_cast<ui::TCheckBox*>(sender);
  if (box == nullptr) return;
  // Cutting in and the changed axis exclude each other, so the click is taken back before params
  // is written.
  if (params.axis != 0) {
    box->SetChecked(false);
    box->SetEnabled(false);
  }
  params.insertIntoDuct = box->Checked() ? 1 : 0;
  // For tees the direction box depends on the cut, so it has to be evaluated again with the new
  // value.
  if (elementType == types::kRectTee || elementType == types::kRoundTee) {
    UpdateDirectionBox(true);
    UpdatePreview();
  }
}

void TBaseDlg::InitTeeCutBox(ui::TCheckBox* box) {
  InitCutBox(box);
  if (params.axis != 1) return;
  box->SetChecked(false);
  box->SetEnabled(false);
  params.insertIntoDuct = 0;
  // A round tee keeps rotation and direction with the changed axis; a rectangular one loses both,
  // in the boxes and in params.
  if (elementType == types::kRoundTee) return;
  for (ui::TCheckBox* b : {pCheckBoxRotor, pCheckBoxTurn}) {
    b->SetEnabled(false);
    b->SetChecked(false);
  }
  params.orientation = 0;
  params.direction = 0;
}

void TBaseDlg::UpdateDirectionBox(bool allowEnable) {
  ui::TCheckBox* box = pCheckBoxTurn;
  const bool cut = params.insertIntoDuct != 0;
  // The rules run in order and later ones win. At point 2, unrotated and uncut, the direction is
  // cleared and blocked; cutting in then opens it again through the last rule, whatever
  // allowEnable says.
  if (params.anchor == 2 && box->Enabled() && params.orientation == 0 && !cut) {
    params.direction = 0;
    box->SetEnabled(false);
    box->SetChecked(false);
  }
  if (params.anchor != 2 && params.axis != 1 && !box->Enabled()) box->SetEnabled(allowEnable);
  if (!box->Enabled() && params.orientation == 1) box->SetEnabled(allowEnable);
  if (elementType == types::kRoundTee && params.orientation == 1 && params.axis == 1) box->SetEnabled(true);
  if (cut) box->SetEnabled(true);
}

void TBaseDlg::OnTeeAnchorChange(ui::TObject* sender, ui::TCheckBox* cutBox) {
  const auto* control = dynamic_cast<ui::TControl*>(sender);
  const std::string name = control != nullptr ? control->Name() : std::string();
  const std::int16_t old = params.anchor;
  // The point is recognised by the component's name, so renaming these radio buttons would
  // silently stop the anchor from changing.
  if (name == "pRadioButtonPoint1") params.anchor = 1;
  if (name == "pRadioButtonPoint2") params.anchor = 2;
  if (name == "pRadioButtonPoint3") params.anchor = 3;
  // Sizes are refreshed only for a real change of point, with 2 for the second point and 1 for the
  // others.
  if (params.anchor != old) UpdateSizes(params.anchor == 2 ? 2 : 1);
  // Axis 1 forbids cutting in, and axis 0 permits it only where suitable ducts were found.
  cutBox->SetEnabled(params.axis != 1 && (params.axis != 0 || cutInAllowed));
  if (cutBox->Checked() && !cutBox->Enabled()) cutBox->SetChecked(false);
  params.insertIntoDuct = cutBox->Checked() ? 1 : 0;
  UpdateDirectionBox(true);
  if (elementType == types::kRectTee && params.anchor == 2) UpdatePreview();
}

void TBaseDlg::OnTeeAxisChange(ui::TCheckBox* cutBox) {
  // The sides and the branch are read while the copy still carries the old view flags, and written
  // back after it has received the new ones.
  CElemData copy = params;
  double larger = 0, smaller = 0;
  SidesOf(copy, larger, smaller);
  const double branch = TeeBranchSide(copy);
  pCheckBoxRotor->SetChecked(false);
  pCheckBoxTurn->SetChecked(false);
  params.orientation = 0;
  params.direction = 0;
  // Remembered only when leaving axis 0. Starting cut in, switching the axis on stores true and
  // clears the cut; switching it off does not overwrite the stored value, and the cut returns.
  if (params.axis == 0) savedCutIn = params.insertIntoDuct != 0;
  if (pCheckBoxNos->Checked()) {
    cutBox->SetChecked(false);
    params.insertIntoDuct = 0;
    params.axis = 1;
    pCheckBoxRotor->SetEnabled(false);
    pCheckBoxTurn->SetEnabled(false);
  } else {
    params.axis = 0;
    pCheckBoxRotor->SetEnabled(true);
    pCheckBoxTurn->SetEnabled(true);
  }
  copy.orientation = params.orientation;
  copy.insertIntoDuct = params.insertIntoDuct;
  copy.axis = params.axis;
  copy.direction = params.direction;
  copy.conn1.width = larger;
  copy.conn1.height = smaller;
  SetTeeBranchSide(copy, branch);
  // Only a rectangular tee takes over the rearranged sides; for a round one the flags already set
  // in params are enough.
  if (elementType == types::kRectTee) params = copy;
  const bool boxes = pCheckBoxRotor->Enabled() && pCheckBoxTurn->Enabled();
  cutBox->SetEnabled(boxes && (params.axis != 0 || cutInAllowed));
  if (params.axis == 0) params.insertIntoDuct = savedCutIn ? 1 : 0;
  cutBox->SetChecked(params.insertIntoDuct != 0);
  UpdateDirectionBox(true);
  UpdatePreview();
}

// --- sizes ---

void TBaseDlg::OrderSection1() {
  // Makes the width the larger side, or the height for orientations 1 and 3. With orientation 0 a
  // 200 x 300 section becomes 300 x 200, while nearly equal sides are left alone.
  CElemConn& c = params.conn1;
  if (std::fabs(c.width - c.height) < kSame) return;
  const bool turned = params.orientation == 1 || params.orientation == 3;
  if (turned ? !(c.height > c.width + kSame) : !(c.height < c.width + kSame)) SwapSides(c);
}

int TBaseDlg::SelectComboNumber(ui::TComboBox& combo, int& value) {
  // Sorting comes first, because the index found below must belong to the final order.
  SortComboByNumber(combo);
  int index = combo.Items().IndexOf(std::to_string(value));
  // Returns -1 when the value was missing, even though the first item is then selected and written
  // to value. With 100 and 200 in the list, 150 becomes 100 and the result is -1. An empty list
  // leaves value untouched.
  const int result = index;
  if (index < 0 && combo.Items().Count() > 0) index = 0;
  if (index >= 0) {
    combo.SetItemIndex(index);
    value = dialogs::TextToInt(combo.Items()[index]);
  }
  return result;
}

void TBaseDlg::SelectComboDouble(ui::TComboBox& combo, double& value) {
  // The fraction is dropped for the search, so 160.7 looks for 160. With an empty list the
  // original value survives, fraction included.
  int n = static_cast<int>(value);
  SelectComboNumber(combo, n);
  if (combo.Items().Count() > 0) value = n;
}

// --- OK, Cancel ---

void TBaseDlg::pButtonOkClick(ui::TObject*) {
  // Moving the focus makes the field being edited run its exit handler, so its value is in params
  // before saving. Pressing Enter on a default button does not move the focus by itself.
  if (pButtonOk->CanFocus()) pButtonOk->SetFocus();
  if (Frame* f = LoadedFrame(); f != nullptr && f->HasObjects()) {
    ElemData bytes{};
    // The record is passed on as raw bytes, so it must remain trivially copyable and fit into
    // ElemData.
    std::memcpy(bytes.data(), &params, sizeof params);
    SaveDefaults(f->Config(), elementType, bytes, params.baseName);
  }
}

void TBaseDlg::pButtonCancelMouseMove(ui::TObject*, ui::TShiftState, int, int) {
  // While the pointer is over Cancel the input counts as valid, so a bad field does not hold up
  // cancelling. The true state is saved on the first move only; later moves would otherwise store
  // the forced 1.
  if (nSavedValid == -1) nSavedValid = bValid;
  bValid = 1;
}

void TBaseDlg::FormMouseMove(ui::TObject*, ui::TShiftState, int, int) {
  // Moving back over the form restores the saved validity, and -1 marks that none is stored any
  // more.
  if (nSavedValid == -1) return;
  bValid = nSavedValid != 0 ? 1 : 0;
  nSavedValid = -1;
}

void TBaseDlg::FormHide(ui::TObject*) {
  // OK with invalid input, now or in the saved state, drops all edits so that params cannot carry
  // them out of the dialog.
  if (ModalResult() == ui::mrOk && (bValid == 0 || nSavedValid == 0)) params = initial;
}

void TBaseDlg::FormKeyDown(ui::TObject*, ui::WORD& key, ui::TShiftState) { HandleKey(key); }

}  // namespace vent::fit
