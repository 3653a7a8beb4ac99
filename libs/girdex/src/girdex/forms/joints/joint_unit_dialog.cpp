// Dialog 1005 "Стыковое соединение".
#include "girdex/forms/joints/joint_unit_dialog.h"

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex/base/dialog_ids.h"
#include "girdex/forms/profile_dialog.h"
#include "girdex1/forms/dialog_kit.h"
#include "hostapi/validators.h"
#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/butt/joint_unit.h"
#include "girdex/members/profile.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/sortament.h"
#include "ui/message_map.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

constexpr int kDlgButt = 1005;
// Indexed by page_, so the order must follow the page numbers below.
constexpr int kHelpTopics[3] = {1001, 1002, 1003};
constexpr int kButtIdApply = 2013;
constexpr int kButtClientHeight = 360, kButtButtonsTop = 326;
// A page keeps its number when its tab is left out: without angles the plate page is still 2.
constexpr int kButtPageJoint = 0, kButtPageAngle = 1, kButtPagePlate = 2;
constexpr std::size_t kButtPages = 3;
constexpr int kButtIdStaggered = 2015, kButtIdPitch = 2016, kButtIdDesignation = 2017, kButtIdDiameter = 2018, kButtIdA2 = 2019,
              kButtIdA1 = 2020, kButtIdHoles = 2021, kButtIdTwoRows = 2022, kButtIdOneRow = 2023, kButtIdCut1 = 2024, kButtIdGap = 2025,
              kButtIdProfiles = 2028, kButtIdEdit = 2029, kButtIdBolts = 2038, kButtIdCut2 = 2042, kButtIdSwapRows = 2043;
constexpr int kButtIdAngleGost = 2044, kButtIdAngleSize = 2047, kButtIdChooseAngle = 2048, kButtIdAngleDesignation = 2051,
              kButtIdAngleMarking = 2052, kButtIdAngleSteel = 2054;
constexpr int kButtIdPlateDesignation = 2056, kButtIdPlateMarking = 2058, kButtIdPlateSteel = 2059, kButtIdPlateThickness = 2062,
              kButtIdPlateCount = 2064;
constexpr int kButtDesignationChars = 50, kButtTextChars = 20;
// With joint angles the plate count is fixed at the first value; otherwise the list offers 0 up to
// the second.
constexpr int kButtAnglePlates = 2, kButtPlatesMax = 4;
constexpr std::uint8_t kAngleSizesOnly = 0x06;  // no channels, no beams

}  // namespace

