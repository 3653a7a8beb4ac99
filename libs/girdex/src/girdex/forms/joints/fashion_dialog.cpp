// Dialog 1018 "Фасонное соединение".
#include "girdex/forms/joints/fashion_dialog.h"

#include <cmath>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex/base/dialog_ids.h"
#include "girdex/forms/profile_dialog.h"
#include "girdex1/forms/dialog_kit.h"
#include "hostapi/documents.h"
#include "hostapi/messages.h"
#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/base/member_ranges.h"
#include "girdex/joints/gusset/fashion_unit.h"
#include "girdex/members/profile.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/sortament.h"
#include "ui/message_map.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

// Edits a gusset joint on up to three tabbed pages: the joint with its plate, the members with
// their bolts, and the connecting angle. The constructor creates the controls and SetupWindow
// fills them from unit_.block. The handlers then store valid input in the block, mark the leader
// text stale where it is affected, and call Changed. Bolt handling is shared with the base
// template, which reaches this dialog's own fields through the overridden page and member-end
// methods.
constexpr int kFdDlgGusset = 1018;
constexpr int kFdHelpJoint = 1201, kFdHelpOthers = 1202;
constexpr int kFdPageJoint = 0, kFdPageMembers = 1, kFdPageAngle = 2;
constexpr int kFdIdApply = 2013;
constexpr int kFdClientHeight = 330, kFdButtonsTop = 296;
// Counts the angle page too, although its tab is added only for the butt kind.
constexpr std::size_t kFdPages = 3;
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
// The offset limit applies in both directions, so the offset box accepts -1000 to 1000.
constexpr double kFdThicknessLow = 1, kFdThicknessHigh = 100, kFdOffsetHigh = 1000, kFdBendLow = 1, kFdBendHigh = 500;
constexpr std::uint8_t kFdAngleSizesOnly = 0x06;  // no channels, no beams

}  // namespace

