// Dialog 1006 "Паук".
#include "girdex/dialogs/joints/spider_dialog.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex/base/dialog_ids.h"
#include "girdex1/dialogs/dialog_kit.h"
#include "hostapi/validators.h"
#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/spider/spider_unit.h"
#include "girdex/members/profile_block.h"
#include "platform/codepage.h"
#include "ui/message_map.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

constexpr int kSpDlgSpider = 1006;
constexpr int kSpHelpTopics[4] = {1301, 1302, 1303, 1304};
constexpr int kSpPageJoint = 0, kSpPageUpper = 1, kSpPageMiddle = 2, kSpPageLower = 3;
constexpr int kSpIdTabs = 2012, kSpIdApply = 2013, kSpIdScale = 2220;
constexpr int kSpIdThickness = 2066, kSpIdDesignation = 2068, kSpIdSteel = 2070, kSpIdPlateGroup = 2072,
              kSpIdPlateDesignation = 2073, kSpIdPlateMarking = 2075;
// Per group page: diameter, holes, bolts, edge, gap, pitch, chooser, edit button, group box.
struct SpGroupIds {
  int diameter, holes, bolts, edge, gap, pitch, chooser, edit, group;
};
constexpr SpGroupIds kSpUpperIds{2078, 2079, 2087, 2084, 2090, 2085, 2077, 2086, 2089};
constexpr SpGroupIds kSpMiddleIds{2092, 2093, 2101, 2100, 0, 2097, 0, 2098, 0};
constexpr SpGroupIds kSpLowerIds{2103, 2105, 2114, 2108, 2116, 2111, 2104, 2112, 2113};
constexpr int kSpDesignationChars = 50, kSpTextChars = 20, kSpSteelGrades = 6;
constexpr double kSpPairEdgeLow = 1.5, kSpPairEdgeHigh = 50, kSpMiddleEdgeLow = 1.5, kSpMiddleEdgeHigh = 2;
constexpr double kSpGapLow = 15, kSpGapHigh = 100, kSpPitchLow = 1, kSpPitchHigh = 1000, kSpThicknessLow = 1,
                 kSpThicknessHigh = 100;

std::string SpShown(const char* format, double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

template <std::size_t N>
void SpPutText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  platform::PutFixedCp1251(field, N, text);
}

const SpGroupIds& SpIdsOf(int page) { return page == kSpPageUpper ? kSpUpperIds : page == kSpPageMiddle ? kSpMiddleIds : kSpLowerIds; }

// The record's fields of a bolt group page, read and written by value (the record is packed).
struct SpGroupValues {
  double d;
  int holes;  // per member
  int bolts;
  double edge;
  double gap;
  double pitch;
};

SpGroupValues SpRead(const SpiderUnit& u, int page) {
  const SpiderStruct& s = u.block.spider;
  const UnitBaseStruct& b = u.block.base;
  if (page == kSpPageUpper) return {s.boltUpper, s.holesUpper, s.boltsUpper, b.size2, s.gapUpper, s.pitchUpper};
  if (page == kSpPageMiddle) return {b.boltDiameter, s.holesMiddle, s.boltsMiddle, s.edgeMiddle, 0, s.pitchMiddle};
  return {s.boltLower, s.holesLower, s.boltsLower, b.size3, s.gapLower, s.pitchLower};
}

void SpWrite(SpiderUnit& u, int page, const SpGroupValues& v) {
  SpiderStruct& s = u.block.spider;
  UnitBaseStruct& b = u.block.base;
  const auto f = [](double x) { return static_cast<float>(x); };
  if (page == kSpPageUpper) {
    s.boltUpper = f(v.d), s.holesUpper = v.holes, s.boltsUpper = v.bolts, b.size2 = f(v.edge), s.gapUpper = f(v.gap),
    s.pitchUpper = f(v.pitch);
  } else if (page == kSpPageMiddle) {
    b.boltDiameter = f(v.d), s.holesMiddle = v.holes, s.boltsMiddle = v.bolts, s.edgeMiddle = f(v.edge),
    s.pitchMiddle = f(v.pitch);
  } else {
    s.boltLower = f(v.d), s.holesLower = v.holes, s.boltsLower = v.bolts, b.size3 = f(v.edge), s.gapLower = f(v.gap),
    s.pitchLower = f(v.pitch);
  }
}

