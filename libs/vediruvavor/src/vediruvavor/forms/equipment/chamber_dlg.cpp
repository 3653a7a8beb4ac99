/*
 * Lets the user pick a chamber from a table by the shape of its two ends, its execution and the
 * air flow. The working state is the block params, where thickness carries the flow and variant
 * the execution. LoadTable fills rows, UpdateSizes filters them into matching and picks current by
 * chamberName, and CommitBlock writes that row and the resulting geometry into params before the
 * preview or the view boxes use them. Until ShowCommon sets initialised, the flow edit is not read
 * and a failed search shows no error message. RunCameraDlg hands the block back after OK.
 */
#include "vediruvavor/forms/equipment/chamber_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "vediruvavor/equipment/chamber.h"
#include "vediruvavor/equipment/chamber_math.h"
#include "vediruvavor/equipment/chamber_texts.h"
#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/dialogs/dialog_texts.h"
#include "vediruvavor/equipment/fan_rows.h"
#include "vediruvavor/forms/fittings/fitting_ids.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/dialogs/form_input.h"
#include "platform/codepage.h"
#include "vediruvavor/forms/fittings/preview_element.h"
#include "vediruvavor/dialogs/regulator_chart.h"
#include "ui/form_kit.h"
#include "libkit/whole_number.h"

