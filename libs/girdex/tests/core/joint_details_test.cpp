// The documents of the shoe's and the gusset joints' own parts: the outline cut out of the contour,
// the shared dimension and mass rules, and what a detailing run writes for a joint.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex/base/strings.h"
#include "contour_joints.h"
#include "girdex/documents/detail_drawing.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "girdex/joints/butt/butt_block.h"
#include "girdex/joints/gusset/gusset_block.h"
#include "girdex/joints/gusset/gusset_detail.h"
#include "girdex/joints/shoe/shoe_block.h"
#include "girdex/joints/shoe/shoe_detail.h"
#include "girdex/joints/spider/spider_block.h"
#include "girdex/joints/spider/spider_detail.h"
#include "girdex/members/profile_block.h"
#include "platform/paths.h"

namespace girdex {
namespace {

bool SamePiece(const OutlinePiece& p, Pt a, Pt b, int style) {
  const auto eq = [](Pt u, Pt v) { return std::fabs(u.x - v.x) < 1e-9 && std::fabs(u.y - v.y) < 1e-9; };
  return eq(p.a, a) && eq(p.b, b) && p.style == style;
}

TEST(JointDetailOutline, TheCutKeepsOneSideAndEndsCrossingSegmentsAtTheCutPoints) {
  // A 300 x 300 gusset whose lower edge is the plate line, cut by the slanted line (0, 0)-(300, 150).
  const std::vector<OutlinePiece> square = {
      {{0, 0}, {300, 0}, 1}, {{300, 0}, {300, 300}, 2}, {{300, 300}, {0, 300}, 1}, {{0, 300}, {0, 0}, 1}};
  const Pt p1{0, 0}, p2{300, 150};
  // Below the line: the lower edge (its first end lies on the line: not drawn) and the right
  // edge's lower part up to P2.
  const auto below = CutOutline(square, p1, p2, true);
  ASSERT_EQ(below.size(), 1u);
  EXPECT_TRUE(SamePiece(below[0], {300, 0}, p2, 1));
  // Above it: the top edge with its own style, the right edge's upper part.
  const auto above = CutOutline(square, p1, p2, false);
  ASSERT_EQ(above.size(), 2u);
  EXPECT_TRUE(SamePiece(above[0], {300, 300}, p2, 1));
  EXPECT_TRUE(SamePiece(above[1], {300, 300}, {0, 300}, 1));

  // A horizontal cut at y = 100 through both sides: the crossing sides end at the nearer point,
  // whichever of P1 and P2 it is given as.
  const Pt left{0, 100}, right{300, 100};
  const auto kept = CutOutline(square, left, right, true);
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_TRUE(SamePiece(kept[0], {0, 0}, {300, 0}, 1));
  EXPECT_TRUE(SamePiece(kept[1], {300, 0}, right, 1));  // its own style 2 becomes 1
  EXPECT_TRUE(SamePiece(kept[2], {0, 0}, left, 1));
  // Two equal points make no cut line.
  EXPECT_TRUE(CutOutline(square, left, left, true).empty());
}

TEST(JointDetailRules, DimensionTextsArrowsMassesAndTheDevelopedAngle) {
  EXPECT_EQ(DimensionNumber(100), "100");
  EXPECT_EQ(DimensionNumber(20.5), "20.5");
  EXPECT_EQ(DimensionNumber(-20), "-20");
  EXPECT_EQ(DetailDimArrow(50, -50), 1);  // exactly 100 across
  EXPECT_EQ(DetailDimArrow(-50, -30), 3);
  EXPECT_NEAR(ShoePlateMass(100, 20), 1.57, 1e-9);
  EXPECT_NEAR(PlateMass(200 * 200, 10), 3.14, 1e-9);
  // L1 = 300 along the first member, L2 = 100: with its flange up the run is 300 before the joint.
  const DevelopedAngle up = DevelopAngle(300, 100, true), down = DevelopAngle(300, 100, false);
  EXPECT_DOUBLE_EQ(up.right - up.left, 400);
  EXPECT_DOUBLE_EQ(up.left, -100);
  EXPECT_DOUBLE_EQ(down.right - down.left, 400);
  EXPECT_DOUBLE_EQ(down.left, -300);
}

TEST(JointDetailRules, TheSpiderPlateWeighsItsRectangle) {
  SpiderStruct s{};
  s.plateLeft = -150;
  s.plateRight = 250;
  s.plateTop = 100;
  s.plateBottom = -100;
  s.plateThickness = 10;
  EXPECT_NEAR(SpiderPlateMass(s), 400 * 200 * 10 * 7.85e-6, 1e-9);
}

}  // namespace

namespace testing {
namespace {

namespace fs = std::filesystem;

class JointDetails : public ContourJointTest {
 protected:
  void SetUp() override {
    ContourJointTest::SetUp();
    construction = NewSheet();
    work = (folder_ / "work").string();
    fs::create_directories(work);
    girdex1::CfgFile::cfgFile.SetDirectoryName(work);
  }
  void RunDetailing() {
    Play(R"([{"form": "Деталировка", "check": "#403", "value": true}, {"check": "#404", "value": false},
             {"click": "#1"}])");
    library->Run(ids::kCmdDetailing);
    dt::SetActiveDocument(construction);
  }
  std::vector<std::string> Hdw() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(work))
      if (e.path().extension() == ".hdw") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  // Objects of the type in the view (0: the whole document).
  static int Count(int type, int view = -1) {
    int n = 0;
    const dt::reference it = dt::CreateIterator(type, view < 0 ? 0 : dt::ViewByNumber(view));
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
      ++n;
    dt::DeleteIterator(it);
    return n;
  }
  dt::reference Open(const std::string& stem) {
    return dt::OpenDocument((fs::path(work) / (stem + ".hdw")).string(), true);
  }
  dt::reference construction = 0;
  std::string work;
};

TEST_F(JointDetails, AShoeMakesItsFiveDocumentsWithTheirMassesAndOutlines) {
  Contour({{350, 0}, {650, 0}, {650, 300}, {350, 300}});
  Member(500, 0, 500, 800);
  Member(400, 100, 0, 500);
  Play(("[" + PickJoint(500, 0) + R"(, {"form": "Башмак", "click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])")
           .c_str());
  library->Run(12);
  ShoeBlock block{};
  ASSERT_EQ(dt::GetMacroParam(JointMacro(), &block, sizeof block), 198);
  const std::string m = FieldText(block.shoe.marking);
  RunDetailing();
  const std::vector<std::string> files = Hdw();
  for (const char* suffix : {"_000СБ", "_001", "_002", "_003", "_004"})
    EXPECT_NE(std::find(files.begin(), files.end(), m + suffix), files.end()) << suffix;

