// Dialog 1006 "Паук".
#include "girdex/forms/joints/spider_dialog.h"

#include <algorithm>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex1/forms/dialog_kit.h"
#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/spider/spider_unit.h"
#include "girdex/members/profile_block.h"
#include "ui/message_map.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

// Runs a four-page dialog: one page for the joint and its plate, and three alike for the upper,
// middle and lower bolt groups. The group pages share their code; SpIdsOf gives the control
// numbers of a page, while SpRead and SpWrite map the page to its fields in the record. Handlers
// read a group's values, change some of them and write the set back. Upper and lower are pairs of
// members, so hole counts are doubled for display and halved for storage. TakeGroup points the
// inherited hole and bolt handling at one group.
constexpr int kSpDlgSpider = 1006;
constexpr int kSpHelpTopics[4] = {1301, 1302, 1303, 1304};
// Page numbers index kSpHelpTopics and groups_ directly, so the order must stay in step with the
// help topics.
constexpr int kSpPageJoint = 0, kSpPageUpper = 1, kSpPageMiddle = 2, kSpPageLower = 3;
constexpr std::size_t kSpPages = 4;
constexpr int kSpClientHeight = 300, kSpButtonsTop = 266;
constexpr int kSpIdApply = 2013;
constexpr int kSpIdThickness = 2066, kSpIdDesignation = 2068, kSpIdSteel = 2070, kSpIdPlateGroup = 2072,
              kSpIdPlateDesignation = 2073, kSpIdPlateMarking = 2075;
// Per group page: diameter, holes, bolts, edge, gap, pitch, chooser, edit button, group box.
struct SpGroupIds {
  // A 0 marks a control that the page does not have, as with the gap and the chooser of the middle
  // page.
  int diameter, holes, bolts, edge, gap, pitch, chooser, edit, group;
};
constexpr SpGroupIds kSpUpperIds{2078, 2079, 2087, 2084, 2090, 2085, 2077, 2086, 2089};
constexpr SpGroupIds kSpMiddleIds{2092, 2093, 2101, 2100, 0, 2097, 0, 2098, 0};
constexpr SpGroupIds kSpLowerIds{2103, 2105, 2114, 2108, 2116, 2111, 2104, 2112, 2113};
constexpr int kSpDesignationChars = 50, kSpTextChars = 20;
// Edge limits are multiples of the bolt diameter. The middle group has a much narrower range than
// the pairs.
constexpr double kSpPairEdgeLow = 1.5, kSpPairEdgeHigh = 50, kSpMiddleEdgeLow = 1.5, kSpMiddleEdgeHigh = 2;
constexpr double kSpGapLow = 15, kSpGapHigh = 100, kSpPitchLow = 1, kSpPitchHigh = 1000, kSpThicknessLow = 1,
                 kSpThicknessHigh = 100;

// Any page other than upper or middle gets the lower set, so the joint page must not be passed in.
const SpGroupIds& SpIdsOf(int page) { return page == kSpPageUpper ? kSpUpperIds : page == kSpPageMiddle ? kSpMiddleIds : kSpLowerIds; }

// The record's fields of a bolt group page, read and written by value (the record is packed).
struct SpGroupValues {
  // The edge is the size as stored, not the multiple shown in the edit; dividing by d gives the
  // multiple.
  double d;
  int holes;  // per member
  int bolts;
  double edge;
  double gap;
  double pitch;
};

// Hides that the groups are spread over two structures: the middle diameter and the edges of both
// pairs lie in the base record, the rest in the spider record. The middle group has no gap and
// returns 0 for it.
SpGroupValues SpRead(const SpiderUnit& u, int page) {
  const SpiderStruct& s = u.block.spider;
  const UnitBaseStruct& b = u.block.base;
  if (page == kSpPageUpper) return {s.boltUpper, s.holesUpper, s.boltsUpper, b.size2, s.gapUpper, s.pitchUpper};
  if (page == kSpPageMiddle) return {b.boltDiameter, s.holesMiddle, s.boltsMiddle, s.edgeMiddle, 0, s.pitchMiddle};
  return {s.boltLower, s.holesLower, s.boltsLower, b.size3, s.gapLower, s.pitchLower};
}

// The inverse of SpRead, field for field; a change in one needs the same change in the other. It
// writes the whole group, so callers start from SpRead to keep the values they do not touch. The
// gap passed for the middle page is ignored.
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

