// Dialog 1018 "Фасонное соединение".
#include "girdex/dialogs/joints/fashion_dialog.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex/base/dialog_ids.h"
#include "girdex/dialogs/profile_dialog.h"
#include "girdex1/dialogs/dialog_kit.h"
#include "hostapi/documents.h"
#include "hostapi/messages.h"
#include "hostapi/validators.h"
#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/base/member_ranges.h"
#include "girdex/joints/gusset/fashion_unit.h"
#include "girdex/members/profile.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/sortament.h"
#include "platform/codepage.h"
#include "ui/message_map.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

constexpr int kFdDlgGusset = 1018;
constexpr int kFdHelpJoint = 1201, kFdHelpOthers = 1202;
// These numbers serve both as indexes into pages_ and as tab positions, since the tab control's
// selection goes straight to ShowPage. The tabs must therefore be added in this order.
constexpr int kFdPageJoint = 0, kFdPageMembers = 1, kFdPageAngle = 2;
constexpr int kFdIdTabs = 2012, kFdIdApply = 2013, kFdIdScale = 2220;
constexpr int kFdIdDesignation = 2151, kFdIdThickness = 2153, kFdIdNewContour = 2154, kFdIdPlateMarking = 2156,
              kFdIdPlateSteel = 2158, kFdIdPlateDesignation = 2161;
constexpr int kFdIdDiameter = 2163, kFdIdCut = 2165, kFdIdOneRow = 2167, kFdIdTwoRows = 2168, kFdIdStaggered = 2169,
              kFdIdA1 = 2171, kFdIdA2 = 2173, kFdIdPitch = 2175, kFdIdHoles = 2176, kFdIdMembers = 2178,
              kFdIdEdit = 2179, kFdIdEndDistance = 2180, kFdIdEndLabel = 2181, kFdIdReverse = 2183,
              kFdIdOffset = 2185, kFdIdOffsetLabel = 2186, kFdIdBolts = 2187, kFdIdSwapRows = 2189;
constexpr int kFdIdChoose = 2194, kFdIdAngleSize = 2196, kFdIdAngleGost = 2197, kFdIdAngleSteel = 2199,
              kFdIdAngleMarking = 2200, kFdIdAngleDesignation = 2201, kFdIdJoinedSecond = 2203,
              kFdIdJoinedFirst = 2204, kFdIdBend = 2208;
constexpr int kFdDesignationChars = 49, kFdTextChars = 19;
// The offset limit is used with both signs: its field takes -1000 to 1000, as the holes may be
// shifted either way.
constexpr double kFdThicknessLow = 1, kFdThicknessHigh = 100, kFdOffsetHigh = 1000, kFdBendLow = 1, kFdBendHigh = 500;
constexpr std::uint8_t kFdAngleSizesOnly = 0x06;  // no channels, no beams

}  // namespace