  // The base plate 100 x 20: 1.57 kg, its plan with six dimensions and the hole's diameter.
  const dt::reference plate = Open(m + "_001");
  ASSERT_NE(plate, 0u);
  dt::SetActiveDocument(plate);
  EXPECT_EQ(dt::GetStampCell(plate, 5), "1.6");
  EXPECT_EQ(Count(dt::CIRCLE_OBJ), 4);
  dt::CloseDocument(plate);
  // A gusset: its outline cut from the contour, no mass of its own.
  const dt::reference gusset = Open(m + "_002");
  ASSERT_NE(gusset, 0u);
  dt::SetActiveDocument(gusset);
  EXPECT_EQ(dt::GetStampCell(gusset, 5), "0.0");
  // The cut line, the left side and the two edges up to the cut (the belt runs 20 mm off it), and
  // the members' holes with their two centre lines each.
  const int gussetHoles = Count(dt::CIRCLE_OBJ, 1);
  EXPECT_GT(gussetHoles, 0);
  EXPECT_EQ(Count(dt::LINESEG_OBJ, 1), 4 + 2 * gussetHoles);
  EXPECT_EQ(Count(dt::CONTOUR_OBJ), 0);  // the pasted contour went once cut
  dt::CloseDocument(gusset);
  dt::SetActiveDocument(construction);
}