// Pairs show and choose the holes of both members together: a pair's page shows twice the
// holes of each member, and a chosen total stores half of it (whole part).
int SpHolesShown(int page, int holes) { return page == kSpPageMiddle ? holes : 2 * holes; }
// For a pair, a chosen total of 4 stores 2 holes per member, which is shown as 4 again. An odd
// total would lose one: 5 also stores 2.
int SpHolesStored(int page, int shown) { return page == kSpPageMiddle ? shown : shown / 2; }
// A pair's page has no pitch at a total of two (one hole a member).
int SpPitchlessShown(int page) { return SpHolesShown(page, 1); }

}  // namespace

// Builds the joint page by hand and the three group pages in one loop. Values are filled in later
// by SetupWindow.
SpiderUnitDialog::SpiderUnitDialog(ui::owl::TWindow* parent, SpiderUnit& unit)
    : UnitDialog(parent, kSpDlgSpider, unit, "Паук", kSpClientHeight, kSpPages), unit_(unit), group_(kSpPageUpper) {
  PageLabel(kSpPageJoint, "Обозначение узла", {8, 44, 0, 0});
  designation_ = OnPage(kSpPageJoint, kit::Edit(this, this, kSpIdDesignation, {150, 40, 200, 21}, kSpDesignationChars));
  PageLabel(kSpPageJoint, "Параметры пластины", {8, 76, 0, 0});
  PageLabel(kSpPageJoint, "Обозначение", {16, 100, 0, 0});
  plateDesignation_ =
      OnPage(kSpPageJoint, kit::Edit(this, this, kSpIdPlateDesignation, {150, 96, 150, 21}, kSpTextChars));
  PageLabel(kSpPageJoint, "Маркировка", {16, 128, 0, 0});
  plateMarking_ = OnPage(kSpPageJoint, kit::Edit(this, this, kSpIdPlateMarking, {150, 124, 150, 21}, kSpTextChars));
  PageLabel(kSpPageJoint, "Материал", {16, 156, 0, 0});
  steel_ = PageList(kSpPageJoint, kSpIdSteel, {150, 152, 150, 21});
  PageLabel(kSpPageJoint, "Толщина, мм", {16, 184, 0, 0});
  thickness_ = Ranged(OnPage(kSpPageJoint, kit::Edit(this, this, kSpIdThickness, {150, 180, 80, 21})), kSpThicknessLow,
                      kSpThicknessHigh);

  // The joint page is left out, as it has neither control numbers nor a group of its own.
  for (int page : {kSpPageUpper, kSpPageMiddle, kSpPageLower}) {
    const SpGroupIds& id = SpIdsOf(page);
    GroupPage& g = groups_[static_cast<std::size_t>(page)];
    MemberPage& m = g.member;
    // Given as a shown count: 1 on the middle page and 2 on a pair's page, where it stands for one
    // hole per member.
    m.pitchlessHoles = SpPitchlessShown(page);
    PageLabel(page, "Диаметр болтов", {8, 44, 0, 0});
    m.diameter = PageList(page, id.diameter, {170, 40, 80, 21});
    PageLabel(page, "Количество отверстий", {8, 72, 0, 0});
    m.holes = PageList(page, id.holes, {170, 68, 80, 21});
    PageLabel(page, "Количество болтов", {8, 100, 0, 0});
    m.bolts = PageList(page, id.bolts, {170, 96, 80, 21});
    PageLabel(page, "Размер обреза", {8, 128, 0, 0});
    m.cutFactor = OnPage(page, kit::Edit(this, this, id.edge, {170, 124, 80, 21}));
    PageLabel(page, "Шаг, мм", {8, 156, 0, 0});
    m.pitch = Ranged(OnPage(page, kit::Edit(this, this, id.pitch, {170, 152, 80, 21})), kSpPitchLow, kSpPitchHigh);
    if (page == kSpPageMiddle) {
      Ranged(m.cutFactor, kSpMiddleEdgeLow, kSpMiddleEdgeHigh);
      OnPage(page, kit::Button(this, this, id.edit, "Редактировать профиль", {8, 190, 160, 25}));
      // The middle page ends here without a gap edit or a chooser. Code that works on all groups
      // must test g.gap and g.chooser for null, as FillGroupPage and PageValid do.
      continue;
    }
    Ranged(m.cutFactor, kSpPairEdgeLow, kSpPairEdgeHigh);
    PageLabel(page, "Зазор, мм", {8, 184, 0, 0});
    g.gap = Ranged(OnPage(page, kit::Edit(this, this, id.gap, {170, 180, 80, 21})), kSpGapLow, kSpGapHigh);
    PageLabel(page, "Параметры профиля", {270, 44, 0, 0});
    g.chooser = PageList(page, id.chooser, {270, 68, 120, 21});
    OnPage(page, kit::Button(this, this, id.edit, "Редактировать", {270, 96, 110, 25}));
  }
  AddButtons(kSpButtonsTop, kSpIdApply);
}