// Builds the controls of all three pages at once and files each under its page in pages_, so that
// changing pages is only a matter of visibility. Nothing is read from the unit here; SetupWindow
// fills the fields later.
FashionUnitDialog::FashionUnitDialog(ui::owl::TWindow* parent, FashionUnit& unit)
    : JointDialog(parent, kFdDlgGusset), unit_(unit) {
  // Only the address is handed over, so it can be set before the combo boxes and edits of member_
  // exist; the inherited hole handlers work on the same controls as this class.
  memberPage_ = &member_;
  SetCaption("Фасонное соединение");
  SetClientWidth(470);
  SetClientHeight(330);
  tabs_ = kit::IdControl<ui::owl::TTabControl>(this, this, kFdIdTabs, nullptr, {8, 8, 454, 24});
  // Runs while page_ is still the page being left, so a page with a number out of range cannot be
  // left. This is why Apply and CmOk need to check no more than the page in view.
  tabs_->OnChanging = [this](ui::TObject*, bool& allow) { allow = PageValid(page_, true); };
  tabs_->OnChange = [this](ui::TObject*) { ShowPage(tabs_->GetSel()); };
  auto label = [&](int page, const char* text, ui::TPlace place, int id = -1) {
    ui::TLabel* l = kit::Label(this, this, text, place, id);
    pages_[static_cast<std::size_t>(page)].push_back(l);
    return l;
  };
  // Returns the control with its own type, so one expression can create it, file it under its page
  // and assign it to a typed field. A control that skips this step would stay visible on every
  // page.
  auto add = [&](int page, auto* control) {
    pages_[static_cast<std::size_t>(page)].push_back(control);
    return control;
  };
  // The list style allows no free typing, so the handlers can rely on ItemIndex, which is -1 while
  // nothing is chosen.
  auto combo = [&](int page, int id, ui::TPlace place) {
    ui::TComboBox* c = add(page, kit::IdControl<ui::TComboBox>(this, this, id, nullptr, place));
    c->SetStyle(ui::csDropDownList);
    return c;
  };
  // Attaches the range that IsValid tests later. The change handlers ask it silently on each
  // keystroke, PageValid asks it with a message.
  auto real = [](ui::owl::TEdit* e, double low, double high) {
    e->SetValidator(dt::GetValidator(low, high, dt::kValidateReal));
    return e;
  };
  // Page 1: the joint and its plate.
  label(kFdPageJoint, "Обозначение узла", {8, 44, 0, 0});
  designation_ = add(kFdPageJoint, kit::Edit(this, this, kFdIdDesignation, {150, 40, 300, 21}, kFdDesignationChars));
  add(kFdPageJoint, kit::Button(this, this, kFdIdNewContour, "Указать новый контур", {150, 68, 170, 25}));
  label(kFdPageJoint, "Параметры пластины", {8, 104, 0, 0});
  label(kFdPageJoint, "Толщина, мм", {16, 128, 0, 0});
  thickness_ = add(kFdPageJoint, real(kit::Edit(this, this, kFdIdThickness, {150, 124, 80, 21}), kFdThicknessLow, kFdThicknessHigh));
  label(kFdPageJoint, "Материал ", {16, 156, 0, 0});
  plateSteel_ = combo(kFdPageJoint, kFdIdPlateSteel, {150, 152, 130, 21});
  label(kFdPageJoint, "Маркировка", {16, 184, 0, 0});
  plateMarking_ = add(kFdPageJoint, kit::Edit(this, this, kFdIdPlateMarking, {150, 180, 150, 21}, kFdTextChars));
  label(kFdPageJoint, "Обозначение", {16, 212, 0, 0});
  plateDesignation_ = add(kFdPageJoint, kit::Edit(this, this, kFdIdPlateDesignation, {150, 208, 150, 21}, kFdTextChars));
  // Page 2: the members.
  label(kFdPageMembers, "Текущий профиль:", {8, 44, 0, 0});
  members_ = combo(kFdPageMembers, kFdIdMembers, {130, 40, 110, 21});
  add(kFdPageMembers, kit::Button(this, this, kFdIdEdit, "Редактировать профиль", {260, 38, 180, 25}));
  label(kFdPageMembers, "Диаметр болтов", {8, 76, 0, 0});
  member_.diameter = combo(kFdPageMembers, kFdIdDiameter, {170, 72, 70, 21});
  label(kFdPageMembers, "Количество отверстий", {8, 104, 0, 0});
  member_.holes = combo(kFdPageMembers, kFdIdHoles, {170, 100, 70, 21});
  label(kFdPageMembers, "Количество болтов", {8, 132, 0, 0});
  member_.bolts = combo(kFdPageMembers, kFdIdBolts, {170, 128, 70, 21});
  label(kFdPageMembers, "Размер обреза", {8, 160, 0, 0});
  // Holds a multiple of the bolt diameter, not millimetres: the handlers store diameter times
  // factor, so 1.5 with a bolt of 20 gives a cut of 30.
  member_.cutFactor = add(kFdPageMembers, real(kit::Edit(this, this, kFdIdCut, {170, 156, 70, 21}), kCutFactorLow, kCutFactorHigh));
  label(kFdPageMembers, "a1, мм", {260, 76, 0, 0});
  member_.a1 = add(kFdPageMembers, real(kit::Edit(this, this, kFdIdA1, {330, 72, 70, 21}), kGussetGaugeLow, kGussetGaugeHigh));
  label(kFdPageMembers, "a2, мм", {260, 104, 0, 0});
  member_.a2 = add(kFdPageMembers, real(kit::Edit(this, this, kFdIdA2, {330, 100, 70, 21}), kGussetGaugeLow, kGussetGaugeHigh));
  label(kFdPageMembers, "Шаг, мм", {260, 132, 0, 0});
  member_.pitch = add(kFdPageMembers, real(kit::Edit(this, this, kFdIdPitch, {330, 128, 70, 21}), kPitchLow, kPitchHigh));
  member_.oneRow = add(kFdPageMembers, kit::Radio(this, this, kFdIdOneRow, "В один ряд", {8, 188, 140, 21}));
  member_.twoRows = add(kFdPageMembers, kit::Radio(this, this, kFdIdTwoRows, "В два ряда", {150, 188, 140, 21}));
  member_.staggered = add(kFdPageMembers, kit::Radio(this, this, kFdIdStaggered, "В шахматном порядке", {8, 212, 180, 21}));
  member_.swapRows = add(kFdPageMembers, kit::Check(this, this, kFdIdSwapRows, "Поменять ряды", {200, 212, 150, 21}));
  // This row and the offset row below it occupy the same place on the page. FillMember shows one
  // of them, depending on whether the current member is an end member.
  endLabel_ = label(kFdPageMembers, "Расстояние до торца профиля", {8, 244, 0, 0}, kFdIdEndLabel);
  // The range starts at 0 because the direction is not typed as a sign; the check box beside it
  // carries the sign.
  endDistance_ = add(kFdPageMembers, real(kit::Edit(this, this, kFdIdEndDistance, {210, 240, 70, 21}), 0, kGussetEndDistanceHigh));
  reverse_ = add(kFdPageMembers, kit::Check(this, this, kFdIdReverse, "обратное направление", {290, 240, 170, 21}));
  offsetLabel_ = label(kFdPageMembers, "Смещение центра привязки отверстий", {8, 244, 0, 0}, kFdIdOffsetLabel);
  offset_ = add(kFdPageMembers, real(kit::Edit(this, this, kFdIdOffset, {250, 240, 70, 21}), -kFdOffsetHigh, kFdOffsetHigh));
  // Page 3: the connecting angle.
  label(kFdPageAngle, "Номера стыкуемых профилей", {8, 44, 0, 0});
  label(kFdPageAngle, "Профиль 1", {8, 72, 0, 0});
  joinedFirst_ = combo(kFdPageAngle, kFdIdJoinedFirst, {90, 68, 60, 21});
  label(kFdPageAngle, "Профиль 2", {170, 72, 0, 0});
  joinedSecond_ = combo(kFdPageAngle, kFdIdJoinedSecond, {250, 68, 60, 21});
  label(kFdPageAngle, "Обозначение", {8, 104, 0, 0});
  angleDesignation_ = add(kFdPageAngle, kit::Edit(this, this, kFdIdAngleDesignation, {120, 100, 150, 21}, kFdTextChars));
  label(kFdPageAngle, "Маркировка", {8, 132, 0, 0});
  angleMarking_ = add(kFdPageAngle, kit::Edit(this, this, kFdIdAngleMarking, {120, 128, 150, 21}, kFdTextChars));
  label(kFdPageAngle, "Материал", {8, 160, 0, 0});
  angleSteel_ = combo(kFdPageAngle, kFdIdAngleSteel, {120, 156, 130, 21});
  label(kFdPageAngle, "Сортамент", {8, 188, 0, 0});
  angleGost_ = add(kFdPageAngle, kit::Edit(this, this, kFdIdAngleGost, {120, 184, 330, 21}));
  label(kFdPageAngle, "Номер", {8, 216, 0, 0});
  angleSize_ = add(kFdPageAngle, kit::Edit(this, this, kFdIdAngleSize, {120, 212, 150, 21}));
  add(kFdPageAngle, kit::Button(this, this, kFdIdChoose, "Выбрать", {280, 210, 80, 25}));
  label(kFdPageAngle, "Радиус изгиба", {8, 248, 0, 0});
  bend_ = add(kFdPageAngle, real(kit::Edit(this, this, kFdIdBend, {120, 244, 80, 21}), kFdBendLow, kFdBendHigh));
  // Standard and size can change only together, through ChooseAngle, so that the texts cannot
  // drift from the dimensions stored in the angle record.
  angleGost_->SetReadOnly(true);
  angleSize_->SetReadOnly(true);

  // The bottom buttons are not filed in pages_, so they stay visible whichever page is shown. Only
  // the Apply button is kept in a field, because its enabled state tells whether changes wait to
  // be built.
  kit::Button(this, this, 1, "Создать", {8, 296, 80, 25})->SetDefault(true);
  apply_ = kit::Button(this, this, kFdIdApply, "Применить", {96, 296, 80, 25});
  kit::Button(this, this, 2, "Отмена", {184, 296, 80, 25});
  kit::Button(this, this, kFdIdScale, "Масштаб", {272, 296, 80, 25});
  kit::Button(this, this, 9, "Справка", {360, 296, 80, 25});
}

