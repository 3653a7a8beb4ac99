// Dialog 1014 "Башмак".
#include "girdex/forms/joints/shoe_dialog.h"

#include <cmath>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex/base/dialog_ids.h"
#include "girdex1/forms/dialog_kit.h"
#include "hostapi/documents.h"
#include "hostapi/validators.h"
#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/base/member_ranges.h"
#include "girdex/joints/shoe/shoe_unit.h"
#include "girdex/members/profile_block.h"
#include "ui/message_map.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

// Lays out a three-page dialog and writes accepted input straight into the record of the unit
// passed in. The constructor creates the controls, SetupWindow fills them from the record, and the
// table in ConnectTable routes their notifications to the handlers. While settingUp_ is set, the
// text and number handlers return at once, so filling the boxes does not write half-filled values
// back. The handlers here store what they accept and then call Changed. The members page relies on
// inherited handling through member_, which ShowMemberEnd and StoreMemberEnd extend with the end
// distance.
constexpr int kShDlgShoe = 1014;
constexpr int kShHelpTopics[3] = {1401, 1402, 1403};
// These page numbers also index kShHelpTopics and select the case in PageValid, so they must run
// from 0 and match the order of the help topics.
constexpr int kShPageJoint = 0, kShPagePlate = 1, kShPageMembers = 2;
constexpr int kShIdApply = 2001;
constexpr int kShClientHeight = 330, kShButtonsTop = 296;
constexpr std::size_t kShPages = 3;
constexpr int kShIdGussetSteel = 2113, kShIdRibSteel = 2114, kShIdNewContour = 2118, kShIdDesignation = 2120,
              kShIdRibThickness = 2123, kShIdGussetThickness = 2124, kShIdMarking = 2125, kShIdBelt = 2127;
constexpr int kShIdHoleDiameter = 2129, kShIdHoleDistance = 2131, kShIdWidth = 2132, kShIdHeight = 2133,
              kShIdWeld = 2136, kShIdOffset = 2138, kShIdLeft = 2139, kShIdPlateSteel = 2142;
constexpr int kShIdMembers = 2144, kShIdHoles = 2145, kShIdA1 = 2147, kShIdA2 = 2149, kShIdPitch = 2151,
              kShIdOneRow = 2152, kShIdTwoRows = 2153, kShIdStaggered = 2154, kShIdEdit = 2155, kShIdCut = 2156,
              kShIdDiameter = 2160, kShIdEndDistance = 2161, kShIdBolts = 2164, kShIdSwapRows = 2165;
constexpr int kShDesignationChars = 50, kShMarkingChars = 49;
// Added to the weld leg to give the upper limit of the gusset and rib thickness; see
// ThicknessRanges.
constexpr double kShThicknessAllowance = 20;
constexpr double kShHoleDiameterLow = 1, kShHoleDiameterHigh = 300, kShLLow = 1, kShLHigh = 1000, kShBig = 100000;

// "%g" drops trailing zeros, so 12.0 reads as 12 and 12.5 stays 12.5.
std::string ShShown(double v) { return ShownNumber("%g", v); }

}  // namespace

