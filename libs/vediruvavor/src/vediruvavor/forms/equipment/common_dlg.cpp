/*
 * Gives the equipment dialogs their shared base: the preview document, the parameter grid and the
 * exchange of Params with the controls. The constructor reads the current view into ViewRec and
 * opens a hidden document for the preview, and the destructor closes it and goes back to the
 * earlier one. In between, the Exchange methods work in two directions: toControls shows Params on
 * the form, otherwise the controls are read into Params. The axis, turn and cut settings depend on
 * each other, so one exchange may clear or disable another's value. Params is stored as the
 * defaults for ElemType only when Execute ends with acceptance.
 */
#include "vediruvavor/forms/equipment/common_dlg.h"

#include <array>
#include <cstring>

#include "vediruvavor/base/element_defaults.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/elements/main_vent.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/base/view_records.h"
#include "vediruvavor/forms/equipment/cell_texts.h"
#include "vediruvavor/equipment/equipment_view.h"
#include "vediruvavor/base/fitting_texts.h"
#include "hostapi/dialogs.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent::equip {
namespace {

constexpr double kNotFoundHeight = 5.0;
constexpr std::uint8_t kFragment = 3;

// Null when no frame is loaded or the frame has no current command, so callers test the result
// before use.
CMainVent* Command() {
  Frame* f = LoadedFrame();
  return f != nullptr ? CurrentCommand(*f) : nullptr;
}

// On false the record is left as the caller set it up.
bool ReadView(int view, ViewRecord& out) {
  Frame* f = LoadedFrame();
  if (f == nullptr || !f->HasObjects()) return false;
  GetViewRecord(view, out, f->Dic());
  return true;
}

// Any nonzero code ticks the box, while FromBox gives back just 0 or 1: a code of 3 shown and read
// again becomes 1.
void ToBox(ui::TCheckBox* box, int code) {
  if (box != nullptr) box->SetChecked(code != 0);
}
std::int16_t FromBox(const ui::TCheckBox* box) { return box != nullptr && box->Checked() ? 1 : 0; }

}  // namespace

TCommonDlg::TCommonDlg(ui::TComponent* owner) : dialogs::TDlg(owner) {
  std::memset(&Params, 0, sizeof Params);
  std::memset(&ViewRec, 0, sizeof ViewRec);
  // Set after the memset, which would wipe it; it stands when there is no frame with objects to
  // read a view from.
  ViewRec.systemKind = kSystemNone;
  if (Frame* f = LoadedFrame(); f != nullptr && f->HasObjects()) GetViewRecord(Host().CurrentView(), ViewRec, f->Dic());
  // Taken before the preview document is created, so that it names the document the user was in.
  previousDoc_ = dt::ActiveDocument();
  dt::DocumentRecord record{};
  record.hidden = 1;
  record.type = kFragment;
  PreviewDoc = dt::CreateDocument(record);
  if (CMainVent* c = Command()) {
    c->sheetsOnly = 0;
    c->messageShown = 1;
  }
}

TCommonDlg::~TCommonDlg() {
  if (PreviewDoc != 0) dt::CloseDocument(PreviewDoc);
  // Follows the closing of the preview document, so the dialog ends with the user's document
  // active.
  if (previousDoc_ != 0) dt::SetActiveDocument(previousDoc_);
  if (CMainVent* c = Command()) {
    // Writes the opposite of the constructor's two values as constants; what the command held
    // before the dialog is not kept.
    c->sheetsOnly = 1;
    c->messageShown = 0;
  }
}

bool TCommonDlg::Execute() {
  const bool ok = dialogs::TDlg::Execute();
  if (ok) {
    if (Frame* f = LoadedFrame(); f != nullptr && f->HasObjects()) {
      ElemData bytes{};
      // Copies Params as raw bytes, so it must stay trivially copyable and no larger than
      // ElemData.
      std::memcpy(bytes.data(), &Params, sizeof Params);
      SaveDefaults(f->Config(), ElemType, bytes, Params.baseName);
    }
  }
  return ok;
}