int FashionUnitDialog::GetIdTopicHelp() { return page_ == kFdPageJoint ? kFdHelpJoint : kFdHelpOthers; }

// Gives a copy of the current member's holes; a change takes effect only when it is handed back
// through StoreHoles. Without a matching record the result is a default MemberHoles.
MemberHoles FashionUnitDialog::CurrentHoles() const {
  // The unsigned cast lets one comparison reject both ends of the range: -1 becomes 4294967295,
  // which is never below the count.
  const std::uint32_t i = static_cast<std::uint32_t>(unit_.currentMember);
  return i < unit_.records.Count() ? MemberHolesOf(unit_.records[i]) : MemberHoles{};
}

// Counterpart of CurrentHoles with the same bounds test; when the current member has no record the
// values are dropped silently.
void FashionUnitDialog::StoreHoles(const MemberHoles& m) {
  const std::uint32_t i = static_cast<std::uint32_t>(unit_.currentMember);
  if (i < unit_.records.Count()) StoreMemberHoles(m, unit_.records[i]);
}

// When the joint has a middle member, it is member 0, and that one has an offset instead of an end
// distance. With hasMiddle set, member 0 gives false and members 1 and 2 give true; without it
// every valid index gives true.
bool FashionUnitDialog::IsEndMember(int i) const { return i > 0 || !unit_.hasMiddle; }