// Creates the controls page by page and sets the fixed ranges. The values come later, in
// SetupWindow. The two thickness edits get no range here, because theirs depends on the weld leg
// in the record.
ShoeUnitDialog::ShoeUnitDialog(ui::owl::TWindow* parent, ShoeUnit& unit)
    : MemberUnitDialog(parent, kShDlgShoe, unit, "Башмак", kShClientHeight, kShPages) {
  // Page 1: the joint.
  PageLabel(kShPageJoint, "Обозначение узла", {8, 44, 0, 0});
  designation_ = OnPage(kShPageJoint, kit::Edit(this, this, kShIdDesignation, {170, 40, 280, 21}, kShDesignationChars - 1));
  PageLabel(kShPageJoint, "Маркировка узла", {8, 72, 0, 0});
  marking_ = OnPage(kShPageJoint, kit::Edit(this, this, kShIdMarking, {170, 68, 280, 21}, kShMarkingChars));
  PageLabel(kShPageJoint, "Выбор пояса:", {8, 100, 0, 0});
  belt_ = PageList(kShPageJoint, kShIdBelt, {170, 96, 120, 21});
  OnPage(kShPageJoint, kit::Button(this, this, kShIdNewContour, "Указать новый контур", {300, 94, 150, 25}));
  PageLabel(kShPageJoint, "Параметры косынки", {8, 132, 0, 0});
  PageLabel(kShPageJoint, "Толщина :", {16, 156, 0, 0});
  gussetThickness_ = OnPage(kShPageJoint, kit::Edit(this, this, kShIdGussetThickness, {100, 152, 80, 21}));
  PageLabel(kShPageJoint, "Материал", {16, 184, 0, 0});
  gussetSteel_ = PageList(kShPageJoint, kShIdGussetSteel, {100, 180, 120, 21});
  PageLabel(kShPageJoint, "Параметры ребра", {240, 132, 0, 0});
  PageLabel(kShPageJoint, "Толщина:", {248, 156, 0, 0});
  ribThickness_ = OnPage(kShPageJoint, kit::Edit(this, this, kShIdRibThickness, {330, 152, 80, 21}));
  PageLabel(kShPageJoint, "Материал", {248, 184, 0, 0});
  ribSteel_ = PageList(kShPageJoint, kShIdRibSteel, {330, 180, 120, 21});
  // Page 2: the plate.
  const struct {
    // Each row carries the address of the member pointer it fills, so the loop below can create
    // the edit, give it its range and assign it to the right field. A new plate number needs a row
    // here, a line in SetupWindow, an entry in PageValid and one in NumberChanged.
    const char* text;
    int id;
    ui::owl::TEdit** edit;
    double low, high;
  } plate[] = {{"Диаметр отверстий", kShIdHoleDiameter, &holeDiameter_, kShHoleDiameterLow, kShHoleDiameterHigh},
               {"Расстояние между отверстиями", kShIdHoleDistance, &holeDistance_, kShLLow, kShLHigh},
               {"Смещение центра ", kShIdOffset, &offset_, 0, kShBig},
               {"Высота плиты", kShIdHeight, &height_, 0, kShBig},
               {"Ширина плиты", kShIdWidth, &width_, 0, kShBig},
               {"Катет шва", kShIdWeld, &weld_, 0, kShBig}};
  // Rows are 28 apart: the six edits stand at 44, 72, 100, 128, 156 and 184, which leaves top at
  // 212 for the check box and 240 for the steel list.
  int top = 44;
  for (const auto& p : plate) {
    PageLabel(kShPagePlate, p.text, {8, top + 4, 0, 0});
    *p.edit = OnPage(kShPagePlate, Ranged(kit::Edit(this, this, p.id, {230, top, 100, 21}), p.low, p.high));
    top += 28;
  }
  left_ = OnPage(kShPagePlate, kit::Check(this, this, kShIdLeft, "Смещение влево", {8, top, 200, 21}));
  PageLabel(kShPagePlate, "Материал", {8, top + 32, 0, 0});
  plateSteel_ = PageList(kShPagePlate, kShIdPlateSteel, {230, top + 28, 120, 21});
  // Page 3: the members.
  PageLabel(kShPageMembers, "Текущий профиль:", {8, 44, 0, 0});
  members_ = PageList(kShPageMembers, kShIdMembers, {130, 40, 110, 21});
  OnPage(kShPageMembers, kit::Button(this, this, kShIdEdit, "Редактировать профиль", {260, 38, 180, 25}));
  PageLabel(kShPageMembers, "Диаметр болтов:", {8, 76, 0, 0});
  // The controls put into member_ are the ones the inherited member code works with. The end
  // distance has no place there, so it is kept in endDistance_ and handled by this class.
  member_.diameter = PageList(kShPageMembers, kShIdDiameter, {170, 72, 70, 21});
  PageLabel(kShPageMembers, "Количество отверстий", {8, 104, 0, 0});
  member_.holes = PageList(kShPageMembers, kShIdHoles, {170, 100, 70, 21});
  PageLabel(kShPageMembers, "Количество болтов", {8, 132, 0, 0});
  member_.bolts = PageList(kShPageMembers, kShIdBolts, {170, 128, 70, 21});
  PageLabel(kShPageMembers, "Размер обреза", {8, 160, 0, 0});
  member_.cutFactor = OnPage(kShPageMembers, Ranged(kit::Edit(this, this, kShIdCut, {170, 156, 70, 21}), kCutFactorLow, kCutFactorHigh));
  PageLabel(kShPageMembers, "Расстояние до торца профиля", {8, 188, 0, 0});
  endDistance_ = OnPage(kShPageMembers, Ranged(kit::Edit(this, this, kShIdEndDistance, {200, 184, 70, 21}), 0, kShoeEndDistanceHigh));
  PageLabel(kShPageMembers, "a1, мм", {260, 76, 0, 0});
  member_.a1 = OnPage(kShPageMembers, Ranged(kit::Edit(this, this, kShIdA1, {330, 72, 70, 21}), kShoeGaugeLow, kShoeGaugeHigh));
  PageLabel(kShPageMembers, "a2, мм", {260, 104, 0, 0});
  member_.a2 = OnPage(kShPageMembers, Ranged(kit::Edit(this, this, kShIdA2, {330, 100, 70, 21}), kShoeGaugeLow, kShoeGaugeHigh));
  PageLabel(kShPageMembers, "Шаг, мм", {260, 132, 0, 0});
  member_.pitch = OnPage(kShPageMembers, Ranged(kit::Edit(this, this, kShIdPitch, {330, 128, 70, 21}), kPitchLow, kPitchHigh));
  member_.oneRow = OnPage(kShPageMembers, kit::Radio(this, this, kShIdOneRow, "В один ряд", {8, 216, 140, 21}));
  member_.twoRows = OnPage(kShPageMembers, kit::Radio(this, this, kShIdTwoRows, "В два ряда", {150, 216, 140, 21}));
  member_.staggered = OnPage(kShPageMembers, kit::Radio(this, this, kShIdStaggered, "В шахматном порядке", {8, 240, 180, 21}));
  member_.swapRows = OnPage(kShPageMembers, kit::Check(this, this, kShIdSwapRows, "Поменять ряды", {200, 240, 150, 21}));

  AddButtons(kShButtonsTop, kShIdApply);
}

