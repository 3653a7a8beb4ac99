// Dialog 1014 "Башмак".
#include "girdex/dialogs/joints/shoe_dialog.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex/base/dialog_ids.h"
#include "girdex1/dialogs/dialog_kit.h"
#include "hostapi/documents.h"
#include "hostapi/validators.h"
#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/base/member_ranges.h"
#include "girdex/joints/shoe/shoe_unit.h"
#include "girdex/members/profile_block.h"
#include "platform/codepage.h"
#include "ui/message_map.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

constexpr int kShDlgShoe = 1014;
constexpr int kShHelpTopics[3] = {1401, 1402, 1403};
constexpr int kShPageJoint = 0, kShPagePlate = 1, kShPageMembers = 2;
constexpr int kShIdTabs = 2012, kShIdApply = 2001, kShIdScale = 2220;
constexpr int kShIdGussetSteel = 2113, kShIdRibSteel = 2114, kShIdNewContour = 2118, kShIdDesignation = 2120,
              kShIdRibThickness = 2123, kShIdGussetThickness = 2124, kShIdMarking = 2125, kShIdBelt = 2127;
constexpr int kShIdHoleDiameter = 2129, kShIdHoleDistance = 2131, kShIdWidth = 2132, kShIdHeight = 2133,
              kShIdWeld = 2136, kShIdOffset = 2138, kShIdLeft = 2139, kShIdPlateSteel = 2142;
constexpr int kShIdMembers = 2144, kShIdHoles = 2145, kShIdA1 = 2147, kShIdA2 = 2149, kShIdPitch = 2151,
              kShIdOneRow = 2152, kShIdTwoRows = 2153, kShIdStaggered = 2154, kShIdEdit = 2155, kShIdCut = 2156,
              kShIdDiameter = 2160, kShIdEndDistance = 2161, kShIdBolts = 2164, kShIdSwapRows = 2165;
constexpr int kShDesignationChars = 50, kShMarkingChars = 49;
constexpr double kShThicknessAllowance = 20;
constexpr double kShHoleDiameterLow = 1, kShHoleDiameterHigh = 300, kShLLow = 1, kShLHigh = 1000, kShBig = 100000;