// Shows the current member's values. The set-up flag is raised so that filling a field cannot run
// MemberNumberChanged, which reads the whole page and would store values left over from the member
// shown before.
void FashionUnitDialog::FillMember() {
  const bool was = settingUp_;
  settingUp_ = true;
  member_.Fill(CurrentHoles(), "%.2f");
  // The page is part of the test because SetupWindow calls this while the joint page is in view;
  // without it these controls would appear there.
  const bool end = IsEndMember(unit_.currentMember);
  for (ui::TControl* c : {static_cast<ui::TControl*>(endLabel_), static_cast<ui::TControl*>(endDistance_),
                          static_cast<ui::TControl*>(reverse_)})
    c->SetVisible(end && page_ == kFdPageMembers);
  for (ui::TControl* c : {static_cast<ui::TControl*>(offsetLabel_), static_cast<ui::TControl*>(offset_)})
    c->SetVisible(!end && page_ == kFdPageMembers);
  const std::uint32_t i = static_cast<std::uint32_t>(unit_.currentMember);
  if (i < unit_.records.Count()) {
    // The stored distance is signed, the field is not: -35 is shown as 35 with the reverse box
    // checked. MemberNumberChanged joins the two again.
    const double d = unit_.records[i].endDistance;
    endDistance_->SetText(kit::TrimNumber("%.2f", std::fabs(d)));
    ui::SetCheckQuietly(*reverse_, d < 0);
  }
  // The offset is a single value of the whole joint, kept in size2 of the base block, so it is
  // shown even when the current member has no record.
  offset_->SetText(kit::TrimNumber("%.2f", unit_.block.base.size2));
  // The former value is put back instead of false, since SetupWindow calls this in the middle of
  // its own filling and must stay guarded afterwards.
  settingUp_ = was;
}

// Captions count from 1 while the stored members count from 0, so list position and stored number
// agree: a firstMember of 0 selects the caption "1".
void FashionUnitDialog::FillJoined() {
  joinedFirst_->Clear();
  joinedSecond_->Clear();
  for (std::size_t i = 0; i < unit_.profiles.size(); ++i) {
    joinedFirst_->Items().Add(std::to_string(i + 1));
    joinedSecond_->Items().Add(std::to_string(i + 1));
  }
  joinedFirst_->SetItemIndex(unit_.block.angle.firstMember);
  joinedSecond_->SetItemIndex(unit_.block.angle.secondMember);
}

