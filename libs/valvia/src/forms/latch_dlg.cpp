/*
 * Runs the latch dialog: two dependent lists, bore and pressure, choose a table row whose sizes
 * fill the grid. Each list handler stores its value in the latch's record, reads the matching row,
 * derives dn from the bore and shows the result. The view group and the simplified box combine
 * into one view number, which in turn governs the base point and direction controls. The latch is
 * edited in place, and updating is held whenever the form changes its own controls.
 */
#include "forms/latch_dlg.h"

#include <cstring>

#include "base/lib_strings.h"
#include "base/number_text.h"
#include "base/pipeline_table.h"
#include "forms/combo_helpers.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"
#include "element/element.h"
#include "ui/application.h"
#include "valves/latch.h"
#include "valves/valve_ids.h"

namespace valvia {
namespace {

// The dn that FollowBore stores when GetDnByDy leaves its output argument alone.
constexpr float kLatchDlgDefaultDn = 60;
// String offsets in grid order. They are not consecutive: the fifth column takes offset 5 and the
// seventh takes 13. The order must match the values array in ShowParams.
constexpr int kLatchGridColumns[] = {0, 1, 2, 3, 5, 6, 13, 7, 8, 9, 10, 11, 12};  // after 5101

// The distinct "%g" texts of a column over the rows the relation gives, in their order.
// Answers the value selected (the nearest one when the list lacks it).
float FillLatchList(ui::TComboBox& combo, CLatch& latch, bool all, const std::string& condition, int column,
                   float value) {
  combo.Items().Clear();
  // Either the whole relation is opened or just the rows meeting the condition. If that fails the
  // list stays empty and the value comes back unchanged.
  const bool ready = all ? dt::DoStatement(latch.Db(), latch.Relation(), "")
                         : dt::Condition(latch.Db(), latch.Relation(), condition);
  if (!ready) return value;
  LatchParams row{};
  while (latch.ReadRow(row)) {
    // Column 0 takes the pressure; any other number takes the bore.
    const std::string text = DoubleToStr(column == 0 ? row.p : row.dy);
    if (combo.Items().IndexOf(text) < 0) combo.Items().Add(text);
  }
  SelectComboFloat(combo, value);
  return value;
}

}  // namespace

// Creates the controls, loads them from the latch and binds the handlers last. Loading may also
// correct the latch: the lists can replace its bore and pressure, and TrendPart can clear its
// direction.
TLatchDlg::TLatchDlg(ui::TComponent* owner, CLatch* latch) : TBaseDlg(owner, latch), latch_(latch) {
  const auto quiet = updating.Hold();
  SetName("TLatchDlg");
  SetCaption("Задвижка клиновая ЗКЛ");
  pGroupBoxMain = ui::NewControl<ui::TGroupBox>(this, this, "pGroupBoxMain", "", {8, 4, 296, 84});
  pLabel_Dy = ui::NewControl<ui::TLabel>(this, pGroupBoxMain, "pLabel_Dy", "Проход условный Dy, мм", {8, 16, 170, 13});
  pComboBox_Dy = ui::NewControl<ui::TComboBox>(this, pGroupBoxMain, "pComboBox_Dy", {192, 12, 96, 21});
  pLabel_P = ui::NewControl<ui::TLabel>(this, pGroupBoxMain, "pLabel_P", "Условное давление P, МПа", {8, 42, 170, 13});
  pComboBox_P = ui::NewControl<ui::TComboBox>(this, pGroupBoxMain, "pComboBox_P", {192, 38, 96, 21});
  for (ui::TComboBox* c : {pComboBox_Dy, pComboBox_P}) c->SetStyle(ui::csDropDownList);
  pElectroCheck = ui::NewControl<ui::TCheckBox>(this, pGroupBoxMain, "pElectroCheck", "С электроприводом", {8, 64, 200, 17});
  pViewGroup = ui::NewControl<ui::TRadioGroup>(this, this, "pViewGroup", "Вид ", {8, 92, 150, 76});
  for (const char* item : {"Главный вид", "Вид сверху", "Вид слева"}) pViewGroup->Items().Add(item);
  simpleCheck = ui::NewControl<ui::TCheckBox>(this, this, "simpleCheck", "Упрощенное изображение", {8, 172, 170, 17});
  pPointGroup = ui::NewControl<ui::TRadioGroup>(this, this, "pPointGroup", "Привязка ", {164, 92, 140, 56});
  for (const char* item : {"Точка 1", "Точка 2"}) pPointGroup->Items().Add(item);
  pTrendCheck = ui::NewControl<ui::TCheckBox>(this, this, "pTrendCheck", "Изменить направление", {164, 152, 140, 17});
  pAxisCheck = ui::NewControl<ui::TCheckBox>(this, this, "pAxisCheck", "Ось рисовать", {164, 172, 140, 17});
  pAttrCheck = ui::NewControl<ui::TCheckBox>(this, this, "pAttrCheck", "Создать объект спецификации", {164, 192, 140, 17});
  TranslateControls(this);

  // Setting up: the handlers are quiet but for the direction part of the view's.
  pStringGridParam->SetColCount(13);
  for (int c = 0; c < 13; ++c) pStringGridParam->SetCell(c, 0, LoadLibStr(ids::kLatchColumnFirst + kLatchGridColumns[c]));
  StretchParamGrid();
  const int view = latch->GetView();
  // Splits the view number between two controls: 2 and 3 are the top view, 4 and 6 the left one,
  // anything else the main one. Views 1, 3 and 6 are the simplified forms, so view 6 selects the
  // third item and ticks the box.
  pViewGroup->SetItemIndex(view == 2 || view == 3 ? 1 : view == 4 || view == 6 ? 2 : 0);
  simpleCheck->SetChecked(view == 1 || view == 3 || view == 6);
  pPointGroup->SetItemIndex(latch->GetBasePoint() == 1 ? 1 : 0);
  pAxisCheck->SetChecked(latch->GetAxis());
  pAttrCheck->SetChecked(latch->GetSpc());
  pTrendCheck->SetChecked(latch->GetTrend());
  pElectroCheck->SetChecked(latch->Electric());
  // In pipe dock mode the bore is not the user's to change.
  EnableControls(latch->GetMode() != kModePipeDock, pLabel_Dy, pComboBox_Dy);
  TrendPart();
  // The bore comes first, because the pressure list is filtered by it and FillDy may have moved it
  // to the nearest listed value.
  FillDy();
  FillP();
  ShowParams();
  EnablePointGroup();

  pComboBox_Dy->OnChange = ui::Bind(this, &TLatchDlg::OnChange_Dy);
  pComboBox_P->OnChange = ui::Bind(this, &TLatchDlg::OnChange_P);
  pViewGroup->OnClick = ui::Bind(this, &TLatchDlg::OnClickView);
  simpleCheck->OnClick = ui::Bind(this, &TLatchDlg::OnClickView);
  pPointGroup->OnClick = ui::Bind(this, &TLatchDlg::OnClickBase);
  pElectroCheck->OnClick = ui::Bind(this, &TLatchDlg::OnClickElectro);
  pAxisCheck->OnClick = ui::Bind(this, &TLatchDlg::OnClickAxis);
  pTrendCheck->OnClick = ui::Bind(this, &TLatchDlg::OnClickTrend);
  pAttrCheck->OnClick = ui::Bind(this, &TLatchDlg::OnClickSpc);
}

void TLatchDlg::FillDy() { latch_->Rec().dy = FillLatchList(*pComboBox_Dy, *latch_, true, "", 1, latch_->Rec().dy); }

// Offers only the pressures that exist for the current bore. If the present one is missing, the
// nearest listed pressure replaces it in the record.
void TLatchDlg::FillP() {
  LatchParams& r = latch_->Rec();
  r.p = FillLatchList(*pComboBox_P, *latch_, false, platform::Sprintf("Dy = %g", double{r.dy}), 0, r.p);
}

// Loads the row for the current pressure and bore. An invalid latch or a failed condition leaves
// the record as it was.
void TLatchDlg::ReadRow() {
  if (!latch_->IsValid()) return;
  LatchParams& r = latch_->Rec();
  if (!dt::Condition(latch_->Db(), latch_->Relation(), platform::Sprintf("p = %g && Dy = %g", double{r.p}, double{r.dy})))
    return;
  latch_->ReadRow(r);
}

// Call after the bore is final and after ReadRow, which may overwrite the record.
void TLatchDlg::FollowBore() {
  // The connected pipe follows the bore, as a lookup would set it.
  LatchParams& r = latch_->Rec();
  float dn = kLatchDlgDefaultDn;
  GetDnByDy(r.dy, dn);
  r.dn = dn;
}

// The thirteen values follow the heading order set by kLatchGridColumns, so a change to one needs
// the same change to the other.
void TLatchDlg::ShowParams() {
  const LatchParams& r = latch_->Rec();
  const float values[] = {r.l, r.d, r.d1, r.d2, r.h, r.h1, r.h2, r.hh, r.b, r.dd, r.n, r.d0, r.m};
  for (int c = 0; c < 13; ++c) pStringGridParam->SetCell(c, 1, DoubleToStr(values[c]));
}

// Base points can't be chosen in the left views, 4 and 6, nor in pipe dock mode. It reads the
// latch's view, so SetView has to come first.
void TLatchDlg::EnablePointGroup() {
  const int view = latch_->GetView();
  pPointGroup->SetEnabled(view != 4 && view != 6 && latch_->GetMode() != kModePipeDock);
}

// The top view has no direction: the flag is cleared in the latch as well as on the form, and
// returning to another view does not bring it back.
void TLatchDlg::TrendPart() {
  const bool top = pViewGroup->ItemIndex() == 1;
  pTrendCheck->SetEnabled(!top);
  latch_->SetTrend(latch_->GetTrend() && !top);
  // Keeps OnClickTrend from acting on the change made here; the latch already holds the value.
  const auto quiet = updating.Hold();
  pTrendCheck->SetChecked(latch_->GetTrend());
}

void TLatchDlg::OnChange_Dy(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  latch_->Rec().dy = static_cast<float>(StrToDouble(pComboBox_Dy->Text()));
  // Refilling may replace the pressure, so it has to precede ReadRow, which searches by pressure
  // and bore together.
  FillP();
  ReadRow();
  FollowBore();
  ShowParams();
}

void TLatchDlg::OnChange_P(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  latch_->Rec().p = static_cast<float>(StrToDouble(pComboBox_P->Text()));
  ReadRow();
  FollowBore();
  ShowParams();
}

// Serves both the view group and the simplified box, since either one changes the combined number.
// The left view gives 4, or 6 when simplified; the top view 2 or 3; the main view 0 or 1.
void TLatchDlg::OnClickView(ui::TObject*) {
  if (updating) return;
  const int item = pViewGroup->ItemIndex();
  const bool simple = simpleCheck->Checked();
  const int view = item == 1 ? (simple ? 3 : 2) : item == 2 ? (simple ? 6 : 4) : (simple ? 1 : 0);
  latch_->SetView(view);
  UpdatePreview();
  EnablePointGroup();
  TrendPart();
}

void TLatchDlg::OnClickBase(ui::TObject*) {
  if (updating) return;
  latch_->SetBasePoint(pPointGroup->ItemIndex() == 1 ? 1 : 0);
}

void TLatchDlg::OnClickElectro(ui::TObject*) {
  if (updating) return;
  LatchParams& r = latch_->Rec();
  // Changes only the electric bit. The bit operations yield an int, hence the cast back to the
  // byte field.
  r.drive = static_cast<std::uint8_t>(pElectroCheck->Checked() ? (r.drive | kLatchElectric) : (r.drive & ~kLatchElectric));
  UpdatePreview();
}

void TLatchDlg::OnClickAxis(ui::TObject*) {
  if (updating) return;
  latch_->SetAxis(pAxisCheck->Checked());
  UpdatePreview();
}

void TLatchDlg::OnClickTrend(ui::TObject*) {
  if (updating) return;
  latch_->SetTrend(pTrendCheck->Checked());
}

void TLatchDlg::OnClickSpc(ui::TObject*) {
  if (updating) return;
  latch_->SetSpc(pAttrCheck->Checked());
}

// Replaces the empty handler of the base, so both the Help button and F1 open the latch topic.
void TLatchDlg::pButtonHelpClick(ui::TObject*) { ui::Application().HelpContext(help::kLatch); }

// True means OK was pressed. Edits reach the given latch while the dialog is open, so on false the
// caller must not assume it is unchanged.
bool RunLatchDialog(CLatch& copy) {
  TLatchDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia
