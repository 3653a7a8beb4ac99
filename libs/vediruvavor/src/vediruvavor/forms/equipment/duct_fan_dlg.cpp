/*
 * Runs the selection of rectangular and round duct fans on top of the axial fan dialog. Each
 * catalogue row is reshaped into the axial row the inherited selection understands, and the row in
 * its own layout is found again by the chosen designation for the preview and the result.
 * TDuctFanDlg holds what both share: the mounting height, the axis and cut boxes and the preview.
 * The Updating flag holds back drawing and height changes until the show step of each dialog
 * clears it.
 */
#include "vediruvavor/forms/equipment/duct_fan_dlg.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/forms/equipment/cell_texts.h"
#include "vediruvavor/equipment/duct_fans.h"
#include "vediruvavor/equipment/equipment_view.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/base/frame.h"
#include "ui/form_kit.h"

namespace vent::equip {
namespace {

constexpr int kHelpRectDuctFan = 2063, kHelpRoundDuctFan = 2065;
constexpr int kOnDuct = 2555, kOnWall = 2556;
constexpr std::size_t kTextBytes = 40;

// Turns the surface code into its text; the threshold of 0.1 lets a float code near 0 count as on
// the duct and a code of 1 as on the wall.
std::string SurfaceText(float code) { return fit::TheText(code >= 0.1f ? kOnWall : kOnDuct); }

// Reads the catalogue anew and takes the row the dialog has chosen. Row must be the layout of the
// list that ElemType names. If the list cannot be read, the output stays untouched.
template <class Row>
bool FindRow(TVentOsDlg4& dialog, Row& out) {
  std::vector<Row> rows;
  if (!fit::ReadCatalogRows(dialog.ElemType, rows)) return false;
  return TakeChosenRow(dialog, rows, out, [](Row&) {});
}

// The common columns from the motor on (motor, power, speed, ranges, mass) into the dialog row.
template <class Row>
void CopyCommon(const Row& row, CRecordVentOs& out) {
  // Copies a fixed number of bytes, so the text fields of every row type used here must be at
  // least kTextBytes long on both sides.
  std::memcpy(out.MK_VENT, row.MK_VENT, kTextBytes);
  out.Mat = row.Mat, out.N_Vent = row.N_Vent, out.N_lop = row.N_lop, out.t0 = row.t0;
  std::memcpy(out.MK_Motor, row.MK_Motor, kTextBytes);
  out.P = row.P, out.n = row.n, out.Min_Work = row.Min_Work, out.Max_Work = row.Max_Work;
  out.Min_Pres = row.Min_Pres, out.Max_Pres = row.Max_Pres, out.m = row.m;
  out.price = row.price;
  // The length comes from the destination, so the source field must not be shorter.
  std::memcpy(out.JPG, row.JPG, sizeof out.JPG);
}

// Shared run of both dialogs. The block and row pass into the dialog as constants, and a cancelled
// form returns before either is written. The height is applied first so that the result taken next
// includes it.
template <class Dialog, class Row>
bool RunDuctFanDialog(int mode, CElemData& block, Row& row) {
  auto dialog = std::make_unique<Dialog>(&ui::Application(), row, block, mode);
  if (!dialog->Execute()) return false;
  dialog->ApplyMountHeight();
  return TakeDialogResult(*dialog, block, row, FindRow<Row>);
}

}  // namespace

CRecordVentOs DialogRowOf(const CRecordVentCnl& row) {
  // Value initialisation matters: fields with no counterpart in the duct fan row stay zero.
  CRecordVentOs out{};
  CopyCommon(row, out);
  // There is no design column in this list, so the code is derived: a negative purpose such as -1
  // gives -1, any other gives 0.
  out.kIsp = row.kNazn < 0 ? -1.0f : 0.0f;
  out.kNazn = row.kNazn;
  // The two sides of the section travel in D and B, from where ShowSizeCell prints them.
  out.D = row.A;
  out.B = row.B;
  return out;
}

CRecordVentOs DialogRowOf(const CRecordVentCnl2& row) {
  CRecordVentOs out{};
  CopyCommon(row, out);
  // Set carries the mounting surface, which SurfaceText and ReadDesignCode treat as the design
  // code. B stays zero, as a round fan has a single size.
  out.kIsp = row.Set;
  out.kNazn = row.kNazn;
  out.D = row.d;
  return out;
}

bool FindVentCnlRow(TVentOsDlg4& dialog, CRecordVentCnl& out) { return FindRow(dialog, out); }
bool FindVentCnl2Row(TVentOsDlg4& dialog, CRecordVentCnl2& out) { return FindRow(dialog, out); }
bool RunVentCnlDlg(int mode, CElemData& block, CRecordVentCnl& row) {
  return RunDuctFanDialog<TVentCnlDlg>(mode, block, row);
}
bool RunVentCnlDlg2(int mode, CElemData& block, CRecordVentCnl2& row) {
  return RunDuctFanDialog<TVentCnlDlg2>(mode, block, row);
}

// --- both ---

TDuctFanDlg::TDuctFanDlg(ui::TComponent* owner, const CRecordVentOs& row, const CElemData& block, int mode, int type)
    : TVentOsDlg4(owner, row, block, mode) {
  // The base constructor is given no type, so the list is chosen here; ReadTable and FindRow both
  // read by ElemType.
  ElemType = type;
  // Hides the axial fan's controls that have no use here instead of removing them, since the
  // inherited code may still refer to them.
  pEditH1->SetVisible(false);
  Label2->SetVisible(false);
  pCheckBoxSetInsert->SetVisible(false);
  for (ui::TRadioButton* r : {pRadioButtonViewUP, pRadioButtonRot0, pRadioButtonRot1, pRadioButtonRot2, pRadioButtonRot3})
    r->SetVisible(false);
  pGroupVid2->SetCaption("Вид");
  // Gets no handler here, because the two descendants react differently: the rectangular one
  // exchanges rotation and redraws, the round one just stores the flag.
  pCheckBoxTurn = ui::NewCheckBox(this, pGroupVid2, "pCheckBoxTurn", "Сменить направление", {10, 38, 0, 0});
  pCheckBoxNos = ui::NewCheckBox(this, pGroupVid2, "pCheckBoxNos", "Сменить  ось", {10, 60, 0, 0});
  pCheckBoxCut = ui::NewCheckBox(this, this, "pCheckBoxCut", "Вставка с разрывом воздуховода", {8, 314, 0, 0});
  pCheckBoxNos->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    ExchangeAxis(false, pCheckBoxNos, pCheckBoxTurn, pCheckBoxCut, pEditH);
    UpdatePreview();
  };
  pCheckBoxCut->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    ExchangeCut(false, pCheckBoxCut, pEditH);
  };
}