// Pairs show and choose the holes of both members together.
int SpHolesShown(int page, int holes) { return page == kSpPageMiddle ? holes : 2 * holes; }

}  // namespace

SpiderUnitDialog::SpiderUnitDialog(ui::owl::TWindow* parent, SpiderUnit& unit)
    : JointDialog(parent, kSpDlgSpider), unit_(unit) {
  SetCaption("Паук");
  SetClientWidth(470);
  SetClientHeight(300);
  tabs_ = kit::IdControl<ui::owl::TTabControl>(this, this, kSpIdTabs, nullptr, {8, 8, 454, 24});
  tabs_->OnChanging = [this](ui::TObject*, bool& allow) { allow = PageValid(page_, true); };
  tabs_->OnChange = [this](ui::TObject*) { ShowPage(tabs_->GetSel()); };
  auto label = [&](int page, const char* text, ui::TPlace place) {
    pages_[static_cast<std::size_t>(page)].push_back(kit::Label(this, this, text, place));
  };
  auto add = [&](int page, auto* control) {
    pages_[static_cast<std::size_t>(page)].push_back(control);
    return control;
  };
  label(kSpPageJoint, "Обозначение узла", {8, 44, 0, 0});
  designation_ = add(kSpPageJoint, kit::Edit(this, this, kSpIdDesignation, {150, 40, 200, 21}, kSpDesignationChars));
  label(kSpPageJoint, "Параметры пластины", {8, 76, 0, 0});
  label(kSpPageJoint, "Обозначение", {16, 100, 0, 0});
  plateDesignation_ = add(kSpPageJoint, kit::Edit(this, this, kSpIdPlateDesignation, {150, 96, 150, 21}, kSpTextChars));
  label(kSpPageJoint, "Маркировка", {16, 128, 0, 0});
  plateMarking_ = add(kSpPageJoint, kit::Edit(this, this, kSpIdPlateMarking, {150, 124, 150, 21}, kSpTextChars));
  label(kSpPageJoint, "Материал", {16, 156, 0, 0});
  steel_ = add(kSpPageJoint, kit::IdControl<ui::TComboBox>(this, this, kSpIdSteel, nullptr, {150, 152, 150, 21}));
  label(kSpPageJoint, "Толщина, мм", {16, 184, 0, 0});
  thickness_ = add(kSpPageJoint, kit::Edit(this, this, kSpIdThickness, {150, 180, 80, 21}));

  for (int page : {kSpPageUpper, kSpPageMiddle, kSpPageLower}) {
    const SpGroupIds& id = SpIdsOf(page);
    GroupPage& g = groups_[static_cast<std::size_t>(page)];
    label(page, "Диаметр болтов", {8, 44, 0, 0});
    g.diameter = add(page, kit::IdControl<ui::TComboBox>(this, this, id.diameter, nullptr, {170, 40, 80, 21}));
    label(page, "Количество отверстий", {8, 72, 0, 0});
    g.holes = add(page, kit::IdControl<ui::TComboBox>(this, this, id.holes, nullptr, {170, 68, 80, 21}));
    label(page, "Количество болтов", {8, 100, 0, 0});
    g.bolts = add(page, kit::IdControl<ui::TComboBox>(this, this, id.bolts, nullptr, {170, 96, 80, 21}));
    label(page, "Размер обреза", {8, 128, 0, 0});
    g.edge = add(page, kit::Edit(this, this, id.edge, {170, 124, 80, 21}));
    label(page, "Шаг, мм", {8, 156, 0, 0});
    g.pitch = add(page, kit::Edit(this, this, id.pitch, {170, 152, 80, 21}));
    g.pitch->SetValidator(dt::GetValidator(kSpPitchLow, kSpPitchHigh, dt::kValidateReal));
    for (ui::TComboBox* c : {g.diameter, g.holes, g.bolts}) c->SetStyle(ui::csDropDownList);
    if (page == kSpPageMiddle) {
      g.edge->SetValidator(dt::GetValidator(kSpMiddleEdgeLow, kSpMiddleEdgeHigh, dt::kValidateReal));
      add(page, kit::Button(this, this, id.edit, "Редактировать профиль", {8, 190, 160, 25}));
      continue;
    }
    g.edge->SetValidator(dt::GetValidator(kSpPairEdgeLow, kSpPairEdgeHigh, dt::kValidateReal));
    label(page, "Зазор, мм", {8, 184, 0, 0});
    g.gap = add(page, kit::Edit(this, this, id.gap, {170, 180, 80, 21}));
    g.gap->SetValidator(dt::GetValidator(kSpGapLow, kSpGapHigh, dt::kValidateReal));
    label(page, "Параметры профиля", {270, 44, 0, 0});
    g.chooser = add(page, kit::IdControl<ui::TComboBox>(this, this, id.chooser, nullptr, {270, 68, 120, 21}));
    g.chooser->SetStyle(ui::csDropDownList);
    add(page, kit::Button(this, this, id.edit, "Редактировать", {270, 96, 110, 25}));
  }
  kit::Button(this, this, 1, "Создать", {8, 266, 80, 25})->SetDefault(true);
  apply_ = kit::Button(this, this, kSpIdApply, "Применить", {96, 266, 80, 25});
  kit::Button(this, this, 2, "Отмена", {184, 266, 80, 25});
  kit::Button(this, this, kSpIdScale, "Масштаб", {272, 266, 80, 25});
  kit::Button(this, this, 9, "Справка", {360, 266, 80, 25});
  steel_->SetStyle(ui::csDropDownList);
  thickness_->SetValidator(dt::GetValidator(kSpThicknessLow, kSpThicknessHigh, dt::kValidateReal));
}