namespace vent::equip {
namespace {

using fit::TheText;

constexpr int kHelpChamberDlg = 2057;
constexpr int kHelpChamberChart = 2058;
constexpr int kMaxChamberFlow = 500000;
constexpr int kTextChamberFlowUnit = 688;
constexpr int kChamberFormRoom = 30;
constexpr const char* kChamberKindHints[4] = {"Круг-Круг", "Круг-Прямоугольник", "Прямоугольник-Круг",
                                       "Прямоугольник-Прямоугольник"};
constexpr const char* kChamberKindCaptions[4] = {"КК", "КП", "ПК", "ПП"};

int CamRounded(double v) { return libkit::WholeOr0<int>(v + 0.5); }
std::string CamRoundedText(double v) { return std::to_string(CamRounded(v)); }

bool ChamberComboHas(ui::TComboBox& combo, const std::string& text) { return combo.Items().IndexOf(text) >= 0; }

}  // namespace

TCameraDlg::TCameraDlg(ui::TComponent* owner, short mode, const CElemData* block) : TBaseDlg(owner, mode, block) {
  SetName("TCameraDlg");
  elementType = types::kChamber;
  fit::TypeDefaults(elementType, params);
  SetHelpTopic(kHelpChamberDlg);
  // The base dialog's controls that this choice does not use are hidden. The height edit is hidden
  // too but is not disabled here, and UpdatePreview still reads its text as the base of the two
  // heights shown for points 1 and 2.
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pLabelMat, pLabelS, pComboBoxMarka, pComboBoxT, pLabelH,
                                                              pEditH}) {
    c->SetVisible(false);
    if (c != pLabelH && c != pEditH) c->SetEnabled(false);
  }
  pGroupParam->SetCaption("");
  pCheckBoxRotor->SetCaption("Повернуть");
  GrowBy(kChamberFormRoom);

  Label1 = ui::NewLabel(this, pGroupParam, "Label1", "Расход воздуха", {10, 18, 0, 0});
  pEditWork = ui::NewControl<ui::TEdit>(this, pGroupParam, "pEditWork", {120, 14, 70, 21});
  pEditWork->SetText("0");
  pUpDown = ui::NewControl<ui::TUpDown>(this, pGroupParam, "pUpDown", {190, 14, 16, 21});
  // A hidden counter: each change of its text calls flowAccel.OnCounterChange, which works on the
  // visible flow edit attached at the end of the constructor.
  pEditWorkBak = ui::NewControl<ui::TEdit>(this, pGroupParam, "pEditWorkBak", {190, 14, 16, 21});
  pEditWorkBak->SetText("1");
  pEditWorkBak->SetVisible(false);
  pButtonWork = ui::NewButton(this, pGroupParam, "pButtonWork", "м3/ч", {212, 14, 40, 21});
  pButtonWork->SetTabStop(false);
  pLabelIsp = ui::NewLabel(this, pGroupParam, "pLabelIsp", "Исполнение", {10, 46, 0, 0});
  for (int k = 0; k < 4; ++k) {
    pSpeedButton[k] = ui::NewControl<ui::TSpeedButton>(this, pGroupParam, "pSpeedButton" + std::to_string(k + 1),
                                                       {120 + 34 * k, 42, 32, 22});
    pSpeedButton[k]->SetCaption(kChamberKindCaptions[k]);
    pSpeedButton[k]->SetHint(kChamberKindHints[k]);
    pSpeedButton[k]->SetShowHint(true);
    pSpeedButton[k]->SetGroupIndex(1);
    pSpeedButton[k]->OnClick = [this, k](ui::TObject*) {
      SelectSectionKind(pSpeedButton[k]);
      // Set after the selection, because a search that finds nothing turns this button off on the
      // way.
      pButtonCho->SetEnabled(!withDistributor);
    };
  }
  Label2 = ui::NewLabel(this, pGroupParam, "Label2", "Присоеденение", {10, 78, 0, 0});
  pComboBoxIsp = ui::NewControl<ui::TComboBox>(this, pGroupParam, "pComboBoxIsp", {120, 74, 138, 21});
  pComboBoxIsp->SetStyle(ui::csDropDownList);

  pButtonCho = ui::NewButton(this, this, "pButtonCho", "Выбрать", {kRowLabelX, RowY(0), 100, 25});
  pButtonHar = ui::NewButton(this, this, "pButtonHar", "Характеристики", {kRowLabelX + 110, RowY(0), 166, 25});
  GroupBox1 = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox1", "Обозначение", {kRowLabelX, RowY(1) + 4, 276, 46});
  pComboBoxObozn = ui::NewControl<ui::TComboBox>(this, GroupBox1, "pComboBoxObozn", {10, 16, 256, 21});
  pComboBoxObozn->SetStyle(ui::csDropDownList);
  pComboBoxObozn->SetSorted(true);
  GroupBox4 = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox4", "Воздухораспределитель",
                                            {kRowLabelX, RowY(3), 276, 46});
  pComboBoxVozdRaspr = ui::NewControl<ui::TComboBox>(this, GroupBox4, "pComboBoxVozdRaspr", {10, 16, 256, 21});
  pComboBoxVozdRaspr->SetSorted(true);
  pComboBoxVozdRaspr->SetEnabled(false);
  pCheckBoxVozdRaspr =
      ui::NewCheckBox(this, this, "pCheckBoxVozdRaspr", "Присоединение воздухораспред.", {8, 320, 0, 0});
  pCheckBoxVozdRaspr->SetEnabled(false);
  pCheckBoxVozdRaspr->SetVisible(false);
  Label4 = ui::NewLabel(this, this, "Label4", "Высотная отметка в т. 1, м", {8, 274, 0, 0});
  pEditHPoint1 = ui::NewControl<ui::TEdit>(this, this, "pEditHPoint1", {190, 270, 86, 21});
  Label3 = ui::NewLabel(this, this, "Label3", "Высотная отметка в т. 2, м", {8, 300, 0, 0});
  pEditHPoint2 = ui::NewControl<ui::TEdit>(this, this, "pEditHPoint2", {190, 296, 86, 21});
  for (ui::TEdit* e : {pEditHPoint1, pEditHPoint2}) {
    e->SetEnabled(false);
    e->OnExit = [this](ui::TObject*) { OnHeightExit(); };
  }
  pGrid->SetColCount(9);
  pGrid->SetColWidth(0, 75);

  pButtonWork->OnClick = [this](ui::TObject*) {
    std::string text = pEditWork->Text();
    if (dialogs::ConvertAirFlowDlg(text)) pEditWork->SetText(text);
  };
  pEditWork->OnChange = [this](ui::TObject*) { OnFlowChange(); };
  pEditWork->OnEnter = [this](ui::TObject* s) { pEditEnter(s); };
  pEditWork->OnKeyPress = [this](ui::TObject* s, ui::TChar& key) { pEditKeyPress(s, key); };
  pEditWork->OnExit = [this](ui::TObject*) { ReadFlow(); };
  // The flow is stored in params once the arrow is released, as it is when the edit loses focus.
  pUpDown->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    flowAccel.ResetCounter();
    ReadFlow();
  };
  pEditWorkBak->OnChange = [this](ui::TObject*) { flowAccel.OnCounterChange(); };
  pComboBoxIsp->OnChange = [this](ui::TObject*) { OnExecutionChange(); };
  pButtonCho->OnClick = [this](ui::TObject*) { OnChoose(); };
  pButtonHar->OnClick = [this](ui::TObject*) { ShowCharacteristics(true); };
  pComboBoxObozn->OnChange = [this](ui::TObject*) { OnDesignationChange(); };
  pCheckBoxVozdRaspr->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    params.optionFlag = pCheckBoxVozdRaspr->Checked() ? 1 : 0;
    SyncDistributorBox();
    LockDistributorControls();
  };

  // A block that already has both end widths gives its own kind; otherwise -1 means no kind yet,
  // and ShowCommon takes the first one the table offers.
  sectionKind = params.conn1.width > chamber::kSame && params.conn2.width > chamber::kSame
                    ? SectionKind(params.conn1.height, params.conn2.height)
                    : std::int16_t{-1};
  chamberName = FieldText(params.text1, sizeof params.text1);
  distributorName = FieldText(params.text2, sizeof params.text2);
  if (params.anchor == 0) params.anchor = 1;
  rememberedRotation = params.orientation;
  flowAccel.Attach(pEditWork, pEditWorkBak, pUpDown);
  flowAccel.SetRange(false, 1, kMaxChamberFlow, 1, 1.0f);
}