// Controls for all three pages are created whatever the joint's kind, so SetupWindow can fill the
// angle boxes even when their tab is absent.
FashionUnitDialog::FashionUnitDialog(ui::owl::TWindow* parent, FashionUnit& unit)
    : MemberUnitDialog(parent, kFdDlgGusset, unit, "Фасонное соединение", kFdClientHeight, kFdPages) {
  // Page 1: the joint and its plate.
  PageLabel(kFdPageJoint, "Обозначение узла", {8, 44, 0, 0});
  designation_ = OnPage(kFdPageJoint, kit::Edit(this, this, kFdIdDesignation, {150, 40, 300, 21}, kFdDesignationChars));
  OnPage(kFdPageJoint, kit::Button(this, this, kFdIdNewContour, "Указать новый контур", {150, 68, 170, 25}));
  PageLabel(kFdPageJoint, "Параметры пластины", {8, 104, 0, 0});
  PageLabel(kFdPageJoint, "Толщина, мм", {16, 128, 0, 0});
  thickness_ = OnPage(kFdPageJoint, Ranged(kit::Edit(this, this, kFdIdThickness, {150, 124, 80, 21}), kFdThicknessLow, kFdThicknessHigh));
  PageLabel(kFdPageJoint, "Материал ", {16, 156, 0, 0});
  plateSteel_ = PageList(kFdPageJoint, kFdIdPlateSteel, {150, 152, 130, 21});
  PageLabel(kFdPageJoint, "Маркировка", {16, 184, 0, 0});
  plateMarking_ = OnPage(kFdPageJoint, kit::Edit(this, this, kFdIdPlateMarking, {150, 180, 150, 21}, kFdTextChars));
  PageLabel(kFdPageJoint, "Обозначение", {16, 212, 0, 0});
  plateDesignation_ = OnPage(kFdPageJoint, kit::Edit(this, this, kFdIdPlateDesignation, {150, 208, 150, 21}, kFdTextChars));
  // Page 2: the members.
  PageLabel(kFdPageMembers, "Текущий профиль:", {8, 44, 0, 0});
  members_ = PageList(kFdPageMembers, kFdIdMembers, {130, 40, 110, 21});
  OnPage(kFdPageMembers, kit::Button(this, this, kFdIdEdit, "Редактировать профиль", {260, 38, 180, 25}));
  PageLabel(kFdPageMembers, "Диаметр болтов", {8, 76, 0, 0});
  // The bolt controls are gathered in member_, through which PageValid checks them together. Each
  // pointer must be set here before the page is filled or validated.
  member_.diameter = PageList(kFdPageMembers, kFdIdDiameter, {170, 72, 70, 21});
  PageLabel(kFdPageMembers, "Количество отверстий", {8, 104, 0, 0});
  member_.holes = PageList(kFdPageMembers, kFdIdHoles, {170, 100, 70, 21});
  PageLabel(kFdPageMembers, "Количество болтов", {8, 132, 0, 0});
  member_.bolts = PageList(kFdPageMembers, kFdIdBolts, {170, 128, 70, 21});
  PageLabel(kFdPageMembers, "Размер обреза", {8, 160, 0, 0});
  member_.cutFactor = OnPage(kFdPageMembers, Ranged(kit::Edit(this, this, kFdIdCut, {170, 156, 70, 21}), kCutFactorLow, kCutFactorHigh));
  PageLabel(kFdPageMembers, "a1, мм", {260, 76, 0, 0});
  member_.a1 = OnPage(kFdPageMembers, Ranged(kit::Edit(this, this, kFdIdA1, {330, 72, 70, 21}), kGussetGaugeLow, kGussetGaugeHigh));
  PageLabel(kFdPageMembers, "a2, мм", {260, 104, 0, 0});
  member_.a2 = OnPage(kFdPageMembers, Ranged(kit::Edit(this, this, kFdIdA2, {330, 100, 70, 21}), kGussetGaugeLow, kGussetGaugeHigh));
  PageLabel(kFdPageMembers, "Шаг, мм", {260, 132, 0, 0});
  member_.pitch = OnPage(kFdPageMembers, Ranged(kit::Edit(this, this, kFdIdPitch, {330, 128, 70, 21}), kPitchLow, kPitchHigh));
  member_.oneRow = OnPage(kFdPageMembers, kit::Radio(this, this, kFdIdOneRow, "В один ряд", {8, 188, 140, 21}));
  member_.twoRows = OnPage(kFdPageMembers, kit::Radio(this, this, kFdIdTwoRows, "В два ряда", {150, 188, 140, 21}));
  member_.staggered = OnPage(kFdPageMembers, kit::Radio(this, this, kFdIdStaggered, "В шахматном порядке", {8, 212, 180, 21}));
  member_.swapRows = OnPage(kFdPageMembers, kit::Check(this, this, kFdIdSwapRows, "Поменять ряды", {200, 212, 150, 21}));
  endLabel_ = PageLabel(kFdPageMembers, "Расстояние до торца профиля", {8, 244, 0, 0}, kFdIdEndLabel);
  // The range starts at 0 because the box holds a magnitude; the direction comes from the check
  // box beside it.
  endDistance_ = OnPage(kFdPageMembers, Ranged(kit::Edit(this, this, kFdIdEndDistance, {210, 240, 70, 21}), 0, kGussetEndDistanceHigh));
  reverse_ = OnPage(kFdPageMembers, kit::Check(this, this, kFdIdReverse, "обратное направление", {290, 240, 170, 21}));
  // The offset row takes the same place as the end-distance row. ShowMemberEnd makes only one of
  // them visible at a time.
  offsetLabel_ = PageLabel(kFdPageMembers, "Смещение центра привязки отверстий", {8, 244, 0, 0}, kFdIdOffsetLabel);
  offset_ = OnPage(kFdPageMembers, Ranged(kit::Edit(this, this, kFdIdOffset, {250, 240, 70, 21}), -kFdOffsetHigh, kFdOffsetHigh));
  // Page 3: the connecting angle.
  PageLabel(kFdPageAngle, "Номера стыкуемых профилей", {8, 44, 0, 0});
  PageLabel(kFdPageAngle, "Профиль 1", {8, 72, 0, 0});
  joinedFirst_ = PageList(kFdPageAngle, kFdIdJoinedFirst, {90, 68, 60, 21});
  PageLabel(kFdPageAngle, "Профиль 2", {170, 72, 0, 0});
  joinedSecond_ = PageList(kFdPageAngle, kFdIdJoinedSecond, {250, 68, 60, 21});
  PageLabel(kFdPageAngle, "Обозначение", {8, 104, 0, 0});
  angleDesignation_ = OnPage(kFdPageAngle, kit::Edit(this, this, kFdIdAngleDesignation, {120, 100, 150, 21}, kFdTextChars));
  PageLabel(kFdPageAngle, "Маркировка", {8, 132, 0, 0});
  angleMarking_ = OnPage(kFdPageAngle, kit::Edit(this, this, kFdIdAngleMarking, {120, 128, 150, 21}, kFdTextChars));
  PageLabel(kFdPageAngle, "Материал", {8, 160, 0, 0});
  angleSteel_ = PageList(kFdPageAngle, kFdIdAngleSteel, {120, 156, 130, 21});
  PageLabel(kFdPageAngle, "Сортамент", {8, 188, 0, 0});
  angleGost_ = OnPage(kFdPageAngle, kit::Edit(this, this, kFdIdAngleGost, {120, 184, 330, 21}));
  PageLabel(kFdPageAngle, "Номер", {8, 216, 0, 0});
  angleSize_ = OnPage(kFdPageAngle, kit::Edit(this, this, kFdIdAngleSize, {120, 212, 150, 21}));
  OnPage(kFdPageAngle, kit::Button(this, this, kFdIdChoose, "Выбрать", {280, 210, 80, 25}));
  PageLabel(kFdPageAngle, "Радиус изгиба", {8, 248, 0, 0});
  bend_ = OnPage(kFdPageAngle, Ranged(kit::Edit(this, this, kFdIdBend, {120, 244, 80, 21}), kFdBendLow, kFdBendHigh));
  // Size and standard are changed only through ChooseAngle, which keeps the shown texts in step
  // with the dimensions stored in the block.
  angleGost_->SetReadOnly(true);
  angleSize_->SetReadOnly(true);

  AddButtons(kFdButtonsTop, kFdIdApply);
}

