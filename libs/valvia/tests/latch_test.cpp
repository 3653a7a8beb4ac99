/*
 * Tests the CLatch gate valve, from stored block and lookup to drawn views, specification and
 * dialog. DrawView sorts a view's lines, arcs and circles into a Drawn, which is searched for
 * single lines or for a named outline at an anchor. Expected coordinates come from the default
 * row, with L 180, Do 240 and the middle at -90, unless a lookup or a direct write changes the
 * record first. The drive byte switches between handwheel and electric parts, so several tests
 * draw the same valve twice.
 */
#include <cmath>
#include <cstring>

#include "valvia/base/command_table.h"
#include "valvia/base/resource_ids.h"
#include "hostapi/objects.h"
#include "valvia/outlines/outline_draw.h"
#include "test_support.h"
#include "valvia/valves/latch.h"

namespace valvia::testing {
namespace {

struct Drawn {
  std::vector<dt::LineSegParam> lines;
  std::vector<dt::ArcParam> arcs;
  std::vector<dt::CircleParam> circles;
  // Objects of other kinds are not kept by DrawView and so are missing from this sum.
  std::size_t Count() const { return lines.size() + arcs.size() + circles.size(); }
  // A line matches in either direction, as the order of its ends does not matter here. The default
  // tolerance allows for expected values written with two decimals.
  bool HasLine(double x1, double y1, double x2, double y2, double tolerance = 0.006) const {
    for (const auto& l : lines) {
      const bool same = std::fabs(l.x1 - x1) < tolerance && std::fabs(l.y1 - y1) < tolerance &&
                        std::fabs(l.x2 - x2) < tolerance && std::fabs(l.y2 - y2) < tolerance;
      const bool turned = std::fabs(l.x1 - x2) < tolerance && std::fabs(l.y1 - y2) < tolerance &&
                          std::fabs(l.x2 - x1) < tolerance && std::fabs(l.y2 - y1) < tolerance;
      if (same || turned) return true;
    }
    return false;
  }
};

class Latch : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  static Drawn DrawView(CLatch& e, int view) {
    const dt::reference group = dt::NewGroup(1);
    e.Draw(view);
    dt::EndGroup();
    Drawn d;
    for (dt::reference o : dt::GroupObjects(group)) {
      dt::LineSegParam line{};
      dt::ArcParam arc{};
      dt::CircleParam circle{};
      // The object is read as each kind in turn, and the record is kept only when the returned
      // type agrees with it.
      if (dt::GetObjParam(o, &line, sizeof line, 0) == dt::LINESEG_OBJ) d.lines.push_back(line);
      else if (dt::GetObjParam(o, &arc, sizeof arc, 0) == dt::ARC_OBJ) d.arcs.push_back(arc);
      else if (dt::GetObjParam(o, &circle, sizeof circle, 0) == dt::CIRCLE_OBJ) d.circles.push_back(circle);
    }
    dt::DeleteGroup(group);
    return d;
  }
  // Whether the outline's first line is drawn at the anchor.
  static bool HasOutlineAt(const Drawn& d, const char* name, double x, double y, double t = 0) {
    const Outline* o = FindOutline(name);
    if (!o) return false;
    for (const auto& p : o->primitives) {
      // The first line or stretch settles the answer, so this shows where an outline stands, not
      // that all of it was drawn. A stretch has its second end raised by t: at y 133 with t 21.87
      // that end lies at 154.87 plus its own v[3].
      if (p.kind == OutlineKind::Line || p.kind == OutlineKind::Stretch)
        return d.HasLine(x + p.v[0], y + p.v[1], x + p.v[2],
                         y + p.v[3] + (p.kind == OutlineKind::Stretch ? t : 0));
    }
    // An outline without a line or stretch cannot be located and counts as not drawn.
    return false;
  }
  std::string ValueOf(int column, int number) const {
    for (const auto& v : services_.values) {
      if (v.column == column && v.number == number) return v.text;
    }
    return "-";
  }
};

TEST_F(Latch, ANewValveHasTheDefaultRowAndA74ByteBlock) {
  const auto made = CreateElement(cmd::kLatch);
  auto* latch = dynamic_cast<CLatch*>(made.get());
  ASSERT_NE(latch, nullptr);
  EXPECT_TRUE(latch->IsValid());
  EXPECT_EQ(latch->GetName(), "Задвижка клиновая ЗКЛ");
  const LatchParams& r = latch->Rec();
  EXPECT_FLOAT_EQ(r.p, 1.6f);
  EXPECT_FLOAT_EQ(r.dy, 50);
  EXPECT_FLOAT_EQ(r.l, 180);
  EXPECT_FLOAT_EQ(r.d0, 240);
  EXPECT_FLOAT_EQ(r.dn, 60);
  auto block = latch->Block();
  ASSERT_EQ(block.size(), 74u);
  EXPECT_EQ(block.back(), 0);
  float h2 = 0;
  // h2 lies at byte 65, which is no multiple of four, so its bytes are copied into an aligned
  // float.
  std::memcpy(&h2, block.data() + 65, 4);
  EXPECT_FLOAT_EQ(h2, 375);
  latch->Rec().drive = kLatchElectric;
  // The block is taken anew after the change; its last byte holds the drive.
  EXPECT_EQ(latch->Block().back(), 2);
}

TEST_F(Latch, ViewsBasePointsAndMenus) {
  CLatch latch;
  EXPECT_FALSE(latch.CanView(5));
  for (int v : {0, 1, 2, 3, 4, 6}) EXPECT_TRUE(latch.CanView(v)) << v;
  struct Row {
    int view;
    bool electric;
    double x0, x1;
    int menu;
  };
  // In view 2 the drive also moves the origin: with L 180 the ends lie at -90 and 90 by hand, but
  // at -180 and 0 with the electric drive.
  const Row rows[] = {{0, false, -180, 0, 5101},  {1, false, 0, 180, 5101},  {2, false, -90, 90, 5102},
                      {2, true, -180, 0, 5102},   {3, false, 0, 180, 5102},  {4, false, -90, -90, 5101},
                      {6, false, 0, 0, 5101}};
  for (const Row& row : rows) {
    // Set anew for each row, or the electric drive of one row would carry over to those after it.
    latch.Rec().drive = row.electric ? kLatchElectric : 0;
    ASSERT_TRUE(latch.SetView(row.view));
    BasePosition a{}, b{};
    ASSERT_TRUE(latch.GetBasePos(0, a));
    ASSERT_TRUE(latch.GetBasePos(1, b));
    EXPECT_DOUBLE_EQ(a.x, row.x0) << row.view;
    EXPECT_DOUBLE_EQ(a.angle, 180);
    EXPECT_DOUBLE_EQ(b.x, row.x1) << row.view;
    EXPECT_DOUBLE_EQ(b.angle, 0);
    EXPECT_EQ(latch.GetMenuId(), row.menu);
    EXPECT_EQ(latch.CanTrend(true), row.view != 2 && row.view != 3);
    // In views 4 and 6 both ends fall on the same place, and the second is refused as a base
    // point.
    EXPECT_EQ(latch.CanBasePoint(1), row.view != 4 && row.view != 6);
  }
}

TEST_F(Latch, APipelineTakesTheFirstRowOfTheBoreNotBelowItsPressure) {
  CLatch latch;
  ASSERT_TRUE(latch.FitToPipeLine(80, 3, 2.5f, 0, 1, 89, 1, 1, 0));
  // The pressure asked for is a lower bound: 2.5 is met by the row of 4.
  EXPECT_FLOAT_EQ(latch.Rec().p, 4);
  EXPECT_FLOAT_EQ(latch.Rec().l, 280);
  EXPECT_FLOAT_EQ(latch.Rec().d0, 400);
  EXPECT_GT(latch.Rec().dn, 80) << "the pipe table's outer diameter of Dy 80";
  // Above every pressure of the bore: refused, the record as it was.
  EXPECT_FALSE(latch.FitToPipeLine(50, 3, 25, 0, 1, 57, 1, 1, 0));
  EXPECT_FLOAT_EQ(latch.Rec().dy, 80);
  // Pressure 0 takes the bore's first row.
  ASSERT_TRUE(latch.FitToPipeLine(100, 3, 0, 0, 1, 108, 1, 1, 0));
  EXPECT_FLOAT_EQ(latch.Rec().p, 1.6f);
  PipeParams dock{};
  ASSERT_TRUE(latch.GetDockParams(0, dock, false));
  EXPECT_FLOAT_EQ(dock.dy, 100);
  // The outer diameter comes from the record, while the wall stays at the zero it was initialized
  // with.
  EXPECT_FLOAT_EQ(dock.dn, latch.Rec().dn);
  EXPECT_FLOAT_EQ(dock.s, 0) << "only the bore and the outer diameter";
}

TEST_F(Latch, TheSpecificationCarriesBorePressureMassAndTheDrive) {
  CLatch latch;
  ASSERT_TRUE(latch.FillSpcObject());
  // Bore and pressure each appear under two numbers, 4 and 10, 6 and 12; the pressure is ten times
  // the record's 1.6.
  EXPECT_EQ(ValueOf(5, 4), "50");
  EXPECT_EQ(ValueOf(5, 10), "50");
  EXPECT_EQ(ValueOf(5, 6), "16");
  EXPECT_EQ(ValueOf(5, 12), "16");
  // The dash is ValueOf's answer for an absent item, so a valve without the electric drive writes
  // nothing under 8.
  EXPECT_EQ(ValueOf(5, 8), "-");
  EXPECT_EQ(services_.mass, "22");
  latch.Rec().drive = kLatchElectric;
  latch.FillSpcObject();
  // ValueOf returns the first match, and since 8 was absent before, what it finds comes from the
  // second call.
  EXPECT_EQ(ValueOf(5, 8), "ЗКЛПЭ");
}

TEST_F(Latch, TheDefaultMainViewPlacesItsFixedParts) {
  CLatch latch;
  const Drawn d = DrawView(latch, 0);
  EXPECT_TRUE(d.HasLine(0, -51, 0, 51)) << "raised face at 0";
  EXPECT_TRUE(d.HasLine(-180, -51, -180, 51)) << "raised face at -L";
  // The joint reaches 63.5 to either side of the middle at -90, hence -26.5 and -153.5.
  EXPECT_TRUE(d.HasLine(-26.5, 133, -153.5, 133)) << "joint top yj 133";
  EXPECT_TRUE(HasOutlineAt(d, "LatchYoke240", -90, 133, 21.87));
  EXPECT_TRUE(d.HasLine(-95, 178.1, -95, 291.12)) << "the stem top at 133 + 158.12";
  EXPECT_TRUE(HasOutlineAt(d, "LatchHandwheel240", -90, 309.232));
  EXPECT_TRUE(d.HasLine(-90, -82, -90, 347)) << "stem axis to H + 2";

  latch.Rec().drive = kLatchElectric;
  const Drawn e = DrawView(latch, 0);
  // The yoke keeps its anchor under the electric drive and is only stretched further, 38.77
  // instead of 21.87.
  EXPECT_TRUE(HasOutlineAt(e, "LatchYoke240", -90, 133, 38.77));
  // The drive hangs from the total height: 375 - 71 = 304.
  EXPECT_TRUE(HasOutlineAt(e, "LatchElectric240", -90, 375 - 71));
  EXPECT_TRUE(e.HasLine(-90, -82, -90, 377)) << "stem axis to H2 + 2";

  // A Do of 250 draws the 240 members.
  latch.Rec().drive = 0;
  latch.Rec().d0 = 250;
  const Drawn f = DrawView(latch, 0);
  EXPECT_TRUE(HasOutlineAt(f, "LatchYoke240", -90, 133, 21.87));
  EXPECT_TRUE(HasOutlineAt(f, "LatchHandwheel240", -90, 309.232));
}

TEST_F(Latch, TopViews) {
  CLatch latch;
  ASSERT_TRUE(latch.SetView(2));
  const Drawn wheel = DrawView(latch, 2);
  // One stored quarter is drawn four times, so its primitives count fourfold, those of the
  // handwheel once.
  const std::size_t fixed = FindOutline("LatchQuarter1_6_50")->primitives.size() * 4 +
                            FindOutline("LatchTopHandwheel240")->primitives.size();
  EXPECT_EQ(wheel.Count(), fixed + 1) << "four quarters, the handwheel and the axis";
  // Half of Do 240 is 120, more than the 90 of half L, and the axis goes 2 beyond it.
  EXPECT_TRUE(wheel.HasLine(122, 0, -122, 0)) << "the axis over the larger of L and Do";

  // The bore is changed alone, without reading a row. No quarters are drawn for it, which leaves
  // the handwheel and the axis.
  latch.Rec().dy = 65;
  EXPECT_EQ(DrawView(latch, 2).Count(), FindOutline("LatchTopHandwheel240")->primitives.size() + 1);

  latch.Rec().dy = 50;
  latch.Rec().drive = kLatchElectric;
  const Drawn e = DrawView(latch, 2);
  // This face is 73 from the middle at -90, beyond the joint's radius of 63.5, so the circle hides
  // none of it.
  EXPECT_TRUE(e.HasLine(-17, -80, -17, 80)) << "the back face outside the joint circle, whole";
  // At height 51 a circle of radius 63.5 is 37.83 wide on each side, the root of 63.5² - 51², and
  // the neck's line stops there.
  EXPECT_TRUE(e.HasLine(-22, 51, -90 + 37.83, 51, 0.01)) << "the neck to the joint circle";
  EXPECT_TRUE(e.HasLine(-158, -51, -90 - 37.83, -51, 0.01));
  int drive = 0;
  // The radii 40.92 and 23 belong to the drive seen from above; each match adds one.
  for (const auto& c : e.circles) drive += std::fabs(c.rad - 40.92) < 1e-9 || std::fabs(c.rad - 23) < 1e-9;
  EXPECT_EQ(drive, 2);
}

TEST_F(Latch, LeftViewsChooseTheirBodyByPressureBoreAndDrive) {
  CLatch latch;
  ASSERT_TRUE(latch.FitToPipeLine(150, 3, 16, 0, 1, 159, 1, 1, 0));
  ASSERT_FLOAT_EQ(latch.Rec().p, 16);
  // Half of the length found by the lookup, so it has to be computed after FitToPipeLine.
  const double xc = -latch.Rec().l / 2;
  EXPECT_TRUE(HasOutlineAt(DrawView(latch, 4), "LatchLeftBodyC", xc, 294));
  latch.Rec().drive = kLatchElectric;
  const Drawn e = DrawView(latch, 4);
  EXPECT_TRUE(HasOutlineAt(e, "LatchLeftBodyF", xc, 294));
  // The distance below H2 goes with the size of the drive: 159.76 for this one, 71 for the 240.
  EXPECT_TRUE(HasOutlineAt(e, "LatchElectric540", xc, latch.Rec().h2 - 159.76));

  // A new valve brings back the default row, untouched by the lookup and the drive set above.
  CLatch plain;
  EXPECT_TRUE(HasOutlineAt(DrawView(plain, 4), "LatchLeftBodyA", -90, 133));
  // The simplified left view: flange circle, bore, bonnet tangents and the handwheel line.
  const Drawn s = DrawView(plain, 6);
  EXPECT_EQ(s.circles.size(), 2u);
  // The handwheel is reduced to one line, 240 long at height 345.
  EXPECT_TRUE(s.HasLine(-120, 345, 120, 345));
  // View 6 has its middle at x 0, unlike view 4, where it lies at -90.
  EXPECT_TRUE(s.HasLine(0, -82, 0, 347));
}

TEST_F(Latch, TheDialogReadsTheRowOfItsChoiceAndKeepsThePreviewAtTheDefaults) {
  CLatch latch;
  // The pressure items are in the record's own unit, unlike the specification: 16 here is stored
  // as 16, not as 1.6.
  Steps({{{"form", "TLatchDlg"}},
         {{"choose", "pComboBox_Dy"}, {"item", "80"}},
         {{"choose", "pComboBox_P"}, {"item", "16"}},
         {{"click", "pElectroCheck"}},
         {{"choose", "pViewGroup"}, {"item", "Вид слева"}},
         {{"click", "pButtonOk"}}});
  ASSERT_TRUE(latch.Edit());
  EXPECT_FLOAT_EQ(latch.Rec().dy, 80);
  EXPECT_FLOAT_EQ(latch.Rec().p, 16);
  EXPECT_FLOAT_EQ(latch.Rec().l, 350);
  EXPECT_EQ(latch.Rec().drive, kLatchElectric);
  // The view is chosen by its title, and its number is what the element stores.
  EXPECT_EQ(latch.GetView(), 4);
  EXPECT_GT(latch.Rec().dn, 80);
}

}  // namespace
}  // namespace valvia::testing