// --- small operations ---

std::int16_t TCameraDlg::SectionKind(double inletHeight, double outletHeight) {
  // Packs the shape of both ends into 0 to 3: 2 for a rectangular inlet plus 1 for a rectangular
  // outlet, a height below kSame meaning a round end. Heights 0 and 200 give 1, the "КП" button.
  // The result indexes pSpeedButton, kindTexts and the captions, so their order has to stay the
  // same.
  return static_cast<std::int16_t>((inletHeight >= chamber::kSame ? 2 : 0) + (outletHeight >= chamber::kSame ? 1 : 0));
}

std::string TCameraDlg::ExecutionText(int code) {
  return TheText(code == kExecutionSide ? kTextSide : code == kExecutionTop ? kTextTop : kTextBack);
}

void TCameraDlg::ExecutionFromCombo() {
  const std::string text = pComboBoxIsp->Text();
  // Finds the code by comparing shown texts, so the three texts must differ. A text that matches
  // none, such as an empty one, leaves params.variant as it was.
  for (const std::int16_t code : {kExecutionBack, kExecutionSide, kExecutionTop})
    if (text == ExecutionText(code)) params.variant = code;
}

void TCameraDlg::SelectExecutionItem() {
  pComboBoxIsp->SetItemIndex(pComboBoxIsp->Items().IndexOf(ExecutionText(params.variant)));
}

void TCameraDlg::PressKindButton() {
  if (sectionKind >= 0 && sectionKind <= 3) pSpeedButton[sectionKind]->SetDown(true);
}

// Reads the table into rows and notes which execution texts each kind offers. A failed read
// returns before anything is cleared. UpdateSizes and TrySectionButton call this only while rows
// is empty, so the table is normally read once per dialog.
bool TCameraDlg::LoadTable() {
  std::vector<CamRecord> records;
  if (!CCamera::ReadTable(records)) return false;
  for (auto& texts : kindTexts) texts.clear();
  rows.clear();
  bool present[4] = {};
  const int flowKind = view.systemKind;
  for (const CamRecord& record : records) {
    CSHCam r[3];
    // One table record yields up to three rows for the system kind of the view; a record that
    // cannot be split is passed over.
    if (!CCamera::SplitRecord(record, r[0], r[1], r[2], flowKind)) continue;
    for (const CSHCam& row : r) {
      const std::size_t before = rows.size();
      AddRow(row);
      // AddRow may refuse a row, so the growth of rows tells whether this kind really has
      // something to offer. Kinds left without a row get their button disabled below.
      if (rows.size() > before) present[SectionKind(row.h1, row.h2)] = true;
    }
  }
  for (int k = 0; k < 4; ++k)
    if (!present[k]) pSpeedButton[k]->SetEnabled(false);
  return true;
}

