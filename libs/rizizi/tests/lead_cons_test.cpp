/*
 * Checks the elbow made of two half-sectors and a number of full sectors between them, first its
 * geometry and then the command through its form. The geometry goes from the joint angle to the
 * inner and outer heights and on to the development curve and the sheet layout. The command tests
 * script the form and then look at the documents left open, since each part is drawn into a
 * document of its own. The entry record tests fill the same parameters from a caller's structure.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "rizizi/elbow/lead_cons.h"
#include "rizizi/elbow/lead_cons_geometry.h"
#include "part_test_support.h"

namespace rizizi {
namespace {

using nlohmann::json;

// A packed field as a value (gtest binds references).
template <typename T>
T V(T value) {
  return value;
}

TEST(LeadConsGeometry, DefaultsGiveTheSectorAngleAndHeights) {
  // Two full sectors and two halves count as three, so the bend of 90 is split into 30 each, and a
  // joint plane takes half of that: 90 / (2 * (2 + 1)) = 15. With no full sector it is 90 / 2 =
  // 45.
  const double c = JointAngle(90, 2);
  EXPECT_DOUBLE_EQ(c, 15);
  const PieceHeights half = JointHeights(500, 1800, c, 0);
  // The inner side lies at 1800 - 250 = 1550 from the bend centre and the outer at 2050, and each
  // height is that radius times tan 15.
  EXPECT_NEAR(half.inner, 1550 * std::tan(15 * std::numbers::pi / 180), 1e-9);
  EXPECT_NEAR(half.inner, 415.32, 0.01);
  EXPECT_NEAR(half.outer, 549.29, 0.01);
  // No full sector: the two half-sectors make the bend.
  EXPECT_DOUBLE_EQ(JointAngle(90, 0), 45);
  // A straight run raises the whole joint.
  const PieceHeights run = JointHeights(500, 1800, c, 55);
  EXPECT_NEAR(run.inner - half.inner, 55, 1e-9);
  EXPECT_NEAR(run.outer - half.outer, 55, 1e-9);
}

TEST(LeadConsGeometry, DevelopmentRunsFromTheSeamToTheOuterSideAndBack) {
  const double c = 15, D = 500;
  const PieceHeights h = JointHeights(D, 1800, c, 0);
  // Seam on the inner side (B = 180): h_in at both edges, h_out in the middle.
  auto curve = ElbowDevelopmentCurve(1000, h.inner, D, c, 180, 12);
  // Twelve steps give thirteen points, because the seam appears at both edges; index 6 is the
  // middle.
  ASSERT_EQ(curve.size(), 13u);
  EXPECT_NEAR(curve.front().y, h.inner, 1e-9);
  EXPECT_NEAR(curve.back().y, h.inner, 1e-9);
  EXPECT_NEAR(curve[6].x, 500, 1e-9);
  EXPECT_NEAR(curve[6].y, h.outer, 1e-9);
  // Seam at 90: the outer generatrix a quarter of the way along.
  curve = ElbowDevelopmentCurve(1000, h.inner, D, c, 90, 12);
  // Each step is 30 degrees, so index 3 lies 90 degrees from the seam and index 9 lies 270,
  // opposite the outer side.
  EXPECT_NEAR(curve[3].y, h.outer, 1e-9);
  EXPECT_NEAR(curve[9].y, h.inner, 1e-9);
}

TEST(LeadConsGeometry, LayoutStepsDownTheScalesAndUsesTheOriginInAFragment) {
  // A sheet size of -1 stands for a fragment, which has no border to fit into.
  const ElbowLayout fragment = LayoutElbow(-1, -1, 500, 549.29, false);
  EXPECT_TRUE(fragment.fits);
  EXPECT_EQ(fragment.scale, 1);
  EXPECT_EQ(fragment.x0, 0);
  // A3 landscape: D + pi D = 2070.8 wide needs 1:10.
  const ElbowLayout a3 = LayoutElbow(420, 297, 500, 549.29, false);
  ASSERT_TRUE(a3.fits);
  EXPECT_DOUBLE_EQ(a3.scale, 0.1);
  // At 1:10 the width is 207.08. Taking it and 90 of margins from 420 leaves 122.92, and half of
  // that plus 40 puts x0 at about 101.46.
  EXPECT_NEAR(a3.x0, (420 - 207.08 - 90) / 2 + 40, 0.01);
  EXPECT_NEAR(a3.y0, (297 - 104.929 - 100) / 2 + 50 + 70, 0.01);
  EXPECT_FALSE(LayoutElbow(100, 100, 1e7, 1e7, true).fits);
}

TEST(LeadCons, StoresItsOwnFieldsUpToTheSectionSwitchOfPart1) {
  CLeadCons elbow;
  EXPECT_EQ(elbow.GetExtraSize(), 897);
  // A fifth of the neutral circumference: pi * 495 / 5, about 311.02.
  EXPECT_NEAR(V(elbow.p.Ss[0]), std::numbers::pi * 495 / 5, 0.001);
  EXPECT_NEAR(elbow.NeutralDiameter(0), 495, 1e-9);
  elbow.p.detail = 3;
  // Both switches are set, so the round trip shows where the stored part ends: the first comes
  // back as 1, while the second keeps the 0 of a fresh elbow.
  elbow.p.section[1] = 1;
  elbow.p.section[2] = 1;
  const auto bytes = elbow.StoredRecord();
  ASSERT_EQ(bytes.size(), 1861u + 897u);
  CLeadCons back;
  ASSERT_TRUE(back.TakeStoredRecord(bytes));
  EXPECT_EQ(V(back.p.detail), 3);
  EXPECT_EQ(V(back.p.section[1]), 1);
  EXPECT_EQ(V(back.p.section[2]), 0);  // not stored
}

class LeadConsCommand : public testing::CommandTest {};

TEST_F(LeadConsCommand, OkDrawsEachPartIntoItsOwnDocument) {
  const dt::reference sheet = NewSheet();
  Run(9, json::array({{{"form", "TDialCreateDoc"}},
                      {{"click", "ButtonNo"}},
                      {{"form", "TLeadingConsistDlg"}},
                      {{"click", "pButtonOk"}}}));
  const auto docs = Documents();
  ASSERT_EQ(docs.size(), 3u);
  // The first part goes into the user's own sheet; only the other two get new documents.
  EXPECT_EQ(docs[0]->ref.value(), sheet);
  // Each document holds one part: its three views, the title block and one development curve per
  // half-sector, two (mirrored) for the sector.
  const int expectedCurves[] = {1, 1, 2};
  for (int i = 0; i < 3; ++i) {
    const host::Document& doc = *docs[static_cast<std::size_t>(i)];
    ASSERT_NE(ViewNamed(doc, "Главный вид"), nullptr) << i;
    ASSERT_NE(ViewNamed(doc, "Вид сверху"), nullptr) << i;
    const host::View* development = ViewNamed(doc, "Развертка");
    ASSERT_NE(development, nullptr) << i;
    // Four views for three drawn ones: the document counts one more of its own.
    EXPECT_EQ(doc.views.size(), 4u) << i;
    EXPECT_EQ(static_cast<int>(In<host::CurveData>(doc, development).size()), expectedCurves[i]) << i;
    EXPECT_EQ(doc.stamp.at(8), "1") << i;
  }
  // The last part drawn is the sector, so the command stores detail 3.
  EXPECT_EQ(dt::ActiveDocument(), docs[2]->ref.value());
}

TEST_F(LeadConsCommand, AUsersViewNamedLikeOursSurvivesDrawingIntoTheUsersSheet) {
  NewSheet();
  // Gives the user a view with the same name as the library's main view. Erasing by name would
  // take it along with the library's own.
  dt::ViewRecord own;
  dt::ZeroRecord(own);
  own.x = 50;
  own.y = 50;
  own.scale = 1;
  own.state = 1;
  platform::PutFixedCp1251(own.name, sizeof own.name, "Главный вид");
  ASSERT_NE(dt::CreateSheetView(own), 0);
  const dt::reference line = dt::LineSeg(0, 0, 10, 10, 1);
  // The second Apply has to replace what the first one drew, and Cancel has to remove the rest, so
  // both ways of erasing meet the user's view.
  Run(9, json::array({{{"form", "TDialCreateDoc"}},
                      {{"click", "ButtonNo"}},
                      {{"form", "TLeadingConsistDlg"}},
                      {{"click", "pButtonApply"}},
                      {{"click", "pButtonApply"}},
                      {{"click", "pButtonCancel"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  // Apply twice and Cancel: the library's own views went by their handles, the user's stayed.
  EXPECT_TRUE(dt::ExistObj(line));
  const auto docs = Documents();
  ASSERT_EQ(docs.size(), 1u);
  int named = 0;
  for (const auto& v : docs[0]->views) named += v.name == "Главный вид" ? 1 : 0;
  EXPECT_EQ(named, 1);
  EXPECT_EQ(docs[0]->views.size(), 2u);
}

TEST_F(LeadConsCommand, CancelLeavesNoDocumentBehind) {
  const dt::reference sheet = NewSheet();
  // Both applied parts are other than the first, so drawing them needs documents beyond the user's
  // sheet. Cancel must close those, leave the sheet empty and make it active again.
  Run(9, json::array({{{"form", "TDialCreateDoc"}},
                      {{"click", "ButtonNo"}},
                      {{"form", "TLeadingConsistDlg"}},
                      {{"choose", "pTypeDetail"}, {"index", 3}},
                      {{"click", "pButtonApply"}},
                      {{"choose", "pTypeDetail"}, {"index", 2}},
                      {{"click", "pButtonApply"}},
                      {{"click", "pButtonCancel"}}}));
  const auto docs = Documents();
  ASSERT_EQ(docs.size(), 1u);
  EXPECT_EQ(docs[0]->ref.value(), sheet);
  EXPECT_EQ(dt::ActiveDocument(), sheet);
  EXPECT_TRUE(docs[0]->objects.empty());
}

TEST_F(LeadConsCommand, ClosingTheFormKeepsOnlyDocumentsWithADrawing) {
  NewSheet();
  // Only the part with index 2 is applied. Index 3 is chosen but not drawn before the form closes,
  // so two documents remain and not three.
  Run(9, json::array({{{"form", "TDialCreateDoc"}},
                      {{"click", "ButtonNo"}},
                      {{"form", "TLeadingConsistDlg"}},
                      {{"choose", "pTypeDetail"}, {"index", 2}},
                      {{"click", "pButtonApply"}},
                      {{"choose", "pTypeDetail"}, {"index", 3}},
                      {{"close", true}}}));
  // What Apply drew stays (the close box does not erase); the sector never got a document.
  ASSERT_EQ(Documents().size(), 2u);
  EXPECT_NE(ViewNamed(*Documents()[1], "Развертка"), nullptr);
}

TEST_F(LeadConsCommand, RefusesAnElbowWhoseRadiusDoesNotClearThePipe) {
  NewSheet();
  // With D at 500 a bend radius of 250 leaves 250 - 500 / 2 = 0 on the inner side, so the limit
  // itself is already refused. The form stays open after the message, which is why Cancel is still
  // needed.
  Run(9, json::array({{{"form", "TDialCreateDoc"}},
                      {{"click", "ButtonNo"}},
                      {{"form", "TLeadingConsistDlg"}},
                      {{"type", "pEdit_R"}, {"text", "250"}},
                      {{"click", "pButtonOk"}},
                      {{"message", "OK"}, {"text", "Построение с заданными параметрами невозможно"}},
                      {{"click", "pButtonCancel"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_TRUE(Traced("Построение с заданными параметрами невозможно"));
  EXPECT_EQ(Documents().size(), 1u);
  EXPECT_TRUE(Documents()[0]->objects.empty());
}

TEST_F(LeadConsCommand, EntryRecordTakesThreeMaterialsAndRefusesFiftySectors) {
  NewSheet();
  // The sixth value is n, here 50. The record is accepted and the form opens; the refusal comes
  // only when OK is pressed.
  LeadConsEx record{500, 1800, 90, 55, 55, 50, {13, 14, 15}, {180, 180, 180}, Materials(3, 4)};
  Run(9, json::array({{{"form", "TDialCreateDoc"}},
                      {{"click", "ButtonNo"}},
                      {{"form", "TLeadingConsistDlg"}},
                      {{"click", "pButtonOk"}},
                      {{"message", "OK"}, {"text", "Построение с заданными параметрами невозможно"}},
                      {{"click", "pButtonCancel"}}}),
      &record);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_TRUE(Traced("Построение с заданными параметрами невозможно"));
  EXPECT_EQ(Documents().size(), 1u);

  // Two items where three are due: message 3004 and no form.
  trace_.clear();
  // Back to two sectors, so only the number of materials can cause the refusal. The trace was
  // emptied first, as it still held the form name from the run above.
  record.n = 2;
  record.materials = Materials(2, 4);
  Run(9, json::array({{{"form", "TDialCreateDoc"}}, {{"click", "ButtonNo"}}, {{"message", "OK"}}}), &record);
  EXPECT_TRUE(Traced("Неверный указатель массива"));
  EXPECT_FALSE(Traced("TLeadingConsistDlg"));
}

TEST_F(LeadConsCommand, EntryRecordFillsTheGeometryAndEachPartsMaterial) {
  NewSheet();
  CLeadCons elbow;
  // The point counts and seam angles differ from part to part, so a mix-up of indices would show.
  LeadConsEx record{600, 2000, 45, 10, 20, 1, {13, 14, 15}, {90, 180, 270}, Materials(3, 4, 7)};
  ASSERT_TRUE(elbow.ApplyExternal(&record));
  EXPECT_EQ(V(elbow.p.D), 600);
  EXPECT_EQ(V(elbow.p.n), 1);
  EXPECT_EQ(V(elbow.p.Qn[2]), 15);
  EXPECT_EQ(V(elbow.p.B[0]), 90);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(V(elbow.p.mode[i]), 2);  // 7 is the user k
    EXPECT_EQ(V(elbow.p.S[i]), 4);
    EXPECT_FLOAT_EQ(V(elbow.p.density[i]), 7.81f);
    EXPECT_EQ(elbow.Name(i), "Сталь " + std::to_string(i + 1));
  }
}

}  // namespace
}  // namespace rizizi