// Only creates the controls and sets their limits; SetupWindow puts the values in. The dialog
// keeps a reference to the unit and its handlers write straight into it, so the unit must outlive
// the dialog.
JointUnitDialog::JointUnitDialog(ui::owl::TWindow* parent, JointUnit& unit, bool angles)
    : UnitDialog(parent, kDlgButt, unit, "Стыковое соединение", kButtClientHeight, kButtPages),
      unit_(unit),
      angles_(angles) {
  PageLabel(kButtPageJoint, "Обозначение узла", {8, 44, 0, 0});
  designation_ = OnPage(kButtPageJoint, kit::Edit(this, this, kButtIdDesignation, {150, 40, 150, 21}, kButtDesignationChars));
  PageLabel(kButtPageJoint, "Диаметр  болтов", {8, 72, 0, 0});
  diameter_ = PageList(kButtPageJoint, kButtIdDiameter, {150, 68, 80, 21});
  PageLabel(kButtPageJoint, "Количество отверстий", {8, 100, 0, 0});
  holes_ = PageList(kButtPageJoint, kButtIdHoles, {150, 96, 80, 21});
  PageLabel(kButtPageJoint, "Количество болтов", {8, 128, 0, 0});
  bolts_ = PageList(kButtPageJoint, kButtIdBolts, {150, 124, 80, 21});
  PageLabel(kButtPageJoint, "Размер обреза 1", {8, 156, 0, 0});
  cut1_ = OnPage(kButtPageJoint, kit::Edit(this, this, kButtIdCut1, {150, 152, 80, 21}));
  PageLabel(kButtPageJoint, "Размер обреза 2", {8, 184, 0, 0});
  cut2_ = OnPage(kButtPageJoint, kit::Edit(this, this, kButtIdCut2, {150, 180, 80, 21}));
  PageLabel(kButtPageJoint, "Зазор  в стыке", {8, 212, 0, 0});
  gap_ = OnPage(kButtPageJoint, kit::Edit(this, this, kButtIdGap, {150, 208, 80, 21}));
  oneRow_ = OnPage(kButtPageJoint, kit::Radio(this, this, kButtIdOneRow, "В один ряд", {250, 40, 200, 21}));
  twoRows_ = OnPage(kButtPageJoint, kit::Radio(this, this, kButtIdTwoRows, "В два ряда", {250, 64, 200, 21}));
  staggered_ = OnPage(kButtPageJoint, kit::Radio(this, this, kButtIdStaggered, "В шахматном порядке", {250, 88, 200, 21}));
  swapRows_ = OnPage(kButtPageJoint, kit::Check(this, this, kButtIdSwapRows, "Поменять ряды", {266, 112, 180, 21}));
  PageLabel(kButtPageJoint, "a1, мм", {250, 156, 0, 0});
  a1_ = OnPage(kButtPageJoint, kit::Edit(this, this, kButtIdA1, {330, 152, 80, 21}));
  PageLabel(kButtPageJoint, "a2, мм", {250, 184, 0, 0});
  a2_ = OnPage(kButtPageJoint, kit::Edit(this, this, kButtIdA2, {330, 180, 80, 21}));
  PageLabel(kButtPageJoint, "Шаг, мм", {250, 212, 0, 0});
  pitch_ = OnPage(kButtPageJoint, kit::Edit(this, this, kButtIdPitch, {330, 208, 80, 21}));
  PageLabel(kButtPageJoint, "Параметры профиля", {8, 248, 0, 0});
  profiles_ = PageList(kButtPageJoint, kButtIdProfiles, {150, 244, 120, 21});
  OnPage(kButtPageJoint, kit::Button(this, this, kButtIdEdit, "Редактировать", {280, 242, 110, 25}));

  PageLabel(kButtPageAngle, "Сортамент", {8, 44, 0, 0});
  angleGost_ = OnPage(kButtPageAngle, kit::Edit(this, this, kButtIdAngleGost, {120, 40, 340, 21}));
  PageLabel(kButtPageAngle, "Номер", {8, 72, 0, 0});
  angleSize_ = OnPage(kButtPageAngle, kit::Edit(this, this, kButtIdAngleSize, {120, 68, 150, 21}));
  OnPage(kButtPageAngle, kit::Button(this, this, kButtIdChooseAngle, "Выбрать", {280, 66, 90, 25}));
  PageLabel(kButtPageAngle, "Обозначение", {8, 100, 0, 0});
  angleDesignation_ = OnPage(kButtPageAngle, kit::Edit(this, this, kButtIdAngleDesignation, {120, 96, 150, 21}, kButtTextChars));
  PageLabel(kButtPageAngle, "Маркировка", {8, 128, 0, 0});
  angleMarking_ = OnPage(kButtPageAngle, kit::Edit(this, this, kButtIdAngleMarking, {120, 124, 150, 21}, kButtTextChars));
  PageLabel(kButtPageAngle, "Материал", {8, 156, 0, 0});
  angleSteel_ = PageList(kButtPageAngle, kButtIdAngleSteel, {120, 152, 150, 21});

  PageLabel(kButtPagePlate, "Обозначение", {8, 44, 0, 0});
  plateDesignation_ = OnPage(kButtPagePlate, kit::Edit(this, this, kButtIdPlateDesignation, {120, 40, 150, 21}, kButtTextChars));
  PageLabel(kButtPagePlate, "Маркировка", {8, 72, 0, 0});
  plateMarking_ = OnPage(kButtPagePlate, kit::Edit(this, this, kButtIdPlateMarking, {120, 68, 150, 21}, kButtTextChars));
  PageLabel(kButtPagePlate, "Материал", {8, 100, 0, 0});
  plateSteel_ = PageList(kButtPagePlate, kButtIdPlateSteel, {120, 96, 150, 21});
  PageLabel(kButtPagePlate, "Толщина, мм", {8, 128, 0, 0});
  plateThickness_ = OnPage(kButtPagePlate, kit::Edit(this, this, kButtIdPlateThickness, {120, 124, 80, 21}));
  PageLabel(kButtPagePlate, "Количество", {8, 156, 0, 0});
  plateCount_ = PageList(kButtPagePlate, kButtIdPlateCount, {120, 152, 80, 21});

  AddButtons(kButtButtonsTop, kButtIdApply);
  // These two edits only display the chosen angle: ShowAngleTexts writes them, and a new angle
  // comes in through ChooseAngle.
  angleGost_->SetReadOnly(true);
  angleSize_->SetReadOnly(true);
  // Both cuts are typed as multiples of the bolt diameter, not as lengths, so these limits apply
  // to the factor: for a bolt of 20 the smallest cut is 1.5 * 20 = 30.
  cut1_->SetValidator(dt::GetValidator(1.5, 50, dt::kValidateReal));
  cut2_->SetValidator(dt::GetValidator(1.5, 50, dt::kValidateReal));
  gap_->SetValidator(dt::GetValidator(1, 100, dt::kValidateReal));
  a1_->SetValidator(dt::GetValidator(1, 250, dt::kValidateReal));
  a2_->SetValidator(dt::GetValidator(1, 250, dt::kValidateReal));
  pitch_->SetValidator(dt::GetValidator(1, 1000, dt::kValidateReal));
  plateThickness_->SetValidator(dt::GetValidator(1, 100, dt::kValidateReal));
  // joint_ creates no controls of its own. It points at the ones made above, so that the shared
  // hole and arrangement rules act on this page.
  joint_.diameter = diameter_, joint_.holes = holes_, joint_.bolts = bolts_;
  joint_.cutFactor = cut1_, joint_.a1 = a1_, joint_.a2 = a2_, joint_.pitch = pitch_;
  joint_.oneRow = oneRow_, joint_.twoRows = twoRows_, joint_.staggered = staggered_, joint_.swapRows = swapRows_;
  joint_.pitchlessHoles = 2;
  // Until this is set, the inherited hole, bolt and arrangement handlers return at once.
  memberPage_ = &joint_;
}