void TCameraDlg::AddRow(const CSHCam& row) {
  // With a distributor attached the chamber itself is fixed, so only rows of its designation are
  // kept. The filter works at load time, which is why withDistributor has to be set before the
  // first load.
  if (withDistributor && row.Designation() != chamberName) return;
  if (!row.Usable()) return;
  rows.push_back(row);
  std::vector<std::string>& texts = kindTexts[SectionKind(row.h1, row.h2)];
  const std::string text = ExecutionText(row.execution);
  if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
}

// Empties the current row, the designation list and the grid, but keeps chamberName and matching,
// so a later search can find the same chamber again.
void TCameraDlg::ClearSelection() {
  current = CSHCam{};
  pComboBoxObozn->Items().Clear();
  UpdateGrid();
}

void TCameraDlg::SelectCurrentRow() {
  // Several matching rows can share a designation; the last one wins, as it does in UpdateSizes.
  // When none has the name, current stays unchanged.
  for (const CSHCam& r : matching) {
    if (r.Designation() != chamberName) continue;
    current = r;
    UpdateGrid();
  }
  LockDistributorControls();
}

// --- the selection ---

void TCameraDlg::UpdateSizes(int) {
  if (rows.empty() && !LoadTable()) return;
  double w1, h1, w2, h2, w3, h3;
  CCamera::EffectiveSections(params, w1, h1, w2, h2, w3, h3);
  ClearSelection();
  matching.clear();
  bool found = false;
  double best = 0;
  for (const CSHCam& r : rows) {
    // Read anew for each row, since the seeding below may have just changed the stored flow.
    double q = params.thickness;
    // While the dialog opens, a block without sizes or flow takes them from the first row, along
    // with its kind and execution. A row for 1000 to 3000 gives a flow of 2000. Once real values
    // are in, the test fails for the later rows.
    if (!initialised && (w1 < chamber::kSame || w2 < chamber::kSame || w3 < chamber::kSame || q < 1.5)) {
      w1 = r.s1, h1 = r.h1, w2 = r.s2, h2 = r.h2, w3 = r.s3, h3 = r.h3;
      params.variant = r.execution;
      sectionKind = SectionKind(r.h1, r.h2);
      SelectExecutionItem();
      q = (r.qmin + r.qmax) * 0.5;
      params.thickness = static_cast<float>(q);
      pEditWork->SetText(CamRoundedText(q));
    }
    if (SectionKind(r.h1, r.h2) != sectionKind || r.execution != params.variant) continue;
    // The tolerance makes both limits inclusive: a flow of exactly 1000 fits a row that starts at
    // 1000.
    if (q + chamber::kSame > r.qmin && r.qmax + chamber::kSame > q) {
      matching.push_back(r);
      // The table and chamberName hold CP1251 bytes while the list shows converted text, so names
      // are converted whenever they cross between the two.
      const std::string shown = platform::FromCp1251(r.Designation());
      if (!ChamberComboHas(*pComboBoxObozn, shown)) pComboBoxObozn->Items().Add(shown);
      if (chamberName.empty()) chamberName = r.Designation();
      if (r.Designation() == chamberName) {
        current = r;
        UpdateGrid();
      }
    }
    // Starting 10 above the first distance makes the first row of this kind and execution always
    // become closest. For a flow of 5000, the range 1000-3000 brings best from 4010 to 4000 and
    // then 2000; the range 6000-9000 follows with 1000 and is the one reported.
    if (!found) best = std::fabs(q - r.qmin) + 10;
    found = true;
    // Ties keep the earlier row.
    if (std::fabs(q - r.qmin) < best) best = std::fabs(q - r.qmin), closest = r;
    if (std::fabs(q - r.qmax) < best) best = std::fabs(q - r.qmax), closest = r;
  }
  if (pComboBoxObozn->Items().Count() > 0) {
    int index = pComboBoxObozn->Items().IndexOf(platform::FromCp1251(chamberName));
    // The remembered chamber does not fit this flow, so the first listed one replaces it. The loop
    // found no current row under the old name, hence the extra SelectCurrentRow.
    if (index < 0) {
      index = 0;
      chamberName = platform::ToCp1251(pComboBoxObozn->Items()[0]);
    }
    pComboBoxObozn->SetItemIndex(index);
    if (IsCurrentEmpty()) SelectCurrentRow();
    LockDistributorControls();
    CCamera::SetSections(params, current.s1, current.h1, current.s2, current.h2, current.s3, current.h3);
    pButtonHar->SetEnabled(true);
  } else {
    ClearSelection();
    pComboBoxVozdRaspr->Items().Clear();
    // For an element already placed the designation is kept, so a later search can return to it;
    // for a new one it is dropped, and the next search takes the first row that fits.
    if (fit::EditingPlacedElement()) pComboBoxObozn->SetText(platform::FromCp1251(chamberName));
    else chamberName.clear();
    if (initialised) {
      std::string text = TheText(kTextNoChamber) + "\n";
      if (found) {
        char range[64];
        std::snprintf(range, sizeof range, "%d-%d", CamRounded(closest.qmin), CamRounded(closest.qmax));
        text += TheText(kTextChangeChoice) + "\n" + TheText(kTextClosestFlowRange) + "\n" +
                TheText(kTextForOneChamber) + " " + range + " " + TheText(kTextChamberFlowUnit);
      }
      dialogs::TheDialogHost().Error(text);
      UpdatePreview();
    }
    ClearSelection();
    pButtonCho->SetEnabled(false);
    pButtonHar->SetEnabled(false);
    pCheckBoxVozdRaspr->SetEnabled(false);
    pCheckBoxVozdRaspr->SetChecked(false);
    params.optionFlag = 0;
  }
  SyncDistributorBox();
  UpdateOkButton();
}

