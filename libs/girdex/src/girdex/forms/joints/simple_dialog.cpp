// Dialog 1000 "Простое соединение".
#include "girdex/forms/joints/simple_dialog.h"

#include <cstdio>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex1/forms/dialog_kit.h"
#include "hostapi/validators.h"
#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/simple/simple_geometry.h"
#include "girdex/joints/simple/simple_unit.h"
#include "girdex/members/profile_block.h"
#include "platform/codepage.h"
#include "ui/message_map.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

// Runs a single-page dialog that edits the unit's record directly as the user types or chooses.
// SetupWindow fills the controls while settingUp_ is set, which keeps Changed from marking
// anything as pending, and clears it at the end. After that the handlers store valid input and
// call Changed, which enables the Apply button. Apply rebuilds the joint from the record, and CmOk
// applies what is pending before it checks and closes. Cut sizes are shown as multiples of the
// bolt diameter but stored as sizes, so a new diameter makes them be worked out again.
constexpr int kDlgSimple = 1000;
constexpr int kHelpSimple = 900;
constexpr int kSimpleIdDesignation = 2002, kSimpleIdDiameter = 2003, kSimpleIdEdit = 2004, kSimpleIdProfiles = 2005, kSimpleIdCut2 = 2006,
              kSimpleIdCut3 = 2007, kSimpleIdBolts = 2108, kSimpleIdApply = 2001, kSimpleIdScale = 2220;
constexpr int kSimpleDesignationChars = 50;
// Limits of the multiple typed by the user, not of the cut size itself.
constexpr double kSimpleCutLow = 1.5, kSimpleCutHigh = 50;
constexpr int kProfileTitles[] = {ids::kStrSimpleProfile1, ids::kStrProfile2, ids::kStrProfile3};

// snprintf cuts the text at 31 characters and still terminates it, so buf cannot overflow.
std::string SimpleShown(const char* format, double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

}  // namespace

// Creates the controls and their validators; SetupWindow supplies the values.
TSimpleUnitDialog::TSimpleUnitDialog(ui::owl::TWindow* parent, SimpleUnit& unit)
    : JointDialog(parent, kDlgSimple), unit_(unit) {
  SetCaption("Простое соединение");
  SetClientWidth(420);
  SetClientHeight(250);
  kit::Label(this, this, "Обозначение узла", {8, 12, 0, 0});
  designation_ = kit::Edit(this, this, kSimpleIdDesignation, {180, 8, 232, 21}, kSimpleDesignationChars);
  kit::Label(this, this, "Диаметр болта", {8, 42, 0, 0});
  diameter_ = kit::IdControl<ui::TComboBox>(this, this, kSimpleIdDiameter, nullptr, {180, 38, 100, 21});
  kit::Label(this, this, "Размер обреза 2", {8, 72, 0, 0});
  cut2_ = kit::Edit(this, this, kSimpleIdCut2, {180, 68, 100, 21});
  kit::Label(this, this, "Размер обреза 3", {8, 102, 0, 0});
  cut3_ = kit::Edit(this, this, kSimpleIdCut3, {180, 98, 100, 21});
  kit::Label(this, this, "Количество болтов", {8, 132, 0, 0});
  bolts_ = kit::IdControl<ui::TComboBox>(this, this, kSimpleIdBolts, nullptr, {180, 128, 100, 21});
  // The inherited bolt handler reaches the list through memberPage_. This page holds the bolt list
  // and nothing else, so bolts_ must exist before it is stored here.
  boltsPage_.bolts = bolts_;
  memberPage_ = &boltsPage_;
  profiles_ = kit::IdControl<ui::TComboBox>(this, this, kSimpleIdProfiles, nullptr, {8, 164, 160, 21});
  kit::Button(this, this, kSimpleIdEdit, "Редактировать ", {180, 162, 110, 25});
  // 1 and 2 are the standard Windows command numbers for OK and Cancel, which is why these buttons
  // have no row in ConnectTable.
  kit::Button(this, this, 1, "Создать", {8, 214, 75, 25})->SetDefault(true);
  apply_ = kit::Button(this, this, kSimpleIdApply, "Применить", {90, 214, 75, 25});
  kit::Button(this, this, 2, "Отмена", {172, 214, 75, 25});
  kit::Button(this, this, kSimpleIdScale, "Масштаб", {254, 214, 75, 25});
  kit::Button(this, this, 9, "Справка", {336, 214, 75, 25});
  for (ui::TComboBox* c : {diameter_, bolts_, profiles_}) c->SetStyle(ui::csDropDownList);
  cut2_->SetValidator(dt::GetValidator(kSimpleCutLow, kSimpleCutHigh, dt::kValidateReal));
  cut3_->SetValidator(dt::GetValidator(kSimpleCutLow, kSimpleCutHigh, dt::kValidateReal));
}

