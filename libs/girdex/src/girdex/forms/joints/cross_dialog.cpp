// Dialog 1012 "Крест".
#include "girdex/forms/joints/cross_dialog.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex1/forms/dialog_kit.h"
#include "hostapi/validators.h"
#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/base/marking_lines.h"
#include "girdex/joints/cross/cross_unit.h"
#include "girdex/members/profile.h"
#include "girdex/members/profile_block.h"
#include "platform/codepage.h"
#include "ui/message_map.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

// Edits a work copy of a joint through one window of boxes and lists. SetupWindow fills the
// controls from unit_.block, and while settingUp_ holds, Changed and the text handlers return
// early so that this filling does not count as an edit. Afterwards the handlers write valid input
// straight into the block and enable the Apply button. Apply validates the boxes and rebuilds the
// joint, and CmOk does the same before the final check that lets the dialog close.
constexpr int kDlgCross = 1012;
constexpr int kHelpCross = 1100;
constexpr int kCrIdApply = 2001, kCrIdDesignation = 2002, kCrIdDiameter = 2003, kCrIdEdit = 2004, kCrIdProfiles = 2005,
              kCrIdEdge = 2006, kCrIdCut = 2028, kCrIdBolts = 2108, kCrIdGap = 2143, kCrIdScale = 2220;
constexpr int kCrDesignationChars = 50;
// The edge limits are multiples of the bolt diameter, because SetupWindow shows size2 divided by
// the diameter. The gap limits are millimetres.
constexpr double kCrEdgeLow = 1.5, kCrEdgeHigh = 50, kCrGapLow = 5, kCrGapHigh = 1000;

// Longer output is cut at 31 characters. With "%.0f" a diameter of 20.0 becomes "20", the form
// used to look it up in the list.
std::string CrShown(const char* format, double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

// Compares the invisible bit alone; other differences between the flags do not matter.
bool CrSameVisibility(const Profile& a, const Profile& b) {
  return (a.block.flags & profile_flag::kInvisible) == (b.block.flags & profile_flag::kInvisible);
}

}  // namespace

CrosUnitDialog::CrosUnitDialog(ui::owl::TWindow* parent, CrosUnit& unit) : JointDialog(parent, kDlgCross), unit_(unit) {
  SetCaption("Крест");
  SetClientWidth(420);
  SetClientHeight(300);
  kit::Label(this, this, "Обозначение узла ", {8, 12, 0, 0});
  designation_ = kit::Edit(this, this, kCrIdDesignation, {180, 8, 232, 21}, kCrDesignationChars);
  kit::Label(this, this, "Диаметр болта ", {8, 42, 0, 0});
  diameter_ = kit::IdControl<ui::TComboBox>(this, this, kCrIdDiameter, nullptr, {180, 38, 100, 21});
  kit::Label(this, this, "Размер обреза", {8, 72, 0, 0});
  edge_ = kit::Edit(this, this, kCrIdEdge, {180, 68, 100, 21});
  kit::Label(this, this, "Количество болтов", {8, 102, 0, 0});
  bolts_ = kit::IdControl<ui::TComboBox>(this, this, kCrIdBolts, nullptr, {180, 98, 100, 21});
  // The inherited bolt handler works through memberPage_, so it gets a page on which only the bolt
  // list is set. The page is a member of the dialog and lives as long as the pointer to it.
  boltsPage_.bolts = bolts_;
  memberPage_ = &boltsPage_;
  kit::Label(this, this, "Редактирование профилей", {8, 134, 0, 0});
  profiles_ = kit::IdControl<ui::TComboBox>(this, this, kCrIdProfiles, nullptr, {8, 154, 160, 21});
  kit::Button(this, this, kCrIdEdit, "Редактировать", {180, 152, 110, 25});
  kit::Label(this, this, "Выруб", {8, 188, 0, 0});
  cut_ = kit::IdControl<ui::TComboBox>(this, this, kCrIdCut, nullptr, {8, 208, 160, 21});
  kit::Label(this, this, "Зазор, мм", {180, 212, 0, 0});
  gap_ = kit::Edit(this, this, kCrIdGap, {260, 208, 80, 21});
  // Ids 1, 2 and 9 are the Windows IDOK, IDCANCEL and IDHELP, so these buttons have no rows in
  // ConnectTable.
  kit::Button(this, this, 1, "Создать", {8, 264, 75, 25})->SetDefault(true);
  apply_ = kit::Button(this, this, kCrIdApply, "Применить", {90, 264, 75, 25});
  kit::Button(this, this, 2, "Отмена", {172, 264, 75, 25});
  kit::Button(this, this, kCrIdScale, "Масштаб", {254, 264, 75, 25});
  kit::Button(this, this, 9, "Справка", {336, 264, 75, 25});
  for (ui::TComboBox* c : {diameter_, bolts_, profiles_, cut_}) c->SetStyle(ui::csDropDownList);
  edge_->SetValidator(dt::GetValidator(kCrEdgeLow, kCrEdgeHigh, dt::kValidateReal));
  gap_->SetValidator(dt::GetValidator(kCrGapLow, kCrGapHigh, dt::kValidateReal));
}