// --- opening ---

void TCameraDlg::ShowCommon() {
  TBaseDlg::ShowCommon();
  pCheckBoxVozdRaspr->SetChecked(params.optionFlag != 0);
  UpdateSizes(0);
  SelectExecutionItem();
  PressKindButton();
  // Presses the button of the present kind. With kind -1 the first enabled button is taken, and
  // since that sets sectionKind to its number, the buttons after it no longer match.
  const auto pass = [this] {
    bool taken = false;
    for (int k = 0; k < 4; ++k)
      if ((sectionKind == -1 || sectionKind == k) && TrySectionButton(pSpeedButton[k])) taken = true;
    return taken;
  };
  // A kind that the table has no rows for has a disabled button, so nothing was taken; the second
  // pass accepts whichever kind is available.
  if (!pass()) {
    sectionKind = -1;
    pass();
  }
  pEditWork->SetText(CamRoundedText(params.thickness));
  UpdateViewBoxes();
  // Set after the opening steps have written the flow text: from here on OnFlowChange reacts to
  // the edit and ReadFlow checks it.
  initialised = true;
  // An attached distributor fixes the choice: the designation, the flow and the distributor can
  // only be looked at.
  if (!withDistributor) return;
  pComboBoxObozn->SetEnabled(false);
  pCheckBoxVozdRaspr->SetEnabled(false);
  pCheckBoxVozdRaspr->SetChecked(true);
  pComboBoxVozdRaspr->SetEnabled(false);
  pComboBoxVozdRaspr->Items().Clear();
  pComboBoxVozdRaspr->Items().Add(platform::FromCp1251(distributorName));
  pComboBoxVozdRaspr->SetItemIndex(0);
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pUpDown, pEditWork, pButtonWork}) c->SetEnabled(false);
}

// The answer tells that the button could be pressed, not that a chamber was found for its kind.
bool TCameraDlg::TrySectionButton(ui::TSpeedButton* button) {
  if (rows.empty() && !LoadTable()) return false;
  if (!button->Enabled()) return false;
  ClearSelection();
  SelectSectionKind(button);
  UpdateSizes(0);
  return true;
}

