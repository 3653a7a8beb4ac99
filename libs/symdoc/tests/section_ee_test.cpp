/*
 * Tests a section reference from its label texts through placing, storing, drawing, mirroring and
 * rebuilding to the dialogs that edit it. Clicks go through OnStrain, and three of them place a
 * reference; other tests fill the data directly and call BuildGroup and Store. What was drawn is
 * judged by walking the objects of the active document, so counts cover the whole document rather
 * than one reference. The dialog tests build on the same fixture and load the driver's steps
 * before DoModal; the next free number lives in the document's attributes and passes from one
 * dialog to the next.
 */
#include "symdoc/symbols/section_ee.h"

#include <cmath>
#include <numbers>

#include "symdoc/app/rebuild.h"
#include "symdoc/symbols/marker_ee.h"
#include "symdoc_test_support.h"
#include "host/selection_editing.h"

namespace symdoc {
namespace {

class SectionEeTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
  }
 public:
  // Returns 1 while another point is expected and 0 once the input has ended. It is public because
  // the mirror helper below is a free function, not a member of a fixture.
  static int Click(CSectionEE& e, double x, double y) { return e.OnStrain(kCommandPoint, &x, &y, nullptr, nullptr, 0); }
  // The sides of the stroke fills: their boundary pieces, or segments where the host keeps them apart.
  static int StrokeSides() {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      // A rectangular stroke gives four either way, as boundary pieces of its hatch or as separate
      // segments. Segments of other origin would count too, so the callers keep a leader out of
      // the drawing.
      if (const auto* h = std::get_if<host::HatchData>(&o.data)) n += static_cast<int>(h->boundary.size());
      n += std::holds_alternative<host::SegmentData>(o.data);
    }
    return n;
  }
};

TEST(SectionEeTextTest, LabelTexts) {
  struct Case {
    const char* designation;
    std::int32_t number, sheet;
    const char* upper;
  } cases[] = {{"$А", 3, 5, "3 (5)"}, {"$А", 3, kAnySheet, "3 (#)"}, {"$А", 3, -5, "3"}, {"", 0, 0, ""},
               {"Б", 0, 2, "Б (2)"}};
  for (const Case& c : cases) {
    CSectionEEData d;
    d.designation = c.designation, d.number = c.number, d.sheet = c.sheet;
    EXPECT_EQ(CSectionEE::UpperText(d), c.upper) << c.designation << c.number << " " << c.sheet;
  }
  CSectionEEData d;
  d.lowerText = "узел", d.lowerSheet = 4;
  EXPECT_EQ(CSectionEE::LowerText(d), "узел (4)");
}

TEST_F(SectionEeTest, ThreeClicksStoreTheReferenceAndAClickOnTheStrokeStartsTheShelfThere) {
  CSectionEE e;
  e.Ref().designation = "А", e.Ref().number = 1;
  EXPECT_EQ(Click(e, 100, 100), 1);
  EXPECT_EQ(Click(e, 200, 100), 1);
  EXPECT_EQ(Click(e, 101, 110), 0) << "the third click ends the input";
  const CSectionEEData& d = e.Ref();
  EXPECT_DOUBLE_EQ(d.angle, 0);
  // The third click lies 1 along the stroke and 10 off it from the first one; 1 is still within
  // the stroke, so the leader starts straight from the axis and just the 10 remains.
  EXPECT_EQ(d.leaderX, 0) << "the foot lies on the stroke";
  EXPECT_NEAR(d.leaderY, 10, 1e-9);
  // The data is stored with the object as one block of fixed size, from which a second CSectionEE
  // reads it back below.
  EXPECT_EQ(appbase::GetDocument2D()->UserParamsSize(d.obj), kSectionEeBlockSize);
  CSectionEE back;
  ASSERT_TRUE(back.SetObject(d.obj));
  EXPECT_EQ(back.Ref().designation, "А");
  EXPECT_NEAR(back.Ref().leaderY, 10, 1e-9);
  EXPECT_EQ(RebuildAll(kRebuildSectionRefs), 1);
}