// page_ must be one of the three page numbers, as it indexes the topic array without a check.
int ShoeUnitDialog::GetIdTopicHelp() { return kShHelpTopics[page_]; }

// Leaves the edit as it is when there is no current member record.
void ShoeUnitDialog::ShowMemberEnd() {
  if (const ShoeProfileStruct* r = CurrentRecord()) endDistance_->SetText(ShShown(r->endDistance));
}

void ShoeUnitDialog::StoreMemberEnd() {
  ShoeProfileStruct* r = CurrentRecord();
  // Three conditions guard the record: there is a current member, the text is within range, and
  // the user typed it. An untouched edit therefore never replaces the stored distance with its
  // shown, possibly rounded, text.
  if (r && endDistance_->IsValid(false) && endDistance_->Modified())
    r->endDistance = static_cast<float>(GetEditValue(*endDistance_));
}

// The cut size keeps its multiple of d, in whole millimetres.
double ShoeUnitDialog::CutSize(double d, double factor) const { return std::trunc(d * factor); }

// Fills the controls from the record. Lists are filled before an entry is selected in them, since
// an index means nothing in an empty list, and EndSetup comes last so that the pending state is
// settled after all the filling.
void ShoeUnitDialog::SetupWindow() {
  JointDialog::SetupWindow();
  const ShoeUnitStruct& s = unit_.block.shoe;
  // Kept in a local because the belt check below may still raise it before EndSetup receives it.
  bool pending = OpenedPending();
  AddTab(girdex::Text(ids::kStrShoePageJoint), kShPageJoint);
  AddTab(girdex::Text(ids::kStrShoePagePlate), kShPagePlate);
  AddTab(girdex::Text(ids::kStrShoePageProfiles), kShPageMembers);
  designation_->SetText(FieldText(unit_.block.base.designation));
  for (ui::TComboBox* list : {gussetSteel_, ribSteel_, plateSteel_}) FillSteelGrades(*list);
  gussetSteel_->SetItemIndex(s.gussetSteel);
  ribSteel_->SetItemIndex(s.ribSteel);
  plateSteel_->SetItemIndex(s.plateSteel);
  marking_->SetText(FieldText(s.marking));
  // The member is taken first, as the filling that follows works on the current one.
  TakeCurrentMember();
  FillMember();
  FillMemberList();
  // This is a position in the belt list, not an index into profiles. The list skips members that
  // do not end at the attach point, so the two can differ: if member 0 and member 2 qualify and
  // member 1 does not, member 2 is entry 1.
  int beltEntry = -1;
  for (std::size_t i = 0; i < unit_.profiles.size(); ++i) {
    if (!unit_.EndsAtAttach(unit_.profiles[i])) continue;
    if (unit_.profiles[i] == unit_.belt) beltEntry = belt_->Items().Count();
    // The caption is made from the index in profiles, not from the list position. BeltChosen
    // depends on this to get from an entry back to its member.
    belt_->Items().Add(MemberCaption(static_cast<int>(i)));
  }
  if (beltEntry < 0 && !unit_.profiles.empty()) {
    // The belt is no longer among the lines ending at the point: member 1 takes its place.
    unit_.belt = unit_.profiles.front();
    pending = true;
  }
  belt_->SetItemIndex(beltEntry);
  gussetThickness_->SetText(ShShown(s.gussetThickness));
  ribThickness_->SetText(ShShown(s.ribThickness));
  holeDiameter_->SetText(ShShown(s.holeDiameter));
  holeDistance_->SetText(ShShown(s.holeDistance));
  offset_->SetText(ShShown(s.centreOffset));
  height_->SetText(ShShown(s.plateHeight));
  width_->SetText(ShShown(s.plateWidth));
  weld_->SetText(ShShown(s.weldLeg));
  // LeftClicked does not test settingUp_, unlike the text and number handlers, so the box is set
  // through the quiet call here.
  ui::SetCheckQuietly(*left_, s.offsetLeft != 0);
  ShowPage(kShPageJoint);
  EndSetup(pending);
}