void TCameraDlg::SelectSectionKind(ui::TSpeedButton* button) {
  std::int16_t kind = 0;
  for (int k = 0; k < 4; ++k)
    if (pSpeedButton[k] == button) kind = static_cast<std::int16_t>(k);
  // The sizes set next carry the kind in their heights: kind 1 gets a 100 by 0 inlet and a 100 by
  // 100 outlet.
  sectionKind = kind;
  // Placeholders until the selection puts the chosen row's sizes in.
  CCamera::SetSections(params, 100, kind >= 2 ? 100 : 0, 100, kind == 1 || kind == 3 ? 100 : 0, 100, 100);
  if (!button->Down()) button->SetDown(true);
  pComboBoxIsp->Items().Clear();
  for (const std::string& text : kindTexts[kind]) pComboBoxIsp->Items().Add(text);
  if (pComboBoxIsp->Items().Count() > 0) {
    SelectExecutionItem();
    // This kind does not offer the execution in params, so its first one is selected and the
    // handler is called directly to bring params.variant in line.
    if (pComboBoxIsp->ItemIndex() < 0) {
      pComboBoxIsp->SetItemIndex(0);
      OnExecutionChange();
    }
  }
  // A flow outside the allowed range leaves the previous search result in place.
  if (ReadFlow()) UpdateSizes(0);
  UpdatePreview();
}

void TCameraDlg::OnExecutionChange() {
  ExecutionFromCombo();
  UpdateViewBoxes();
  OnChoose();
  pButtonCho->SetEnabled(true);
  UpdatePreview();
}

// Searches with the flow stored in params, not with the text being typed; ReadFlow stores it when
// the edit is left. The button then goes off until another input changes.
void TCameraDlg::OnChoose() {
  UpdateSizes(0);
  if (withDistributor) {
    pButtonCho->SetEnabled(false);
    pComboBoxObozn->SetEnabled(false);
    return;
  }
  UpdateOkButton();
  UpdatePreview();
  pButtonCho->SetEnabled(false);
  pButtonHar->SetEnabled(pComboBoxObozn->Items().Count() > 0);
}

void TCameraDlg::OnDesignationChange() {
  chamberName = platform::ToCp1251(pComboBoxObozn->Text());
  SelectCurrentRow();
  UpdateViewBoxes();
}

// --- air flow and OK ---

bool TCameraDlg::ReadFlow() {
  if (!initialised) return true;
  const double value = dialogs::TextToNumber(pEditWork->Text());
  // On a failed check params keeps the last accepted flow.
  if (!CheckRange(pEditWork, 1, kMaxChamberFlow, value)) return false;
  params.thickness = static_cast<float>(value);
  return true;
}

// Runs on each change of the text and compares its whole part with the current row, without
// storing it. With a row for 1000 to 3000, typing the first digit of 2500 already clears the
// selection, and a new search is needed to fill it again. A row with a zero limit, including the
// empty one, is not compared.
void TCameraDlg::OnFlowChange() {
  if (!initialised) return;
  const int n = static_cast<int>(dialogs::TextToNumber(pEditWork->Text()));
  if (current.qmin != 0 && current.qmax != 0 && !(current.qmin < n + chamber::kSame && n < current.qmax + chamber::kSame)) {
    ClearSelection();
    pComboBoxVozdRaspr->Items().Clear();
    pCheckBoxVozdRaspr->SetChecked(false);
  }
  pButtonCho->SetEnabled(n != 0 && !withDistributor);
  pButtonHar->SetEnabled(n != 0);
  UpdateOkButton();
}

void TCameraDlg::UpdateOkButton() {
  const int n = static_cast<int>(dialogs::TextToNumber(pEditWork->Text()));
  // OK needs the typed flow to equal the one last stored: with 2000 stored and 2500 typed it is
  // off until the new flow has been read and this is called again. When hardly any flow is stored
  // yet, the comparison is skipped.
  const bool flowAgrees = params.thickness <= 0.9f || n == CamRounded(params.thickness);
  pButtonOk->SetEnabled(n >= 1 && flowAgrees && pComboBoxObozn->Items().Count() > 0);
}

// --- the block ---

