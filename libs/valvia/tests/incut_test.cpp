/*
 * Tests CPipeIncut, a main pipe with a branch let into it: its defaults, drawing, fitting and
 * section hatches. Most tests write sizes straight into the record, draw into a group and look at
 * the objects. Draw can correct L and Lт in that same record, so values read after it may differ
 * from those set. The hatch test goes past the drawing interface to the host's own objects,
 * because it needs the boundary pieces.
 */
#include <cmath>
#include <map>
#include <utility>
#include <variant>

#include "valvia/base/command_table.h"
#include "host/inspect.h"
#include "hostapi/objects.h"
#include "valvia/pipe/pipe_incut.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

class Incut : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
};

TEST_F(Incut, ANewElementAndItsBasePoints) {
  const auto element = CreateElement(24);
  ASSERT_NE(element, nullptr);
  // The cast is unchecked and relies on command 24 creating a CPipeIncut.
  auto& e = static_cast<CPipeIncut&>(*element);
  ASSERT_TRUE(e.IsValid());
  const IncutRecord& r = e.Rec();
  EXPECT_EQ(e.Designation(), "3262-75");
  EXPECT_EQ(e.BranchDesignation(), "3262-75");
  // The unary plus hands the macro a temporary value, so no reference is bound to the record's
  // field.
  EXPECT_EQ(+r.dy, 10);
  EXPECT_EQ(+r.d, 17);
  EXPECT_EQ(+r.s, 2);
  EXPECT_FLOAT_EQ(+r.m, 0.74f);
  EXPECT_EQ(+r.l, 25);
  EXPECT_EQ(+r.lt, 50);
  EXPECT_EQ(+r.lp, 25);
  EXPECT_EQ(+r.a, 90);
  EXPECT_EQ(+r.joint, 1);
  EXPECT_EQ(e.GetBlockSize(), 87);
  BasePosition p;
  ASSERT_TRUE(e.GetBasePos(2, p));
  EXPECT_NEAR(p.x, 25, 1e-9);
  // 33.5 is 8.5, half of the main pipe's 17, plus 25.
  EXPECT_NEAR(p.y, 33.5, 1e-9);
  EXPECT_EQ(p.angle, -270);
  EXPECT_FALSE(e.GetBasePos(3, p));
  PipeParams params{};
  // The branch bore is made different from the main pipe's 10, so the next two docks can be told
  // apart.
  e.Rec().dyb = 8;
  ASSERT_TRUE(e.GetDockParams(2, params, false));
  EXPECT_EQ(+params.dy, 8);
  // Index 5 still succeeds and gives the main pipe's bore, though GetBasePos has already refused
  // 3.
  ASSERT_TRUE(e.GetDockParams(5, params, false));
  EXPECT_EQ(+params.dy, 10);
  EXPECT_FALSE(e.IsPipe());
  EXPECT_EQ(e.GetSpcCount(), 2);
}

TEST_F(Incut, DrawingCorrectsTheDistanceAndTheLength) {
  // Half of the 57 branch is 28.5, the least distance L from the pipe's end, and as much must
  // remain beyond it. L 100 therefore needs Lт of 100 + 28.5 = 128.5.
  struct Case {
    float lt, l, a;
    float wantL, wantLt;
    const char* message;
  } const cases[] = {
      {100, 20, 90, 28.5f, 100, "L >= 28.5"},
      {50, 20, 90, 28.5f, 57, "Lт >= 57"},
      {120, 100, 90, 100, 128.5f, "Lт >= 128.5"},
  };
  for (const Case& c : cases) {
    // Clears the messages of the previous case, which could otherwise satisfy this one.
    trace_.clear();
    CPipeIncut e;
    IncutRecord& r = e.Rec();
    r.d = r.db = 57;
    r.a = c.a;
    r.lt = c.lt;
    r.l = c.l;
    e.Draw(0);
    EXPECT_FLOAT_EQ(+r.l, c.wantL) << c.l;
    // The limit for Lт rests on the corrected L: in the second case 28.5 + 28.5 = 57, while the L
    // of 20 first given would lead to 48.5.
    EXPECT_FLOAT_EQ(+r.lt, c.wantLt) << c.lt;
    EXPECT_TRUE(Traced(c.message)) << c.message;
  }
}

