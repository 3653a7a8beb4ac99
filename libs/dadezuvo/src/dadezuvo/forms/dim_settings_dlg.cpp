/*
 * Builds and runs a modal dialog that edits four distances as integers. The template pairs each
 * edit with a spin button, the init step fills both from one array, and closing reads the edits
 * back into it. ShowDimSettings takes the values from the settings and, after OK alone, stores
 * them there and in the caller's record.
 */
#include "dadezuvo/forms/dim_settings_dlg.h"

#include <cstdlib>
#include <string>

#include "ui/updown.h"

namespace dadezuvo {

namespace {

constexpr int kDimSetHelpTopic = 2003;
constexpr int kDimSetSmallIcon = 9062;
constexpr int kMaxDistance = 10000000;

using ui::mfc::Kind;

ui::mfc::DialogTemplate DimSetLayout() {
  using D = CDlgDimSet;
  const char* labels[] = {"Размер (А min), мм ", "Размер (В min), мм ", "Размер (С min), мм ", "Размер (D min), мм "};
  ui::mfc::DialogTemplate layout{D::kDialogId, "Параметры группы светильников", 440, 200, {}};
  layout.items.push_back({appbase::CDlgBase::kHelpTopicControl, Kind::Static, ui::Rect(0, 0, 20, 10),
                          std::to_string(kDimSetHelpTopic), ui::mfc::kHidden | ui::mfc::kDisabled});
  layout.items.push_back({D::kSketch, Kind::Picture, ui::Rect(10, 10, 170, 150), "", 0});
  for (int k = 0; k < 4; ++k) {
    // Rows are 34 units apart: k = 2 gives top 78, so the label spans 82 to 98 and the edit 78 to
    // 99.
    const int top = 10 + 34 * k;
    layout.items.push_back({0, Kind::Static, ui::Rect(180, top + 4, 320, top + 20), labels[k], 0});
    layout.items.push_back({D::kEdits[k], Kind::Edit, ui::Rect(330, top, 410, top + 21), "", 0});
    layout.items.push_back({D::kSpins[k], Kind::Spin, ui::Rect(410, top, 426, top + 21), "", 0});
  }
  layout.items.push_back({ui::mfc::IDOK, Kind::Button, ui::Rect(170, 165, 250, 190), "OK", 0});
  layout.items.push_back({ui::mfc::IDCANCEL, Kind::Button, ui::Rect(260, 165, 340, 190), "Отмена", 0});
  layout.items.push_back({ui::mfc::IDHELP, Kind::Button, ui::Rect(350, 165, 430, 190), "Справка", 0});
  return layout;
}

}  // namespace

CDlgDimSet::CDlgDimSet(const std::array<int, 4>& distances) : CDlgBase(DimSetLayout()), distances_(distances) {}

bool CDlgDimSet::OnInitDialog() {
  CDlgBase::OnInitDialog();
  SetDlgIcon(kDimSetSmallIcon, false);
  for (int k = 0; k < 4; ++k) {
    SetDlgItemText(kEdits[k], std::to_string(distances_[k]));
    if (auto* spin = Item<ui::TUpDown>(kSpins[k])) {
      spin->SetAssociate(dynamic_cast<ui::TWinControl*>(GetDlgItem(kEdits[k])));
      spin->SetMin(0);
      spin->SetMax(kMaxDistance);
      spin->SetPosition(distances_[k]);
    }
  }
  return true;
}

bool CDlgDimSet::CanClose(bool ok) {
  // Runs on Cancel too, but ShowDimSettings reads the array after OK alone. An empty or
  // non-numeric edit gives 0.
  for (int k = 0; k < 4; ++k) distances_[k] = std::atoi(GetDlgItemText(kEdits[k]).c_str());
  return CDlgBase::CanClose(ok);
}

bool ShowDimSettings(CGroupParams& settings, GroupDistances& record) {
  CDlgDimSet dialog({settings.nAx, settings.nBy, settings.nCrow, settings.nDlmp});
  if (!dialog.DoModalOk()) return false;
  const auto& d = dialog.Distances();
  settings.nAx = d[0];
  settings.nBy = d[1];
  settings.nCrow = d[2];
  settings.nDlmp = d[3];
  // The record swaps the last two: distances 1, 2, 3, 4 are stored here as 1, 2, 4, 3.
  record = {d[0], d[1], d[3], d[2]};
  return true;
}

}  // namespace dadezuvo