// The member and angle pages share one help topic.
int FashionUnitDialog::GetIdTopicHelp() { return page_ == kFdPageJoint ? kFdHelpJoint : kFdHelpOthers; }

// When the joint has a middle member it is number 0 and the others are ends. Without one, number 0
// is an end as well.
bool FashionUnitDialog::IsEndMember(int i) const { return i > 0 || !unit_.hasMiddle; }

// Shows the row that suits the current member and hides both rows on the other pages. The sign of
// the stored end distance is split off into the check box: -35.5 gives 35.5 with the box ticked.
void FashionUnitDialog::ShowMemberEnd() {
  const bool end = IsEndMember(unit_.currentMember);
  for (ui::TControl* c : {static_cast<ui::TControl*>(endLabel_), static_cast<ui::TControl*>(endDistance_),
                          static_cast<ui::TControl*>(reverse_)})
    c->SetVisible(end && page_ == kFdPageMembers);
  for (ui::TControl* c : {static_cast<ui::TControl*>(offsetLabel_), static_cast<ui::TControl*>(offset_)})
    c->SetVisible(!end && page_ == kFdPageMembers);
  // Without a current record the end-distance boxes keep their contents. The offset is not part of
  // the record: it is one value for the whole joint.
  if (const FashionStruct* r = CurrentRecord()) {
    endDistance_->SetText(kit::TrimNumber("%.2f", std::fabs(r->endDistance)));
    ui::SetCheckQuietly(*reverse_, r->endDistance < 0);
  }
  offset_->SetText(kit::TrimNumber("%.2f", unit_.block.base.size2));
}