TEST_F(Incut, TheAngleCutDrawsTwoMitreLinesAndNoCurve) {
  CPipeIncut e;
  IncutRecord& r = e.Rec();
  r.d = r.db = 57;
  r.s = r.sb = 3;
  r.lt = 200;
  r.l = 100;
  r.lp = 60;
  r.joint = kJointAngleCut;
  ASSERT_TRUE(e.SetView(1));
  dt::reference group = dt::NewGroup(1);
  e.Draw(1);
  dt::EndGroup();
  int curves = 0, mitres = 0;
  for (dt::reference o : dt::GroupObjects(group)) {
    if (dt::ObjectType(o) == dt::BEZIER_OBJ) ++curves;
    dt::LineSegParam seg{};
    // A mitre line starts on the pipe's outline at 28.5, half of 57, and ends on the axis at x = L
    // = 100. The ends are compared in this order only, so a line drawn the other way round would
    // not count.
    if (dt::GetObjParam(o, &seg, sizeof seg, 0) == dt::LINESEG_OBJ && std::fabs(seg.y2) < 1e-9 &&
        std::fabs(seg.x2 - 100) < 1e-6 && std::fabs(seg.y1 - 28.5) < 1e-9)
      ++mitres;
  }
  EXPECT_EQ(curves, 0);
  EXPECT_EQ(mitres, 2);
  // In the main view the two intersection curves are drawn.
  ASSERT_TRUE(e.SetView(0));
  // A new group keeps the objects of the first drawing out of the second count.
  group = dt::NewGroup(1);
  e.Draw(0);
  dt::EndGroup();
  curves = 0;
  for (dt::reference o : dt::GroupObjects(group)) curves += dt::ObjectType(o) == dt::BEZIER_OBJ ? 1 : 0;
  EXPECT_EQ(curves, 2);
}

TEST_F(Incut, FittingAtTheBranchEndFallsBackToTheMainPipe) {
  CPipeIncut e;
  ASSERT_TRUE(e.SetBasePoint(2));
  EXPECT_TRUE(e.FitToPipeLine(50, 3.5f, 0.25f, 0, 5, 60, 2, 1, 0));
  // The call succeeds although it has moved the base point from 2 to 0, so a caller has to read
  // the point again.
  EXPECT_EQ(e.GetBasePoint(), 0);
  EXPECT_EQ(+e.Rec().dy, 50);
  EXPECT_EQ(+e.Rec().dyb, 10) << "narrower than the main pipe: kept";
  // A narrower main pipe takes the branch down with it.
  EXPECT_TRUE(e.FitToPipeLine(10, 2, 0.25f, 0, 5, 17, 2, 1, 0));
  // The branch is widened by hand to 60 against a pipe of 17, which gives the next fit something
  // to bring down.
  e.Rec().dyb = 50, e.Rec().db = 60;
  EXPECT_TRUE(e.FitToPipeLine(10, 2, 0.25f, 0, 5, 17, 2, 1, 0));
  EXPECT_EQ(+e.Rec().db, 17);
}

}  // namespace
}  // namespace valvia::testing

namespace valvia::testing {
namespace {

// The pieces of a hatch's boundary meet end to end: every end is met by another piece, so the hatch
// fills each wall whole and nothing leaks.
int LooseEnds(const host::HatchData& hatch) {
  std::map<std::pair<long long, long long>, int> ends;
  // Coordinates become whole ten-thousandths, so ends that differ by rounding noise share one key:
  // 28.50001 and 28.5 both give 285000.
  auto key = [](const host::Pt& p) { return std::pair{std::llround(p.x * 1e4), std::llround(p.y * 1e4)}; };
  for (const host::BoundaryPiece& piece : hatch.boundary) {
    // Only straight pieces are counted, so a segment that joined a curve would show up as a loose
    // end.
    if (piece.kind != host::BoundaryPiece::kSegment) continue;
    ++ends[key(piece.segment.a)];
    ++ends[key(piece.segment.b)];
  }
  int loose = 0;
  // An even count means that the ends at this point pair up, also where two outlines touch and
  // four meet; an odd one leaves an end over.
  for (const auto& [at, count] : ends) loose += count % 2;
  return loose;
}

TEST_F(Incut, TheSectionHatchesCloseRoundEveryWall) {
  // Three joints, three angles and two diameters make 18 drawings. D 57 equals the branch, and D
  // 89 is wider than it.
  for (const int joint : {kJointInside, kJointOutside, kJointAngleCut}) {
    for (const float a : {60.0f, 90.0f, 120.0f}) {
      for (const float d : {57.0f, 89.0f}) {
        CPipeIncut e;
        IncutRecord& r = e.Rec();
        r.d = d;
        r.db = 57;
        r.s = r.sb = 3;
        r.lt = 200;
        r.l = 100;
        r.lp = 60;
        r.a = a;
        r.joint = joint;
        ASSERT_TRUE(e.SetView(1));
        const dt::reference group = dt::NewGroup(1);
        e.Draw(1);
        dt::EndGroup();
        int hatches = 0;
        for (dt::reference o : dt::GroupObjects(group)) {
          const host::Object* object = host::inspect::FindObject(o);
          // The null check has to come first, since the variant is read through the pointer.
          if (object == nullptr || !std::holds_alternative<host::HatchData>(object->data)) continue;
          // Raised before the check, so the message counts hatches from 1.
          ++hatches;
          EXPECT_EQ(LooseEnds(std::get<host::HatchData>(object->data)), 0)
              << "joint " << joint << ", angle " << a << ", D " << d << ", hatch " << hatches;
        }
        EXPECT_EQ(hatches, 2) << "the main pipe's walls and the branch's";
        dt::DeleteGroup(group);
      }
    }
  }
}

}  // namespace
}  // namespace valvia::testing