int TSimpleUnitDialog::GetIdTopicHelp() { return kHelpSimple; }

void TSimpleUnitDialog::SetupWindow() {
  JointDialog::SetupWindow();
  const UnitBaseStruct& b = unit_.block.base;
  designation_->SetText(FieldText(b.designation));
  // Without the diameters the dialog closes as cancelled. The early return leaves settingUp_ set,
  // so later notifications cannot mark a change.
  if (!FillListFromString(ids::kStrBoltDiameters, *diameter_)) {
    Destroy(IDCANCEL_CODE);
    return;
  }
  // No decimals, so that a stored 20.0 becomes "20" and can match a list entry.
  SelectListText(*diameter_, SimpleShown("%.0f", b.boltDiameter));
  cut2_->SetText(SimpleShown("%.1f", ShownCutRatio(b.size2, b.boltDiameter)));
  cut3_->SetText(SimpleShown("%.1f", ShownCutRatio(b.size3, b.boltDiameter)));
  // The third cut size belongs to a third member. With two members the edit is disabled, and
  // EditsValid and DiameterChosen then pass over it.
  cut3_->SetEnabled(unit_.profiles.size() >= 3);
  for (int i = 0; i <= kSimpleMaxBolts; ++i) bolts_->Items().Add(std::to_string(i));
  SelectListText(*bolts_, std::to_string(unit_.block.boltCount));
  for (std::size_t i = 0; i < unit_.profiles.size() && i < std::size(kProfileTitles); ++i)
    profiles_->Items().Add(girdex::Text(kProfileTitles[i]));
  // An index kept from before is used if it still fits. With two entries, an index of 2 or -1
  // falls back to entry 0.
  if (profiles_->Items().Count() > 0)
    profiles_->SetItemIndex(currentIndex >= 0 && currentIndex < profiles_->Items().Count() ? currentIndex : 0);
  // A change still pending when the dialog opens makes Apply available at once.
  apply_->SetEnabled((modeFlags & (unit_flag::kApplyPending | unit_flag::kProfileChanged)) != 0);
  settingUp_ = false;
  ConvertLangSource();
}

void TSimpleUnitDialog::Changed() {
  if (settingUp_) return;
  apply_->SetEnabled(true);
  modeFlags |= unit_flag::kApplyPending;
}

// A disabled third cut does not count, so its text cannot block Apply.
bool TSimpleUnitDialog::EditsValid() const {
  return cut2_->IsValid(false) && (!cut3_->Enabled() || cut3_->IsValid(false));
}

void TSimpleUnitDialog::DiameterChosen() {
  UnitBaseStruct& b = unit_.block.base;
  // Starts from the stored diameter, which is written back if the list yields no value.
  double d = b.boltDiameter;
  GetListValue(*diameter_, d);
  b.boltDiameter = static_cast<float>(d);
  // The multiple in the edit stays and the stored size follows the new diameter. An invalid edit
  // leaves its size alone.
  if (cut2_->IsValid(false)) b.size2 = CutSizeOf(d, GetEditValue(*cut2_));
  if (cut3_->Enabled() && cut3_->IsValid(false)) b.size3 = CutSizeOf(d, GetEditValue(*cut3_));
  leaderStale_ = true;
  Changed();
}