// Disables every view radio it is given; null entries are allowed.
void TDuctFanDlg::InitViewButtons(ui::TRadioButton* rot0, ui::TRadioButton* rot1, ui::TRadioButton* rot2,
                                  ui::TRadioButton* rot3, ui::TRadioButton* top) {
  for (ui::TRadioButton* r : {rot0, rot1, rot2, rot3, top})
    if (r != nullptr) r->SetEnabled(false);
}

// Half the section height, which applies to a rectangular fan with axis 0 while a placed object is
// edited; otherwise zero. A height of 400 gives 200.
double TDuctFanDlg::HalfHeightCorrection() const {
  const bool rect = RectangularFan() && Params.conn1.height > 0.1;
  return Params.axis == 0 && rect && EditingPlacedObject() ? Params.conn1.height / 2 : 0.0;
}

// Shows the level without the half height, in thousandths of the stored unit: an anchor at 2700
// with a section 400 high gives 2500 and is shown as 2.5. Both the exact value and its text are
// remembered for ApplyMountHeight.
void TDuctFanDlg::ShowMountHeight() {
  const double value = FromDefaults ? ViewLevel(ViewRec) : AnchorHeight() - HalfHeightCorrection();
  const std::string text = FixedText3(value / 1000.0);
  shownHeight = value, shownHeightText = text;
  const bool saved = Updating;
  // Raised while the text is set, so change handlers that test the flag stay quiet. The earlier
  // value is restored instead of false, because this can run before the show step has finished.
  Updating = true;
  pEditH->SetText(text);
  Updating = saved;
}

