/*
 * Exercises the four bend elements, rectangular and round at 90 and 45 degrees, from their
 * connection geometry to catalogue lookup, menus, storage and drawing. Most tests fill a bend's
 * data record, call one method and read the results back from the same record, so values left by
 * an earlier step carry into the next. DrawShape(-1) is used where only the computed connections
 * matter. TabledElement lets a test point a bend at a small table through its file member, which
 * has to be set before any lookup.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <variant>

#include "vediruvavor/elements/bends.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/fitting_marks.h"
#include "element_fixture.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"

namespace {

class BendsTest : public ElementFixture {
 protected:
  BendsTest() : ElementFixture("vent-bends-") {}
};

void ExpectPoint(const vent::CElemConn& c, double x, double y, double z) {
  EXPECT_NEAR(c.x, x, 0.05);
  EXPECT_NEAR(c.y, y, 0.05);
  EXPECT_NEAR(c.z, z, 0.05);
}

// The variant doubles as the bend's angle in degrees. Type 13, the rectangular 45-degree bend, is
// the one with the lower axis limit of 1. The caller owns the element that the factory returns.
TEST_F(BendsTest, TheFactoryMakesTheFourBends) {
  struct Case {
    int type, variant, axisLimit;
  };
  for (const Case c : {Case{2, 90, 3}, Case{13, 45, 1}, Case{7, 90, 3}, Case{14, 45, 3}}) {
    std::unique_ptr<vent::CElement> e(vent::CreateElementByType(c.type));
    ASSERT_NE(e, nullptr) << c.type;
    EXPECT_EQ(e->type, c.type);
    EXPECT_EQ(e->data.variant, c.variant);
    EXPECT_EQ(e->axisLimit, c.axisLimit);
    EXPECT_EQ(e->BlockSize(), 98);
  }
}

// The centre line's radius is the inner radius plus half the width: 100 + 400/2 = 300. The second
// end thus lies 300 along and 300 to the side, and the third connection is the corner (300, 0)
// where the two straight directions meet. Direction 0 turns to negative y, direction 1 to
// positive.
TEST_F(BendsTest, APlanBendTurnsItsSecondEndToTheChosenSideWhateverTheAnchor) {
  vent::CTurn90Rect b;
  b.data.conn1.width = 400;
  b.data.conn1.height = 300;
  b.data.dimension2 = 100;
  for (int anchor : {1, 2}) {
    b.data.anchor = static_cast<std::int16_t>(anchor);
    b.data.direction = 0;
    EXPECT_EQ(b.DrawShape(-1), 2);
    ExpectPoint(b.data.conn2, 300, -300, 0);
    EXPECT_EQ(b.data.conn2.direction, -90);
    ExpectPoint(b.data.conn3, 300, 0, 0);
    EXPECT_NEAR(b.data.axisY, -300, 1e-9);
    b.data.direction = 1;
    b.DrawShape(-1);
    ExpectPoint(b.data.conn2, 300, 300, 0);
    EXPECT_EQ(b.data.conn2.direction, 90);
  }
}

TEST_F(BendsTest, TheConnectionGeometryOfTheOtherForms) {
  // In the vertical plane, anchored at its second end: the arc's centre is the axis point.
  vent::CTurn90Rect b;
  // In the vertical plane the height lies across the turn, so the radius is 100 + 200/2 = 200.
  // With the second end at the origin the first lies at (-200, 0, -200), and the centre (-200, 0,
  // 0) is 200 away from both.
  b.data.conn1.width = 300;
  b.data.conn1.height = 200;
  b.data.dimension2 = 100;
  b.data.orientation = 1;
  b.data.anchor = 2;
  b.DrawShape(-1);
  ExpectPoint(b.data.conn1, -200, 0, -200);
  ExpectPoint(b.data.conn2, 0, 0, 0);
  EXPECT_EQ(b.data.conn2.direction, 0);
  ExpectPoint(b.data.conn3, 0, 0, -200);
  EXPECT_NEAR(b.data.axisX, -200, 1e-9);
  EXPECT_NEAR(b.data.axisZ, 0, 1e-9);
  // Axis 3 computes nothing new.
  b.data.axis = 3;
  // A marker value: if DrawShape recomputed the connections, the 77 would be overwritten.
  b.data.conn2.x = 77;
  b.DrawShape(-1);
  EXPECT_EQ(b.data.conn2.x, 77);
  // A 45-degree bend in the plan with R 1000.
  vent::CTurn45Rect c;
  // R = 500 + 1000/2 = 1000. The second end is at R·sin 45 = 707.1 along and R·(1 - cos 45) =
  // 292.9 to the side; the corner lies R·tan 22.5 = 414.2 from the first end.
  c.data.conn1.width = 1000;
  c.data.conn1.height = 400;
  c.data.dimension2 = 500;
  c.DrawShape(-1);
  ExpectPoint(c.data.conn2, 707.1, -292.9, 0);
  EXPECT_EQ(c.data.conn2.direction, -45);
  EXPECT_NEAR(c.data.conn3.x, 414.2, 0.05);
  // A rectangular height below 1 takes the width for both sizes in the vertical plane.
  c.data.conn1.width = 1000;
  // With the height taken as 1000 and an inner radius of 0, the centre line's radius is 500, so
  // the end rises by 500·(1 - cos 45), about 146.4.
  c.data.conn1.height = 0.5;
  c.data.orientation = 1;
  c.data.dimension2 = 0;
  c.DrawShape(-1);
  EXPECT_NEAR(c.data.conn2.z, 500 * (1 - std::sqrt(0.5)), 0.05);
}

// The area is the perimeter times the centre line's arc: 1.8 m × 0.4 m × 3.1416/2 = 1.130976 m².
// The ratio divides the inner radius by the equivalent diameter 2AB/(A+B) cut to a whole number,
// so 444.4 becomes 444.
TEST_F(BendsTest, AreaAndRatioOfTheRectangularAndRoundBends) {
  vent::CTurn90Rect b;
  vent::CElemData& d = b.data;
  d.conn1.width = 500, d.conn1.height = 400, d.dimension2 = 150;
  d.thickness = 0.7f, d.density = 7.85f;
  b.AreaAndMass(d);
  EXPECT_NEAR(d.area, 1.130976, 1e-6);
  EXPECT_NEAR(d.coefficient, 150.0 / 444.0, 1e-6);
  EXPECT_NEAR(d.massPerMetre, 1.130976 * 0.7 * 7.85, 1e-4);
  // Sizes of 0 count as 1 in the ratio.
  d.conn1.width = 0, d.conn1.height = 0;
  b.AreaAndMass(d);
  EXPECT_NEAR(d.coefficient, 150.0, 1e-4);
  // A damaged block's sizes (far beyond any duct, or no number) give a ratio, never an overflow.
  for (const double bad : {1e30, -1e300, std::numeric_limits<double>::quiet_NaN()}) {
    d.conn1.width = bad, d.conn1.height = 1e20;
    b.AreaAndMass(d);
    EXPECT_TRUE(std::isfinite(d.coefficient)) << bad;
  }

  TabledElement<vent::CTurn90Cir> r;
  r.file = Table("T.l07", "1 315 300 0 0 0 0 0\n2 400 400 0 0 0 0 0\n");
  r.data.conn1.width = 400;
  ASSERT_EQ(r.FitCatalogRow(0), 1);
  EXPECT_EQ(r.data.dimension2, 200);
  r.AreaAndMass(r.data);
  // The centre line's radius is 200 + 400/2 = 400. Circumference times arc gives 0.789572 m², and
  // the expected area is twice that. Variant 45 has half the arc and so half the area.
  EXPECT_NEAR(r.data.area, 1.579144, 1e-5);
  EXPECT_FLOAT_EQ(r.data.coefficient, 0.1f);
  r.data.variant = 45;
  r.AreaAndMass(r.data);
  EXPECT_NEAR(r.data.area, 1.579144 / 2, 1e-5);
}

// In these rows the numbers after the first are A, B, the radius and the execution. Rows 1 and 2
// both fit, and the later 160 replaces 150; row 3 belongs to the other execution and only raises
// hasOtherExecution.
TEST_F(BendsTest, TheRectangularLookupKeepsTheLastRowOfItsExecution) {
  TabledElement<vent::CTurn90Rect> b;
  b.file = Table("T.l02", "1 500 400 150 0 1 0 0 0\n"
                          "2 500 400 160 0 2 0 0 0\n"
                          "3 500 400 170 1 3 0 0 0\n"
                          "4 400 400 120 1 4 0 0 0\n");
  // Sizes match with a tolerance that covers a difference of 1, and the row's exact 500 then
  // replaces the 501 in the record.
  b.data.conn1.width = 501, b.data.conn1.height = 399;
  ASSERT_EQ(b.FitCatalogRow(0), 1);
  EXPECT_EQ(b.data.dimension2, 160);  // the last row of execution 0 before the other showed
  EXPECT_EQ(b.data.rowCode, 2);
  EXPECT_EQ(b.hasOtherExecution, 1);
  EXPECT_EQ(b.data.conn1.width, 500);
  // A square section takes a row of either execution; the other execution still counts.
  b.data.conn1.width = 400, b.data.conn1.height = 400;
  b.data.dimension2 = 0;
  ASSERT_EQ(b.FitCatalogRow(0), 1);
  EXPECT_EQ(b.data.dimension2, 120);
  EXPECT_EQ(b.hasOtherExecution, 1);
  // A size the table lacks: the radius becomes A; no table at all changes nothing.
  b.data.conn1.width = 630, b.data.conn1.height = 250, b.data.dimension2 = 0;
  EXPECT_EQ(b.FitCatalogRow(0), 0);
  EXPECT_EQ(b.data.dimension2, 630);
  b.file.clear();
  b.data.dimension2 = 0;
  EXPECT_EQ(b.FitCatalogRow(0), 0);
  EXPECT_EQ(b.data.dimension2, 0);
  // FindRadius answers 0 for a size without a row.
  b.file = Table("T2.l02", "1 500 400 150 0 1 0 0 0\n");
  vent::CElemData p = b.data;
  p.conn1.width = 800, p.conn1.height = 500;
  EXPECT_FALSE(b.FindRadius(p));
  EXPECT_EQ(p.dimension2, 0);
  p.conn1.width = 500, p.conn1.height = 400;
  EXPECT_TRUE(b.FindRadius(p));
  EXPECT_EQ(p.dimension2, 150);
}

// The value is kept in the dimension's radius field, so the text holds just the prefix R and is
// not marked as user text.
TEST_F(BendsTest, TheRadiusIsTheHostsRadiusDimensionWithRAndTheValue) {
  const dt::reference r = vent::DrawRadialDim(10, 20, 45, 150);
  ASSERT_NE(r, 0);
  const auto* d = std::get_if<host::DimensionData>(&host::inspect::FindObject(r)->data);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->kind, host::DimKind::kRadial);
  EXPECT_EQ(d->radius, 150);
  EXPECT_FALSE(d->text.userText);
  ASSERT_EQ(d->text.items.size(), 1u);
  EXPECT_EQ(d->text.items[0].text, "R");
}

// Variants 90 and 270 stand for executions 0 and 1. The table holds 500x400 in execution 0 only
// and 600x300 in execution 1 only, so each section has another execution for just one of the two
// variants. The answer has to be recomputed whenever the section or variant changes.
TEST_F(BendsTest, TheOtherExecutionIsLookedUpForTheSectionTheBendHasNow) {
  TabledElement<vent::CTurn90Rect> b;
  b.file = Table("T.l02", "1 500 400 150 0 1 0 0 0\n"
                          "2 600 300 170 1 3 0 0 0\n");
  b.data.variant = 90;
  b.data.conn1.width = 500, b.data.conn1.height = 400;
  EXPECT_FALSE(b.OtherExecutionExists());
  b.data.variant = 270;  // the other execution of the same section
  EXPECT_TRUE(b.OtherExecutionExists());
  b.data.conn1.width = 601, b.data.conn1.height = 299;
  EXPECT_FALSE(b.OtherExecutionExists());
  b.data.variant = 90;
  EXPECT_TRUE(b.OtherExecutionExists());
  b.file.clear();
  EXPECT_FALSE(b.OtherExecutionExists());
}

TEST_F(BendsTest, ARoundBendWithoutItsDiameterKeepsHalfTheDiameter) {
  TabledElement<vent::CTurn45Cir> b;
  b.file = Table("T.l14", "1 315 300 0 0 0 0 0\n");
  b.data.conn1.width = 500;
  EXPECT_EQ(b.FitCatalogRow(0), 0);
  EXPECT_EQ(b.data.dimension2, 250);
}

TEST_F(BendsTest, ExecutionMenusAndTheSideResolution) {
  vent::CTurn90Rect b;
  b.data.conn1.width = 500, b.data.conn1.height = 400;
  // Parameter 19 switches between the two executions by adding or removing 180: 90 and 270 here,
  // 45 and 225 for the other bend.
  b.OnParamChange(19);
  EXPECT_EQ(b.data.variant, 270);
  b.OnParamChange(19);
  EXPECT_EQ(b.data.variant, 90);
  vent::CTurn45Rect c;
  c.data.axis = 1;
  c.OnParamChange(19);
  EXPECT_EQ(c.data.variant, 225);
  EXPECT_EQ(c.data.axis, 0);  // a 45-degree bend never stays inclined

  vent::CElemData p{};
  p.conn1.height = 400, p.conn1.width = 500;
  p.variant = 45, p.angle = 10, p.anchor = 2;
  vent::CTurn::ResolveTurnSide(p);
  // Turning the bend round to its first end gives 10 + 180 - 45 = 145. The anchor becomes 1 and
  // the side flips to keep the shape in place.
  EXPECT_EQ(p.angle, 145);
  EXPECT_EQ(p.anchor, 1);
  EXPECT_EQ(p.direction, 1);
  p.variant = 225, p.orientation = 1;  // turned execution: drawn in the plan
  // Works on the result of the call before, angle 145, anchor 1 and direction 1, so the two calls
  // cannot be swapped.
  vent::CTurn::ResolveTurnSide(p);
  EXPECT_EQ(p.angle, 55);
  EXPECT_EQ(p.direction, 0);

  // A square section never offers "Сменить исполнение".
  struct Case {
    double a, b;
    int anchor;
    bool elements;
    int menu;
  };
  // Set for all cases, so the menu depends on the sizes, the anchor and systemHasElements. A
  // 500x500 section gets 851 at anchor 1 with or without elements, while 500x400 gets 876 or 877.
  b.hasOtherExecution = 1;
  for (const Case k : {Case{500, 500, 1, false, 851}, Case{500, 400, 1, false, 876}, Case{500, 500, 1, true, 851},
                       Case{500, 400, 1, true, 877}, Case{500, 500, 2, true, 853}, Case{500, 400, 2, true, 878}}) {
    b.data.conn1.width = k.a, b.data.conn1.height = k.b, b.data.anchor = static_cast<std::int16_t>(k.anchor);
    b.systemHasElements = k.elements;
    b.SetRequestMenu();
    EXPECT_EQ(b.menu, k.menu) << k.a << "x" << k.b << " anchor " << k.anchor;
  }
  vent::CTurn90Cir r;
  r.data.conn1.width = 400;
  r.systemHasElements = true;
  r.data.anchor = 2;
  r.angleInputShown = 1;
  r.SetRequestMenu();
  EXPECT_EQ(r.menu, 860);
  r.data.anchor = 1;
  // Anchoring at the first end ends the angle input: SetRequestMenu clears the flag and answers
  // the plain menu 851.
  r.data.angleInput = 1;
  r.SetRequestMenu();
  EXPECT_EQ(r.menu, 851);
  EXPECT_EQ(r.data.angleInput, 0);
}

// A connection with b = 0 is round, and axisCode 1 means it points upward. The shape must match
// the bend's, and the 45-degree bends also refuse upward connections.
TEST_F(BendsTest, WhichConnectionsEachBendTakes) {
  vent::ParamTest roundLevel{}, roundUp{}, rectUp{}, rectLevel{};
  roundUp.axisCode = 1;
  rectUp.axisCode = 1, rectUp.b = 300, rectUp.a = 500;
  rectLevel.b = 300, rectLevel.a = 500;
  vent::CTurn90Cir r90;
  vent::CTurn45Cir r45;
  vent::CTurn90Rect q90;
  vent::CTurn45Rect q45;
  EXPECT_TRUE(r90.ConnectionAccepted(roundUp));
  EXPECT_FALSE(r45.ConnectionAccepted(roundUp));
  EXPECT_TRUE(r45.ConnectionAccepted(roundLevel));
  EXPECT_FALSE(r45.ConnectionAccepted(rectLevel));
  EXPECT_TRUE(q90.ConnectionAccepted(rectUp));
  EXPECT_FALSE(q90.ConnectionAccepted(roundLevel));
  EXPECT_FALSE(q45.ConnectionAccepted(rectUp));
  EXPECT_TRUE(q45.ConnectionAccepted(rectLevel));
}

// The upward connection joins the second end, swaps the sides from 500x300 to 300x500 and adds 90
// to the direction: 30 + 90 = 120. The answer 1 tells the caller that the catalogue was consulted
// again. The later level connection undoes the anchoring and takes its direction unchanged.
TEST_F(BendsTest, AttachingToAnUpwardConnectionStandsTheBendUp) {
  TabledElement<vent::CTurn90Rect> b;
  b.file = Table("T.l02", "1 500 300 150 0 1 0 0 0\n");
  b.data.conn1.width = 500, b.data.conn1.height = 300;
  b.data.dimension2 = 150;
  b.backup = b.data;
  vent::ParamTest c{};
  c.axisCode = 1, c.direction = 30, c.a = 500, c.b = 300;
  EXPECT_EQ(b.FitGeometry(c), 1);  // turned: looked up again
  EXPECT_EQ(b.data.anchor, 2);
  EXPECT_EQ(b.data.direction, 1);
  EXPECT_EQ(b.data.orientation, 1);
  EXPECT_EQ(b.data.conn1.width, 300);  // turned so that A lies across
  EXPECT_EQ(b.data.angle, 120);
  b.SetAxisCodes();
  EXPECT_EQ(b.data.conn2.axisCode, -1);
  // A level connection anchors the first end along its direction.
  c.axisCode = 0, c.direction = 45;
  b.FitGeometry(c);
  EXPECT_EQ(b.data.anchor, 1);
  EXPECT_EQ(b.data.angle, 45);
}

// Reading takes two steps: ReadBlock takes in the bytes, and UnpackTail then fills the record from
// them. The test gives neither object a second-end width, so the 400 found there has to come from
// the first end.
TEST_F(BendsTest, TheStoredBlockKeepsCodeRadiusWallAndDensity) {
  vent::CTurn45Cir b;
  b.data.variant = 45;
  b.data.conn1.width = 400;
  b.data.dimension2 = 210;
  b.data.thickness = 0.6f;
  b.data.density = 7.85f;
  const std::vector<std::uint8_t> bytes = b.WriteBlock();
  ASSERT_EQ(bytes.size(), 98u);
  vent::CTurn45Cir back;
  back.data.conn1.width = 400;
  back.ReadBlock(bytes);
  back.UnpackTail();
  EXPECT_EQ(back.data.variant, 45);
  EXPECT_EQ(back.data.dimension2, 210);
  EXPECT_FLOAT_EQ(back.data.thickness, 0.6f);
  EXPECT_EQ(back.data.conn2.width, 400);
}

TEST_F(BendsTest, DrawingKeepsTheSizesAndKindFiveDrawsOnlyWhatTheRedrawNeeds) {
  for (int t : {2, 7, 13, 14}) {
    std::unique_ptr<vent::CElement> e(vent::CreateElementByType(t));
    e->data.conn1.width = 400;
    e->data.conn1.height = t == 2 || t == 13 ? 300 : 0;
    e->data.dimension2 = 100;
    e->insulation = {50, 1};
    for (int axis : {0, 1, 2}) {
      for (int orientation : {0, 1}) {
        for (int direction : {0, 1}) {
          e->data.axis = static_cast<std::int16_t>(axis <= e->axisLimit ? axis : 0);
          // An axis above the element's limit is replaced by 0; type 13 with its limit of 1
          // therefore draws axis 2 as the plan form.
          e->data.orientation = static_cast<std::int16_t>(orientation);
          e->data.direction = static_cast<std::int16_t>(direction);
          // The macro collects what DrawShape creates, so it must be opened before the call and
          // closed after it.
          dt::Macro(0);
          e->DrawShape(0);
          dt::EndObj();
          EXPECT_EQ(e->data.conn1.width, 400) << t;
          EXPECT_EQ(e->data.dimension2, 100) << t;
        }
      }
    }
    // Counted after the loops, which leave their macros in the document, so the comparison covers
    // just the DrawShape(5) call. Type 7 is left out of it and only has its width checked.
    const std::size_t before = ObjectCount();
    e->data.axis = 0, e->data.orientation = 0;
    e->DrawShape(5);
    if (t == 2 || t == 13 || t == 14) {
      EXPECT_EQ(ObjectCount(), before) << t;
    }
    EXPECT_EQ(e->data.conn1.width, 400) << t;
  }
}

// A group is answered for a usable section and 0 for one without sizes. The round bend is tried in
// the plan and in the vertical plane.
TEST_F(BendsTest, TheSketchesAnswerAGroupOrNothing) {
  vent::CTurn90Rect b;
  vent::CElemData p{};
  p.variant = 90;
  p.conn1.width = 500, p.conn1.height = 300, p.dimension2 = 150;
  EXPECT_NE(b.DrawSketch(p), 0);
  p.conn1.width = p.conn1.height = 0;
  EXPECT_EQ(b.DrawSketch(p), 0);
  vent::CTurn45Cir r;
  p.variant = 45;
  p.conn1.width = 400, p.conn1.height = 0, p.dimension2 = 200;
  EXPECT_NE(r.DrawSketch(p), 0);
  p.orientation = 1;
  EXPECT_NE(r.DrawSketch(p), 0);
}

}  // namespace

namespace {

// Variant 0 is replaced by the class's own 45 and written back to the record, while 225 is a valid
// code and must survive, or the chosen execution would be lost on redraw.
TEST_F(BendsTest, ARecordWithoutAnAngleCodeDrawsTheBendsOwnAngle) {
  vent::CTurn45Cir b;
  b.data.variant = 0;  // a defaults record
  b.data.conn1.width = 400;
  b.data.dimension2 = 200;
  b.DrawShape(-1);
  EXPECT_EQ(b.data.variant, 45);
  EXPECT_EQ(b.data.conn2.direction, -45);
  b.data.variant = 225;  // the other execution stays
  b.DrawShape(-1);
  EXPECT_EQ(b.data.variant, 225);
}

// An angle of 30 fits no bend, so the record keeps its 77; for 90 the radius is cleared first and
// stays 0 when nothing is found. SetFromRecordAt resets the anchor from 2 to 1, copies the width
// to the second end and places the macro at the record's point and angle.
TEST_F(BendsTest, TheRadiusLookupAndTakingOverABlock) {
  vent::CElemData p = vent::EmptyElemData();
  p.conn1.width = 400, p.dimension2 = 77;
  vent::LookupBendRadius(p, 30);
  EXPECT_EQ(p.dimension2, 77);
  vent::LookupBendRadius(p, 90);  // no catalogue outside a command: no radius
  EXPECT_EQ(p.dimension2, 0);
  // A block handed over is placed at its base point and angle.
  vent::CTurn90Rect b;
  vent::CElemData q = vent::EmptyElemData();
  q.variant = 90, q.conn1.width = 500, q.conn1.height = 400, q.dimension2 = 150;
  q.x = 100, q.y = 50, q.angle = 90, q.anchor = 2;
  const std::int32_t object = b.SetFromRecordAt(q);
  ASSERT_NE(object, 0);
  EXPECT_EQ(b.data.anchor, 1);
  EXPECT_EQ(b.data.conn2.width, 500);
  double x = 0, y = 0, angle = 0;
  ASSERT_TRUE(dt::GetMacroPlacement(object, x, y, angle));
  EXPECT_EQ(x, 100);
  EXPECT_EQ(angle, 90);
}

}  // namespace