int CrosUnitDialog::GetIdTopicHelp() { return kHelpCross; }

// Fills the controls from the block, then builds the joint once through Apply when no edited
// profile is waiting. The mode flags are read into locals before that call because Apply clears
// them.
void CrosUnitDialog::SetupWindow() {
  JointDialog::SetupWindow();
  const UnitBaseStruct& b = unit_.block.base;
  const bool pending = (modeFlags & (unit_flag::kApplyPending | unit_flag::kProfileChanged)) != 0;
  designation_->SetText(FieldText(b.designation));
  // Without the list of diameters the dialog cannot work, so it closes as cancelled and skips the
  // rest of the setup.
  if (!FillListFromString(ids::kStrBoltDiameters, *diameter_)) {
    Destroy(IDCANCEL_CODE);
    return;
  }
  SelectListText(*diameter_, CrShown("%.0f", b.boltDiameter));
  for (int i = 0; i < unit_.middleCount; ++i) profiles_->Items().Add(girdex::Text(ids::kStrCrossMiddleFirst + i));
  // The end members' names start one string later unless there are two middle members: one middle
  // and two ends use kStrCrossEndFirst + 1 and + 2.
  const int endFirst = unit_.middleCount == 2 ? ids::kStrCrossEndFirst : ids::kStrCrossEndFirst + 1;
  for (int i = 0; i < unit_.endCount; ++i) profiles_->Items().Add(girdex::Text(endFirst + i));
  // EditProfile leaves the edited position in currentIndex. A position outside the list falls back
  // to the first entry, and an empty list gets no selection.
  if (profiles_->Items().Count() > 0)
    profiles_->SetItemIndex(currentIndex >= 0 && currentIndex < profiles_->Items().Count() ? currentIndex : 0);
  FillCutChoice();
  gap_->SetText(CrShown("%.1f", unit_.block.cross.cutGap));
  for (int i = 0; i <= kCrossMaxBolts; ++i) bolts_->Items().Add(std::to_string(i));
  SelectListText(*bolts_, std::to_string(unit_.block.cross.boltCount));
  // A zero diameter is replaced by 1 to avoid dividing by zero. Normally size2 = 40 with a 20 mm
  // bolt shows as 2.0.
  const double d = b.boltDiameter > 0 ? b.boltDiameter : 1;
  edge_->SetText(CrShown("%.1f", b.size2 / d));
  // The edge distance belongs to the end members. With none, the box is disabled and EditsValid
  // skips it.
  edge_->SetEnabled(unit_.endCount != 0);
  if (unit_.endCount > 1) {
    unit_.ComputePairLengths();
    unit_.Highlight(false);
    unit_.Build(true);
    unit_.Highlight(true);
  }
  settingUp_ = false;
  const bool profileChanged = (modeFlags & unit_flag::kProfileChanged) != 0;
  if (apply_->Enabled() && !profileChanged) Apply();
  // With neither flag set on opening, the button ends up disabled. After a profile change it stays
  // enabled, since Apply was not run above.
  if (!pending && !profileChanged) apply_->SetEnabled(false);
  ConvertLangSource();
}