std::string ShShown(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

ShoeUnitDialog::ShoeUnitDialog(ui::owl::TWindow* parent, ShoeUnit& unit) : JointDialog(parent, kShDlgShoe), unit_(unit) {
  memberPage_ = &member_;
  SetCaption("Башмак");
  SetClientWidth(470);
  SetClientHeight(330);
  tabs_ = kit::IdControl<ui::owl::TTabControl>(this, this, kShIdTabs, nullptr, {8, 8, 454, 24});
  tabs_->OnChanging = [this](ui::TObject*, bool& allow) { allow = PageValid(page_, true); };
  tabs_->OnChange = [this](ui::TObject*) { ShowPage(tabs_->GetSel()); };
  auto label = [&](int page, const char* text, ui::TPlace place) {
    pages_[static_cast<std::size_t>(page)].push_back(kit::Label(this, this, text, place));
  };
  auto add = [&](int page, auto* control) {
    pages_[static_cast<std::size_t>(page)].push_back(control);
    return control;
  };
  auto combo = [&](int page, int id, ui::TPlace place) {
    ui::TComboBox* c = add(page, kit::IdControl<ui::TComboBox>(this, this, id, nullptr, place));
    c->SetStyle(ui::csDropDownList);
    return c;
  };
  auto real = [](ui::owl::TEdit* e, double low, double high) {
    e->SetValidator(dt::GetValidator(low, high, dt::kValidateReal));
    return e;
  };
  // Page 1: the joint.
  label(kShPageJoint, "Обозначение узла", {8, 44, 0, 0});
  designation_ = add(kShPageJoint, kit::Edit(this, this, kShIdDesignation, {170, 40, 280, 21}, kShDesignationChars - 1));
  label(kShPageJoint, "Маркировка узла", {8, 72, 0, 0});
  marking_ = add(kShPageJoint, kit::Edit(this, this, kShIdMarking, {170, 68, 280, 21}, kShMarkingChars));
  label(kShPageJoint, "Выбор пояса:", {8, 100, 0, 0});
  belt_ = combo(kShPageJoint, kShIdBelt, {170, 96, 120, 21});
  add(kShPageJoint, kit::Button(this, this, kShIdNewContour, "Указать новый контур", {300, 94, 150, 25}));
  label(kShPageJoint, "Параметры косынки", {8, 132, 0, 0});
  label(kShPageJoint, "Толщина :", {16, 156, 0, 0});
  gussetThickness_ = add(kShPageJoint, kit::Edit(this, this, kShIdGussetThickness, {100, 152, 80, 21}));
  label(kShPageJoint, "Материал", {16, 184, 0, 0});
  gussetSteel_ = combo(kShPageJoint, kShIdGussetSteel, {100, 180, 120, 21});
  label(kShPageJoint, "Параметры ребра", {240, 132, 0, 0});
  label(kShPageJoint, "Толщина:", {248, 156, 0, 0});
  ribThickness_ = add(kShPageJoint, kit::Edit(this, this, kShIdRibThickness, {330, 152, 80, 21}));
  label(kShPageJoint, "Материал", {248, 184, 0, 0});
  ribSteel_ = combo(kShPageJoint, kShIdRibSteel, {330, 180, 120, 21});
  // Page 2: the plate.
  const struct {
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
  int top = 44;
  for (const auto& p : plate) {
    label(kShPagePlate, p.text, {8, top + 4, 0, 0});
    *p.edit = add(kShPagePlate, real(kit::Edit(this, this, p.id, {230, top, 100, 21}), p.low, p.high));
    top += 28;
  }
  left_ = add(kShPagePlate, kit::Check(this, this, kShIdLeft, "Смещение влево", {8, top, 200, 21}));
  label(kShPagePlate, "Материал", {8, top + 32, 0, 0});
  plateSteel_ = combo(kShPagePlate, kShIdPlateSteel, {230, top + 28, 120, 21});
  // Page 3: the members.
  label(kShPageMembers, "Текущий профиль:", {8, 44, 0, 0});
  members_ = combo(kShPageMembers, kShIdMembers, {130, 40, 110, 21});
  add(kShPageMembers, kit::Button(this, this, kShIdEdit, "Редактировать профиль", {260, 38, 180, 25}));
  label(kShPageMembers, "Диаметр болтов:", {8, 76, 0, 0});
  member_.diameter = combo(kShPageMembers, kShIdDiameter, {170, 72, 70, 21});
  label(kShPageMembers, "Количество отверстий", {8, 104, 0, 0});
  member_.holes = combo(kShPageMembers, kShIdHoles, {170, 100, 70, 21});
  label(kShPageMembers, "Количество болтов", {8, 132, 0, 0});
  member_.bolts = combo(kShPageMembers, kShIdBolts, {170, 128, 70, 21});
  label(kShPageMembers, "Размер обреза", {8, 160, 0, 0});
  member_.cutFactor = add(kShPageMembers, real(kit::Edit(this, this, kShIdCut, {170, 156, 70, 21}), kCutFactorLow, kCutFactorHigh));
  label(kShPageMembers, "Расстояние до торца профиля", {8, 188, 0, 0});
  endDistance_ = add(kShPageMembers, real(kit::Edit(this, this, kShIdEndDistance, {200, 184, 70, 21}), 0, kShoeEndDistanceHigh));
  label(kShPageMembers, "a1, мм", {260, 76, 0, 0});
  member_.a1 = add(kShPageMembers, real(kit::Edit(this, this, kShIdA1, {330, 72, 70, 21}), kShoeGaugeLow, kShoeGaugeHigh));
  label(kShPageMembers, "a2, мм", {260, 104, 0, 0});
  member_.a2 = add(kShPageMembers, real(kit::Edit(this, this, kShIdA2, {330, 100, 70, 21}), kShoeGaugeLow, kShoeGaugeHigh));
  label(kShPageMembers, "Шаг, мм", {260, 132, 0, 0});
  member_.pitch = add(kShPageMembers, real(kit::Edit(this, this, kShIdPitch, {330, 128, 70, 21}), kPitchLow, kPitchHigh));
  member_.oneRow = add(kShPageMembers, kit::Radio(this, this, kShIdOneRow, "В один ряд", {8, 216, 140, 21}));
  member_.twoRows = add(kShPageMembers, kit::Radio(this, this, kShIdTwoRows, "В два ряда", {150, 216, 140, 21}));
  member_.staggered = add(kShPageMembers, kit::Radio(this, this, kShIdStaggered, "В шахматном порядке", {8, 240, 180, 21}));
  member_.swapRows = add(kShPageMembers, kit::Check(this, this, kShIdSwapRows, "Поменять ряды", {200, 240, 150, 21}));

  kit::Button(this, this, 1, "Создать", {8, 296, 80, 25})->SetDefault(true);
  apply_ = kit::Button(this, this, kShIdApply, "Применить", {96, 296, 80, 25});
  kit::Button(this, this, 2, "Отмена", {184, 296, 80, 25});
  kit::Button(this, this, kShIdScale, "Масштаб", {272, 296, 80, 25});
  kit::Button(this, this, 9, "Справка", {360, 296, 80, 25});
}

int ShoeUnitDialog::GetIdTopicHelp() { return kShHelpTopics[page_]; }

MemberHoles ShoeUnitDialog::CurrentHoles() const {
  const std::uint32_t i = static_cast<std::uint32_t>(unit_.currentMember);
  return i < unit_.records.Count() ? MemberHolesOf(unit_.records[i]) : MemberHoles{};
}

void ShoeUnitDialog::StoreHoles(const MemberHoles& m) {
  const std::uint32_t i = static_cast<std::uint32_t>(unit_.currentMember);
  if (i < unit_.records.Count()) StoreMemberHoles(m, unit_.records[i]);
}

void ShoeUnitDialog::FillMember() {
  const bool was = settingUp_;
  settingUp_ = true;
  member_.Fill(CurrentHoles(), "%g");
  const std::uint32_t i = static_cast<std::uint32_t>(unit_.currentMember);
  if (i < unit_.records.Count()) endDistance_->SetText(ShShown(unit_.records[i].endDistance));
  settingUp_ = was;
}

void ShoeUnitDialog::SetupWindow() {
  JointDialog::SetupWindow();
  const ShoeUnitStruct& s = unit_.block.shoe;
  bool pending = (modeFlags & (unit_flag::kApplyPending | unit_flag::kProfileChanged)) != 0;
  for (int id : {ids::kStrShoePageJoint, ids::kStrShoePagePlate, ids::kStrShoePageProfiles}) tabs_->Add(girdex::Text(id));
  designation_->SetText(FieldText(unit_.block.base.designation));
  for (ui::TComboBox* list : {gussetSteel_, ribSteel_, plateSteel_})
    for (int id = ids::kStrSteelFirst; id < ids::kStrSteelFirst + kSteelGrades; ++id) list->Items().Add(girdex::Text(id));
  gussetSteel_->SetItemIndex(s.gussetSteel);
  ribSteel_->SetItemIndex(s.ribSteel);
  plateSteel_->SetItemIndex(s.plateSteel);
  marking_->SetText(FieldText(s.marking));
  if (unit_.currentMember < 0 || static_cast<std::size_t>(unit_.currentMember) >= unit_.profiles.size())
    unit_.currentMember = 0;
  if (currentIndex >= 0 && static_cast<std::size_t>(currentIndex) < unit_.profiles.size()) unit_.currentMember = currentIndex;
  FillMember();
  for (std::size_t i = 0; i < unit_.profiles.size(); ++i) members_->Items().Add(MemberCaption(static_cast<int>(i)));
  members_->SetItemIndex(unit_.currentMember);
  int beltEntry = -1;
  for (std::size_t i = 0; i < unit_.profiles.size(); ++i) {
    if (!unit_.EndsAtAttach(unit_.profiles[i])) continue;
    if (unit_.profiles[i] == unit_.belt) beltEntry = belt_->Items().Count();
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
  ui::SetCheckQuietly(*left_, s.offsetLeft != 0);
  ShowPage(kShPageJoint);
  apply_->SetEnabled(pending);
  settingUp_ = false;
  ConvertLangSource();
}

void ShoeUnitDialog::ShowPage(int page) {
  page_ = page;
  for (std::size_t p = 0; p < pages_.size(); ++p)
    for (ui::TControl* c : pages_[p]) c->SetVisible(static_cast<int>(p) == page);
  if (page == kShPageMembers) member_.ArrangementRule();
}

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

void ShoeUnitDialog::Changed() {
  if (settingUp_) return;
  apply_->SetEnabled(true);
  modeFlags |= unit_flag::kApplyPending;
}

void ShoeUnitDialog::ThicknessRanges() {
  const double high = unit_.block.shoe.weldLeg + kShThicknessAllowance;
  for (ui::owl::TEdit* e : {gussetThickness_, ribThickness_}) e->SetValidator(dt::GetValidator(0, high, dt::kValidateReal));
}

void ShoeUnitDialog::TextsChanged() {
  if (settingUp_) return;
  PutRecordText(unit_.block.base.designation, designation_->Text());
  PutRecordText(unit_.block.shoe.marking, marking_->Text());
  Changed();
}

void ShoeUnitDialog::NumberChanged() {
  if (settingUp_) return;
  ShoeUnitStruct& s = unit_.block.shoe;
  // These store only what the user typed (the edit reports a modification).
  const auto take = [](ui::owl::TEdit* e, float& field, bool modifiedOnly) {
    if (!e->IsValid(false) || (modifiedOnly && !e->Modified())) return false;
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
  if (take(weld_, s.weldLeg, true)) ThicknessRanges();
  if (take(holeDiameter_, s.holeDiameter, false)) {
    leaderStale_ = true;
    ThicknessRanges();
  }
  Changed();
}

void ShoeUnitDialog::SteelChosen() {
  ShoeUnitStruct& s = unit_.block.shoe;
  if (gussetSteel_->ItemIndex() >= 0) s.gussetSteel = gussetSteel_->ItemIndex();
  if (ribSteel_->ItemIndex() >= 0) s.ribSteel = ribSteel_->ItemIndex();
  if (plateSteel_->ItemIndex() >= 0) s.plateSteel = plateSteel_->ItemIndex();
  Changed();
}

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

void ShoeUnitDialog::MemberChosen() {
  if (!PageValid(page_, true)) {
    members_->SetItemIndex(unit_.currentMember);
    return;
  }
  if (members_->ItemIndex() >= 0) unit_.currentMember = members_->ItemIndex();
  currentIndex = unit_.currentMember;
  FillMember();
}

void ShoeUnitDialog::DiameterChosen() {
  MemberHoles m = CurrentHoles();
  GetListValue(*member_.diameter, m.d);
  // The cut size keeps its multiple of d, in whole millimetres.
  if (member_.cutFactor->IsValid(false)) m.cutSize = std::trunc(m.d * GetEditValue(*member_.cutFactor));
  StoreHoles(m);
  leaderStale_ = true;
  ThicknessRanges();
  Changed();
}

void ShoeUnitDialog::MemberNumberChanged() {
  if (settingUp_) return;
  MemberHoles m = CurrentHoles();
  if (member_.cutFactor->IsValid(false) && member_.cutFactor->Modified())
    m.cutSize = std::trunc(m.d * GetEditValue(*member_.cutFactor));
  ReadSpacing(m);
  StoreHoles(m);
  const std::uint32_t i = static_cast<std::uint32_t>(unit_.currentMember);
  if (i < unit_.records.Count() && endDistance_->IsValid(false) && endDistance_->Modified())
    unit_.records[i].endDistance = static_cast<float>(GetEditValue(*endDistance_));
  Changed();
}

void ShoeUnitDialog::EditProfile() {
  currentIndex = unit_.currentMember;
  modeFlags |= unit_flag::kEditProfile;
  Destroy(IDOK_CODE);
}

void ShoeUnitDialog::NewContour() {
  modeFlags |= unit_flag::kPickContour;
  Destroy(IDOK_CODE);
}

void ShoeUnitDialog::Apply() {
  if (!apply_->Enabled()) return;
  if (leaderStale_) leaderStale_ = !unit_.MakeLeaderText();
  lastValid_ = PageValid(page_, true);
  if (!lastValid_) return;
  unit_.Highlight(false);
  unit_.Build(true);
  unit_.Highlight(true);
  apply_->SetEnabled(false);
  modeFlags = static_cast<std::uint8_t>(modeFlags & ~(unit_flag::kApplyPending | unit_flag::kProfileChanged));
}

void ShoeUnitDialog::CmOk() {
  if (apply_->Enabled()) Apply();
  if (!lastValid_ || !PageValid(page_, true)) return;
  if (unit_.CheckAll(this, true)) Destroy(IDOK_CODE);
}

void ShoeUnitDialog::ConnectTable() {
  using D = ShoeUnitDialog;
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