TEST_F(SectionEeTest, AShelfFarAlongTheAxisGetsALegAndHotPointOneTurnsTheStroke) {
  CSectionEE e;
  Click(e, 0, 0);
  Click(e, 50, 0);
  Click(e, 40, -20);
  const CSectionEEData& d = e.Ref();
  EXPECT_EQ(d.side, 2);
  // The click at 40 along the axis is past the stroke, so the leader's own x is kept: 40 - 5 - 2 =
  // 33.
  EXPECT_NEAR(d.leaderX, 40 - 5 - 2, 1e-9);
  EXPECT_NEAR(d.leaderY, -20, 1e-9);
  const double quarter[2] = {0, 10};
  ASSERT_EQ(e.SetHotPoint(quarter, 1), 1);
  EXPECT_NEAR(e.Ref().angle, std::numbers::pi / 2, 1e-9);
  ASSERT_EQ(e.SetHotPoint(quarter, 1), 1);
  ASSERT_EQ(e.SetHotPoint(quarter, 1), 1);
  ASSERT_EQ(e.SetHotPoint(quarter, 1), 1);
  // The same point has now been set four times. However the quarter turns add up, the angle has to
  // stay below a full turn.
  EXPECT_LT(e.Ref().angle, 2 * std::numbers::pi);
  double p[2];
  EXPECT_EQ(e.GetHotPoint(p, 3), 0);
}

TEST_F(SectionEeTest, ADoubleReferenceWithoutOffsetDrawsOneStroke) {
  CSectionEE e;
  e.Ref().referenceKind = kSectionEeDouble, e.Ref().secondStrokeOffset = 0;
  e.skipDraw = 0;
  e.BuildGroup(true, true, 0);
  e.Store(true, true, true);
  const int one = StrokeSides();
  EXPECT_EQ(one, 4) << "one rectangle; no leader without a shelf position";
  CSectionEE twin;
  twin.Ref().referenceKind = kSectionEeDouble, twin.Ref().secondStrokeOffset = 30;
  twin.skipDraw = 0;
  twin.BuildGroup(true, true, 0);
  twin.Store(true, true, true);
  // StrokeSides counts both references by now, so the first count is taken off: two strokes of
  // four sides make 8.
  EXPECT_EQ(StrokeSides() - one, 8);
}

// Mirrored by the host, whose mirror reflects a text's base point and direction but not its letters,
// and rebuilt: the designation reads bottom-up on the left of the upright shelf again, the sheet on
// its right.
void MirrorRebuildAndReadTheTexts(double x1, double y1, double x2, double y2) {
  CSectionEE e;
  e.Ref().designation = "А", e.Ref().number = 1, e.Ref().lowerText = "Л";
  // The stroke runs along x and the shelf stands upright above its start, which makes the texts
  // read bottom-up before the mirroring.
  SectionEeTest::Click(e, 100, 100);
  SectionEeTest::Click(e, 200, 100);
  SectionEeTest::Click(e, 101, 110);
  ASSERT_TRUE(host::SelectLibraryMacros({1}));
  ASSERT_GT(host::MirrorSelection(x1, y1, x2, y2), 0);
  // The rebuild has to follow the mirroring, since it is what sets the texts upright again from
  // the mirrored position.
  ASSERT_EQ(RebuildAll(kRebuildSectionRefs), 1);
  const host::TextData *upper = nullptr, *lower = nullptr;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    const auto* t = std::get_if<host::TextData>(&o.data);
    if (!t || t->lines.empty() || t->lines[0].items.empty()) continue;
    (t->lines[0].items[0].text == "А 1" ? upper : lower) = t;
  }
  ASSERT_TRUE(upper && lower);
  // The remainder folds full turns away, so 450 passes as 90, while 270 becomes -90 and fails as a
  // text that reads top-down.
  EXPECT_NEAR(std::remainder(upper->angle, 360), 90, 1e-6);
  EXPECT_NEAR(std::remainder(lower->angle, 360), 90, 1e-6);
  EXPECT_LT(upper->p.x, lower->p.x) << "the designation stands left of the shelf";
}

TEST_F(SectionEeTest, AReferenceMirroredInYAndRebuiltReadsItsDesignationOverItsSheetAgain) {
  // The mirror line is y = 50, so the stroke goes from y = 100 to y = 0 and its x values stay.
  MirrorRebuildAndReadTheTexts(0, 50, 10, 50);
}