// Takes over the group: it is kept in lastPreview_ and deleted when another one replaces it. A
// zero or nonexistent group leaves the present preview standing.
void TCommonDlg::ShowGroup(std::int32_t group) {
  if (group == 0 || !dt::ExistObj(group) || pShowPanel == nullptr) return;
  dt::DrawGroupInWindow(group, pShowPanel->Handle(), pShowPanel->Width(), pShowPanel->Height());
  // The old group goes only after the new one is drawn, and the comparison keeps a group shown
  // twice in a row from being deleted while still in use.
  if (lastPreview_ != 0 && lastPreview_ != group && dt::ExistObj(lastPreview_)) dt::DeleteGroup(lastPreview_);
  lastPreview_ = group;
}

void TCommonDlg::ShowNotFound() {
  const std::int32_t group = dt::NewGroup(1);
  dt::Text(0, 0, 0, kNotFoundHeight, 1.0, 0, fit::TheText(kNotFoundText));
  dt::EndGroup();
  ShowGroup(group);
}

// --- grid ---

namespace {

// The equipment grids hint a cut heading only once the pointer has moved, as the fittings' grids do.
constexpr libkit::ParamGridStyle kGridStyle{.hintAfterMove = true};

}  // namespace

void TCommonDlg::AttachGrid() { Grid.Attach(pGrid, kGridStyle); }

libkit::ParamGrid& TCommonDlg::ColumnGrid() {
  // Rebinds the helper if pGrid is no longer the grid it serves, so the handlers below never act
  // on an earlier one.
  if (Grid.Target() != pGrid) Grid.Use(pGrid, kGridStyle);
  return Grid;
}

void TCommonDlg::SetHeaderCell(int col, const std::string& text) {
  if (pGrid == nullptr) return;
  // Columns grow on demand: writing column 8 to a grid of 8 columns makes it 9.
  if (col >= pGrid->ColCount()) pGrid->SetColCount(col + 1);
  pGrid->SetCell(col, 0, text);
  ColumnGrid().Stretch();
}

// Fills row 1, under the heading in row 0, and unlike SetHeaderCell does not stretch the columns
// again.
void TCommonDlg::SetDataCell(int col, const std::string& text) {
  if (pGrid == nullptr) return;
  if (col >= pGrid->ColCount()) pGrid->SetColCount(col + 1);
  pGrid->SetCell(col, 1, DataCellText(text));
}

void TCommonDlg::SetPairCell(int col, const std::string& a, const std::string& separator, const std::string& b) {
  if (pGrid == nullptr) return;
  if (col >= pGrid->ColCount()) pGrid->SetColCount(col + 1);
  pGrid->SetCell(col, 1, PairCellText(a, separator, b));
}

void TCommonDlg::ToggleColumnWidths() {
  if (pGrid == nullptr || pGrid->ColCount() == 0) return;
  ColumnGrid().Toggle();
}

void TCommonDlg::pGridDblClick(ui::TObject*) {
  if (pGrid != nullptr) ColumnGrid().DblClick();
}

void TCommonDlg::pGridKeyPress(ui::TObject*, ui::TChar& key) {
  if (pGrid != nullptr) ColumnGrid().KeyPress(key);
}

void TCommonDlg::pGridMouseDown(ui::TObject*, ui::TMouseButton, ui::TShiftState, int x, int y) {
  if (pGrid != nullptr) ColumnGrid().MouseDown(x, y);
}

void TCommonDlg::pGridMouseMove(ui::TObject*, ui::TShiftState, int x, int y) {
  if (pGrid != nullptr) ColumnGrid().MouseMove(x, y);
}

void TCommonDlg::SetGridHeader() {
  // Text numbers in display order; the position in the array is the column, so reordering them
  // moves the headings away from the data cells.
  static constexpr std::array<int, 8> kTitles = {1818, 6045, 6046, 1819, 1820, 1821, 1822, 1823};
  for (std::size_t i = 0; i < kTitles.size(); ++i) SetHeaderCell(static_cast<int>(i), fit::TheText(kTitles[i]));
}