// Reverses ShowMemberEnd: 35.5 with the box ticked is stored as -35.5. A distance of 0 has no
// direction, so a tick beside it is lost the next time it is shown.
void FashionUnitDialog::StoreMemberEnd() {
  FashionStruct* r = CurrentRecord();
  if (r && endDistance_->IsValid(false)) {
    const double v = std::fabs(GetEditValue(*endDistance_));
    r->endDistance = static_cast<float>(reverse_->Checked() ? -v : v);
  }
  // This also runs for an end member. Its hidden offset box still holds size2 as ShowMemberEnd
  // wrote it, so the value survives to two decimals.
  if (offset_->IsValid(false)) unit_.block.base.size2 = static_cast<float>(GetEditValue(*offset_));
}

// The lists show numbers from 1 while the block stores positions from 0, so entry "3" is member 2.
// Both lists are cleared first, which lets the method be called again without doubling the
// entries.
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

void FashionUnitDialog::ShowAngleTexts() {
  const FashionJointStruct& a = unit_.block.angle;
  angleGost_->SetText(GostTitle(a.angleGost, 0, false));
  angleSize_->SetText(ProfileSizeText(a.angleGost, a.angleWidth, a.angleHeight, a.angleThickness));
}

void FashionUnitDialog::SetupWindow() {
  JointDialog::SetupWindow();
  const UnitBaseStruct& b = unit_.block.base;
  const FashionJointStruct& a = unit_.block.angle;
  AddTab(girdex::Text(ids::kStrSpiderPageJoint), kFdPageJoint);
  AddTab(girdex::Text(ids::kStrGussetPageProfiles), kFdPageMembers);
  // Only the butt kind has a connecting angle to edit.
  if (unit_.buttKind) AddTab(girdex::Text(ids::kStrPageJointAngle), kFdPageAngle);
  designation_->SetText(FieldText(b.designation));
  // In this joint the base record's boltDiameter holds the plate thickness; the members' bolt
  // diameters are chosen on their own page.
  thickness_->SetText(kit::TrimNumber("%0.2f", b.boltDiameter));
  for (ui::TComboBox* list : {plateSteel_, angleSteel_}) FillSteelGrades(*list);
  // The steel grade's list position is kept in the float field size3, hence the casts here and in
  // SteelChosen. The grades must be in the list before a position can be selected.
  plateSteel_->SetItemIndex(static_cast<int>(b.size3));
  angleSteel_->SetItemIndex(a.angleSteel);
  plateMarking_->SetText(FieldText(unit_.block.plate.plateMarking));
  plateDesignation_->SetText(FieldText(unit_.block.plate.plateDesignation));
  TakeCurrentMember();
  FillMemberList();
  angleDesignation_->SetText(FieldText(a.angleDesignation));
  angleMarking_->SetText(FieldText(a.angleMarking));
  ShowAngleTexts();
  FillJoined();
  bend_->SetText(kit::TrimNumber("%g", a.bendRadius));
  ShowPage(kFdPageJoint);
  // The dialog opens on the joint page, and PageShown fills the member boxes only for their own
  // page. Filling them here gives them valid contents before that page is first visited.
  FillMember();
  EndSetup(OpenedPending());
}

// The other two pages keep the texts that SetupWindow and the handlers gave them.
void FashionUnitDialog::PageShown(int page) {
  if (page == kFdPageMembers) FillMember();
}

// Checks one page at a time. Of the two rows sharing a place on the member page only the visible
// one is tested, so a value the user cannot see does not block the dialog.
bool FashionUnitDialog::PageValid(int page, bool report) {
  switch (page) {
    case kFdPageJoint:
      return thickness_->IsValid(report);
    case kFdPageMembers:
      return member_.Valid(report) && (!endDistance_->Visible() || endDistance_->IsValid(report)) &&
             (!offset_->Visible() || offset_->IsValid(report));
    default:
      return bend_->IsValid(report);
  }
}