TEST_F(SectionEeTest, AReferenceMirroredInXAndRebuiltReadsItsDesignationOverItsSheetAgain) {
  // The mirror line is x = 150, so x = 100 goes to 200 and left and right change places.
  MirrorRebuildAndReadTheTexts(150, 0, 150, 10);
}

}  // namespace
}  // namespace symdoc

#include <nlohmann/json.hpp>

#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/forms/section_ee_dialog.h"
#include "ui/driver.h"

namespace symdoc {
namespace {

class SectionEeDialogTest : public SectionEeTest {
 protected:
  static void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  static double NextNumber() {
    // Read from the document and not from a dialog, so it shows what the next new reference will
    // propose.
    return ReadAttrDouble(appbase::GetDocument2D()->Reference(), kNextSectionEeNumberKey);
  }
};

TEST_F(SectionEeDialogTest, TheFirstReferenceProposesOneAndOkTheNext) {
  CSectionEE e;
  {
    CDialogSectionEE dialog(e, true);
    Steps(R"([{"form": "CDialogSectionEE"}, {"click": "#1"}])");
    ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  }
  EXPECT_EQ(e.Ref().number, 1);
  // The $ alone is a hidden designation with no text behind it, and the sheet of -1 below prints
  // nothing.
  EXPECT_EQ(e.Ref().designation, "$") << "hidden for a new reference";
  EXPECT_EQ(e.Ref().sheet, -1);
  EXPECT_EQ(NextNumber(), 2);
  CSectionEE next;
  {
    CDialogSectionEE dialog(next, true);
    Steps(R"([{"form": "CDialogSectionEE"}, {"click": "#2"}])");
    ASSERT_EQ(dialog.DoModal(), ui::mfc::IDCANCEL);
  }
  EXPECT_EQ(NextNumber(), 2) << "Cancel writes the shown number back";
}

TEST_F(SectionEeDialogTest, KindAndOrientationAreTwoChoicesOfTheirOwn) {
  CSectionEE e;
  CDialogSectionEE dialog(e, true);
  Steps(R"([{"form": "CDialogSectionEE"}, {"click": "#1091"}, {"click": "#1074"}, {"click": "#1074"}, {"click": "#1"}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  // Both choices have to stand after one OK, so picking the one can't have reset the other.
  EXPECT_EQ(e.Ref().referenceKind, kSectionEeDouble);
  EXPECT_EQ(e.Ref().markOrientation, kMarkVertical);
}

TEST_F(SectionEeDialogTest, AnEditedReferenceKeepsHiddenAndAnySheetsAndItsShelfComesAbove) {
  CSectionEE e;
  e.Ref().designation = "$А", e.Ref().number = 3, e.Ref().sheet = kAnySheet, e.Ref().leaderY = -12;
  CDialogSectionEE dialog(e, false);
  Steps(R"([{"form": "CDialogSectionEE"}, {"click": "#1"}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_EQ(dialog.hideDesignation, 1);
  EXPECT_EQ(e.Ref().designation, "$А");
  EXPECT_EQ(e.Ref().sheet, kAnySheet);
  // The shelf was stored 12 below the stroke; OK turns the sign and leaves the distance.
  EXPECT_EQ(e.Ref().leaderY, 12);
  // An edited reference moves the document's number on as well: 3 was used, so 4 comes next.
  EXPECT_EQ(NextNumber(), 4);
}

TEST_F(SectionEeDialogTest, SizeEStepsInTenthsAndStopsAtATenth) {
  CSectionEE e;
  e.Ref().strokeWidth = 0.1;
  CDialogSectionSettings dialog(e);
  Steps(R"([{"form": "CDialogSectionSettings"}, {"click": "#1"}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  dialog.StepSizeE(-1);
  // One step down from 0.1 would reach 0, so the size stays where it is.
  EXPECT_DOUBLE_EQ(dialog.sizeE, 0.1);
  dialog.StepSizeE(1);
  EXPECT_NEAR(dialog.sizeE, 0.2, 1e-12);
}

}  // namespace
}  // namespace symdoc