int JointUnitDialog::GetIdTopicHelp() { return kHelpTopics[page_]; }

// Copies the record into the controls. settingUp_ starts out true, so the change notifications
// that SetText may raise here do not write half-filled edits back into the record.
void JointUnitDialog::SetupWindow() {
  JointDialog::SetupWindow();
  const UnitBaseStruct& b = unit_.block.base;
  const ButtRecord& j = unit_.block.joint;
  AddTab(girdex::Text(ids::kStrPageJoint), kButtPageJoint);
  if (angles_) AddTab(girdex::Text(ids::kStrPageJointAngle), kButtPageAngle);
  AddTab(girdex::Text(ids::kStrPagePlate), kButtPagePlate);
  designation_->SetText(FieldText(b.designation));
  FillListFromString(ids::kStrBoltDiameters, *diameter_);
  // A diameter missing from the list leaves nothing newly selected, and the record keeps its value
  // until the user picks another.
  SelectListText(*diameter_, ShownNumber("%.0f", b.boltDiameter));
  FillListFromString(ids::kStrHoleCounts, *holes_);
  SelectListText(*holes_, std::to_string(j.holes));
  // The bolt list depends on the hole count, so it is filled before its selection is made: 4 holes
  // offer 0, 4, 8 .. 24, and 8 bolts select the third item.
  FillListMultiples(j.holes, *bolts_);
  SelectListText(*bolts_, std::to_string(j.boltCount));
  // The record holds the cuts as lengths while the edits show them as multiples of the diameter:
  // 40 with a bolt of 20 shows "2". A diameter of zero is replaced by 1, which avoids the division
  // by zero and shows the plain length.
  const double d = b.boltDiameter > 0 ? b.boltDiameter : 1;
  cut1_->SetText(ShownNumber("%g", b.size2 / d));
  cut2_->SetText(ShownNumber("%g", b.size3 / d));
  gap_->SetText(ShownNumber("%g", j.gap));
  a1_->SetText(ShownNumber("%g", j.a1));
  a2_->SetText(ShownNumber("%g", j.a2));
  pitch_->SetText(ShownNumber("%g", j.pitch));
  // The same rule as joint_.pitchlessHoles, which HolesChanged applies once the user picks another
  // count.
  pitch_->SetEnabled(j.holes != 2);
  ui::SetCheckQuietly(*oneRow_, j.arrangement == 1);
  ui::SetCheckQuietly(*twoRows_, j.arrangement == 2);
  // Values 3 and 4 are both staggered; 4 has the rows swapped as well, which the check box below
  // shows.
  ui::SetCheckQuietly(*staggered_, j.arrangement >= 3);
  ui::SetCheckQuietly(*swapRows_, j.arrangement == 4);
  // Reads the radio buttons, so it follows the lines that set them.
  joint_.ArrangementRule();
  profiles_->Items().Add(girdex::Text(ids::kStrButtProfile1));
  profiles_->Items().Add(girdex::Text(ids::kStrProfile2));
  // Any index other than 1 falls back to the first profile.
  profiles_->SetItemIndex(currentIndex == 1 ? 1 : 0);
  FillSteelGrades(*angleSteel_);
  FillSteelGrades(*plateSteel_);
  angleSteel_->SetItemIndex(j.angleSteel);
  plateSteel_->SetItemIndex(j.plateSteel);
  ShowAngleTexts();
  angleDesignation_->SetText(FieldText(j.angleDesignation));
  angleMarking_->SetText(FieldText(j.angleMarking));
  plateDesignation_->SetText(FieldText(j.plateDesignation));
  plateMarking_->SetText(FieldText(j.plateMarking));
  plateThickness_->SetText(ShownNumber("%g", j.plateThickness));
  // With angles the list holds the single item "2" and is disabled. SteelChosen does not store the
  // count in that case, so it is written to the record here.
  if (angles_) {
    plateCount_->Items().Add(std::to_string(kButtAnglePlates));
    plateCount_->SetItemIndex(0);
    plateCount_->SetEnabled(false);
    unit_.block.joint.plateCount = kButtAnglePlates;
  } else {
    // Items run from 0, so an item's index equals the plate count it stands for. The next line and
    // SteelChosen both rely on this.
    for (int i = 0; i <= kButtPlatesMax; ++i) plateCount_->Items().Add(std::to_string(i));
    plateCount_->SetItemIndex(j.plateCount);
  }
  ShowPage(kButtPageJoint);
  EndSetup(OpenedPending());
}

