// The spider joint: its stored block, plate, the five members it accepts and what it writes.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <limits>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "girdex_fixture.h"
#include "girdex/forms/joints/spider_dialog.h"
#include "hostapi/draw.h"
#include "hostapi/macro_parts.h"
#include "hostapi/object_extent.h"
#include "hostapi/record_attributes.h"
#include "girdex/joints/spider/spider_block.h"
#include "girdex/joints/spider/spider_geometry.h"
#include "girdex/joints/spider/spider_unit.h"
#include "girdex/members/profile.h"
#include "girdex/members/profile_block.h"
#include "ui/combobox.h"

namespace girdex {
namespace {

// Quadrants count upper left, upper right, lower left, lower right. A zero x goes to the left and
// a zero y to the lower side, so the joint point itself is in quadrant 2. SpiderMarkAngle turns a
// line by 180° when its direction points into the opposite quadrant.
TEST(SpiderGeometry, QuadrantsAndDirectionsAwayFromTheJoint) {
  struct Case {
    double x, y;
    int q;
  };
  for (const Case& c : {Case{-1, 1, 0}, Case{0, 1, 0}, Case{1, 1, 1}, Case{-1, -1, 2}, Case{0, 0, 2}, Case{1, 0, 3}})
    EXPECT_EQ(SpiderQuadrant(c.x, c.y), c.q) << c.x << "," << c.y;
  EXPECT_DOUBLE_EQ(SpiderMarkAngle(0, 315), 135);  // drawn towards the joint: turned round
  EXPECT_DOUBLE_EQ(SpiderMarkAngle(1, 45), 45);
  EXPECT_DOUBLE_EQ(SpiderMarkAngle(2, 45), 225);
  EXPECT_DOUBLE_EQ(SpiderMarkAngle(3, 315), 315);
}

TEST(SpiderGeometry, ThePlateCoversTheFourBoltFieldsAndTheMiddleHoles) {
  SpiderStruct s{};
  s.Init();
  // End members at 45° from the joint point, no cut-back: the fields end (50 + 30)·cos45 out.
  const SpiderSizes sizes{30, 30, {135, 45, 225, 315}};
  SpiderPlate(s, sizes);
  const double f = 80 * std::sqrt(0.5);
  // 80·cos45 is 56.57, and a further 30 gives 86.57. The four directions are symmetric, so each
  // side lies equally far out.
  EXPECT_NEAR(s.plateTop, f + 30, 1e-4);
  EXPECT_NEAR(s.plateBottom, -f - 30, 1e-4);
  EXPECT_NEAR(s.plateRight, f + 30, 1e-4);
  EXPECT_NEAR(s.plateLeft, -f - 30, 1e-4);
  // Three holes at pitch 50 and edge 30 on profile 1 need 80 on either side.
  s.holesMiddle = 3;
  // The middle's outer holes lie (3 - 1)·50 / 2 = 50 from the point and the edge adds 30. With one
  // hole each the end members' fields stay within that, so the middle sets the width.
  s.holesUpper = s.holesLower = 1;
  SpiderPlate(s, {10, 10, {135, 45, 225, 315}});
  EXPECT_FLOAT_EQ(s.plateRight, 80);
  EXPECT_FLOAT_EQ(s.plateLeft, -80);
}

// The three hole counts differ so that a mix-up of groups shows, and the steel 0 and designation
// 777 show whether the upgrade ran: an older block loses them, a current one keeps them. The
// version is set after Init(), which fills the base part.
SpiderBlock Stored(std::uint8_t version) {
  SpiderBlock b{};
  b.base.Init();
  b.spider.Init();
  b.base.version = version;
  b.spider.holesUpper = 3;
  b.spider.holesLower = 4;
  b.spider.holesMiddle = 5;
  b.spider.plateSteel = 0;
  std::strcpy(b.spider.plateDesignation, "777");
  return b;
}

// The upgrade derives bolts from holes. The upper and lower counts are per member of a pair and
// are doubled, 3 to 6 and 4 to 8; the middle has one member, so 5 stays 5.
TEST(SpiderBlock, AVersion3BlockGetsItsBoltCountsAndPlateData) {
  SpiderBlock b = Stored(3);
  SpiderAfterLoad(b);
  EXPECT_EQ(b.spider.boltsUpper, 6);
  EXPECT_EQ(b.spider.boltsLower, 8);
  EXPECT_EQ(b.spider.boltsMiddle, 5);
  EXPECT_EQ(b.spider.plateSteel, 3);
  EXPECT_STREQ(b.spider.plateDesignation, "001");
  SpiderStruct fresh{};
  fresh.Init();  // "РС1", stored in the record's code page
  EXPECT_EQ(std::memcmp(b.spider.plateMarking, fresh.plateMarking, sizeof fresh.plateMarking), 0);
  EXPECT_EQ(b.base.version, 4);
  SpiderBlock current = Stored(4);
  SpiderAfterLoad(current);
  EXPECT_EQ(current.spider.plateSteel, 0);
  EXPECT_STREQ(current.spider.plateDesignation, "777");
}

TEST(SpiderBlock, CountsOutsideTheDialogsListsAndNonFiniteNumbersAreDamage) {
  EXPECT_TRUE(SpiderBlockIsSound(Stored(4)));
  std::vector<std::function<void(SpiderBlock&)>> damage = {
      [](SpiderBlock& b) { b.spider.holesUpper = 11; },
      [](SpiderBlock& b) { b.spider.holesMiddle = 0; },
      [](SpiderBlock& b) { b.spider.plateSteel = 6; },
      [](SpiderBlock& b) { b.spider.boltsMiddle = 31; },
      [](SpiderBlock& b) { b.spider.cutPointY[2] = std::numeric_limits<double>::quiet_NaN(); },
      [](SpiderBlock& b) { b.spider.plateTop = std::numeric_limits<float>::infinity(); },
  };
  // An older block's bolt counts come from its hole counts: a huge one must not overflow them.
  SpiderBlock old = Stored(3);
  // Doubled this is 2^31, one more than a signed 32-bit number holds. The upgrade must get through
  // without that overflow and leave a block that the check refuses.
  old.spider.holesUpper = 1 << 30;
  SpiderAfterLoad(old);
  EXPECT_FALSE(SpiderBlockIsSound(old));
  for (std::size_t i = 0; i < damage.size(); ++i) {
    SpiderBlock b = Stored(4);
    damage[i](b);
    EXPECT_FALSE(SpiderBlockIsSound(b)) << i;
  }
}

}  // namespace

namespace testing {
namespace {

namespace attr = girdex1::attr;

// Members are made by playing a pick and running command 1, the joint by command 11; MemberId
// marks a bare line as a member without a command. The joint is then found through its attribute
// on the sheet, not through what the command returns.
class SpiderJoint : public GirdexTest {
 protected:
  // A member of the configuration's default angle on a new segment, made by command 1.
  dt::reference Member(double x1, double y1, double x2, double y2) {
    const dt::reference line = dt::LineSeg(x1, y1, x2, y2, dt::kStyleMain);
    const std::string pick = "[" + std::to_string((x1 + x2) / 2) + ", " + std::to_string((y1 + y2) / 2) + "]";
    Play((R"([{"request": "cursor", "value": {"pick": )" + pick + R"(}},
             {"form": "Профиль", "click": "#1"},
             {"request": "cursor", "cancel": true}])")
             .c_str());
    library->Run(1);
    return line;
  }
  // The five members of a spider at (500, 0): the middle along x, the ends out at 45°.
  std::array<dt::reference, 5> Spider() {
    // Members are picked at their midpoints, and the middle's is (500, 0), where the four ends
    // meet. Braced initialisers run left to right, so the middle is made while it is still alone
    // on the sheet; drawn later, its pick would fall on the common end of the others.
    return {Member(0, 0, 1000, 0), Member(500, 0, 200, 300), Member(800, 300, 500, 0), Member(500, 0, 200, -300),
            Member(500, 0, 800, -300)};
  }
  static dt::reference JointMacro() {
    const dt::reference it = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(attr::kJoint));
    const dt::reference a = dt::MoveAttrIterator(it, dt::kFirstObject);
    dt::DeleteAttrIterator(it);
    return a == 0 ? 0 : dt::AttrOwner(a);
  }
  static void MemberId(dt::reference line, double id) { WriteRealAttr(line, attr::kMemberId, id, TypeFile()); }
  static const char* kPickJoint;
};

const char* SpiderJoint::kPickJoint = R"({"request": "cursor", "value": {"pick": [500, 0]}},
           {"request": "cursor", "value": {"pick": [600, 400]}},
           {"request": "cursor", "value": {"pick": [700, 400]}})";