void TDuctFanDlg::ApplyMountHeight() {
  if (Updating) return;
  const std::string text = pEditH->Text();
  // Untouched text returns the remembered value, so opening and accepting the dialog does not
  // shift the fan by the rounding of the display. Edited text is multiplied by 1000.
  const double height = text == shownHeightText ? shownHeight : dialogs::TextToNumber(text) * 1000.0;
  // Adds back what ShowMountHeight took off: 2500 + 200 is 2700 again.
  SetAnchorHeight(height + HalfHeightCorrection());
}

void TDuctFanDlg::UpdatePreview() {
  if (Updating) return;
  // Without designations, a flow or a pressure there is nothing to draw, so the not-found state is
  // shown.
  if (pComboBoxMarka->Items().Count() == 0 || pEditWork->Text().empty() || pEditPres->Text().empty()) {
    ShowNotFound();
    return;
  }
  const int index = pComboBoxMarka->ItemIndex();
  const std::string shown = index >= 0 ? pComboBoxMarka->Items()[index] : std::string();
  // The catalogue is read again only when the designation differs from the last one, so repaints
  // and box clicks reuse the full row.
  if (shown != lastDesignation) ReadFullRow();
  lastDesignation = shown;
  if (shown.empty()) return;
  ShowGroup(DrawShownRow());
}

// --- rectangular ---

TVentCnlDlg::TVentCnlDlg(ui::TComponent* owner, const CRecordVentCnl& row, const CElemData& block, int mode)
    : TDuctFanDlg(owner, DialogRowOf(row), block, mode, types::kDuctFan), fullRow(row) {
  SetName("TVentCnlDlg");
  SetCaption("Вентилятор канальный прямоугольного сечения");
  SetHelpTopic(kHelpRectDuctFan);
  pComboBoxIspKonstr->SetVisible(false);
  Label3->SetVisible(false);
  pCheckBoxRotor = ui::NewCheckBox(this, pGroupVid2, "pCheckBoxRotor", "Повернуть", {10, 16, 0, 0});
  // One handler serves both boxes, since ExchangeRotate reads the whole set of options at once;
  // the preview must follow because rotation changes the picture.
  const auto boxes = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    ExchangeRotate(false, pCheckBoxRotor, pCheckBoxNos, pCheckBoxTurn, pCheckBoxCut, pEditH);
    UpdatePreview();
  };
  pCheckBoxRotor->OnMouseUp = boxes;
  pCheckBoxTurn->OnMouseUp = boxes;
}

// Each exchange fills controls from the block, and Updating is cleared after the last of them, so
// no half-filled state is drawn. The closing call then makes the first preview.
void TVentCnlDlg::OnShowForm() {
  TVentOsDlg4::OnShowForm();
  ExchangeRotate(true, pCheckBoxRotor, pCheckBoxNos, pCheckBoxTurn, pCheckBoxCut, pEditH);
  ExchangeAxis(true, pCheckBoxNos, pCheckBoxTurn, pCheckBoxCut, pEditH);
  ExchangeCut(true, pCheckBoxCut, pEditH);
  Updating = false;
  UpdatePreview();
}

// The output is emptied first, so a failed read leaves no rows from an earlier list.
bool TVentCnlDlg::ReadTable(std::vector<CRecordVentOs>& rows) {
  rows.clear();
  std::vector<CRecordVentCnl> table;
  if (!fit::ReadCatalogRows(ElemType, table)) return false;
  for (const CRecordVentCnl& r : table) rows.push_back(DialogRowOf(r));
  return true;
}

