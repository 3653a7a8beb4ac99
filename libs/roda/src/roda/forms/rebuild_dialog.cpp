#include "roda/forms/rebuild_dialog.h"

#include "roda/app/library_settings.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "roda/forms/dialog_support.h"
#include "roda/elements/wall_records.h"

namespace roda {
namespace {

using ui::mfc::Kind;

// A one-of group of icon boxes: their ids in value order (or the values given), icons and tips.
struct RebuildGroup {
  std::vector<int> boxes, values, icons, tips;
};

const RebuildGroup& BaseLineGroup() {
  static const RebuildGroup g{{kChkShowBaseLine, kChkHideBaseLine, kChkOnlyBaseLine},
                       {kBaseLineShown, kBaseLineHidden, kBaseLineOnly}, {1024, 1025, 1026},
                       {kStrShowBaseLine, kStrHideBaseLine, kStrOnlyBaseLine}};
  return g;
}
const RebuildGroup& BodyGroup() {
  static const RebuildGroup g{{kChkDrawFully, kChkNoHatch, kChkOutlineOnly},
                       {kDrawWhole, kDrawUnhatched, kDrawOutline}, {1027, 1028, 1029},
                       {kStrDrawFully, kStrNoHatch, kStrOutlineOnly}};
  return g;
}
const RebuildGroup& ColumnGroup() {
  static const RebuildGroup g{{kChkColumnHatched, kChkColumnPlain}, {1, 0}, {1057, 1056}, {kStrDrawFully, kStrNoHatch}};
  return g;
}
const RebuildGroup& StairGroup() {
  static const RebuildGroup g{{kChkStairFull, kChkStairSectionOutline, kChkStairSection, kChkStairSide},
                       {0, 1, 2, 3},
                       {1118, 1119, 1120, 1121},
                       {kStrDrawFully, kStrStairSectionOutline, kStrStairSection, kStrStairSide}};
  return g;
}

ui::mfc::DialogTemplate RebuildDialogLayout() {
  ui::mfc::DialogTemplate t{kDlgRebuild, "Перестроить", 420, 260, {}};
  auto& items = t.items;
  const auto box = [&](int id, int x, int y, unsigned style = ui::mfc::kPushLike | ui::mfc::kDisabled) {
    items.push_back({id, Kind::CheckBox, {x, y, x + 40, y + 30}, "", style});
  };
  items.push_back({kChkApplyWalls, Kind::CheckBox, {10, 10, 110, 30}, "Стены", 0});
  items.push_back({kChkApplyColumns, Kind::CheckBox, {10, 90, 110, 110}, "Колонны", 0});
  items.push_back({kChkApplyStairs, Kind::CheckBox, {10, 150, 110, 170}, "Лестницы", 0});
  int x = 120;
  for (int id : BaseLineGroup().boxes) box(id, x, 10), x += 45;
  x = 120;
  for (int id : BodyGroup().boxes) box(id, x, 45), x += 45;
  box(kChkWallThin, 255, 45);
  x = 120;
  for (int id : ColumnGroup().boxes) box(id, x, 85), x += 45;
  box(kChkColumnThin, 255, 85);
  x = 120;
  for (int id : StairGroup().boxes) box(id, x, 145), x += 45;
  box(kChkStairThin, 300, 145);
  AddClosingButtons(items, 220);
  return t;
}

void TickGroup(ui::mfc::CDialog& d, const RebuildGroup& g, int value) {
  for (std::size_t i = 0; i < g.boxes.size(); ++i) d.CheckDlgButton(g.boxes[i], g.values[i] == value ? 1 : 0);
}

// The group's value for a click on one of its boxes; the ticked box stays ticked.
bool ClickedInGroup(ui::mfc::CDialog& d, const RebuildGroup& g, int id, int& value) {
  for (std::size_t i = 0; i < g.boxes.size(); ++i) {
    if (g.boxes[i] != id) continue;
    value = g.values[i];
    TickGroup(d, g, value);
    return true;
  }
  return false;
}

}  // namespace

CDialogWallRebuild::CDialogWallRebuild(const LibrarySettings& settings)
    : CDialog(RebuildDialogLayout()), settings_(settings) {}
CDialogWallRebuild::~CDialogWallRebuild() = default;

bool CDialogWallRebuild::OnInitDialog() {
  SetIcon(kIconDialog, false);
  tooltip_ = std::make_unique<ui::mfc::CToolTipCtrl>(*this);
  for (const RebuildGroup* g : {&BaseLineGroup(), &BodyGroup(), &ColumnGroup(), &StairGroup()}) {
    for (std::size_t i = 0; i < g->boxes.size(); ++i) {
      SetButtonIcon(g->boxes[i], g->icons[i]);
      tooltip_->AddTool(GetDlgItem(g->boxes[i]), LibText(g->tips[i]));
    }
  }
  for (int id : {kChkWallThin, kChkColumnThin, kChkStairThin}) {
    SetButtonIcon(id, kIconThinOutline);
    tooltip_->AddTool(GetDlgItem(id), LibText(kStrThinOutline));
  }
  tooltip_->AddTool(GetDlgItem(kChkApplyWalls), LibText(kStrApplyWalls));
  tooltip_->AddTool(GetDlgItem(kChkApplyColumns), LibText(kStrApplyColumns));
  tooltip_->AddTool(GetDlgItem(kChkApplyStairs), LibText(kStrApplyStairs));
  tooltip_->Activate(true);
  TickGroup(*this, BaseLineGroup(), wallBaseLineMode);
  TickGroup(*this, BodyGroup(), wallDrawMode);
  TickGroup(*this, ColumnGroup(), columnDrawMode);
  TickGroup(*this, StairGroup(), stairView);
  UpdateData(false);
  EnableOptions();
  return true;
}

void CDialogWallRebuild::EnableOptions() {
  const bool walls = applyWalls != 0, body = walls && wallBaseLineMode != kBaseLineOnly;
  for (int id : BaseLineGroup().boxes) GetDlgItem(id)->SetEnabled(walls);
  for (int id : BodyGroup().boxes) GetDlgItem(id)->SetEnabled(body);
  GetDlgItem(kChkWallThin)->SetEnabled(body);
  for (int id : ColumnGroup().boxes) GetDlgItem(id)->SetEnabled(applyColumns != 0);
  GetDlgItem(kChkColumnThin)->SetEnabled(applyColumns != 0);
  for (int id : StairGroup().boxes) GetDlgItem(id)->SetEnabled(applyStairs != 0);
  GetDlgItem(kChkStairThin)->SetEnabled(applyStairs != 0);
}

bool CDialogWallRebuild::OnCommand(int id) {
  if (id == kChkApplyWalls || id == kChkApplyColumns || id == kChkApplyStairs) {
    UpdateData(true);
    EnableOptions();
    return true;
  }
  if (ClickedInGroup(*this, BaseLineGroup(), id, wallBaseLineMode)) {
    EnableOptions();
    return true;
  }
  if (ClickedInGroup(*this, BodyGroup(), id, wallDrawMode) || ClickedInGroup(*this, ColumnGroup(), id, columnDrawMode) ||
      ClickedInGroup(*this, StairGroup(), id, stairView)) {
    return true;
  }
  if (id == kBtnHelp) {
    OnHelpCommand();
    return true;
  }
  return false;
}

void CDialogWallRebuild::OnHelpCommand() {
  ShowRodaHelp(settings_, kHelpRebuild);
}

void CDialogWallRebuild::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Check(dx, kChkApplyWalls, applyWalls);
  ui::mfc::DDX_Check(dx, kChkApplyColumns, applyColumns);
  ui::mfc::DDX_Check(dx, kChkApplyStairs, applyStairs);
  ui::mfc::DDX_Check(dx, kChkWallThin, wallThin);
  ui::mfc::DDX_Check(dx, kChkColumnThin, columnThin);
  ui::mfc::DDX_Check(dx, kChkStairThin, stairThin);
}

}  // namespace roda