TEST_F(JointDetails, AGussetJointMakesOnePlateDocumentWeighedByItsContour) {
  Contour({{300, -200}, {700, -200}, {700, 200}, {300, 200}});
  Member(0, 0, 1000, 0);
  Member(400, 100, 100, 500);
  Play(("[" + PickJoint(500, 0) + R"(, {"form": "Фасонное соединение", "click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])")
           .c_str());
  library->Run(5);
  GussetBlock block{};
  ASSERT_GT(dt::GetMacroParam(JointMacro(), &block, sizeof block), 0);
  const std::string mp = FieldText(block.plate.plateMarking);
  const std::vector<std::string> before = Hdw();
  RunDetailing();
  std::vector<std::string> made;
  for (const std::string& f : Hdw())
    if (std::find(before.begin(), before.end(), f) == before.end()) made.push_back(f);
  // The members' own documents are named by their markings; the joint adds the plate's alone.
  EXPECT_NE(std::find(made.begin(), made.end(), mp), made.end());
  const dt::reference plate = Open(mp);
  ASSERT_NE(plate, 0u);
  dt::SetActiveDocument(plate);
  char mass[32];
  std::snprintf(mass, sizeof mass, "%.1f", 400.0 * 400.0 * block.base.boltDiameter * 7.85e-6);
  EXPECT_EQ(dt::GetStampCell(plate, 5), mass);
  EXPECT_EQ(Count(dt::CONTOUR_OBJ), 1);  // the contour is the plate's outline
  dt::CloseDocument(plate);
  dt::SetActiveDocument(construction);
}

TEST_F(JointDetails, ASpiderMakesItsPlateDocument) {
  for (const auto& [x1, y1, x2, y2] : {std::array<double, 4>{0, 0, 1000, 0}, {500, 0, 200, 300}, {800, 300, 500, 0},
                                       {500, 0, 200, -300}, {500, 0, 800, -300}})
    Member(x1, y1, x2, y2);
  Play(R"([{"request": "cursor", "value": {"pick": [500, 0]}},
           {"request": "cursor", "value": {"pick": [600, 400]}},
           {"request": "cursor", "value": {"pick": [700, 400]}},
           {"form": "Паук", "click": "#1"}, {"form": "Ввод узла", "click": "#2009"}])");
  library->Run(11);
  SpiderBlock block{};
  ASSERT_EQ(dt::GetMacroParam(JointMacro(), &block, sizeof block), 353);
  // A new spider's plate has no marking of its own (its document would be NoName1): give it one.
  std::snprintf(block.spider.plateMarking, sizeof block.spider.plateMarking, "%s", "P7");
  std::string lib, title;
  int command = 0;
  ASSERT_TRUE(dt::GetMacroLibrary(JointMacro(), lib, title, command));
  ASSERT_TRUE(dt::SetMacroParam(JointMacro(), &block, sizeof block, lib, title, command));
  RunDetailing();
  const dt::reference plate = Open("P7");
  ASSERT_NE(plate, 0u);
  dt::SetActiveDocument(plate);
  char mass[32];
  std::snprintf(mass, sizeof mass, "%.1f", SpiderPlateMass(block.spider));
  EXPECT_EQ(dt::GetStampCell(plate, 5), mass);
  // The plate and the holes of its five members: two in each end member, the middle one's own.
  const int holes = Count(dt::CIRCLE_OBJ, 1);
  EXPECT_EQ(Count(dt::LINESEG_OBJ, 1), 4 + 2 * holes);
  EXPECT_GE(holes, 8);
  dt::CloseDocument(plate);
  dt::SetActiveDocument(construction);
}