// Rebuilds both read-only texts from the angle record; call it after any change of the angle's
// standard or dimensions.
void FashionUnitDialog::ShowAngleTexts() {
  const FashionJointStruct& a = unit_.block.angle;
  angleGost_->SetText(GostTitle(a.angleGost, 0, false));
  angleSize_->SetText(ProfileSizeText(a.angleGost, a.angleWidth, a.angleHeight, a.angleThickness));
}

// Copies the unit into the controls. The order matters: lists get their items before an index is
// selected, the current member is brought into range before FillMember uses it, and the set-up
// flag falls only after the last field is filled.
void FashionUnitDialog::SetupWindow() {
  JointDialog::SetupWindow();
  const UnitBaseStruct& b = unit_.block.base;
  const FashionJointStruct& a = unit_.block.angle;
  tabs_->Add(girdex::Text(ids::kStrSpiderPageJoint));
  tabs_->Add(girdex::Text(ids::kStrGussetPageProfiles));
  // Without this tab the angle page cannot be selected. Its controls still exist and are filled
  // below, and ShowPage keeps them hidden.
  if (unit_.buttKind) tabs_->Add(girdex::Text(ids::kStrPageJointAngle));
  designation_->SetText(FieldText(b.designation));
  // In this joint the boltDiameter field of the base block holds the plate thickness; bolt
  // diameters belong to the members' records. ThicknessChanged writes it back to the same place.
  thickness_->SetText(kit::TrimNumber("%0.2f", b.boltDiameter));
  // Both lists receive the steel names in the order of their text ids, so a list position is
  // itself the stored steel number.
  for (ui::TComboBox* list : {plateSteel_, angleSteel_})
    for (int id = ids::kStrSteelFirst; id < ids::kStrSteelFirst + kSteelGrades; ++id) list->Items().Add(girdex::Text(id));
  // size3 is a float that carries the plate's steel number, hence the cast here and the reverse
  // one in SteelChosen.
  plateSteel_->SetItemIndex(static_cast<int>(b.size3));
  angleSteel_->SetItemIndex(a.angleSteel);
  plateMarking_->SetText(FieldText(unit_.block.plate.plateMarking));
  plateDesignation_->SetText(FieldText(unit_.block.plate.plateDesignation));
  for (std::size_t i = 0; i < unit_.profiles.size(); ++i) members_->Items().Add(MemberCaption(static_cast<int>(i)));
  // Returns to the member chosen when the dialog was last open, for example before EditProfile
  // closed it. An index beyond the present profiles is ignored: with three profiles, 3 is refused
  // and the unit's own choice stands.
  if (currentIndex >= 0 && static_cast<std::size_t>(currentIndex) < unit_.profiles.size()) unit_.currentMember = currentIndex;
  // The unit's own index is checked too, because it may also lie outside the list; member 0 is the
  // fallback.
  if (unit_.currentMember < 0 || static_cast<std::size_t>(unit_.currentMember) >= unit_.profiles.size())
    unit_.currentMember = 0;
  members_->SetItemIndex(unit_.currentMember);
  angleDesignation_->SetText(FieldText(a.angleDesignation));
  angleMarking_->SetText(FieldText(a.angleMarking));
  ShowAngleTexts();
  FillJoined();
  bend_->SetText(kit::TrimNumber("%g", a.bendRadius));
  // Sets page_ and hides the other pages first, so that the FillMember call after it, which
  // ShowPage makes only for the members page, leaves its end and offset rows hidden.
  ShowPage(kFdPageJoint);
  FillMember();
  // Changes still waiting from an earlier showing, or an edited profile, make Apply available at
  // once although nothing has been typed yet.
  apply_->SetEnabled((modeFlags & (unit_flag::kApplyPending | unit_flag::kProfileChanged)) != 0);
  settingUp_ = false;
  ConvertLangSource();
}