// With no matching sizes the cell shows 0, as in a cleared data row; otherwise it shows both sides
// as a pair.
void TVentCnlDlg::ShowSizeCell() {
  if (sizeRows.empty()) {
    SetDataCell(1, "0");
    return;
  }
  SetPairCell(1, RealText(current.D), "х", RealText(current.B));
}

void TVentCnlDlg::ReadFullRow() { FindVentCnlRow(*this, fullRow); }

std::int32_t TVentCnlDlg::DrawShownRow() {
  CVentCnl fan;
  // Drawn from the full row, as the axial form of the row does not keep every rectangular fan
  // column under its own name.
  return fan.BuildPreview(Params, fullRow);
}

// --- round ---

TVentCnlDlg2::TVentCnlDlg2(ui::TComponent* owner, const CRecordVentCnl2& row, const CElemData& block, int mode)
    : TDuctFanDlg(owner, DialogRowOf(row), block, mode, types::kRoundDuctFan), fullRow(row) {
  SetName("TVentCnlDlg2");
  SetCaption("Вентилятор канальный круглого сечения");
  SetHelpTopic(kHelpRoundDuctFan);
  // The inherited design combo serves as the choice of mounting surface here, hence the new label.
  Label3->SetCaption("Поверхность установки");
  pRadioButtonPoint3 = ui::NewRadioButton(this, pGroupPriv2, "pRadioButtonPoint3", "Точка 3", {150, 16, 0, 0});
  // Goes through the virtual ExchangeAnchor, whose override below knows the third point.
  pRadioButtonPoint3->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    ExchangeAnchor(false);
  };
  pCheckBoxTurn->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    ExchangeTurnFlag(false, pCheckBoxTurn);
  };
}

void TVentCnlDlg2::OnShowForm() {
  TVentOsDlg4::OnShowForm();
  ExchangeTurn(true, pCheckBoxTurn, pCheckBoxNos, pCheckBoxCut, pEditH);
  ExchangeAxis(false, pCheckBoxNos, pCheckBoxTurn, pCheckBoxCut, pEditH);
  ExchangeCut(true, pCheckBoxCut, pEditH);
  // Cleared only now, because UpdatePreview and ApplyMountHeight do nothing while the flag is up.
  Updating = false;
  UpdatePreview();
}

bool TVentCnlDlg2::ReadTable(std::vector<CRecordVentOs>& rows) {
  rows.clear();
  std::vector<CRecordVentCnl2> table;
  if (!fit::ReadCatalogRows(ElemType, table)) return false;
  for (const CRecordVentCnl2& r : table) rows.push_back(DialogRowOf(r));
  return true;
}

// The inverse of DesignText: the on-duct text gives 0 and anything else, an empty selection
// included, gives 1. It compares texts, so both methods must use the same string numbers.
void TVentCnlDlg2::ReadDesignCode() {
  const int index = pComboBoxIspKonstr->ItemIndex();
  const std::string text = index >= 0 ? pComboBoxIspKonstr->Items()[index] : std::string();
  current.kIsp = text == fit::TheText(kOnDuct) ? 0.0f : 1.0f;
}

std::string TVentCnlDlg2::DesignText(float code) const { return SurfaceText(code); }

void TVentCnlDlg2::ExchangeAnchor(bool toControls) {
  // Point 3 does not rule out cutting for this fan, and the last argument makes the cut depend on
  // round ducts being present.
  ExchangeAnchor3(toControls, pRadioButtonPoint3, pCheckBoxCut, false, pEditH, false);
}

void TVentCnlDlg2::ReadFullRow() { FindVentCnl2Row(*this, fullRow); }

std::int32_t TVentCnlDlg2::DrawShownRow() {
  CVentCnl2 fan;
  return fan.BuildPreview(Params, fullRow);
}

}  // namespace vent::equip