// Text that is not yet valid changes nothing, so the record keeps the last good size while the
// user types.
void TSimpleUnitDialog::Cut2Changed() {
  if (settingUp_ || !cut2_->IsValid(false)) return;
  unit_.block.base.size2 = CutSizeOf(unit_.block.base.boltDiameter, GetEditValue(*cut2_));
  Changed();
}

void TSimpleUnitDialog::Cut3Changed() {
  if (settingUp_ || !cut3_->IsValid(false)) return;
  unit_.block.base.size3 = CutSizeOf(unit_.block.base.boltDiameter, GetEditValue(*cut3_));
  Changed();
}

// Fills in the bolt count alone; the other fields keep their defaults, and StoreHoles likewise
// takes back just the count.
MemberHoles TSimpleUnitDialog::CurrentHoles() const {
  MemberHoles m;
  m.bolts = unit_.block.boltCount;
  return m;
}

void TSimpleUnitDialog::StoreHoles(const MemberHoles& m) { unit_.block.boltCount = m.bolts; }

void TSimpleUnitDialog::DesignationChanged() {
  if (settingUp_) return;
  char* field = unit_.block.base.designation;
  // Clears the whole field so that a shorter text leaves no tail of the longer one. The size is
  // taken from the array member, since sizeof field would give the size of a pointer.
  std::fill(field, field + sizeof unit_.block.base.designation, '\0');
  platform::PutFixedCp1251(field, sizeof unit_.block.base.designation, designation_->Text());
  Changed();
}

void TSimpleUnitDialog::ProfileChosen() { currentIndex = profiles_->ItemIndex(); }

void TSimpleUnitDialog::Apply() {
  if (!EditsValid() || !apply_->Enabled()) return;
  // The flag stays set if the text could not be made, so the next Apply tries again.
  if (leaderStale_) leaderStale_ = !unit_.MakeLeaderText();
  // The highlight is taken off before the rebuild and put on again afterwards, so it goes to the
  // joint as rebuilt.
  unit_.Highlight(false);
  unit_.Build(true);
  unit_.Highlight(true);
  apply_->SetEnabled(false);
  modeFlags = static_cast<std::uint8_t>(modeFlags & ~(unit_flag::kApplyPending | unit_flag::kProfileChanged));
}

// Apply returns without building when an edit is invalid, so CanClose and CheckAll still decide
// whether the dialog may close.
void TSimpleUnitDialog::CmOk() {
  if (apply_->Enabled()) Apply();
  if (!CanClose()) return;
  if (unit_.CheckAll(this, true)) Destroy(IDOK_CODE);
}

// The request is carried by currentIndex and kEditProfile, not by the result code, which is the
// same as for a failed set-up. Both are set before Destroy.
void TSimpleUnitDialog::EditProfile() {
  currentIndex = profiles_->ItemIndex();
  modeFlags |= unit_flag::kEditProfile;
  Destroy(IDCANCEL_CODE);
}

void TSimpleUnitDialog::ConnectTable() {
  static const ui::TMessageMap<TSimpleUnitDialog> table = {
      {kSimpleIdDiameter, ui::TNotify::SelChange, &TSimpleUnitDialog::DiameterChosen},
      {kSimpleIdCut2, ui::TNotify::Change, &TSimpleUnitDialog::Cut2Changed},
      {kSimpleIdCut3, ui::TNotify::Change, &TSimpleUnitDialog::Cut3Changed},
      {kSimpleIdBolts, ui::TNotify::SelChange, &TSimpleUnitDialog::BoltsChosen},
      {kSimpleIdDesignation, ui::TNotify::Change, &TSimpleUnitDialog::DesignationChanged},
      {kSimpleIdProfiles, ui::TNotify::SelChange, &TSimpleUnitDialog::ProfileChosen},
      {kSimpleIdApply, ui::TNotify::Clicked, &TSimpleUnitDialog::Apply},
      {kSimpleIdEdit, ui::TNotify::Clicked, &TSimpleUnitDialog::EditProfile},
  };
  table.Connect(*this);
}

}  // namespace girdex