// page_ is set first because FillMember reads it to decide what may be visible.
void FashionUnitDialog::ShowPage(int page) {
  page_ = page;
  for (std::size_t p = 0; p < pages_.size(); ++p)
    for (ui::TControl* c : pages_[p]) c->SetVisible(static_cast<int>(p) == page);
  // The loop above has just shown both of the overlapping rows; this call must follow it to hide
  // the one that does not fit the current member.
  if (page == kFdPageMembers) FillMember();
}

// Checks one page only. With report set the validators tell the user what is wrong, without it the
// test is silent.
bool FashionUnitDialog::PageValid(int page, bool report) {
  switch (page) {
    case kFdPageJoint:
      return thickness_->IsValid(report);
    case kFdPageMembers:
      // A hidden end distance or offset does not apply to the current member, so it must not block
      // a page on which the user could not see or correct it.
      return member_.Valid(report) && (!endDistance_->Visible() || endDistance_->IsValid(report)) &&
             (!offset_->Visible() || offset_->IsValid(report));
    default:
      return bend_->IsValid(report);
  }
}

// Marks the joint as differing from what was last built. The pending bit in modeFlags repeats the
// button's state, so SetupWindow can restore it. The guard is needed here as well, since some
// handlers call this without testing the flag themselves.
void FashionUnitDialog::Changed() {
  if (settingUp_) return;
  apply_->SetEnabled(true);
  modeFlags |= unit_flag::kApplyPending;
}

// One handler serves five fields and stores all of them each time. During set-up that would be
// destructive: filling the designation would write the still empty markings over those in the
// unit, which the guard prevents.
void FashionUnitDialog::TextsChanged() {
  if (settingUp_) return;
  PutRecordText(unit_.block.base.designation, designation_->Text());
  PutRecordText(unit_.block.plate.plateMarking, plateMarking_->Text());
  PutRecordText(unit_.block.plate.plateDesignation, plateDesignation_->Text());
  PutRecordText(unit_.block.angle.angleDesignation, angleDesignation_->Text());
  PutRecordText(unit_.block.angle.angleMarking, angleMarking_->Text());
  Changed();
}

// Serves both the plate thickness and the bend radius. A number that is out of range or half typed
// is not stored and the last good value stays, yet the joint still counts as changed, so Apply
// gets to report the bad field.
void FashionUnitDialog::ThicknessChanged() {
  if (settingUp_) return;
  if (thickness_->IsValid(false)) unit_.block.base.boltDiameter = static_cast<float>(GetEditValue(*thickness_));
  if (bend_->IsValid(false)) unit_.block.angle.bendRadius = static_cast<float>(GetEditValue(*bend_));
  leaderStale_ = true;
  Changed();
}

// Shared by both steel lists; a list without a selection gives -1 and leaves its stored steel
// alone.
void FashionUnitDialog::SteelChosen() {
  if (plateSteel_->ItemIndex() >= 0) unit_.block.base.size3 = static_cast<float>(plateSteel_->ItemIndex());
  if (angleSteel_->ItemIndex() >= 0) unit_.block.angle.angleSteel = angleSteel_->ItemIndex();
  Changed();
}

// Choosing another member alters nothing in the joint, so Changed is not called. currentIndex is
// kept in step so that a later showing opens on the same member.
void FashionUnitDialog::MemberChosen() {
  if (members_->ItemIndex() >= 0) unit_.currentMember = members_->ItemIndex();
  currentIndex = unit_.currentMember;
  FillMember();
}

// The cut size is stored as a length but entered as a factor, so it has to follow the diameter:
// with a factor of 1.5, going from 20 to 24 moves it from 30 to 36. An invalid factor leaves the
// old length.
void FashionUnitDialog::DiameterChosen() {
  MemberHoles m = CurrentHoles();
  GetListValue(*member_.diameter, m.d);
  if (member_.cutFactor->IsValid(false)) m.cutSize = m.d * GetEditValue(*member_.cutFactor);
  StoreHoles(m);
  leaderStale_ = true;
  Changed();
}