void TCameraDlg::CommitBlock() {
  SetFieldText(params.text1, sizeof params.text1, chamberName);
  SetFieldText(params.text2, sizeof params.text2, distributorName);
  // With no current row the sizes written are zero.
  CCamera::PutRowValues(params, current);
  // A temporary chamber works out the geometry from the finished block. Only the coordinates of
  // the three connections and of the axis are copied back, so any other change made to its copy is
  // dropped.
  CCamera chamber;
  chamber.data = params;
  chamber.UpdateGeometry(-1);
  params.conn1.x = chamber.data.conn1.x, params.conn1.y = chamber.data.conn1.y, params.conn1.z = chamber.data.conn1.z;
  params.conn2.x = chamber.data.conn2.x, params.conn2.y = chamber.data.conn2.y, params.conn2.z = chamber.data.conn2.z;
  params.conn3.x = chamber.data.conn3.x, params.conn3.y = chamber.data.conn3.y, params.conn3.z = chamber.data.conn3.z;
  params.axisX = chamber.data.axisX, params.axisY = chamber.data.axisY, params.axisZ = chamber.data.axisZ;
}

void TCameraDlg::UpdateViewBoxes() {
  // The block is brought up to date first, because the two checks below judge by its contents.
  CommitBlock();
  pCheckBoxRotor->SetEnabled(CCamera::CanRotateBlock(params, true, true));
  pCheckBoxRotor->SetChecked(params.orientation != 0);
  pCheckBoxTurn->SetEnabled(CCamera::CanTurn(params, true, true));
  pCheckBoxTurn->SetChecked(params.direction != 0);
}

void TCameraDlg::OnChangeAxis() {
  // The rotation is noted before anything changes it. Going to axis 1 remembers it and going back
  // to 0 restores it: orientation 1 comes back as 1 whatever happened in between. The restore
  // follows UpdateViewBoxes, so the check box has to be set once more.
  const std::int16_t axisBefore = params.axis, rotationBefore = params.orientation;
  params.axis = pCheckBoxNos->Checked() ? 1 : 0;
  UpdateViewBoxes();
  if (params.axis != axisBefore) {
    if (params.axis == 1) {
      rememberedRotation = rotationBefore;
    } else {
      params.orientation = rememberedRotation;
      pCheckBoxRotor->SetChecked(params.orientation != 0);
    }
  }
  UpdatePreview();
}

void TCameraDlg::OnRotate(bool) {
  CCamera::ToggleRotation(params);
  UpdatePreview();
}

void TCameraDlg::AfterAnchorChange() {
  params.anchor = pRadioButtonPoint1->Checked() ? 1 : 2;
  UpdateViewBoxes();
  UpdatePreview();
}

void TCameraDlg::LockDistributorControls() {
  if (withDistributor) return;
  pCheckBoxVozdRaspr->SetEnabled(false);
  pComboBoxVozdRaspr->SetEnabled(false);
}

void TCameraDlg::SyncDistributorBox() {
  pCheckBoxVozdRaspr->SetEnabled(pComboBoxObozn->Items().Count() > 0 && pComboBoxVozdRaspr->Items().Count() > 0);
  // A tick cannot outlive its lists: without a chamber or a distributor item both the box and
  // params.optionFlag are cleared. The flag is written here because the box's own handler runs
  // only on a mouse click.
  if (!pCheckBoxVozdRaspr->Enabled() && pCheckBoxVozdRaspr->Checked()) {
    params.optionFlag = 0;
    pCheckBoxVozdRaspr->SetChecked(false);
  }
}

void TCameraDlg::SetWithDistributor(bool on) {
  withDistributor = on;
  if (on) pButtonCho->SetEnabled(false);
}

// --- preview, grid, chart, enabling ---

void TCameraDlg::UpdatePreview() {
  if (pComboBoxObozn->Items().Count() == 0) {
    // No chamber: no heights either (OK is disabled).
    pEditHPoint1->SetText("");
    pEditHPoint2->SetText("");
    if (!notFoundShown) ShowNotFound();
    return;
  }
  CommitBlock();
  // Without an inlet or body size there is nothing to draw.
  if (params.conn1.width < chamber::kSame || params.conn3.width < chamber::kSame) return;
  CCamera chamber;
  DrawPreview(chamber.BuildPreview(params));
  double z1 = 0, z2 = 0;
  CCamera::ConnectionHeights(params, z1, z2);
  if (!pButtonOk->Enabled()) {
    pEditHPoint1->SetText("");
    pEditHPoint2->SetText("");
    return;
  }
  const double h = dialogs::TextToNumber(pEditH->Text());
  char text[64];
  // Connection heights are in millimetres and the base height in metres: a base of 2.5 with z1 of
  // 300 shows " 2.800".
  std::snprintf(text, sizeof text, " %.3f", h + 0.001 * z1);
  pEditHPoint1->SetText(text);
  std::snprintf(text, sizeof text, " %.3f", h + 0.001 * z2);
  pEditHPoint2->SetText(text);
}