// The arrangement rule is applied again whenever the members page comes up.
void ShoeUnitDialog::PageShown(int page) {
  if (page == kShPageMembers) member_.ArrangementRule();
}

// Checks one page and stops at its first bad edit, so with report set no later edit of the page is
// reported in the same call. MayLeaveMember uses it with report on before another member is shown.
bool ShoeUnitDialog::PageValid(int page, bool report) {
  switch (page) {
    case kShPageJoint:
      return gussetThickness_->IsValid(report) && ribThickness_->IsValid(report);
    case kShPagePlate:
      for (ui::owl::TEdit* e : {holeDiameter_, holeDistance_, offset_, height_, width_, weld_})
        if (!e->IsValid(report)) return false;
      return true;
    default:
      return member_.Valid(report) && endDistance_->IsValid(report);
  }
}

// The limit follows the weld leg in the record, not the text in the edit: a stored leg of 8 allows
// thicknesses from 0 to 28. Callers must therefore store a new leg before calling this.
void ShoeUnitDialog::ThicknessRanges() {
  const double high = unit_.block.shoe.weldLeg + kShThicknessAllowance;
  for (ui::owl::TEdit* e : {gussetThickness_, ribThickness_}) e->SetValidator(dt::GetValidator(0, high, dt::kValidateReal));
}

void ShoeUnitDialog::TextsChanged() {
  // The handler writes both texts whichever box changed. Without this test, filling the
  // designation during set-up could store the still empty marking box over the record's marking.
  if (settingUp_) return;
  PutRecordText(unit_.block.base.designation, designation_->Text());
  PutRecordText(unit_.block.shoe.marking, marking_->Text());
  Changed();
}

// Serves all eight number edits without knowing which one changed: it goes through them all and
// takes those that are valid. A half-typed or out-of-range number leaves its field at the last
// good value.
void ShoeUnitDialog::NumberChanged() {
  if (settingUp_) return;
  ShoeUnitStruct& s = unit_.block.shoe;
  // These store only what the user typed (the edit reports a modification).
  const auto take = [](ui::owl::TEdit* e, float& field, bool modifiedOnly) {
    if (!e->IsValid(false) || (modifiedOnly && !e->Modified())) return false;
    // Converted to float before the comparison, because the field is a float. Compared as a
    // double, a typed 0.1 would differ from the stored 0.1 every time and count as a change.
    const float v = static_cast<float>(GetEditValue(*e));
    const bool changed = v != field;
    field = v;
    return changed;
  };
  take(width_, s.plateWidth, true);
  take(height_, s.plateHeight, true);
  take(offset_, s.centreOffset, true);
  take(holeDistance_, s.holeDistance, true);
  take(ribThickness_, s.ribThickness, true);
  if (take(gussetThickness_, s.gussetThickness, true)) leaderStale_ = true;
  // take has already stored the new leg when ThicknessRanges reads it from the record.
  if (take(weld_, s.weldLeg, true)) ThicknessRanges();
  // The hole diameter is taken even when the edit does not report typing. The comparison in take
  // still keeps an unchanged diameter from marking the leader text stale.
  if (take(holeDiameter_, s.holeDiameter, false)) {
    leaderStale_ = true;
    ThicknessRanges();
  }
  // Runs even if no field took a new value, for instance while the typed text is still invalid.
  Changed();
}