// Reads all numbers of the members page whichever one changed. It starts from the stored holes, so
// values this page does not supply here survive the write back.
void FashionUnitDialog::MemberNumberChanged() {
  if (settingUp_) return;
  MemberHoles m = CurrentHoles();
  if (member_.cutFactor->IsValid(false)) m.cutSize = m.d * GetEditValue(*member_.cutFactor);
  ReadSpacing(m);
  StoreHoles(m);
  const std::uint32_t i = static_cast<std::uint32_t>(unit_.currentMember);
  if (i < unit_.records.Count() && endDistance_->IsValid(false)) {
    // The absolute value leaves the sign to the check box alone: 40 with the box checked is stored
    // as -40. Clicking the box comes here too, as it alters the same number.
    const double v = std::fabs(GetEditValue(*endDistance_));
    unit_.records[i].endDistance = static_cast<float>(reverse_->Checked() ? -v : v);
  }
  if (offset_->IsValid(false)) unit_.block.base.size2 = static_cast<float>(GetEditValue(*offset_));
  Changed();
}

// Takes the two profiles the angle connects. They must differ and are stored in ascending order.
void FashionUnitDialog::JoinedChosen() {
  int a = joinedFirst_->ItemIndex(), b = joinedSecond_->ItemIndex();
  if (a < 0 || b < 0) return;
  // Both lists are set back to the stored pair before the message, so that they never go on
  // showing a refused choice.
  if (a == b) {
    joinedFirst_->SetItemIndex(unit_.block.angle.firstMember);
    joinedSecond_->SetItemIndex(unit_.block.angle.secondMember);
    dt::Error(girdex::Text(ids::kStrChooseDifferent));
    return;
  }
  // Choosing profile 3 and then profile 1 gives 2 and 0, stored as 0 and 2. The lists keep the
  // order the user chose.
  if (a > b) std::swap(a, b);
  unit_.block.angle.firstMember = a;
  unit_.block.angle.secondMember = b;
  // Has to follow the two assignments, so that the snapshots are taken with the new pair in place.
  unit_.TakeSnapshots();
  Changed();
}

// Lends the angle to the general size chooser as a temporary Profile and copies the result back.
// The record is untouched until the chooser confirms, so cancelling needs no undo.
void FashionUnitDialog::ChooseAngle() {
  FashionJointStruct& a = unit_.block.angle;
  Profile angle;
  angle.block.gost = a.angleGost;
  angle.block.height = a.angleHeight;
  angle.block.width = a.angleWidth;
  angle.block.thickness = a.angleThickness;
  angle.block.radius = a.angleRadius;
  angle.block.radius2 = a.angleRadius2;
  angle.block.flags = a.memberFlags[0];
  angle.block.unused = a.memberFlags[1];
  angle.options = kFdAngleSizesOnly;
  if (!ChooseProfileSize(this, angle)) return;
  a.angleGost = angle.block.gost;
  a.angleHeight = angle.block.height;
  a.angleWidth = angle.block.width;
  a.angleThickness = angle.block.thickness;
  a.angleRadius = angle.block.radius;
  a.angleRadius2 = angle.block.radius2;
  a.memberFlags[0] = angle.block.flags;
  a.memberFlags[1] = angle.block.unused;
  // The mass is not passed in above; it is taken over from the chosen size, so it always belongs
  // to the new dimensions.
  a.massPerMetre = angle.block.massPerMetre;
  ShowAngleTexts();
  leaderStale_ = true;
  Changed();
}

// Closes the dialog with the OK code and leaves a bit in modeFlags as the request to its opener.
// Neither Apply nor the checks of CmOk run on this way out; a pending change stays marked by its
// own bit.
void FashionUnitDialog::EditProfile() {
  currentIndex = unit_.currentMember;
  modeFlags |= unit_flag::kEditProfile;
  Destroy(IDOK_CODE);
}

// Leaves in the same manner as EditProfile, asking for a new contour through modeFlags.
void FashionUnitDialog::NewContour() {
  modeFlags |= unit_flag::kPickContour;
  Destroy(IDOK_CODE);
}

// Builds the joint from the unit, which the handlers have already brought up to date. It stops
// when the page in view is invalid or nothing is waiting.
void FashionUnitDialog::Apply() {
  // The mark is cleared only when the text was really made; after a failure the next Apply tries
  // again.
  if (leaderStale_) leaderStale_ = !unit_.MakeLeaderText();
  lastValid_ = PageValid(page_, true);
  if (!lastValid_ || !apply_->Enabled()) return;
  // The highlight is taken off before building and set again afterwards, and the document is
  // redrawn last so that it shows the final state.
  unit_.Highlight(false);
  unit_.Build(true);
  unit_.Highlight(true);
  dt::RefreshDocument(0);
  // Button and flags are cleared together, after the build, so both say that nothing is waiting.
  // The cast is needed because the bit operations yield an int.
  apply_->SetEnabled(false);
  modeFlags = static_cast<std::uint8_t>(modeFlags & ~(unit_flag::kApplyPending | unit_flag::kProfileChanged));
}