// Looks for the first two middle members that both have a macro and are equally visible; only such
// a pair can be offered for the cut-out. Two middles of which one is invisible give no pair.
void CrosUnitDialog::FillCutChoice() {
  cutFirst_ = cutSecond_ = -1;
  for (int i = 0; i < unit_.middleCount && cutFirst_ < 0; ++i) {
    const Profile a(ResolveMarkingLine(unit_.profiles[static_cast<std::size_t>(i)]), false, 0);
    if (a.macro == 0) continue;
    for (int j = i + 1; j < unit_.middleCount; ++j) {
      const Profile b(ResolveMarkingLine(unit_.profiles[static_cast<std::size_t>(j)]), false, 0);
      if (b.macro == 0 || !CrSameVisibility(a, b)) continue;
      cutFirst_ = i;
      cutSecond_ = j;
      break;
    }
  }
  // With both controls disabled, EditsValid ignores the gap, and cutFirst_ at -1 makes
  // ComputeCutRange return at once.
  if (cutFirst_ < 0) {
    unit_.cutMember = 0;
    cut_->SetEnabled(false);
    gap_->SetEnabled(false);
    return;
  }
  cut_->Items().Add(girdex::Text(ids::kStrCrossMiddleFirst + cutFirst_));
  cut_->Items().Add(girdex::Text(ids::kStrCrossMiddleFirst + cutSecond_));
  // Entry 0 stands for cutFirst_ and entry 1 for cutSecond_. A stored cutMember that is not the
  // second one selects the first.
  cut_->SetItemIndex(unit_.cutMember == unit_.profiles[static_cast<std::size_t>(cutSecond_)] ? 1 : 0);
  ComputeCutRange();
  apply_->SetEnabled(true);
}

// Translates the list entry back into a middle position before asking the unit. It enables Apply
// itself because CutChosen does nothing else.
void CrosUnitDialog::ComputeCutRange() {
  if (cutFirst_ < 0 || cut_->ItemIndex() < 0) return;
  unit_.ComputeCutRange(static_cast<std::size_t>(cut_->ItemIndex() == 1 ? cutSecond_ : cutFirst_));
  apply_->SetEnabled(true);
}

void CrosUnitDialog::Changed() {
  if (settingUp_) return;
  apply_->SetEnabled(true);
  modeFlags |= unit_flag::kApplyPending;
}

// Disabled boxes are skipped, so their contents cannot block the dialog. A bad edge ends the test
// before the gap is looked at.
bool CrosUnitDialog::EditsValid(bool report) const {
  return (!edge_->Enabled() || edge_->IsValid(report)) && (!gap_->Enabled() || gap_->IsValid(report));
}

// The edge box holds a multiple of the diameter, so size2 must be worked out again whenever the
// diameter changes. The leader text is only marked stale here; Apply renews it.
void CrosUnitDialog::DiameterChosen() {
  UnitBaseStruct& b = unit_.block.base;
  double d = b.boltDiameter;
  GetListValue(*diameter_, d);
  b.boltDiameter = static_cast<float>(d);
  if (edge_->IsValid(false)) b.size2 = CrossEdgeOf(d, GetEditValue(*edge_));
  leaderStale_ = true;
  Changed();
}

// Half-typed text leaves the last valid distance in place: on the way to 1.5, the first "1" is
// below the limit and is ignored.
void CrosUnitDialog::EdgeChanged() {
  if (settingUp_ || !edge_->IsValid(false)) return;
  unit_.block.base.size2 = CrossEdgeOf(unit_.block.base.boltDiameter, GetEditValue(*edge_));
  Changed();
}

