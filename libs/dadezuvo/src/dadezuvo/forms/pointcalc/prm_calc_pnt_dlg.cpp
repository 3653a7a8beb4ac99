/*
 * Edits the parameters of the point calculation in a modal dialog that works on its own copy of
 * the record. The layout is built in code, OnInitDialog fills the controls from record_, OnCommand
 * adds or deletes isolux levels, and CanClose reads the controls back on OK. The levels have no
 * stored values of their own: the number of grid rows is the setting, and the labels are worked
 * out from it.
 */
#include "dadezuvo/forms/pointcalc/prm_calc_pnt_dlg.h"

#include <cstdlib>
#include <string>

#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/pointcalc/isolux_levels.h"
#include "ui/combobox.h"
#include "appbase/forms/number_edit.h"
#include "ui/updown.h"

namespace dadezuvo {

namespace {

constexpr int kPrmHelpTopic = 2008;
constexpr int kPrmSmallIcon = 9062;
constexpr int kLevelHeaderFirst = 9142;  // "№", "Уровень освещенности, %"
constexpr int kTextCountRange = 9146;
constexpr int kVisibleLevels = 6;
// The same limits appear as the strings "3" and "50" in OnInitDialog, so the edits and the spins
// agree only if both places are changed together.
constexpr int kMinPoints = 3, kMaxPoints = 50;
constexpr const char* kScales[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20", "30", "40", "50", "100", "1000"};

using ui::mfc::Kind;

// The position of a caption in counts, checks or scales decides which record field it stands for,
// since OnInitDialog and CanClose pair control ids with fields by the same index.
ui::mfc::DialogTemplate PrmCalcLayout() {
  using D = CDlgPrmCalcPnt;
  ui::mfc::DialogTemplate layout{D::kDialogId, "Параметры расчета величины освещенности в точке", 560, 330, {}};
  auto& items = layout.items;
  items.push_back({appbase::CDlgBase::kHelpTopicControl, Kind::Static, ui::Rect(0, 0, 20, 10),
                   std::to_string(kPrmHelpTopic), ui::mfc::kHidden | ui::mfc::kDisabled});
  const char* counts[] = {"Точек по X", "Точек по Y", "Точек по Z"};
  for (int k = 0; k < 3; ++k) {
    const int top = 12 + 30 * k;
    items.push_back({0, Kind::Static, ui::Rect(10, top + 3, 110, top + 20), counts[k], 0});
    items.push_back({D::kCountEdits[k], Kind::Edit, ui::Rect(115, top, 170, top + 21), "", 0});
    items.push_back({D::kCountSpins[k], Kind::Spin, ui::Rect(170, top, 186, top + 21), "", 0});
  }
  const char* checks[] = {"Показывать расчетные точки", "Сглаживать линии изолюкс", "Показывать величину",
                          "Создавать таблицу"};
  for (int k = 0; k < 4; ++k) {
    const int top = 110 + 24 * k;
    items.push_back({D::kChecks[k], Kind::CheckBox, ui::Rect(10, top, 260, top + 20), checks[k], 0});
  }
  const char* scales[] = {"Масштаб модели рабочей поверхности", "Масштаб моделей стен", "Масштаб модели потолка"};
  for (int k = 0; k < 3; ++k) {
    const int top = 210 + 28 * k;
    items.push_back({0, Kind::Static, ui::Rect(10, top + 3, 200, top + 20), scales[k], 0});
    items.push_back({D::kScaleCombos[k], Kind::ComboDropDown, ui::Rect(205, top, 270, top + 200), "", 0});
  }
  items.push_back({CIsoluxGrid::kControl, Kind::Grid, ui::Rect(290, 12, 550, 250), "", 0});
  items.push_back({D::kAddLevel, Kind::Button, ui::Rect(290, 255, 320, 280), "+", 0});
  items.push_back({D::kDeleteLevel, Kind::Button, ui::Rect(325, 255, 355, 280), "-", 0});
  items.push_back({ui::mfc::IDOK, Kind::Button, ui::Rect(290, 295, 370, 320), "OK", 0});
  items.push_back({ui::mfc::IDCANCEL, Kind::Button, ui::Rect(380, 295, 460, 320), "Отмена", 0});
  items.push_back({ui::mfc::IDHELP, Kind::Button, ui::Rect(470, 295, 550, 320), "Справка", 0});
  return layout;
}

}  // namespace

// Returns before touching the cells when Attach fails. A record outside the limits opens with the
// nearest count, so 15 stored levels show as 10, and OK then stores 10.
bool CIsoluxGrid::Setup(ui::mfc::CDialog* dialog, int levels) {
  if (!Attach(kControl, dialog, ClampIsoluxLevels(levels), 2, kVisibleLevels)) return false;
  SetHeader(0, kLevelHeaderFirst, {0.1, 0.897});
  Relabel();
  return true;
}

// A label depends on the total as well as on its row, so all rows are written again after a level
// is added or deleted.
void CIsoluxGrid::Relabel() {
  const int levels = Levels();
  for (int i = 1; i <= levels; ++i) {
    SetCellText(i, 0, std::to_string(i));
    SetCellText(i, 1, IsoluxLevelLabel(i, levels));
  }
}

// The row count includes the header: 9 levels give 10 rows and still allow an addition, while 10
// levels give 11 and do not.
void CIsoluxGrid::EnableAddButton() {
  if (addButton) addButton->SetEnabled(RowCountWithHeader() <= kMaxIsoluxLevels);
}

// The argument is ignored and the state comes from the rows alone: 3 levels are 4 rows, more than
// 2 + 1, so one may go; 2 levels are 3 rows and must stay.
void CIsoluxGrid::EnableDeleteButton(bool /*enable*/) {
  if (deleteButton) deleteButton->SetEnabled(RowCountWithHeader() > kMinIsoluxLevels + 1);
}

CDlgPrmCalcPnt::CDlgPrmCalcPnt(const CParamCalc& record) : CDlgBase(PrmCalcLayout()), record_(record) {}

bool CDlgPrmCalcPnt::OnInitDialog() {
  CDlgBase::OnInitDialog();
  SetDlgIcon(kPrmSmallIcon, false);
  const int counts[] = {record_.nCountX, record_.nCountY, record_.nCountZ};
  for (int k = 0; k < 3; ++k) {
    if (auto* edit = Subclass(kCountEdits[k], new appbase::CNumberEdit(this))) {
      edit->SetRange("3", "50", kTextCountRange, false);
      edit->SetText(std::to_string(counts[k]), false);
    }
    if (auto* spin = Item<ui::TUpDown>(kCountSpins[k])) {
      spin->SetAssociate(dynamic_cast<ui::TWinControl*>(GetDlgItem(kCountEdits[k])));
      spin->SetMin(kMinPoints);
      spin->SetMax(kMaxPoints);
      spin->SetPosition(counts[k]);
    }
  }
  grid_ = new CIsoluxGrid(this);
  // The buttons are set before UpdateButtons, as the two enabling methods do nothing while their
  // pointers are null.
  grid_->addButton = GetDlgItem(kAddLevel);
  grid_->deleteButton = GetDlgItem(kDeleteLevel);
  grid_->Setup(this, record_.nCountRow);
  grid_->UpdateButtons();
  const std::uint8_t flags[] = {record_.bShowPnt, record_.bSmooth, record_.bShowValue, record_.bGrid};
  for (int k = 0; k < 4; ++k) CheckDlgButton(kChecks[k], flags[k] ? 1 : 0);
  const int scales[] = {record_.nScale1, record_.nScale2, record_.nScale3};
  for (int k = 0; k < 3; ++k) {
    auto* combo = Item<ui::TComboBox>(kScaleCombos[k]);
    if (!combo) continue;
    for (const char* scale : kScales) combo->Items().Add(scale);
    std::string text = std::to_string(scales[k]);
    SelectComboValue(combo, text, true, true, true);
  }
  RefreshControls();
  return true;
}

bool CDlgPrmCalcPnt::OnCommand(int id) {
  // Other ids are answered with false, and so are the level buttons until OnInitDialog has made
  // the grid.
  if (!grid_ || (id != kAddLevel && id != kDeleteLevel)) return false;
  if (id == kAddLevel && grid_->Levels() < kMaxIsoluxLevels) grid_->AddRow(false);
  // Row 0 is the header, so the row numbered Levels() is the last level: with 5 levels, row 5
  // goes.
  if (id == kDeleteLevel && grid_->Levels() > kMinIsoluxLevels) grid_->DeleteRow(grid_->Levels());
  grid_->Relabel();
  grid_->UpdateButtons();
  return true;
}

bool CDlgPrmCalcPnt::CanClose(bool ok) {
  // record_ changes only after the base class has accepted the closing, and only for OK, so a
  // refused OK or a Cancel leaves it as it was.
  if (!CDlgBase::CanClose(ok)) return false;
  if (!ok) return true;
  int* counts[] = {&record_.nCountX, &record_.nCountY, &record_.nCountZ};
  for (int k = 0; k < 3; ++k) *counts[k] = std::atoi(GetDlgItemText(kCountEdits[k]).c_str());
  if (grid_) record_.nCountRow = grid_->Levels();
  std::uint8_t* flags[] = {&record_.bShowPnt, &record_.bSmooth, &record_.bShowValue, &record_.bGrid};
  for (int k = 0; k < 4; ++k) *flags[k] = IsDlgButtonChecked(kChecks[k]) ? 1 : 0;
  int* scales[] = {&record_.nScale1, &record_.nScale2, &record_.nScale3};
  for (int k = 0; k < 3; ++k) {
    std::string text;
    GetComboTextById(kScaleCombos[k], text, false, true);
    *scales[k] = std::atoi(text.c_str());
  }
  App().settings.SetParamCalc(record_, false);
  return true;
}

bool EditPointCalcParams(CParamCalc& record) {
  CDlgPrmCalcPnt dialog(record);
  if (!dialog.DoModalOk()) return false;
  record = dialog.Record();
  return true;
}

}  // namespace dadezuvo