// Checks a page by its number, whether or not it is the one shown. The angle page has no edits
// with a validator and so counts as valid.
bool JointUnitDialog::PageValid(int page, bool report) {
  switch (page) {
    case kButtPageJoint:
      // Disabled a2 and pitch edits are skipped, so a leftover value the user cannot reach does
      // not block the dialog. The chain stops at the first invalid edit, and the ones after it are
      // not asked to report.
      return cut1_->IsValid(report) && cut2_->IsValid(report) && gap_->IsValid(report) && a1_->IsValid(report) &&
             (!a2_->Enabled() || a2_->IsValid(report)) && (!pitch_->Enabled() || pitch_->IsValid(report));
    case kButtPagePlate:
      return plateThickness_->IsValid(report);
    default:
      return true;
  }
}

void JointUnitDialog::ShowAngleTexts() {
  const ButtRecord& j = unit_.block.joint;
  angleGost_->SetText(GostTitle(j.angleGost, 0, false));
  angleSize_->SetText(ProfileSizeText(j.angleGost, j.angleWidth, j.angleHeight, j.angleThickness));
}

// Keeps the cut factors and rescales the stored lengths: at factor 2, going from a bolt of 16 to
// one of 20 changes the cut from 32 to 40.
void JointUnitDialog::DiameterChosen() {
  UnitBaseStruct& b = unit_.block.base;
  double d = b.boltDiameter;
  // With nothing selected d keeps the stored diameter, so the block below is skipped.
  GetListValue(*diameter_, d);
  if (d != b.boltDiameter) {
    b.boltDiameter = static_cast<float>(d);
    // A factor that is not valid at this moment leaves the old length in the record.
    if (cut1_->IsValid(false)) b.size2 = static_cast<float>(GetEditValue(*cut1_) * d);
    if (cut2_->IsValid(false)) b.size3 = static_cast<float>(GetEditValue(*cut2_) * d);
    leaderStale_ = true;
  }
  Changed();
}

MemberHoles JointUnitDialog::CurrentHoles() const {
  const ButtRecord& j = unit_.block.joint;
  // The cut size is not filled in: this joint has two cuts, kept in size2 and size3 and handled by
  // DiameterChosen and NumberChanged.
  MemberHoles m;
  m.d = unit_.block.base.boltDiameter;
  m.holes = j.holes;
  m.bolts = j.boltCount;
  m.a1 = j.a1, m.a2 = j.a2, m.pitch = j.pitch;
  m.arrangement = j.arrangement;
  return m;
}