// Shared by the three steel lists. An index below 0 means that nothing is selected, and the stored
// grade then stays.
void ShoeUnitDialog::SteelChosen() {
  ShoeUnitStruct& s = unit_.block.shoe;
  if (gussetSteel_->ItemIndex() >= 0) s.gussetSteel = gussetSteel_->ItemIndex();
  if (ribSteel_->ItemIndex() >= 0) s.ribSteel = ribSteel_->ItemIndex();
  if (plateSteel_->ItemIndex() >= 0) s.plateSteel = plateSteel_->ItemIndex();
  Changed();
}

// Finds the member by its caption, because list entries skip members that do not end at the attach
// point. With entries for members 0 and 2, choosing entry 1 yields the caption of member 2 and so
// the right profile. The loop does not stop at a match, so of equal captions the last would win.
void ShoeUnitDialog::BeltChosen() {
  const int entry = belt_->ItemIndex();
  if (entry < 0) return;
  const std::string caption = belt_->Items()[entry];
  for (std::size_t i = 0; i < unit_.profiles.size(); ++i)
    if (MemberCaption(static_cast<int>(i)) == caption) unit_.belt = unit_.profiles[i];
  Changed();
}

void ShoeUnitDialog::LeftClicked() {
  unit_.block.shoe.offsetLeft = left_->Checked() ? 1 : 0;
  Changed();
}

// Handlers named here but not declared in this class, such as MemberChosen or Apply, are
// inherited.
void ShoeUnitDialog::ConnectTable() {
  using D = ShoeUnitDialog;
  // Being static, the table is built on the first call and shared by later dialogs; Connect ties
  // it to this one.
  static const ui::TMessageMap<D> table = {
      {kShIdDesignation, ui::TNotify::Change, &D::TextsChanged},
      {kShIdMarking, ui::TNotify::Change, &D::TextsChanged},
      {kShIdBelt, ui::TNotify::SelChange, &D::BeltChosen},
      {kShIdNewContour, ui::TNotify::Clicked, &D::NewContour},
      {kShIdGussetThickness, ui::TNotify::Change, &D::NumberChanged},
      {kShIdRibThickness, ui::TNotify::Change, &D::NumberChanged},
      {kShIdGussetSteel, ui::TNotify::SelChange, &D::SteelChosen},
      {kShIdRibSteel, ui::TNotify::SelChange, &D::SteelChosen},
      {kShIdPlateSteel, ui::TNotify::SelChange, &D::SteelChosen},
      {kShIdHoleDiameter, ui::TNotify::Change, &D::NumberChanged},
      {kShIdHoleDistance, ui::TNotify::Change, &D::NumberChanged},
      {kShIdOffset, ui::TNotify::Change, &D::NumberChanged},
      {kShIdHeight, ui::TNotify::Change, &D::NumberChanged},
      {kShIdWidth, ui::TNotify::Change, &D::NumberChanged},
      {kShIdWeld, ui::TNotify::Change, &D::NumberChanged},
      {kShIdLeft, ui::TNotify::Clicked, &D::LeftClicked},
      {kShIdMembers, ui::TNotify::SelChange, &D::MemberChosen},
      {kShIdEdit, ui::TNotify::Clicked, &D::EditProfile},
      {kShIdDiameter, ui::TNotify::SelChange, &D::DiameterChosen},
      {kShIdHoles, ui::TNotify::SelChange, &D::HolesChosen},
      {kShIdBolts, ui::TNotify::SelChange, &D::BoltsChosen},
      {kShIdOneRow, ui::TNotify::Clicked, &D::ArrangementClicked},
      {kShIdTwoRows, ui::TNotify::Clicked, &D::ArrangementClicked},
      {kShIdStaggered, ui::TNotify::Clicked, &D::ArrangementClicked},
      {kShIdSwapRows, ui::TNotify::Clicked, &D::ArrangementClicked},
      {kShIdCut, ui::TNotify::Change, &D::MemberNumberChanged},
      {kShIdEndDistance, ui::TNotify::Change, &D::MemberNumberChanged},
      {kShIdA1, ui::TNotify::Change, &D::MemberNumberChanged},
      {kShIdA2, ui::TNotify::Change, &D::MemberNumberChanged},
      {kShIdPitch, ui::TNotify::Change, &D::MemberNumberChanged},
      {kShIdApply, ui::TNotify::Clicked, &D::Apply},
  };
  table.Connect(*this);
}

}  // namespace girdex