// --- views ---

void TCommonDlg::InitViewButtons(ui::TRadioButton* rot0, ui::TRadioButton* rot1, ui::TRadioButton* rot2,
                                 ui::TRadioButton* rot3, ui::TRadioButton* top) {
  // With a zero section flag only the top view applies, so a stored axis or orientation is
  // dropped; otherwise CheckViewButton sets the axis to 1.
  if (ViewRec.sectionFlag == 0) {
    if (top != nullptr) {
      top->SetEnabled(true);
      top->SetChecked(true);
    }
    Params.axis = 0;
    Params.orientation = 0;
    for (ui::TRadioButton* b : {rot0, rot1, rot2, rot3})
      if (b != nullptr) b->SetEnabled(false);
    return;
  }
  CheckViewButton(rot0, rot1, rot2, rot3);
}

void TCommonDlg::CheckViewButton(ui::TRadioButton* rot0, ui::TRadioButton* rot1, ui::TRadioButton* rot2,
                                 ui::TRadioButton* rot3) {
  Params.axis = 1;
  const std::array<ui::TRadioButton*, 4> buttons = {rot0, rot1, rot2, rot3};
  const int code = Params.orientation;
  // Orientation 2 ticks rot2; a value outside 0 to 3 leaves the buttons as they are.
  if (code >= 0 && code < 4 && buttons[static_cast<std::size_t>(code)] != nullptr)
    buttons[static_cast<std::size_t>(code)]->SetChecked(true);
}

void TCommonDlg::ReadViewButtons(ui::TRadioButton* rot0, ui::TRadioButton* rot1, ui::TRadioButton* rot2,
                                 ui::TRadioButton* rot3, ui::TRadioButton* top) {
  // A missing top button counts as not ticked and gives axis 1. With no rotation button ticked,
  // the orientation keeps its value.
  Params.axis = top != nullptr && top->Checked() ? 0 : 1;
  const std::array<ui::TRadioButton*, 4> buttons = {rot0, rot1, rot2, rot3};
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i] != nullptr && buttons[i]->Checked()) Params.orientation = static_cast<std::int16_t>(i);
  UpdatePreview();
}

void TCommonDlg::FillPurposeList(ui::TStrings& list) {
  list.Clear();
  for (int i = 0; i < kPurposeCount; ++i) list.Add(fit::TheText(kFirstPurposeText + i));
}

// A record with a section flag takes its level from its base view, or 0.0 if that cannot be read.
double TCommonDlg::ViewLevel(const ViewRecord& record) {
  if (record.sectionFlag == 0) return record.firstValue;
  ViewRecord base{};
  return ReadView(record.baseView, base) ? base.firstValue : 0.0;
}

double TCommonDlg::ViewBaseLevel() const { return BaseLevelOf(ViewRec); }

// --- exchanges ---

void TCommonDlg::ExchangeAnchor(bool toControls) {
  // Zero means not yet chosen and becomes point 1. Anchor 3 matches neither button and survives
  // unless one of them is ticked on reading.
  if (Params.anchor == 0) Params.anchor = 1;
  if (toControls) {
    if (pRadioButtonPoint1 != nullptr && Params.anchor == 1) pRadioButtonPoint1->SetChecked(true);
    if (pRadioButtonPoint2 != nullptr && Params.anchor == 2) pRadioButtonPoint2->SetChecked(true);
    return;
  }
  if (pRadioButtonPoint1 != nullptr && pRadioButtonPoint1->Checked()) Params.anchor = 1;
  if (pRadioButtonPoint2 != nullptr && pRadioButtonPoint2->Checked()) Params.anchor = 2;
  UpdatePreview();
}