TEST_F(SpiderJoint, FiveMembersMakeAPlateAndEachGetsItsHoleRequest) {
  NewSheet();
  const auto lines = Spider();
  Play((std::string("[") + kPickJoint + R"(,
           {"form": "Паук", "click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])")
           .c_str());
  library->Run(11);
  const dt::reference macro = JointMacro();
  ASSERT_NE(macro, 0u);
  SpiderBlock block{};
  ASSERT_EQ(dt::GetMacroParam(macro, &block, sizeof block), 353);
  EXPECT_EQ(block.base.version, 4);
  std::string lib, title;
  int command = 0;
  ASSERT_TRUE(dt::GetMacroLibrary(macro, lib, title, command));
  EXPECT_EQ(command, 11);
  int segments = 0;
  for (dt::reference p : dt::MacroParts(macro)) segments += dt::ObjectType(p) == dt::LINESEG_OBJ;
  EXPECT_EQ(segments, 4);
  EXPECT_GT(block.spider.plateTop, 0);
  EXPECT_LT(block.spider.plateBottom, 0);

  const auto middle = Attrs(lines[0], kSpiderMiddleKey);
  ASSERT_EQ(middle.size(), 1u);
  SpiderMiddleMark m{};
  dt::ReadAttrRow(middle[0], 0, 0, &m, sizeof m);
  EXPECT_EQ(m.id, block.base.id);
  EXPECT_FLOAT_EQ(m.distance, 500);
  EXPECT_EQ(m.holes, 2);
  // Quadrants 0..3 are positions 1..4; the line drawn towards the joint has it at its second end.
  const int ends[4] = {1, 2, 1, 1};
  // The middle is lines[0], so quadrant q is lines[q + 1]; this relies on Spider() listing the
  // ends in quadrant order.
  for (int q = 0; q < 4; ++q) {
    const auto marks = Attrs(lines[static_cast<std::size_t>(q) + 1], kSpiderEndKey);
    ASSERT_EQ(marks.size(), 1u) << q;
    SpiderEndMark e{};
    dt::ReadAttrRow(marks[0], 0, 0, &e, sizeof e);
    EXPECT_EQ(e.position, q + 1);
    EXPECT_EQ(e.end, ends[q]) << q;
    // The upper pair takes its edge from size2, the lower pair from size3.
    EXPECT_FLOAT_EQ(e.edge, q < 2 ? block.base.size2 : block.base.size3);
  }
}

TEST_F(SpiderJoint, TheMarkerHasThePlateTurnedAlongTheMiddleLineAsAContour) {
  NewSheet();
  SpiderUnit u;
  u.block.base.attachX = 500;
  u.block.base.attachY = 0;
  const dt::LineSegParam middle{500, -500, 500, 500, 1};
  // middleMark holds the line's parameters as bytes, hence the copy. The line runs straight up,
  // which gives the angle 90.
  std::memcpy(u.block.spider.middleMark, &middle, sizeof middle);
  SpiderStruct& s = u.block.spider;
  s.plateLeft = -60;
  s.plateRight = 80;
  s.plateTop = 40;
  s.plateBottom = -30;
  u.CreateMarkerMacro();
  ASSERT_EQ(dt::ObjectType(u.macro), dt::MACRO_OBJ);
  EXPECT_EQ(dt::MacroParts(u.macro).size(), 2u);
  EXPECT_DOUBLE_EQ(u.middleAngle, 90);
  const auto contours = ObjectsOfType(dt::CONTOUR_OBJ);
  ASSERT_EQ(contours.size(), 1u);
  EXPECT_EQ(dt::MacroParts(contours[0]).size(), 4u);
  // The joint's x along the middle line (up), its y to the left.
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ASSERT_TRUE(dt::GetObjGabaritRect(contours[0], x0, y0, x1, y1));
  // The plate's top of 40 goes to the left, 500 - 40 = 460, and its bottom of -30 to the right,
  // 500 + 30 = 530; its left and right, -60 and 80, become heights from y = 0.
  EXPECT_NEAR(x0, 460, 1e-6);
  EXPECT_NEAR(x1, 530, 1e-6);
  EXPECT_NEAR(y0, -60, 1e-6);
  EXPECT_NEAR(y1, 80, 1e-6);
}

// The page's list shows the holes of both members: 6 chosen is stored as 3, while the 6 bolts are
// stored whole. The multiple is typed before the diameter is changed, so the edge must follow: 24
// x 1.5 = 36.
TEST_F(SpiderJoint, TheDialogStoresPairHolesAsHalfAndKeepsTheEdgeMultiple) {
  NewSheet();
  Spider();
  Play((std::string("[") + kPickJoint + R"(,
           {"form": "Паук", "choose": "#2012", "index": 1},
           {"choose": "#2079", "index": 2},
           {"type": "#2084", "text": "1.5"},
           {"choose": "#2078", "index": 4},
           {"click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])")
           .c_str());
  library->Run(11);
  SpiderBlock block{};
  ASSERT_EQ(dt::GetMacroParam(JointMacro(), &block, sizeof block), 353);
  EXPECT_EQ(block.spider.holesUpper, 3);
  EXPECT_EQ(block.spider.boltsUpper, 6);
  EXPECT_FLOAT_EQ(block.spider.boltUpper, 24);
  EXPECT_FLOAT_EQ(block.base.size2, 36);
}

// Filling the dialog must not wipe the plate's texts: the untouched default and a typed marking stay.
TEST_F(SpiderJoint, TheDialogKeepsThePlateMarkingOrTakesTheTypedOne) {
  struct Case {
    const char* typed;
    const char* marking;
  };
  for (const Case& c : {Case{nullptr, "РС1"}, Case{"ПЛ5", "ПЛ5"}}) {
    NewSheet();
    Spider();
    // The step brings its own trailing comma, so the list stays valid when nothing is typed and
    // the step is left out.
    const std::string type = c.typed ? std::string(R"({"form": "Паук", "type": "#2075", "text": ")") + c.typed + R"("},)" : "";
    Play((std::string("[") + kPickJoint + "," + type + R"(
             {"form": "Паук", "click": "#1"},
             {"form": "Ввод узла", "click": "#2009"}])")
             .c_str());
    library->Run(11);
    SpiderBlock block{};
    ASSERT_EQ(dt::GetMacroParam(JointMacro(), &block, sizeof block), 353);
    EXPECT_EQ(FieldText(block.spider.plateMarking), c.marking);
    EXPECT_EQ(FieldText(block.spider.plateDesignation), "001");
  }
}

// A group page's hole list goes to that page's group alone: a pair's total stored per member, the
// middle's as chosen, the bolt list refilled with the chosen count's multiples and that count taken,
// the pitch only where a member has more than one hole.
TEST_F(SpiderJoint, AGroupPagesHoleAndBoltListsEditThatGroupAlone) {
  // boltsIndex counts multiples of the chosen holes, and -1 leaves the choice the refill makes,
  // which is the first multiple.
  struct Case {
    int tab, holesList, boltsList, pitch;
    const char* holes;  // the hole list's item chosen
    int boltsIndex;     // then the bolt list's item, or -1
    std::int32_t storedHoles, storedBolts;
    bool pitchEnabled;
  };
  // For example, 8 holes on the upper page are 4 per member, and item 3 of the bolt list is 3 x 8
  // = 24 bolts. With 2 holes each member has one, so there is no pitch to set.
  const Case cases[] = {
      {1, 2079, 2087, 2085, "2", -1, 1, 2, false},
      {1, 2079, 2087, 2085, "8", 3, 4, 24, true},
      {2, 2093, 2101, 2097, "1", 2, 1, 2, false},
      {2, 2093, 2101, 2097, "5", -1, 5, 5, true},
      {3, 2105, 2114, 2111, "2", 6, 1, 12, false},
      {3, 2105, 2114, 2111, "10", -1, 5, 10, true},
  };
  const auto stored = [](const SpiderStruct& s, int tab) {
    return tab == 1 ? std::pair{s.holesUpper, s.boltsUpper}
                    : tab == 2 ? std::pair{s.holesMiddle, s.boltsMiddle} : std::pair{s.holesLower, s.boltsLower};
  };
  for (const Case& c : cases) {
    NewSheet();
    SpiderUnit unit;
    const SpiderStruct before = unit.block.spider;
    SpiderUnitDialog dialog(nullptr, unit);
    std::string steps = R"([{"form": "Паук", "choose": "#2012", "index": )" + std::to_string(c.tab) + "},";
    steps += R"({"choose": "#)" + std::to_string(c.holesList) + R"(", "item": ")" + c.holes + R"("},)";
    if (c.boltsIndex >= 0)
      steps += R"({"choose": "#)" + std::to_string(c.boltsList) + R"(", "index": )" + std::to_string(c.boltsIndex) + "},";
    // The dialog is left with #2, yet the counts below are read from the unit: each choice is
    // written to the unit at once and is not taken back by the dialog itself on leaving.
    steps += R"({"click": "#2"}])";
    Play(steps.c_str());
    dialog.Execute();
    EXPECT_EQ(stored(unit.block.spider, c.tab), std::pair(c.storedHoles, c.storedBolts)) << c.tab << " " << c.holes;
    for (int other = 1; other <= 3; ++other)
      if (other != c.tab) EXPECT_EQ(stored(unit.block.spider, other), stored(before, other)) << c.tab << " " << other;
    const auto* bolts = dynamic_cast<const ui::TComboBox*>(dialog.FindControlById(c.boltsList));
    ASSERT_NE(bolts, nullptr);
    const int n = std::stoi(c.holes);
    // The list starts with no bolts at all and goes up to six times the holes: 0, 8 and so on to
    // 48 for 8.
    ASSERT_EQ(bolts->Items().Count(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(bolts->Items()[i], std::to_string(i * n)) << c.holes;
    EXPECT_EQ(dialog.FindControlById(c.pitch)->Enabled(), c.pitchEnabled) << c.tab << " " << c.holes;
  }
}

// CollectProfiles looks for members on the whole sheet, so each case has a new one. One line must
// pass through the point as the middle and one must end there in each quadrant; the error list is
// compared whole and in order.
TEST_F(SpiderJoint, FormationNeedsOneMiddleAndOneEndPerQuadrant) {
  struct Case {
    std::vector<std::array<double, 4>> lines;
    std::vector<int> errors;
  };
  const std::vector<std::array<double, 4>> ends = {
      {500, 0, 200, 300}, {500, 0, 800, 300}, {500, 0, 200, -300}, {500, 0, 800, -300}};
  auto with = [&](std::vector<std::array<double, 4>> first) {
    first.insert(first.end(), ends.begin(), ends.end());
    return first;
  };
  // Six lines and two ends in one quadrant give different messages: the number of candidates is
  // judged first. In the last case the count of five is right, but quadrant 0 has two ends and
  // quadrant 1 none.
  const Case cases[] = {
      {{}, {ids::kStrNoProfile}},
      {with({{0, 0, 1000, 0}}), {}},
      // The middle's near end lies within 2·d of the point: not a middle, and no message of its own.
      {with({{470, 0, 1000, 0}}), {ids::kStrNoMiddle}},
      {with({{0, 0, 1000, 0}, {500, -400, 500, 400}}), {ids::kStrOneMiddleOnly}},
      {{{0, 0, 1000, 0}, {500, 0, 200, 300}, {500, 0, 800, 300}, {500, 0, 200, -300}}, {ids::kStrSpiderNeedsFive}},
      // A sixth candidate never reaches a quadrant slot.
      {with({{0, 0, 1000, 0}, {500, 0, 300, 300}}), {ids::kStrSpiderNeedsFive}},
      {{{0, 0, 1000, 0}, {500, 0, 200, 300}, {500, 0, 300, 300}, {500, 0, 200, -300}, {500, 0, 800, -300}},
       {ids::kStrOneQuadrantEach}},
  };
  for (const Case& c : cases) {
    NewSheet();
    double id = 1;
    // Each line needs a member id to count as a member, and the ids run on so that no two are
    // equal.
    for (const auto& l : c.lines) MemberId(dt::LineSeg(l[0], l[1], l[2], l[3], dt::kStyleMain), id++);
    dt::Polyline(0, dt::kStyleMain);  // a polyline is never considered
    for (const auto& [x, y] : {std::pair{500.0, 0.0}, {500.0, 200.0}, {700.0, 200.0}}) dt::Point(x, y, 0);
    // The polyline gets an id too, so in the first case, with no lines, it is passed over for its
    // type and not for want of one.
    MemberId(dt::EndObj(), id++);
    SpiderUnit unit;
    unit.block.base.attachX = 500;
    unit.block.base.attachY = 0;
    EXPECT_EQ(unit.CollectProfiles(), c.errors.empty()) << c.lines.size();
    std::vector<std::string> expected;
    for (int e : c.errors) expected.push_back(Text(e));
    EXPECT_EQ(unit.errors.Lines(), expected) << c.lines.size();
  }
}

}  // namespace
}  // namespace testing
}  // namespace girdex