TEST_F(JointDetails, AButtJointOfAnglesMakesItsPlateAndItsJointAngleWithTheMembersHoles) {
  Member(0, 0, 500, 0);
  Member(500, 0, 1000, 0);
  Play(R"([{"request": "cursor", "value": {"pick": [500, 0]}},
           {"request": "cursor", "value": {"pick": [550, 120]}},
           {"request": "cursor", "value": {"pick": [650, 120]}},
           {"form": "Стыковое соединение", "click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])");
  library->Run(3);
  ButtBlock block{};
  ASSERT_EQ(dt::GetMacroParam(JointMacro(), &block, sizeof block), static_cast<int>(sizeof block));
  std::snprintf(block.joint.plateMarking, sizeof block.joint.plateMarking, "%s", "BP");
  std::snprintf(block.joint.angleMarking, sizeof block.joint.angleMarking, "%s", "BA");
  std::string lib, title;
  int command = 0;
  ASSERT_TRUE(dt::GetMacroLibrary(JointMacro(), lib, title, command));
  ASSERT_TRUE(dt::SetMacroParam(JointMacro(), &block, sizeof block, lib, title, command));
  const int holes = block.joint.holes;  // both members' holes together
  RunDetailing();

  const dt::reference plate = Open("BP");
  ASSERT_NE(plate, 0u);
  dt::SetActiveDocument(plate);
  // The plate's rectangle and every member hole with its centre lines, on the small sheet.
  EXPECT_EQ(Count(dt::CIRCLE_OBJ, 1), holes);
  EXPECT_EQ(Count(dt::LINESEG_OBJ, 1), 4 + 2 * holes);
  char mass[32];
  const ButtRecord& j = block.joint;
  std::snprintf(mass, sizeof mass, "%.1f",
                (std::fabs(j.top) + std::fabs(j.bottom)) * (j.left + j.right) * j.plateThickness * 7.85e-6);
  EXPECT_EQ(dt::GetStampCell(plate, 5), mass);
  dt::CloseDocument(plate);

  dt::SetActiveDocument(construction);
  const dt::reference angle = Open("BA");
  ASSERT_NE(angle, 0u);
  dt::SetActiveDocument(angle);
  // The plan with the holes round the joint, the side view with each member's holes along its axis,
  // and the section with its heel cut, two flange tips and the fillet.
  EXPECT_EQ(Count(dt::CIRCLE_OBJ, 1), holes);
  EXPECT_EQ(Count(dt::CIRCLE_OBJ, 2), holes);
  EXPECT_EQ(Count(dt::ARC_OBJ, 3), 3);
  EXPECT_EQ(Count(dt::LINESEG_OBJ, 3), 7);
  EXPECT_EQ(Count(dt::LDIMENSION_OBJ, 3), 2);
  EXPECT_NE(dt::GetStampCell(angle, 1).find("BA"), std::string::npos);
  dt::CloseDocument(angle);
  dt::SetActiveDocument(construction);
}

TEST_F(JointDetails, APickedContourDetailsItsJointAloneAndAButtGussetAddsTheDevelopedAngle) {
  Contour({{300, -200}, {700, -200}, {700, 200}, {300, 200}});
  Member(400, 50, 0, 50);
  Member(600, 50, 1000, 250);
  Play(("[" + PickJoint(500, 0) + R"(,
           {"form": "Фасонное соединение", "choose": "#2012", "index": 2},
           {"form": "Фасонное соединение", "click": "#1"},
           {"form": "Ввод узла", "click": "#2009"}])")
           .c_str());
  library->Run(60);
  const dt::reference macro = JointMacro();
  GussetBlock block{};
  ASSERT_EQ(dt::GetMacroParam(macro, &block, sizeof block), 240);
  std::snprintf(block.angle.angleMarking, sizeof block.angle.angleMarking, "%s", "U1");
  std::string lib, title;
  int command = 0;
  ASSERT_TRUE(dt::GetMacroLibrary(macro, lib, title, command));
  ASSERT_TRUE(dt::SetMacroParam(macro, &block, sizeof block, lib, title, command));
  // The pick on the contour's edge finds the joint through the contour's mark: only its parts.
  Play(R"([{"form": "Деталировка", "check": "#403", "value": false}, {"check": "#404", "value": false},
           {"click": "#1"},
           {"request": "cursor", "value": {"pick": [300, 100]}},
           {"request": "cursor", "cancel": true}])");
  library->Run(ids::kCmdDetailing);
  dt::SetActiveDocument(construction);
  const std::string mp = FieldText(block.plate.plateMarking);
  std::vector<std::string> expected{mp, "U1"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Hdw(), expected);

  // The developed angle: the rectangle's long sides are L1 + L2.
  const dt::reference angle = Open("U1");
  ASSERT_NE(angle, 0u);
  dt::SetActiveDocument(angle);
  const double run = static_cast<double>(block.angle.lengthFirst) + block.angle.lengthSecond;
  int longSides = 0;
  const dt::reference it = dt::CreateIterator(dt::LINESEG_OBJ, dt::ViewByNumber(2));
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) {
    dt::LineSegParam l{};
    dt::GetObjParam(o, &l, sizeof l, 0);
    longSides += std::fabs(std::hypot(l.x2 - l.x1, l.y2 - l.y1) - run) < 1e-3;
  }
  dt::DeleteIterator(it);
  EXPECT_EQ(longSides, 4);  // the two edges, the thickness line and the axis
  EXPECT_GT(run, 0);
  // Drawn in a frame turned half round, its dimensions stand off it: the length under its outer edge,
  // the heights beside its end (offsets are sheet millimetres).
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  const dt::reference sides = dt::CreateIterator(dt::LINESEG_OBJ, dt::ViewByNumber(2));
  for (dt::reference o = dt::MoveIterator(sides, dt::kFirstObject); o != 0; o = dt::MoveIterator(sides, dt::kNextObject)) {
    dt::LineSegParam l{};
    dt::GetObjParam(o, &l, sizeof l, 0);
    x0 = std::min({x0, l.x1, l.x2}), x1 = std::max({x1, l.x1, l.x2});
    y0 = std::min({y0, l.y1, l.y2}), y1 = std::max({y1, l.y1, l.y2});
  }
  dt::DeleteIterator(sides);
  dt::ViewRecord view{};
  ASSERT_TRUE(dt::GetViewParam(dt::ViewByNumber(2), view));
  int dimensions = 0;
  const dt::reference dims = dt::CreateIterator(dt::LDIMENSION_OBJ, dt::ViewByNumber(2));
  for (dt::reference o = dt::MoveIterator(dims, dt::kFirstObject); o != 0; o = dt::MoveIterator(dims, dt::kNextObject)) {
    dt::LinDimParam d;
    ASSERT_TRUE(dt::GetLinDimParam(o, d));
    ++dimensions;
    if (d.orientation == 0) {
      const double y = d.p1.y + d.dy / view.scale;
      EXPECT_TRUE(y < y0 || y > y1) << "the length's line at y " << y << " across the angle's " << y0 << ".." << y1;
    } else {
      const double x = d.p1.x + d.dx / view.scale;
      EXPECT_TRUE(x < x0 || x > x1) << "a height's line at x " << x << " across the angle's " << x0 << ".." << x1;
    }
  }
  dt::DeleteIterator(dims);
  EXPECT_EQ(dimensions, 3);
  // The joined members' holes in the plan and along the developed angle; the section in view 3.
  const int holes = Count(dt::CIRCLE_OBJ, 1);
  EXPECT_GT(holes, 0);
  EXPECT_EQ(Count(dt::CIRCLE_OBJ, 2), holes);
  EXPECT_EQ(Count(dt::ARC_OBJ, 3), 3);
  dt::CloseDocument(angle);
  dt::SetActiveDocument(construction);
}

}  // namespace
}  // namespace testing
}  // namespace girdex