int SpiderUnitDialog::GetIdTopicHelp() { return kSpHelpTopics[page_]; }

// Shows one group's stored values. It is meant to run once per opening, since the chooser entries
// are added without clearing the list.
void SpiderUnitDialog::FillGroupPage(int page) {
  GroupPage& g = groups_[static_cast<std::size_t>(page)];
  const MemberPage& m = g.member;
  const SpGroupValues v = SpRead(unit_, page);
  FillListFromString(ids::kStrBoltDiameters, *m.diameter);
  SelectListText(*m.diameter, ShownNumber("%g", v.d));
  FillListFromString(page == kSpPageMiddle ? ids::kStrMiddleHoleCounts : ids::kStrHoleCounts, *m.holes);
  // The list holds totals, so the per-member count is converted before the matching entry is
  // selected: 2 holes per member on a pair's page select "4".
  const int shown = SpHolesShown(page, v.holes);
  SelectListText(*m.holes, std::to_string(shown));
  // The bolt choices depend on the shown hole count, so the list is filled after that count is
  // known and before the stored bolts are selected.
  FillListMultiples(shown, *m.bolts);
  SelectListText(*m.bolts, std::to_string(v.bolts));
  // The stored size is shown as a multiple of the diameter: an edge of 40 with a bolt of 20 reads
  // 2. A diameter of 0 would divide by zero, so the plain size is shown then.
  m.cutFactor->SetText(ShownNumber("%g", v.d > 0 ? v.edge / v.d : v.edge));
  m.pitch->SetText(ShownNumber("%g", v.pitch));
  // A single hole per member has no neighbour to measure a pitch to. This tests the stored count,
  // not the doubled one.
  m.pitch->SetEnabled(v.holes != 1);
  if (g.gap) g.gap->SetText(ShownNumber("%g", v.gap));
  if (g.chooser) {
    const int first = page == kSpPageUpper ? ids::kStrSpiderProfile2 : ids::kStrSpiderProfile4;
    g.chooser->Items().Add(girdex::Text(first));
    // The second title is taken as the text number after the first, so the two texts of a pair
    // must stay consecutive.
    g.chooser->Items().Add(girdex::Text(first + 1));
    g.chooser->SetItemIndex(0);
  }
}

// Fills the pages from the record, then shows the first one and ends the set-up with the pending
// state found on opening.
void SpiderUnitDialog::SetupWindow() {
  JointDialog::SetupWindow();
  const SpiderStruct& s = unit_.block.spider;
  AddTab(girdex::Text(ids::kStrSpiderPageJoint), kSpPageJoint);
  AddTab(girdex::Text(ids::kStrSpiderPageUpper), kSpPageUpper);
  AddTab(girdex::Text(ids::kStrSpiderPageMiddle), kSpPageMiddle);
  AddTab(girdex::Text(ids::kStrSpiderPageLower), kSpPageLower);
  designation_->SetText(FieldText(unit_.block.base.designation));
  plateDesignation_->SetText(FieldText(s.plateDesignation));
  plateMarking_->SetText(FieldText(s.plateMarking));
  FillSteelGrades(*steel_);
  // The grades have to be in the list before one of them can be selected by index.
  steel_->SetItemIndex(s.plateSteel);
  thickness_->SetText(ShownNumber("%g", s.plateThickness));
  for (int page : {kSpPageUpper, kSpPageMiddle, kSpPageLower}) FillGroupPage(page);
  ShowPage(kSpPageJoint);
  EndSetup(OpenedPending());
}

// A disabled pitch is skipped, because a group with one hole per member does not use it, and a
// page without a gap edit passes that test. Evaluation stops at the first bad edit, so later ones
// are not reported.
bool SpiderUnitDialog::PageValid(int page, bool report) {
  if (page == kSpPageJoint) return thickness_->IsValid(report);
  const GroupPage& g = groups_[static_cast<std::size_t>(page)];
  return (!g.member.pitch->Enabled() || g.member.pitch->IsValid(report)) && g.member.cutFactor->IsValid(report) &&
         (g.gap == nullptr || g.gap->IsValid(report));
}