void TCommonDlg::ExchangeRotate(bool toControls, ui::TCheckBox* rotateBox, ui::TCheckBox* axisBox,
                                ui::TCheckBox* turnBox, ui::TCheckBox* cutBox, ui::TEdit* heightEdit) {
  ExchangeTurn(toControls, turnBox, axisBox, cutBox, heightEdit);
  if (toControls) ToBox(rotateBox, Params.orientation);
  else Params.orientation = FromBox(rotateBox);
}

void TCommonDlg::ExchangeTurn(bool toControls, ui::TCheckBox* turnBox, ui::TCheckBox* axisBox, ui::TCheckBox* cutBox,
                              ui::TEdit* heightEdit) {
  // Read before ExchangeAxis, which may reset the direction to 0 and finally writes it back to the
  // box.
  if (!toControls) Params.direction = FromBox(turnBox);
  ExchangeAxis(toControls, axisBox, turnBox, cutBox, heightEdit);
}

void TCommonDlg::ExchangeCut(bool toControls, ui::TCheckBox* cutBox, ui::TEdit* heightEdit) {
  if (toControls) ToBox(cutBox, Params.insertIntoDuct);
  else Params.insertIntoDuct = static_cast<std::uint8_t>(FromBox(cutBox));
  // The height can be edited only while the element is not inserted into a duct.
  if (heightEdit != nullptr) heightEdit->SetEnabled(Params.insertIntoDuct == 0);
}

void TCommonDlg::ExchangeAxis(bool toControls, ui::TCheckBox* axisBox, ui::TCheckBox* turnBox,
                              ui::TCheckBox* cutBox, ui::TEdit* heightEdit) {
  if (toControls) ToBox(axisBox, Params.axis);
  else Params.axis = FromBox(axisBox);
  if (!HasStraightDucts() || Params.axis == 1) {
    Params.insertIntoDuct = 0;
    // Passing true pushes the cleared flag out to the box, whichever way the outer exchange runs;
    // reading here would bring the old tick back.
    ExchangeCut(true, cutBox, heightEdit);
    if (cutBox != nullptr) cutBox->SetEnabled(false);
  }
  if (Params.axis == 1) {
    if (turnBox != nullptr) turnBox->SetEnabled(true);
    UpdatePreview();
  } else {
    Params.direction = 0;
    // Anchor 3 rules out insertion for the round duct fan only; the rectangular case ignores the
    // anchor.
    const bool cut = (Params.anchor != 3 && HasRoundDucts() && ElemType == types::kRoundDuctFan) ||
                     (HasRectDucts() && ElemType == types::kDuctFan);
    if (cutBox != nullptr) cutBox->SetEnabled(cut);
    if (turnBox != nullptr) turnBox->SetEnabled(false);
    ExchangeAnchor(true);
  }
  ToBox(turnBox, Params.direction);
}

void TCommonDlg::ExchangeRotateFlag(bool toControls, ui::TCheckBox* box) {
  if (toControls) {
    ToBox(box, Params.orientation);
    return;
  }
  Params.orientation = FromBox(box);
  UpdatePreview();
}

void TCommonDlg::ExchangeTurnFlag(bool toControls, ui::TCheckBox* box) {
  if (toControls) {
    ToBox(box, Params.direction);
    return;
  }
  Params.direction = FromBox(box);
  UpdatePreview();
}

// The flag is inverted: optionFlag 0 ticks the box, and an unavailable option forces 1. Only the
// needed lists are checked, so needRect alone asks for the kFlexRect file; editing a placed object
// disables the box whatever files exist.
void TCommonDlg::ExchangeInsertBox(ui::TCheckBox* box, bool needRect, bool needRound) {
  const bool available = !EditingPlacedObject() && (!needRect || ListFileExists(types::kFlexRect)) &&
                         (!needRound || ListFileExists(types::kFlexRound));
  if (available) {
    if (box != nullptr) {
      box->SetEnabled(true);
      box->SetChecked(Params.optionFlag == 0);
    }
    return;
  }
  if (box != nullptr) {
    box->SetEnabled(false);
    box->SetChecked(false);
  }
  Params.optionFlag = 1;
}

}  // namespace vent::equip