void TCameraDlg::UpdateGrid() {
  const CSHCam& r = current;
  // The mass is the last column shown: 8 columns for round ends, one more for each rectangular end.
  pGrid->SetColCount(8 + (r.h1 > chamber::kSame ? 1 : 0) + (r.h2 > chamber::kSame ? 1 : 0));
  int col = 0;
  // The column moves on with the value, so the title has to be written first to land in the same
  // column.
  const auto number = [&](int title, double value) {
    SetGridTitle(col, TheText(title));
    SetGridNumber(col++, CamRoundedText(value));
  };
  if (r.h1 > chamber::kSame) {
    number(kTextInletWidth, r.s1);
    number(kTextInletHeight, r.h1);
  } else {
    number(kTextInletDiameter, r.s1);
  }
  if (r.h2 > chamber::kSame) {
    number(kTextOutletWidth, r.s2);
    number(kTextOutletHeight, r.h2);
  } else {
    number(kTextOutletDiameter, r.s2);
  }
  number(kTextBodyLength, r.dL);
  number(kTextBodyWidth, r.s3);
  number(kTextBodyHeight, r.h3);
  SetGridTitle(col, TheText(kTextChamberFlow));
  SetGridText(col++, CamRounded(r.qmin) == 0 && CamRounded(r.qmax) == 0 ? std::string(" - ")
                                                                   : CamRoundedText(r.qmin) + " - " + CamRoundedText(r.qmax));
  SetGridTitle(col, TheText(kTextBodyMaterial));
  SetGridText(col++, MaterialName(r.material, libkit::WholeOr0<int>(r.s3)));
  SetGridTitle(col, TheText(kTextChamberMass));
  SetGridText(col++, CamRoundedText(r.m));
}

void TCameraDlg::ShowCharacteristics(bool modal) {
  const std::string caption = Caption() + " " + pComboBoxObozn->Text();
  // The chart works on copies of the pressure and the setting, which the block keeps in density
  // and conn3.axisCode; they are written back only when the chart answers with a non-zero result.
  double pressure = params.density;
  std::int16_t setting = params.conn3.axisCode;
  if (dialogs::ShowAeroChart(caption, types::kChamber, modal, FieldText(current.chart, sizeof current.chart), current.qmin,
                             current.qmax, params.thickness, pressure, setting, kHelpChamberChart) == 0)
    return;
  params.density = static_cast<float>(pressure);
  params.conn3.axisCode = setting;
}

void TCameraDlg::EnableControls() {
  TBaseDlg::EnableControls();
  if (!controlsEnabled) {
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{pEditWork, pUpDown, pButtonWork, pButtonCho, pButtonHar,
                                                                pComboBoxObozn, pComboBoxIsp, pCheckBoxVozdRaspr,
                                                                pComboBoxVozdRaspr})
      c->SetEnabled(false);
    for (ui::TSpeedButton* b : pSpeedButton) b->SetEnabled(false);
    // In a locked dialog the button of the present kind stays enabled while the other three are
    // off.
    if (sectionKind >= 0 && sectionKind <= 3) pSpeedButton[sectionKind]->SetEnabled(true);
    return;
  }
  UpdateOkButton();
  UpdateViewBoxes();
}

bool RunCameraDlg(int mode, CElemData& block, bool withDistributor) {
  TCameraDlg dialog(&ui::Application(), static_cast<short>(mode), &block);
  // Has to come before Execute, because opening the dialog loads the table and the distributor
  // filter applies there.
  dialog.SetWithDistributor(withDistributor);
  if (!dialog.Execute()) return false;
  // Commits once more so that the block handed back holds the final row and geometry; Cancel has
  // already returned without writing a result.
  dialog.CommitBlock();
  fit::TBaseDlg::GetResultParams(dialog, &block);
  return true;
}

}  // namespace vent::equip