// The record is packed: each field is written by value. The spacing is the edits' (NumberChanged).
void JointUnitDialog::StoreHoles(const MemberHoles& m) {
  // The diameter in m is not stored here, because DiameterChosen has to change it together with
  // the two cut lengths.
  ButtRecord& j = unit_.block.joint;
  j.holes = m.holes;
  j.boltCount = m.bolts;
  j.arrangement = m.arrangement;
}

// Serves all the numeric edits: whichever one changed, each valid edit is stored again. A
// half-typed or empty number is passed over, so the record keeps the last valid value while the
// user types.
void JointUnitDialog::NumberChanged() {
  // Without this guard the first SetText in SetupWindow could store values from edits that are not
  // filled yet.
  if (settingUp_) return;
  UnitBaseStruct& b = unit_.block.base;
  ButtRecord& j = unit_.block.joint;
  // The record is packed: each field is written by value.
  auto valid = [](ui::owl::TEdit& e) { return e.IsValid(false); };
  auto value = [](ui::owl::TEdit& e, double factor = 1) { return static_cast<float>(GetEditValue(e) * factor); };
  // Turns the factor back into a length, the reverse of SetupWindow: "2.5" with a bolt of 20
  // stores 50.
  if (valid(*cut1_)) b.size2 = value(*cut1_, b.boltDiameter);
  if (valid(*cut2_)) b.size3 = value(*cut2_, b.boltDiameter);
  if (valid(*gap_)) j.gap = value(*gap_);
  if (valid(*a1_)) j.a1 = value(*a1_);
  if (valid(*a2_)) j.a2 = value(*a2_);
  if (valid(*pitch_)) j.pitch = value(*pitch_);
  // Kept for comparison, because among these numbers only a new plate thickness marks the leader
  // stale.
  const float thickness = j.plateThickness;
  if (valid(*plateThickness_)) j.plateThickness = value(*plateThickness_);
  if (thickness != j.plateThickness) leaderStale_ = true;
  Changed();
}

void JointUnitDialog::TextsChanged() {
  // All five texts are stored on each change, so during set-up the first filled edit would
  // otherwise overwrite the other texts with the contents of edits still empty.
  if (settingUp_) return;
  UnitBaseStruct& b = unit_.block.base;
  ButtRecord& j = unit_.block.joint;
  PutRecordText(b.designation, designation_->Text());
  PutRecordText(j.angleDesignation, angleDesignation_->Text());
  PutRecordText(j.angleMarking, angleMarking_->Text());
  PutRecordText(j.plateDesignation, plateDesignation_->Text());
  PutRecordText(j.plateMarking, plateMarking_->Text());
  Changed();
}

// Serves both steel lists and the plate count. The record stores the item index of a grade, so the
// order in which FillSteelGrades adds them matters: reordering would make existing records show
// another grade.
void JointUnitDialog::SteelChosen() {
  ButtRecord& j = unit_.block.joint;
  // An index below zero means nothing is selected, and the stored grade stays.
  if (angleSteel_->ItemIndex() >= 0) j.angleSteel = angleSteel_->ItemIndex();
  if (plateSteel_->ItemIndex() >= 0) j.plateSteel = plateSteel_->ItemIndex();
  // With angles the only item is "2" at index 0, so storing the index would turn two plates into
  // none.
  if (!angles_ && plateCount_->ItemIndex() >= 0) j.plateCount = plateCount_->ItemIndex();
  Changed();
}

// Works on a temporary Profile loaded from the record. The record is written only after the choice
// is confirmed, so a cancelled choice changes nothing.
void JointUnitDialog::ChooseAngle() {
  ButtRecord& j = unit_.block.joint;
  Profile angle;
  angle.block.gost = j.angleGost;
  angle.block.height = j.angleHeight;
  angle.block.width = j.angleWidth;
  angle.block.thickness = j.angleThickness;
  angle.block.radius = j.angleRadius;
  angle.block.radius2 = j.angleRadius2;
  angle.block.flags = j.angleFlags;
  angle.options = kAngleSizesOnly;
  if (!ChooseProfileSize(this, angle)) return;
  j.angleGost = angle.block.gost;
  j.angleHeight = angle.block.height;
  j.angleWidth = angle.block.width;
  j.angleThickness = angle.block.thickness;
  j.angleRadius = angle.block.radius;
  j.angleRadius2 = angle.block.radius2;
  j.angleFlags = angle.block.flags;
  // Taken from the chosen size but not passed in above, so the mass in the record always follows
  // the last confirmed choice.
  j.angleMassPerMetre = angle.block.massPerMetre;
  // Reads the record, so it has to come after the new sizes are stored.
  ShowAngleTexts();
  leaderStale_ = true;
  Changed();
}

