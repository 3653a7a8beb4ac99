/*
 * These tests check the unrolled patterns of the tee's branches against distances measured on the
 * surface in space, and then the command that draws them. The geometry tests call DevelopRound,
 * DevelopRect and EllipseTangents directly and compare plane lengths with Distance3, so a wrong
 * fold or a skipped point shows as a length error. The block tests pass records through CTeeT2
 * alone. The command tests feed command 10 a script of form steps, which must follow the order in
 * which the forms and messages appear, and then inspect the documents and the trace.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "part_test_support.h"
#include "rizizi/tee2/tee_t2.h"
#include "rizizi/tee2/tee_t2_geometry.h"

namespace rizizi {
namespace {

using nlohmann::json;

double T2Dist(dt::MathPoint a, dt::MathPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A baseline with both An and Bn nonzero. Tests that need another shape copy it and change single
// fields, so their expected lengths are computed from the surface and not typed in.
BranchSurface DefaultSurface() { return {995, 695, 545, 545, 400, 500, 30}; }

// Every line of the round pattern has the true length of the line of the surface it stands for.
void ExpectRoundTrueLengths(const BranchSurface& b, int n, bool keep) {
  // The lengths along both edges, along each generator and along one diagonal fix every triangle
  // of the strip, so together they prove its shape and not just its outline.
  std::vector<dt::MathPoint> O, I;
  DevelopRound(b, n, keep, O, I);
  // In a void helper a failed ASSERT leaves only the helper. It still has to come first, because
  // the loop indexes both arrays up to 2n.
  ASSERT_EQ(O.size(), static_cast<std::size_t>(2 * n + 1));
  const int last = 2 * n;
  for (int k = 0; k <= last; ++k) {
    // With the joint "180" the arrays run backwards.
    const int i = keep ? k : last - k;
    Point3 P, Q, Pn, Qn;
    RoundPair(b, n, i, P, Q);
    const std::size_t at = static_cast<std::size_t>(k);
    EXPECT_NEAR(T2Dist(I[at], O[at]), Distance3(P, Q), 1e-6) << k;
    // The last generator has no neighbour: going on would ask RoundPair for index 2n + 1, or for
    // -1 when the order is reversed.
    if (k == last) continue;
    RoundPair(b, n, keep ? i + 1 : i - 1, Pn, Qn);
    EXPECT_NEAR(T2Dist(I[at], I[at + 1]), Distance3(P, Pn), 1e-6) << k;
    EXPECT_NEAR(T2Dist(O[at], O[at + 1]), Distance3(Q, Qn), 1e-6) << k;
    // The diagonal of each strip's quadrilateral.
    const Point3& from = keep ? Q : Qn;
    // Both orders measure the same diagonal of the surface, from the outer point of the lower
    // index to the inner point of the higher one. A strip between two skew generators need not be
    // flat, so the other diagonal may differ in the plane and is not compared.
    const Point3& to = keep ? Pn : P;
    EXPECT_NEAR(T2Dist(keep ? O[at] : O[at + 1], keep ? I[at + 1] : I[at]), Distance3(from, to), 1e-6) << k;
  }
  // The first generator stands on the y axis from the origin and the strip grows to +x.
  EXPECT_NEAR(I[0].x, 0, 1e-9);
  EXPECT_NEAR(I[0].y, 0, 1e-9);
  EXPECT_NEAR(O[0].x, 0, 1e-9);
  // Lengths alone would also accept a rotated or mirrored pattern; the signs here and on the next
  // line settle its direction.
  EXPECT_GT(O[0].y, 0);
  EXPECT_GT(O[static_cast<std::size_t>(last)].x, 0);
}

TEST(TeeT2Geometry, RoundPatternEdgesHaveTheirTrueLengths) {
  ExpectRoundTrueLengths(DefaultSurface(), 3, true);
  ExpectRoundTrueLengths(DefaultSurface(), 3, false);
  ExpectRoundTrueLengths(DefaultSurface(), 50, true);
  BranchSurface skew = DefaultSurface();
  skew.C = 0;
  skew.X1 = 700;
  ExpectRoundTrueLengths(skew, 7, false);
  // One step per quarter: the outer generator, the inlet corner and the top of the seam.
  std::vector<dt::MathPoint> O, I;
  // With n = 1 there are 2 * 1 + 1 = 3 generators, the smallest pattern with an inner point on
  // each side of the corner.
  DevelopRound(DefaultSurface(), 1, true, O, I);
  EXPECT_EQ(I.size(), 3u);
}

TEST(TeeT2Geometry, RectangularPatternEdgesHaveTheirTrueLengths) {
  const BranchSurface b = DefaultSurface();
  const int n = 3;
  // For n = 3 the 2n + 5 = 11 points are the outer corner at 0, the main curve at 1 to 4, the
  // inner corner at 5, the seam at 6 to 9 and the inner middle at 10.
  const auto P = DevelopRect(b, n, true);
  ASSERT_EQ(P.size(), 11u);
  const Point3 Ko = b.OuterCorner(), Ki = b.InnerCorner();
  EXPECT_NEAR(P[0].x, b.An / 2, 1e-9);
  for (int k = 1; k <= n + 1; ++k) {
    // The main curve is sampled from 0 to 90 degrees: k = 1 gives 0, k = 2 gives 30 and k = 4
    // gives 90.
    const double s = (k - 1) * 90.0 / n;
    EXPECT_NEAR(T2Dist(P[0], P[static_cast<std::size_t>(k)]), Distance3(b.MainPoint(s), Ko), 1e-6) << k;
  }
  EXPECT_NEAR(T2Dist(P[0], P[5]), b.Bn, 1e-6);
  EXPECT_NEAR(T2Dist(P[4], P[5]), Distance3(b.MainPoint(90), Ki), 1e-6);
  for (int k = n + 3; k <= 2 * n + 3; ++k) {
    // The seam is walked back from 90 to 0 degrees: k = 6 gives 90 and k = 9 gives 0, so the
    // second fan starts where the side edge ends.
    const double s = 90 - (k - n - 3) * 90.0 / n;
    EXPECT_NEAR(T2Dist(P[5], P[static_cast<std::size_t>(k)]), Distance3(b.SeamPoint(s), Ki), 1e-6) << k;
  }
  EXPECT_NEAR(T2Dist(P[9], P[10]), Distance3(b.SeamPoint(0), b.InnerMiddle()), 1e-6);
  EXPECT_NEAR(T2Dist(P[5], P[10]), b.An / 2, 1e-6);
  // The face at the outlet's side edge does not fold back over the first fan.
  const double cross0 = (P[4].x - P[0].x) * (P[3].y - P[0].y) - (P[4].y - P[0].y) * (P[3].x - P[0].x);
  // Opposite signs mean that P[3] and P[5] lie on different sides of the line from P[0] to P[4].
  const double cross5 = (P[4].x - P[0].x) * (P[5].y - P[0].y) - (P[4].y - P[0].y) * (P[5].x - P[0].x);
  EXPECT_LT(cross0 * cross5, 0);
  // The joint "180": the inner generator on the y axis from the top of the seam at the origin.
  const auto Q = DevelopRect(b, n, false);
  EXPECT_NEAR(Q[1].x, 0, 1e-9);
  EXPECT_NEAR(Q[1].y, 0, 1e-9);
  // Positions 0, n + 2 and 2n + 4 keep their roles as fan apexes and end point, so the same two
  // edge lengths are expected there in this order too.
  EXPECT_NEAR(T2Dist(Q[0], Q[n + 2]), b.Bn, 1e-6);
  EXPECT_NEAR(T2Dist(Q[n + 2], Q[2 * n + 4]), b.An / 2, 1e-6);
}

TEST(TeeT2Geometry, EllipseTangentsOfTheExample) {
  // Each tangent takes two slots, its point on the first ellipse and then its point on the second,
  // so four tangents need eight.
  dt::MathPoint out[8] = {};
  ASSERT_EQ(EllipseTangents(500, 300, 350, 200, 900, out, false), 2);
  EXPECT_NEAR(out[0].x, 92.27, 0.01);
  EXPECT_NEAR(out[0].y, 294.85, 0.01);
  EXPECT_NEAR(out[1].x, 967.70, 0.01);
  EXPECT_NEAR(out[1].y, 196.22, 0.01);
  EXPECT_NEAR(out[2].y, -out[0].y, 1e-12);
  // Both points lie on their ellipses and the line between them touches both.
  EXPECT_NEAR(std::pow(out[0].x / 500, 2) + std::pow(out[0].y / 300, 2), 1, 1e-9);
  EXPECT_NEAR(std::pow((out[1].x - 900) / 350, 2) + std::pow(out[1].y / 200, 2), 1, 1e-9);
  const double dx = out[1].x - out[0].x, dy = out[1].y - out[0].y;
  // The normal of the first ellipse at out[0] is (x / 500², y / 300²); its product with the line's
  // direction is zero only when the line touches there.
  EXPECT_NEAR(out[0].x / 250000 * dx + out[0].y / 90000 * dy, 0, 1e-9);
  EXPECT_EQ(EllipseTangents(500, 300, 350, 200, 900, out, true), 4);
  // Two equal circles: the straight tangents.
  ASSERT_EQ(EllipseTangents(300, 300, 300, 300, 800, out, false), 2);
  EXPECT_EQ(out[0].y, 300);
  EXPECT_EQ(out[3].y, -300);
}

TEST(TeeT2, StoresItsBlockAndReadsBackTheDetail) {
  CTeeT2 tee;
  EXPECT_EQ(tee.GetExtraSize(), 634);
  tee.p.detail = 1;
  tee.p.right.Sn = 7;
  const auto bytes = tee.StoredRecord();
  // The record is 1861 bytes followed by the 634 of this part's own block, 2495 in all.
  ASSERT_EQ(bytes.size(), 1861u + 634u);
  CTeeT2 back;
  ASSERT_TRUE(back.TakeStoredRecord(bytes));
  // EXPECT_EQ binds its arguments by reference; adding 0 hands it a temporary value instead of the
  // record's field.
  EXPECT_EQ(back.p.detail + 0, 1u);
  EXPECT_EQ(back.p.right.Sn + 0, 7);
}

// The right branch starts with thickness 3 and must come back with the left's 6 and 2.7, while its
// own designation survives the copying.
TEST(TeeT2, OneMaterialGivesTheRightBranchTheLeftsButKeepsItsDesignation) {
  CTeeT2 tee;
  tee.p.sameMaterial = 1;
  tee.p.detail = 2;
  tee.p.left.S = 6;
  tee.p.left.density = 2.7f;
  tee.p.right.S = 3;
  CTeeT2::SetDesignation(tee.p.right, "AMg6");
  const TeeBranchParam b = tee.PreparedBranch();
  EXPECT_EQ(b.S + 0, 6);
  EXPECT_FLOAT_EQ(b.density + 0, 2.7f);
  EXPECT_EQ(CTeeT2::Designation(b), "AMg6");
}

class TeeT2Command : public testing::CommandTest {};

TEST_F(TeeT2Command, OkDrawsTheRightBranchIntoASecondSheetAndTheLeftIntoTheFirst) {
  const dt::reference sheet = NewSheet();
  // The script answers the sheet question first, then presses OK without touching a field, so the
  // defaults are what gets drawn.
  Run(10, json::array({{{"form", "TDialCreateDoc"}},
                       {{"click", "ButtonNo"}},
                       {{"form", "TDlgTeeT2"}},
                       {{"click", "pButtonOk"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  const auto docs = Documents();
  ASSERT_EQ(docs.size(), 2u);
  EXPECT_EQ(docs[0]->ref.value(), sheet);
  for (const host::Document* doc : docs) {
    for (const char* name : {"Главный вид", "Вид сверху", "Вид слева", "Развертка"}) {
      EXPECT_NE(ViewNamed(*doc, name), nullptr) << name;
    }
    // Each sheet holds one view more than the four named above.
    EXPECT_EQ(doc->views.size(), 5u);
    EXPECT_FALSE(doc->stamp.at(5).empty());
  }
  EXPECT_EQ(dt::ActiveDocument(), sheet);
}

TEST_F(TeeT2Command, ARightBranchItsCheckRefusesKeepsTheFormOpen) {
  NewSheet();
  // The bad value is typed for detail 2 and OK is pressed while detail 1 is shown, so the check
  // has to cover the branch that is not on display.
  Run(10, json::array({{{"form", "TDialCreateDoc"}},
                       {{"click", "ButtonNo"}},
                       {{"form", "TDlgTeeT2"}},
                       {{"choose", "pTypeDetail"}, {"index", 2}},
                       {{"type", "pEdit_X1"}, {"text", "10"}},
                       {{"choose", "pTypeDetail"}, {"index", 1}},
                       {{"click", "pButtonOk"}},
                       {{"message", "OK"}, {"text", "Построение с заданными параметрами невозможно"}},
                       {{"form", "TDlgTeeT2"}},
                       {{"click", "pButtonCancel"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_TRUE(Traced("TDlgTeeT2 closed: Cancel"));
  // Cancel closed the second sheet and nothing stayed drawn.
  ASSERT_EQ(Documents().size(), 1u);
  EXPECT_TRUE(Documents()[0]->objects.empty());
}

// Build steps fewer than the right branch's dimension steps: OK asks once for that branch. Yes (change
// the parameters) keeps the form open with nothing drawn; No draws both branches and closes it.
TEST_F(TeeT2Command, ThePrecisionQuestionIsAskedOncePerBranchAndItsAnswerObeyed) {
  for (const char* answer : {"Yes", "No"}) {
    SCOPED_TRACE(answer);
    // Emptied for each answer, since the question is counted below and an earlier pass would add
    // to it.
    trace_.clear();
    NewSheet();
    const bool yes = std::string(answer) == "Yes";
    // Ten build steps against twenty dimension steps raise the question for detail 2; detail 1 has
    // its point dimensions switched off, so it must not ask.
    json steps = json::array({{{"form", "TDialCreateDoc"}},
                              {{"click", "ButtonNo"}},
                              {{"form", "TDlgTeeT2"}},
                              {{"type", "pEdit_Qn"}, {"text", "10"}},
                              {{"choose", "pTypeDetail"}, {"index", 1}},
                              {{"choose", "pPageControl"}, {"item", "Оформление"}},
                              {{"check", "CheckDim_On_Points"}, {"value", false}},
                              {{"choose", "pTypeDetail"}, {"index", 2}},
                              {{"choose", "pPageControl"}, {"item", "Оформление"}},
                              {{"check", "CheckDim_On_Points"}, {"value", true}},
                              {{"type", "pEdit_Sn"}, {"text", "20"}},
                              {{"click", "pButtonOk"}},
                              {{"message", answer}, {"text", "Изменить прараметры?"}}});
    // After Yes the form is still open and has to be cancelled; after No it closes by itself and
    // the script ends with the answer.
    if (yes) {
      steps.push_back({{"form", "TDlgTeeT2"}});
      steps.push_back({{"click", "pButtonCancel"}});
    }
    Run(10, steps);
    EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
    EXPECT_EQ(CountTraced("Изменить прараметры?"), 1);
    EXPECT_TRUE(Traced(yes ? "TDlgTeeT2 closed: Cancel" : "TDlgTeeT2 closed: OK"));
    if (yes) {
      ASSERT_EQ(Documents().size(), 1u);
      EXPECT_TRUE(Documents()[0]->objects.empty());
    } else {
      ASSERT_EQ(Documents().size(), 2u);
      for (const host::Document* doc : Documents()) EXPECT_NE(ViewNamed(*doc, "Развертка"), nullptr);
    }
    // The next pass counts documents from its own new sheet, so those of this pass must be gone.
    host::inspect::Reset();
  }
}

TEST_F(TeeT2Command, SymmetricTeeDrawsOneBranchAndRefusesADiameterBelowTwoThicknesses) {
  NewSheet();
  // With S = 600 the lower bound of D is 2 * 600 = 1200. Declining to change the diameter leaves
  // the conflict standing until OK reports it; D = 1200 and S = 5 then satisfy the bound.
  Run(10, json::array({{{"form", "TDialCreateDoc"}},
                       {{"click", "ButtonNo"}},
                       {{"form", "TDlgTeeT2"}},
                       {{"check", "CheckBox_Symmetry"}, {"value", true}},
                       {{"choose", "pPageControl"}, {"item", "Материал"}},
                       {{"type", "pEdit_S"}, {"text", "600"}},
                       {{"message", "No"}, {"text", "Изменить диаметр сейчас?"}},
                       {{"click", "pButtonOk"}},
                       {{"message", "OK"}, {"text", "Диаметр тройника D вышел за нижнюю границу =2S."}},
                       {{"type", "pEdit_D"}, {"text", "1200"}},
                       {{"choose", "pPageControl"}, {"item", "Материал"}},
                       {{"type", "pEdit_S"}, {"text", "5"}},
                       {{"click", "pButtonOk"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_TRUE(Traced("TDlgTeeT2 closed: OK"));
  // A symmetric tee needs no second sheet, so only the starting one remains after OK.
  ASSERT_EQ(Documents().size(), 1u);
  EXPECT_NE(ViewNamed(*Documents()[0], "Развертка"), nullptr);
}

}  // namespace
}  // namespace rizizi