int SpiderUnitDialog::GetIdTopicHelp() { return kSpHelpTopics[page_]; }

void SpiderUnitDialog::FillGroupPage(int page) {
  GroupPage& g = groups_[static_cast<std::size_t>(page)];
  const SpGroupValues v = SpRead(unit_, page);
  FillListFromString(ids::kStrBoltDiameters, *g.diameter);
  SelectListText(*g.diameter, SpShown("%g", v.d));
  FillListFromString(page == kSpPageMiddle ? ids::kStrMiddleHoleCounts : ids::kStrHoleCounts, *g.holes);
  const int shown = SpHolesShown(page, v.holes);
  SelectListText(*g.holes, std::to_string(shown));
  FillListMultiples(shown, *g.bolts);
  SelectListText(*g.bolts, std::to_string(v.bolts));
  g.edge->SetText(SpShown("%g", v.d > 0 ? v.edge / v.d : v.edge));
  g.pitch->SetText(SpShown("%g", v.pitch));
  g.pitch->SetEnabled(v.holes != 1);
  if (g.gap) g.gap->SetText(SpShown("%g", v.gap));
  if (g.chooser) {
    const int first = page == kSpPageUpper ? ids::kStrSpiderProfile2 : ids::kStrSpiderProfile4;
    g.chooser->Items().Add(girdex::Text(first));
    g.chooser->Items().Add(girdex::Text(first + 1));
    g.chooser->SetItemIndex(0);
  }
}