// One handler serves five boxes and stores all of them on each change. The setup test is
// essential: the first SetText in SetupWindow would otherwise copy the still empty boxes over the
// texts not yet shown.
void FashionUnitDialog::TextsChanged() {
  if (settingUp_) return;
  PutRecordText(unit_.block.base.designation, designation_->Text());
  PutRecordText(unit_.block.plate.plateMarking, plateMarking_->Text());
  PutRecordText(unit_.block.plate.plateDesignation, plateDesignation_->Text());
  PutRecordText(unit_.block.angle.angleDesignation, angleDesignation_->Text());
  PutRecordText(unit_.block.angle.angleMarking, angleMarking_->Text());
  Changed();
}

// Serves both the thickness and the bend radius. Each is tested separately, so an unfinished entry
// in one box keeps its old value and does not hold back the other.
void FashionUnitDialog::ThicknessChanged() {
  if (settingUp_) return;
  if (thickness_->IsValid(false)) unit_.block.base.boltDiameter = static_cast<float>(GetEditValue(*thickness_));
  if (bend_->IsValid(false)) unit_.block.angle.bendRadius = static_cast<float>(GetEditValue(*bend_));
  leaderStale_ = true;
  Changed();
}

// Either list can trigger this. An index of -1 means nothing is selected, and the stored grade is
// then left as it was.
void FashionUnitDialog::SteelChosen() {
  if (plateSteel_->ItemIndex() >= 0) unit_.block.base.size3 = static_cast<float>(plateSteel_->ItemIndex());
  if (angleSteel_->ItemIndex() >= 0) unit_.block.angle.angleSteel = angleSteel_->ItemIndex();
  Changed();
}

// Keeps the rule that the angle joins two different members, the lower position first. Choosing
// profiles 3 and 1 gives positions 2 and 0, which are stored as firstMember 0 and secondMember 2.
void FashionUnitDialog::JoinedChosen() {
  int a = joinedFirst_->ItemIndex(), b = joinedSecond_->ItemIndex();
  if (a < 0 || b < 0) return;
  if (a == b) {
    // The block has not been touched yet, so it still holds the last accepted pair, and both lists
    // go back to it before the message appears.
    joinedFirst_->SetItemIndex(unit_.block.angle.firstMember);
    joinedSecond_->SetItemIndex(unit_.block.angle.secondMember);
    dt::Error(girdex::Text(ids::kStrChooseDifferent));
    return;
  }
  if (a > b) std::swap(a, b);
  unit_.block.angle.firstMember = a;
  unit_.block.angle.secondMember = b;
  // The snapshots are taken after the new pair is in the block, so that they are made with the
  // members now joined.
  unit_.TakeSnapshots();
  Changed();
}

// Works on a temporary Profile filled from the block, so that cancelling the choice leaves the
// block unchanged. The fields copied in and out must match, otherwise part of the old size would
// remain beside the new one.
void FashionUnitDialog::ChooseAngle() {
  FashionJointStruct& a = unit_.block.angle;
  Profile angle;
  angle.block.gost = a.angleGost;
  angle.block.height = a.angleHeight;
  angle.block.width = a.angleWidth;
  angle.block.thickness = a.angleThickness;
  angle.block.radius = a.angleRadius;
  angle.block.radius2 = a.angleRadius2;
  // The two memberFlags bytes travel in the profile's flags and unused fields, and they return the
  // same way after the choice.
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
  // The mass goes only outwards: it comes with the chosen size and is not an input to the choice.
  a.massPerMetre = angle.block.massPerMetre;
  ShowAngleTexts();
  // A new size makes the leader text out of date, just as a new thickness does.
  leaderStale_ = true;
  Changed();
}

void FashionUnitDialog::AfterApply() { dt::RefreshDocument(0); }

void FashionUnitDialog::ConnectTable() {
  using D = FashionUnitDialog;
  // Handlers not defined in this file, such as MemberChosen and Apply, are inherited. The
  // direction check box reports a click instead of a text change but shares the number boxes'
  // handler, since it supplies the sign of the end distance.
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