// Sets both halves of the selection together: CurrentHoles and StoreHoles go by group_, while the
// inherited handling goes by memberPage_. If they named different groups, counts chosen on one
// page would land in another group's record.
void SpiderUnitDialog::TakeGroup(int page) {
  group_ = page;
  memberPage_ = &groups_[static_cast<std::size_t>(page)].member;
}

MemberHoles SpiderUnitDialog::CurrentHoles() const {
  const SpGroupValues v = SpRead(unit_, group_);
  MemberHoles m;
  m.d = v.d;
  m.cutSize = v.edge;
  // Handed out as the total shown on the page; StoreHoles turns it back into the count per member.
  m.holes = SpHolesShown(group_, v.holes);
  m.bolts = v.bolts;
  m.pitch = v.pitch;
  return m;
}

// Only the counts: the edge, pitch and gap are the edits' (NumberChanged).
void SpiderUnitDialog::StoreHoles(const MemberHoles& m) {
  // Reads the group first so that its diameter, edge, pitch and gap go back unchanged.
  SpGroupValues v = SpRead(unit_, group_);
  v.holes = SpHolesStored(group_, m.holes);
  v.bolts = m.bolts;
  SpWrite(unit_, group_, v);
}

// With a multiple of 2, going from 20 to 24 moves the stored edge from 40 to 48. If the multiple
// is invalid, the old edge size stays.
void SpiderUnitDialog::DiameterChosen(int page) {
  const MemberPage& m = groups_[static_cast<std::size_t>(page)].member;
  SpGroupValues v = SpRead(unit_, page);
  GetListValue(*m.diameter, v.d);
  // The edge keeps its multiple of the new diameter.
  if (m.cutFactor->IsValid(false)) v.edge = GetEditValue(*m.cutFactor) * v.d;
  SpWrite(unit_, page, v);
  leaderStale_ = true;
  Changed();
}

// One handler for the thickness and for the numbers of the group pages, told apart by page. Of
// these, the plate thickness alone marks the leader text stale.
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
  // The typed multiple is turned into a size with the diameter from the record: 1.5 with a bolt of
  // 20 stores 30. Each edit is tested by itself, so one invalid number does not keep the others
  // from being stored.
  if (g.member.cutFactor->IsValid(false)) v.edge = GetEditValue(*g.member.cutFactor) * v.d;
  if (g.member.pitch->IsValid(false)) v.pitch = GetEditValue(*g.member.pitch);
  if (g.gap && g.gap->IsValid(false)) v.gap = GetEditValue(*g.gap);
  SpWrite(unit_, page, v);
  Changed();
}

void SpiderUnitDialog::TextsChanged() {
  if (settingUp_) return;
  PutRecordText(unit_.block.base.designation, designation_->Text());
  Changed();
}

// The plate's texts are copied and start no rebuild. Filling one box during the set-up must not copy
// the other, still empty, box into the record.
void SpiderUnitDialog::PlateTextChanged() {
  if (settingUp_) return;
  PutRecordText(unit_.block.spider.plateDesignation, plateDesignation_->Text());
  PutRecordText(unit_.block.spider.plateMarking, plateMarking_->Text());
}

void SpiderUnitDialog::SteelChosen() {
  // An index below 0 means no selection and leaves the stored grade.
  if (steel_->ItemIndex() >= 0) unit_.block.spider.plateSteel = steel_->ItemIndex();
  Changed();
}

// On the lower page, chooser entry 1 gives 3 + 1 = 4. With nothing chosen the index is -1, which
// max raises to 0, so the first member of the pair is taken.
void SpiderUnitDialog::EditProfile(int page) {
  // Profile 1 is entry 0; the pairs are entries 1, 2 and 3, 4.
  if (page == kSpPageMiddle)
    currentIndex = 0;
  else
    currentIndex = (page == kSpPageUpper ? 1 : 3) + std::max(0, groups_[static_cast<std::size_t>(page)].chooser->ItemIndex());
  // The flag and currentIndex carry the request and are set before the dialog is destroyed.
  modeFlags |= unit_flag::kEditProfile;
  Destroy(IDOK_CODE);
}

void SpiderUnitDialog::ConnectTable() {
  using D = SpiderUnitDialog;
  // The table's handlers take no arguments, so the page is fixed as a template argument and the
  // macro writes the same six rows for each group. The gap rows stand apart because the middle
  // page has no gap edit. The choosers have no row: EditProfile reads them when its button is
  // pressed.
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
  // The static table is shared between dialogs; this call connects it to the present one.
  table.Connect(*this);
}

}  // namespace girdex