void SpiderUnitDialog::SetupWindow() {
  JointDialog::SetupWindow();
  const SpiderStruct& s = unit_.block.spider;
  for (int id : {ids::kStrSpiderPageJoint, ids::kStrSpiderPageUpper, ids::kStrSpiderPageMiddle, ids::kStrSpiderPageLower})
    tabs_->Add(girdex::Text(id));
  designation_->SetText(FieldText(unit_.block.base.designation));
  plateDesignation_->SetText(FieldText(s.plateDesignation));
  plateMarking_->SetText(FieldText(s.plateMarking));
  for (int id = ids::kStrSteelFirst; id < ids::kStrSteelFirst + kSpSteelGrades; ++id) steel_->Items().Add(girdex::Text(id));
  steel_->SetItemIndex(s.plateSteel);
  thickness_->SetText(SpShown("%g", s.plateThickness));
  for (int page : {kSpPageUpper, kSpPageMiddle, kSpPageLower}) FillGroupPage(page);
  ShowPage(kSpPageJoint);
  apply_->SetEnabled((modeFlags & (unit_flag::kApplyPending | unit_flag::kProfileChanged)) != 0);
  settingUp_ = false;
  ConvertLangSource();
}

void SpiderUnitDialog::ShowPage(int page) {
  page_ = page;
  for (std::size_t p = 0; p < pages_.size(); ++p)
    for (ui::TControl* c : pages_[p]) c->SetVisible(static_cast<int>(p) == page);
}

bool SpiderUnitDialog::PageValid(int page, bool report) {
  if (page == kSpPageJoint) return thickness_->IsValid(report);
  const GroupPage& g = groups_[static_cast<std::size_t>(page)];
  return (!g.pitch->Enabled() || g.pitch->IsValid(report)) && g.edge->IsValid(report) &&
         (g.gap == nullptr || g.gap->IsValid(report));
}

void SpiderUnitDialog::Changed() {
  if (settingUp_) return;
  apply_->SetEnabled(true);
  modeFlags |= unit_flag::kApplyPending;
}

void SpiderUnitDialog::DiameterChosen(int page) {
  GroupPage& g = groups_[static_cast<std::size_t>(page)];
  SpGroupValues v = SpRead(unit_, page);
  GetListValue(*g.diameter, v.d);
  // The edge keeps its multiple of the new diameter.
  if (g.edge->IsValid(false)) v.edge = GetEditValue(*g.edge) * v.d;
  SpWrite(unit_, page, v);
  leaderStale_ = true;
  Changed();
}

void SpiderUnitDialog::HolesChosen(int page) {
  if (settingUp_) return;
  GroupPage& g = groups_[static_cast<std::size_t>(page)];
  SpGroupValues v = SpRead(unit_, page);
  double chosen = SpHolesShown(page, v.holes);
  GetListValue(*g.holes, chosen);
  const int n = static_cast<int>(chosen);
  v.holes = page == kSpPageMiddle ? n : n / 2;
  OfferBolts(n, *g.bolts);
  v.bolts = n;
  SpWrite(unit_, page, v);
  g.pitch->SetEnabled(v.holes != 1);
  Changed();
}

void SpiderUnitDialog::BoltsChosen(int page) {
  if (settingUp_) return;
  SpGroupValues v = SpRead(unit_, page);
  v.bolts = ChosenCount(*groups_[static_cast<std::size_t>(page)].bolts, v.bolts);
  SpWrite(unit_, page, v);
  Changed();
}

void SpiderUnitDialog::NumberChanged(int page) {
  if (settingUp_) return;
  if (page == kSpPageJoint) {
    if (!thickness_->IsValid(false)) return;
    unit_.block.spider.plateThickness = static_cast<float>(GetEditValue(*thickness_));
    leaderStale_ = true;
    Changed();
    return;
  }
  const GroupPage& g = groups_[static_cast<std::size_t>(page)];
  SpGroupValues v = SpRead(unit_, page);
  if (g.edge->IsValid(false)) v.edge = GetEditValue(*g.edge) * v.d;
  if (g.pitch->IsValid(false)) v.pitch = GetEditValue(*g.pitch);
  if (g.gap && g.gap->IsValid(false)) v.gap = GetEditValue(*g.gap);
  SpWrite(unit_, page, v);
  Changed();
}