// Builds what is waiting, then closes only if the page and the whole unit pass their checks;
// otherwise the dialog stays open.
void FashionUnitDialog::CmOk() {
  if (apply_->Enabled()) Apply();
  // lastValid_ carries the outcome of the Apply just run. The page is checked again because Apply
  // is skipped when nothing was waiting. An earlier failure cannot linger: it leaves the button
  // enabled, so the next OK runs Apply anew.
  if (!lastValid_ || !PageValid(page_, true)) return;
  if (unit_.CheckAll(this, true)) Destroy(IDOK_CODE);
}

// Ties control notifications to handlers. HolesChosen, BoltsChosen and ArrangementClicked are
// inherited; they reach the current member through the overridden CurrentHoles and StoreHoles.
void FashionUnitDialog::ConnectTable() {
  using D = FashionUnitDialog;
  // The table holds only ids and member pointers, so one static copy serves every dialog; the
  // object comes in with Connect.
  static const ui::TMessageMap<D> table = {
      {kFdIdDesignation, ui::TNotify::Change, &D::TextsChanged},
      {kFdIdPlateMarking, ui::TNotify::Change, &D::TextsChanged},
      {kFdIdPlateDesignation, ui::TNotify::Change, &D::TextsChanged},
      {kFdIdAngleDesignation, ui::TNotify::Change, &D::TextsChanged},
      {kFdIdAngleMarking, ui::TNotify::Change, &D::TextsChanged},
      {kFdIdThickness, ui::TNotify::Change, &D::ThicknessChanged},
      {kFdIdBend, ui::TNotify::Change, &D::ThicknessChanged},
      {kFdIdPlateSteel, ui::TNotify::SelChange, &D::SteelChosen},
      {kFdIdAngleSteel, ui::TNotify::SelChange, &D::SteelChosen},
      {kFdIdNewContour, ui::TNotify::Clicked, &D::NewContour},
      {kFdIdMembers, ui::TNotify::SelChange, &D::MemberChosen},
      {kFdIdEdit, ui::TNotify::Clicked, &D::EditProfile},
      {kFdIdDiameter, ui::TNotify::SelChange, &D::DiameterChosen},
      {kFdIdHoles, ui::TNotify::SelChange, &D::HolesChosen},
      {kFdIdBolts, ui::TNotify::SelChange, &D::BoltsChosen},
      {kFdIdOneRow, ui::TNotify::Clicked, &D::ArrangementClicked},
      {kFdIdTwoRows, ui::TNotify::Clicked, &D::ArrangementClicked},
      {kFdIdStaggered, ui::TNotify::Clicked, &D::ArrangementClicked},
      {kFdIdSwapRows, ui::TNotify::Clicked, &D::ArrangementClicked},
      {kFdIdCut, ui::TNotify::Change, &D::MemberNumberChanged},
      {kFdIdA1, ui::TNotify::Change, &D::MemberNumberChanged},
      {kFdIdA2, ui::TNotify::Change, &D::MemberNumberChanged},
      {kFdIdPitch, ui::TNotify::Change, &D::MemberNumberChanged},
      {kFdIdEndDistance, ui::TNotify::Change, &D::MemberNumberChanged},
      {kFdIdReverse, ui::TNotify::Clicked, &D::MemberNumberChanged},
      {kFdIdOffset, ui::TNotify::Change, &D::MemberNumberChanged},
      {kFdIdJoinedFirst, ui::TNotify::SelChange, &D::JoinedChosen},
      {kFdIdJoinedSecond, ui::TNotify::SelChange, &D::JoinedChosen},
      {kFdIdChoose, ui::TNotify::Clicked, &D::ChooseAngle},
      {kFdIdApply, ui::TNotify::Clicked, &D::Apply},
  };
  table.Connect(*this);
}

}  // namespace girdex
