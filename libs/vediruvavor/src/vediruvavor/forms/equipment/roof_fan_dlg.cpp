#include "vediruvavor/forms/equipment/roof_fan_dlg.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/forms/equipment/cell_texts.h"
#include "vediruvavor/base/fitting_texts.h"
#include "platform/codepage.h"
#include "vediruvavor/equipment/roof_fan.h"

namespace vent::equip {
namespace {

constexpr int kHelpRoofFan = 2061;
constexpr int kSideDischarge = 5006, kTopDischarge = 5007;
constexpr std::size_t kCommonBytes = 132;
constexpr int kGroupMaxHeight = 70;
constexpr int kRadioRowStep = 18;
constexpr int kSecondColumn = 110;
// Three rows of view buttons, spaced so that the group's bottom edge shows under the last.
constexpr int kViewRows = 3, kViewTop = 15, kViewRowStep = 17;

std::string DischargeText(float code) { return fit::TheText(code < 0.9f ? kSideDischarge : kTopDischarge); }

}  // namespace

CRecordVentOs DialogRowOf(const CRecordVentRoof& row) {
  CRecordVentOs out{};
  std::memcpy(&out, &row, kCommonBytes);
  out.D = row.d;
  out.price = row.price;
  std::memcpy(out.JPG, row.JPG, sizeof out.JPG);
  return out;
}

CRecordVentRoof NoRoofRow() {
  CRecordVentRoof r{};
  r.Vbros = r.kNazn = -1;
  return r;
}

TVentRoofDlg::TVentRoofDlg(ui::TComponent* owner, const CRecordVentOs& row, const CElemData& block, int mode)
    : TVentOsDlg4(owner, row, block, mode), fullRow(NoRoofRow()) {
  SetName("TVentRoofDlg");
  SetCaption("Вентилятор крышный");
  SetHelpTopic(kHelpRoofFan);
  SetClientWidth(487);
  SetClientHeight(388);
  ElemType = types::kRoofFan;
  Label2->SetEnabled(false);
  Label2->SetVisible(false);
  pEditH1->SetVisible(false);
  pEditH1->SetTabStop(false);
  pCheckBoxSetInsert->SetCaption("Присоединение гибкой вставки");
  // The narrow anchor group holds its two points one under the other.
  pGroupPriv2->SetWidth(103);
  pGroupPriv2->SetHeight(56);
  pRadioButtonPoint2->SetLeft(pRadioButtonPoint1->Left());
  pRadioButtonPoint2->SetTop(pRadioButtonPoint1->Top() + kRadioRowStep);
  // Five view buttons in a group no higher than 70: the last two in a second column, so that
  // every one shows inside the group and none over the table below it.
  pGroupVid2->SetHeight(kGroupMaxHeight);
  const int column = pRadioButtonViewUP->Left();
  int slot = 0;
  for (ui::TRadioButton* r : {pRadioButtonViewUP, pRadioButtonRot0, pRadioButtonRot1, pRadioButtonRot2, pRadioButtonRot3}) {
    r->SetLeft(slot < kViewRows ? column : kSecondColumn);
    r->SetTop(kViewTop + kViewRowStep * (slot % kViewRows));
    ++slot;
  }
  for (ui::TGroupBox* g : {pGroupPriv2, pGroupVid2})
    if (g->Height() > kGroupMaxHeight) g->SetHeight(kGroupMaxHeight);
  pRadioButtonRot0->SetCaption("Вид сбоку");
  Label3->SetCaption("Выброс воздуха");
  pComboBoxIspKonstr->SetWidth(107);
  pEditH->SetWidth(63);
  pGrid->SetTop(300);
  for (ui::TButton* b : {pButtonOk, pButtonCancel, pButtonHelp}) b->SetTop(354);
  pEditH->OnChange = [this](ui::TObject*) { HeightExit(); };
  pEditH->OnExit = [this](ui::TObject*) { HeightExit(); };
}

void TVentRoofDlg::HeightExit() {
  if (Updating) return;
  SetAnchorHeight(dialogs::TextToNumber(pEditH->Text()) * 1000.0);
}

void TVentRoofDlg::ShowMountHeight() {
  const double h = FromDefaults ? ViewBaseLevel() : AnchorHeight();
  const std::string text = FixedText3(h / 1000.0);
  const bool saved = Updating;
  Updating = true;
  pEditH->SetText(text);
  Updating = saved;
}

void TVentRoofDlg::ReadDesignCode() {
  const int index = pComboBoxIspKonstr->ItemIndex();
  if (index < 0) return;
  const std::string text = pComboBoxIspKonstr->Items()[index];
  if (text == fit::TheText(kSideDischarge)) current.kIsp = 0;
  else if (text == fit::TheText(kTopDischarge)) current.kIsp = 1;
}

std::string TVentRoofDlg::DesignText(float code) const { return DischargeText(code); }

bool TVentRoofDlg::ReadTable(std::vector<CRecordVentOs>& rows) {
  rows.clear();
  std::vector<CRecordVentRoof> roof;
  if (!fit::ReadCatalogRows(ElemType, roof)) return false;
  for (CRecordVentRoof& r : roof) {
    SwapRoofCodes(r);
    rows.push_back(DialogRowOf(r));
  }
  return true;
}

void TVentRoofDlg::UpdatePreview() {
  if (pComboBoxMarka->Items().Count() == 0 || pEditWork->Text().empty() || pEditPres->Text().empty()) {
    ShowNotFound();
    return;
  }
  const int index = pComboBoxMarka->ItemIndex();
  const std::string shown = index >= 0 ? pComboBoxMarka->Items()[index] : std::string();
  if (shown != lastDesignation) FindVentRoofRow(*this, fullRow);
  lastDesignation = shown;
  if (shown.empty()) return;
  CRecordVentRoof drawn = fullRow;
  CVentRoof fan;
  ShowGroup(fan.DrawPreview(Params.anchor, drawn));
}

bool FindVentRoofRow(TVentRoofDlg& dialog, CRecordVentRoof& out) {
  std::vector<CRecordVentRoof> rows;
  if (!fit::ReadCatalogRows(dialog.ElemType, rows)) return false;
  return TakeChosenRow(dialog, rows, out, SwapRoofCodes);
}

bool RunVentRoofDlg(int mode, CElemData& block, CRecordVentRoof& row) {
  auto dialog = std::make_unique<TVentRoofDlg>(&ui::Application(), DialogRowOf(row), block, mode);
  if (row.Vbros < -0.1f) dialog->current.kIsp = -1;
  if (!dialog->Execute()) return false;
  return TakeDialogResult(*dialog, block, row,
                          [&dialog](TVentOsDlg4&, CRecordVentRoof& found) { return FindVentRoofRow(*dialog, found); });
}

}  // namespace vent::equip