void CrosUnitDialog::GapChanged() {
  if (settingUp_ || !gap_->IsValid(false)) return;
  // Only whole millimetres are stored: 12.7 becomes 12, which the next setup shows as 12.0.
  unit_.block.cross.cutGap = static_cast<float>(std::trunc(GetEditValue(*gap_)));
  ComputeCutRange();
  Changed();
}

MemberHoles CrosUnitDialog::CurrentHoles() const {
  MemberHoles m;
  m.bolts = unit_.block.cross.boltCount;
  return m;
}

void CrosUnitDialog::StoreHoles(const MemberHoles& m) { unit_.block.cross.boltCount = m.bolts; }

void CrosUnitDialog::DesignationChanged() {
  if (settingUp_) return;
  char* field = unit_.block.base.designation;
  // The whole field is cleared first so that a shorter text leaves no bytes of the previous one
  // behind it.
  std::memset(field, 0, sizeof unit_.block.base.designation);
  platform::PutFixedCp1251(field, sizeof unit_.block.base.designation, designation_->Text());
  Changed();
}

void CrosUnitDialog::CutChosen() { ComputeCutRange(); }

void CrosUnitDialog::ProfileChosen() { currentIndex = profiles_->ItemIndex(); }

// Closes with IDOK but without validating or applying. The kEditProfile flag is what tells this
// exit from the one in CmOk.
void CrosUnitDialog::EditProfile() {
  currentIndex = profiles_->ItemIndex();
  modeFlags |= unit_flag::kEditProfile;
  Destroy(IDOK_CODE);
}

void CrosUnitDialog::Apply() {
  // Validation comes before the button test so that lastValid_ is current when CmOk reads it.
  lastValid_ = EditsValid(true);
  if (!lastValid_ || !apply_->Enabled()) return;
  // When the leader text could not be made, the mark stays set and the next Apply tries again.
  if (leaderStale_) leaderStale_ = !unit_.MakeLeaderText();
  unit_.ComputePairLengths();
  unit_.Highlight(false);
  unit_.Build(true);
  unit_.Highlight(true);
  apply_->SetEnabled(false);
  modeFlags = static_cast<std::uint8_t>(modeFlags & ~(unit_flag::kApplyPending | unit_flag::kProfileChanged));
}

// Apply has already validated and reported when its button was enabled; otherwise the boxes are
// checked here. Invalid input or a failed CheckAll keeps the dialog open.
void CrosUnitDialog::CmOk() {
  bool ok = true;
  if (apply_->Enabled())
    Apply();
  else
    ok = EditsValid(true);
  if (!ok || !lastValid_) return;
  if (unit_.CheckAll(this, true)) Destroy(IDOK_CODE);
}

void CrosUnitDialog::ConnectTable() {
  using D = CrosUnitDialog;
  // The table is built once and shared by later dialogs. BoltsChosen is inherited and reaches the
  // block through CurrentHoles and StoreHoles.
  static const ui::TMessageMap<D> table = {
      {kCrIdDiameter, ui::TNotify::SelChange, &D::DiameterChosen},
      {kCrIdEdge, ui::TNotify::Change, &D::EdgeChanged},
      {kCrIdGap, ui::TNotify::Change, &D::GapChanged},
      {kCrIdBolts, ui::TNotify::SelChange, &D::BoltsChosen},
      {kCrIdDesignation, ui::TNotify::Change, &D::DesignationChanged},
      {kCrIdCut, ui::TNotify::SelChange, &D::CutChosen},
      {kCrIdProfiles, ui::TNotify::SelChange, &D::ProfileChosen},
      {kCrIdEdit, ui::TNotify::Clicked, &D::EditProfile},
      {kCrIdApply, ui::TNotify::Clicked, &D::Apply},
  };
  table.Connect(*this);
}

}  // namespace girdex