void SpiderUnitDialog::TextsChanged() {
  if (settingUp_) return;
  SpPutText(unit_.block.base.designation, designation_->Text());
  Changed();
}

// The plate's texts are copied and start no rebuild. Filling one box during the set-up must not copy
// the other, still empty, box into the record.
void SpiderUnitDialog::PlateTextChanged() {
  if (settingUp_) return;
  SpPutText(unit_.block.spider.plateDesignation, plateDesignation_->Text());
  SpPutText(unit_.block.spider.plateMarking, plateMarking_->Text());
}

void SpiderUnitDialog::SteelChosen() {
  if (steel_->ItemIndex() >= 0) unit_.block.spider.plateSteel = steel_->ItemIndex();
  Changed();
}

void SpiderUnitDialog::EditProfile(int page) {
  // Profile 1 is entry 0; the pairs are entries 1, 2 and 3, 4.
  if (page == kSpPageMiddle)
    currentIndex = 0;
  else
    currentIndex = (page == kSpPageUpper ? 1 : 3) + std::max(0, groups_[static_cast<std::size_t>(page)].chooser->ItemIndex());
  modeFlags |= unit_flag::kEditProfile;
  Destroy(IDOK_CODE);
}

void SpiderUnitDialog::Apply() {
  lastValid_ = PageValid(page_, true);
  if (!lastValid_ || !apply_->Enabled()) return;
  if (leaderStale_) leaderStale_ = !unit_.MakeLeaderText();
  unit_.Highlight(false);
  unit_.Build(true);
  unit_.Highlight(true);
  apply_->SetEnabled(false);
  modeFlags = static_cast<std::uint8_t>(modeFlags & ~(unit_flag::kApplyPending | unit_flag::kProfileChanged));
}

void SpiderUnitDialog::CmOk() {
  if (apply_->Enabled()) Apply();
  if (!lastValid_) return;
  if (unit_.CheckAll(this, true)) Destroy(IDOK_CODE);
}

void SpiderUnitDialog::ConnectTable() {
  using D = SpiderUnitDialog;
  static const ui::TMessageMap<D> table = {
      {kSpIdDesignation, ui::TNotify::Change, &D::TextsChanged},
      {kSpIdPlateDesignation, ui::TNotify::Change, &D::PlateTextChanged},
      {kSpIdPlateMarking, ui::TNotify::Change, &D::PlateTextChanged},
      {kSpIdSteel, ui::TNotify::SelChange, &D::SteelChosen},
      {kSpIdThickness, ui::TNotify::Change, &D::NumberOn<kSpPageJoint>},
      {kSpIdApply, ui::TNotify::Clicked, &D::Apply},
#define SPIDER_GROUP_PAGE(P, I)                                                                          \
  {I.diameter, ui::TNotify::SelChange, &D::DiameterOn<P>}, {I.holes, ui::TNotify::SelChange, &D::HolesOn<P>}, \
      {I.bolts, ui::TNotify::SelChange, &D::BoltsOn<P>}, {I.edge, ui::TNotify::Change, &D::NumberOn<P>},      \
      {I.pitch, ui::TNotify::Change, &D::NumberOn<P>}, {I.edit, ui::TNotify::Clicked, &D::EditOn<P>}
      SPIDER_GROUP_PAGE(kSpPageUpper, kSpUpperIds),
      SPIDER_GROUP_PAGE(kSpPageMiddle, kSpMiddleIds),
      SPIDER_GROUP_PAGE(kSpPageLower, kSpLowerIds),
#undef SPIDER_GROUP_PAGE
      {kSpUpperIds.gap, ui::TNotify::Change, &D::NumberOn<kSpPageUpper>},
      {kSpLowerIds.gap, ui::TNotify::Change, &D::NumberOn<kSpPageLower>},
  };
  table.Connect(*this);
}

}  // namespace girdex