// Does not call Changed: the selection only says which profile to edit and alters nothing in the
// joint.
void JointUnitDialog::ProfileChosen() { currentIndex = profiles_->ItemIndex(); }

void JointUnitDialog::EditProfile() {
  // Read again here because the user may press the button without ever having changed the list's
  // selection.
  currentIndex = profiles_->ItemIndex();
  modeFlags |= unit_flag::kEditProfile;
  // Closes with the cancel code, so the kEditProfile flag is what tells this exit from a plain
  // cancel. The flag and the index are set before the dialog goes away.
  Destroy(IDCANCEL_CODE);
}

// Both pages with edits are checked, whichever is shown; not again after an Apply that found its
// page invalid (that was reported once).
bool JointUnitDialog::ReadyToCreate() {
  // lastValid_ is tested first, so when it is false neither page is checked and no second report
  // appears. The joint page comes before the plate page, and its failure hides any on the second.
  return lastValid_ && PageValid(kButtPageJoint, true) && PageValid(kButtPagePlate, true);
}

void JointUnitDialog::ConnectTable() {
  // Static, so the table is built once and shared by every instance: it holds member pointers and
  // no object, and Connect binds it to this dialog. A control created in the constructor reacts
  // only if its id has a row here.
  static const ui::TMessageMap<JointUnitDialog> table = {
      {kButtIdDiameter, ui::TNotify::SelChange, &JointUnitDialog::DiameterChosen},
      {kButtIdHoles, ui::TNotify::SelChange, &JointUnitDialog::HolesChosen},
      {kButtIdBolts, ui::TNotify::SelChange, &JointUnitDialog::BoltsChosen},
      {kButtIdOneRow, ui::TNotify::Clicked, &JointUnitDialog::ArrangementClicked},
      {kButtIdTwoRows, ui::TNotify::Clicked, &JointUnitDialog::ArrangementClicked},
      {kButtIdStaggered, ui::TNotify::Clicked, &JointUnitDialog::ArrangementClicked},
      {kButtIdSwapRows, ui::TNotify::Clicked, &JointUnitDialog::ArrangementClicked},
      {kButtIdCut1, ui::TNotify::Change, &JointUnitDialog::NumberChanged},
      {kButtIdCut2, ui::TNotify::Change, &JointUnitDialog::NumberChanged},
      {kButtIdGap, ui::TNotify::Change, &JointUnitDialog::NumberChanged},
      {kButtIdA1, ui::TNotify::Change, &JointUnitDialog::NumberChanged},
      {kButtIdA2, ui::TNotify::Change, &JointUnitDialog::NumberChanged},
      {kButtIdPitch, ui::TNotify::Change, &JointUnitDialog::NumberChanged},
      {kButtIdPlateThickness, ui::TNotify::Change, &JointUnitDialog::NumberChanged},
      {kButtIdDesignation, ui::TNotify::Change, &JointUnitDialog::TextsChanged},
      {kButtIdAngleDesignation, ui::TNotify::Change, &JointUnitDialog::TextsChanged},
      {kButtIdAngleMarking, ui::TNotify::Change, &JointUnitDialog::TextsChanged},
      {kButtIdPlateDesignation, ui::TNotify::Change, &JointUnitDialog::TextsChanged},
      {kButtIdPlateMarking, ui::TNotify::Change, &JointUnitDialog::TextsChanged},
      {kButtIdAngleSteel, ui::TNotify::SelChange, &JointUnitDialog::SteelChosen},
      {kButtIdPlateSteel, ui::TNotify::SelChange, &JointUnitDialog::SteelChosen},
      {kButtIdPlateCount, ui::TNotify::SelChange, &JointUnitDialog::SteelChosen},
      {kButtIdChooseAngle, ui::TNotify::Clicked, &JointUnitDialog::ChooseAngle},
      {kButtIdProfiles, ui::TNotify::SelChange, &JointUnitDialog::ProfileChosen},
      {kButtIdEdit, ui::TNotify::Clicked, &JointUnitDialog::EditProfile},
      {kButtIdApply, ui::TNotify::Clicked, &JointUnitDialog::Apply},
  };
  table.Connect(*this);
}

}  // namespace girdex
