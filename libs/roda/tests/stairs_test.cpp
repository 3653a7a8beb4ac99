/*
 * Draws stairs on a test sheet and checks the lines, the hot points, the rebuild and the dialog. A
 * stair names its style, and the fixture registers the default one as "S", so a test alters a
 * drawing through the stair's record or through a registered style. Expected coordinates are
 * written in the stair's own frame and shifted by AnchorPoint, because the chosen anchor lies on
 * the insertion point. The default flight has 7 treads of 300, so it is 2100 long, and it is 1000
 * wide.
 */
#include <algorithm>
#include <cmath>

#include "roda/forms/ladder_dialog.h"
#include "nlohmann/json.hpp"
#include "roda/stairs/ladder.h"
#include "roda/stairs/stair_drawing.h"
#include "ui/driver.h"
#include "wall_network_support.h"

namespace roda {
namespace {

using testing::WallNetworkTest;

class StairTest : public WallNetworkTest {
 protected:
  void SetUp() override {
    WallNetworkTest::SetUp();
    Browser().stairStyles.documentStyles.Set("S", CLadderStyle{});
  }
  static std::vector<Line> Drawn(CLadder& stair) {
    // Earlier drawings stay on the sheet. Cutting off the lines counted beforehand leaves this
    // stair's own, which relies on Lines() listing new lines last.
    const std::size_t before = Lines().size();
    appbase::GetDocument2D()->FixGroup(stair.Draw(false, false, 0));
    std::vector<Line> lines = Lines();
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
    return lines;
  }
  // Whether a line runs between the two points of the stair's own frame (shifted by b), either way.
  static bool Has(const std::vector<Line>& lines, PlanPoint b, double x1, double y1, double x2, double y2) {
    return std::any_of(lines.begin(), lines.end(), [&](const Line& l) {
      // The tolerance absorbs rounding from the anchor shift; an exact comparison could miss a
      // line that is there.
      const auto near = [](double u, double v) { return std::fabs(u - v) < 1e-6; };
      return (near(l.x1, x1 - b.x) && near(l.y1, y1 - b.y) && near(l.x2, x2 - b.x) && near(l.y2, y2 - b.y)) ||
             (near(l.x2, x1 - b.x) && near(l.y2, y1 - b.y) && near(l.x1, x2 - b.x) && near(l.y1, y2 - b.y));
    });
  }
  CLadder& Stair(CLadder& s) {
    // Only the name is set; view, anchor and mirroring keep their defaults, which the tests take
    // as view 2, anchor 1, not mirrored.
    s.Ladder().styleName = "S";
    return s;
  }
};

TEST_F(StairTest, TheDefaultStyleDrawsACutPlanOfSevenSteps) {
  CLadder stair(testing::LibraryContext());
  Stair(stair);
  const std::vector<Line> lines = Drawn(stair);
  // The arguments are anchor, view and mirroring. They have to match the stair's record, or every
  // expected coordinate is off by the difference.
  const PlanPoint b = CLadderStyle{}.AnchorPoint(1, 2, false);
  EXPECT_TRUE(Has(lines, b, 1200, 1000, 600, 0));  // the break line
  EXPECT_TRUE(Has(lines, b, 300, 0, 300, 1000));
  EXPECT_TRUE(Has(lines, b, 600, 0, 600, 1000));
  // The break line runs from (600, 0) to (1200, 1000) and crosses x = 900 at y = 500, so this
  // riser is drawn only from there up.
  EXPECT_TRUE(Has(lines, b, 900, 500, 900, 1000));  // the riser at the cut
  EXPECT_TRUE(Has(lines, b, 300, 500, 900, 500));   // the arrow
  EXPECT_FALSE(Has(lines, b, 900, 0, 900, 1000));
  EXPECT_EQ(lines.size(), 4u + 3u + 3u);  // outline, arrow, risers
}

TEST_F(StairTest, ViewsAndMirroringDrawTheirOwnLines) {
  CLadder stair(testing::LibraryContext());
  Stair(stair);
  CLadderData& r = stair.Ladder();
  const CLadderStyle st;
  r.view = 0;
  std::vector<Line> lines = Drawn(stair);
  PlanPoint b = st.AnchorPoint(1, 0, false);
  // The full plan includes the lower landing, which reaches 500 before the foot of the flight.
  EXPECT_TRUE(Has(lines, b, -500, 0, -500, 1000));
  EXPECT_TRUE(Has(lines, b, 300, 500, 2100, 500));  // the flight after the first step goes to Lr
  // Six risers lie between the seven treads, at 300 to 1800, where the cut plan shows three.
  EXPECT_EQ(lines.size(), 4u + 3u + 6u);

  r.view = 1;  // the part beyond the cut in style 4
  lines = Drawn(stair);
  b = st.AnchorPoint(1, 1, false);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Line& l) { return l.style == 4; }));
  // The break line meets this edge at x = 1200, and the rest of it up to 2100 belongs to the part
  // beyond the cut.
  EXPECT_TRUE(Has(lines, b, 1200, 1000, 2100, 1000));

  r.view = 3;  // the side view: its profile mirrored about Lr / 2
  r.mirrored = 1;
  lines = Drawn(stair);
  b = st.AnchorPoint(1, 3, true);
  // The top of the flight is at 7 * 150 = 1050, and the line goes down one riser to 900.
  EXPECT_TRUE(Has(lines, b, 0, 1050, 0, 900));  // P0-P1 at x = Lr - (Lt + Lr)
  EXPECT_EQ(lines.size(), 1u + 4u + 1u + 2u * 6u);

  // Treads with a nosing: two lines from the landing, four a step; in a full plan without a lower
  // landing the arrow starts at the foot of the flight.
  CLadderStyle nosed;
  nosed.option1 = 1;
  nosed.landing2 = 0;
  Browser().stairStyles.documentStyles.Set("N", nosed);
  r.styleName = "N";
  // Still the mirrored side view; the record is switched back to the plan only after this count.
  EXPECT_EQ(Drawn(stair).size(), 1u + 4u + 2u + 4u * 6u);
  r.view = 0;
  r.mirrored = 0;
  lines = Drawn(stair);
  b = nosed.AnchorPoint(1, 0, false);
  // With the lower landing the arrow started at 300, after the first step.
  EXPECT_TRUE(Has(lines, b, 0, 500, 2100, 500));
  // The nosing line lies 25 beyond the riser at 300.
  EXPECT_TRUE(Has(lines, b, 325, 0, 325, 1000));  // the nosing line of the first riser
}

TEST_F(StairTest, AStyleFailingItsChecksOrAMissingOneDrawsNothing) {
  CLadderStyle two;
  two.stepCount = 2;  // one step left without the upper landing
  CLadderStyle many;
  many.stepCount = 1000000;  // a stored count beyond any stair
  CLadderStyle broken;
  // Comparisons with NaN are false, so a check that only looks for values too small or too large
  // would let this run through.
  broken.run = std::nan("");
  Browser().stairStyles.documentStyles.Set("Two", two);
  Browser().stairStyles.documentStyles.Set("Many", many);
  Browser().stairStyles.documentStyles.Set("Broken", broken);
  // "Gone" is never registered, so it covers the missing style.
  for (const char* name : {"Two", "Many", "Broken", "Gone"}) {
    CLadder stair(testing::LibraryContext());
    stair.Ladder().styleName = name;
    stair.Ladder().view = 0;
    EXPECT_TRUE(Drawn(stair).empty()) << name;
  }
  // The same two steps are drawn once option2 is set, so it was the missing upper landing that
  // made the style fail, not the low count itself.
  two.option2 = 1;
  Browser().stairStyles.documentStyles.Set("Two", two);
  CLadder stair(testing::LibraryContext());
  stair.Ladder().styleName = "Two";
  stair.Ladder().view = 0;
  EXPECT_FALSE(Drawn(stair).empty());
}

TEST_F(StairTest, HotPointsMoveOnlyTheInsertionPoint) {
  CLadder stair(testing::LibraryContext());
  Stair(stair);
  HotPointRecord r;
  // Hot point i lies at anchor i + 1, measured from the stair's own anchor: index 3 is anchor 4
  // relative to anchor 1. Indexes 0 to 3 exist, and 4 is refused.
  ASSERT_TRUE(stair.GetHotPoint(&r, 3));
  const CLadderStyle st;
  const PlanPoint far = st.AnchorPoint(4, 2, false), here = st.AnchorPoint(1, 2, false);
  EXPECT_DOUBLE_EQ(r.x, far.x - here.x);
  EXPECT_DOUBLE_EQ(r.y, far.y - here.y);
  ASSERT_TRUE(stair.GetHotPoint(&r, 0));
  EXPECT_STREQ(r.name, "S");
  EXPECT_FALSE(stair.GetHotPoint(&r, 4));
  // A missing style: hot point 0 alone, named once with string 118.
  CLadder lost(testing::LibraryContext());
  lost.Ladder().styleName = "Gone";
  ASSERT_TRUE(lost.GetHotPoint(&r, 0));
  // The second call is deliberate: the note must not be appended to the name again.
  ASSERT_TRUE(lost.GetHotPoint(&r, 0));
  EXPECT_STREQ(r.name, "Gone - неправильно определен");
  EXPECT_FALSE(lost.GetHotPoint(&r, 1));
}

TEST_F(StairTest, TheRebuildRedrawsEveryStairWithItsOwnOrTheGivenView) {
  for (int i = 0; i < 2; ++i) {
    CLadder stair(testing::LibraryContext());
    Stair(stair);
    stair.SetPosition(5000.0 * i, 0);
    stair.Draw(false, false, 0);
    // The CLadder ends with each pass of the loop, so the rebuild has to work from what was stored
    // here.
    stair.StoreParams(0);
  }
  const std::size_t before = Lines().size();
  // -1 leaves every stair its own view and outline, so the line count must not change; old objects
  // left behind would raise it.
  Browser().RebuildStairs(-1, -1);
  ASSERT_EQ(Browser().stairs.size(), 2u);
  EXPECT_EQ(Lines().size(), before);  // the old objects went
  Browser().RebuildStairs(0, 0);
  EXPECT_EQ(Browser().stairs[0].view, 0);
  // A full plan has 4 + 3 + 6 = 13 lines, against 10 in the cut plan of the first drawing.
  EXPECT_EQ(Lines().size(), 2u * 13u);
  for (const Line& l : Lines()) EXPECT_NE(l.style, 1);  // thin outlines now
}

TEST_F(StairTest, TheDialogShowsTheStylesSizesAndMapsItsChoices) {
  CLadder stair(testing::LibraryContext());
  Stair(stair);
  stair.mode = kModeEdit;
  // The input type is set beforehand to show that the dialog hands it back unchanged.
  stair.Ladder().inputType = kInputRedefine;
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogLadder"}, {"click": "#1064"}, {"click": "#1067"},
      {"click": "#1155"}, {"click": "#1128"}, {"click": "#1"}])"));
  ASSERT_TRUE(stair.EditParams());
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  const CLadderData& r = stair.Ladder();
  EXPECT_EQ(r.view, 3);
  EXPECT_EQ(r.anchor, 4);
  EXPECT_EQ(r.mirrored, 1);
  EXPECT_EQ(r.thickOutline, 0);
  EXPECT_EQ(r.inputType, kInputRedefine);
  EXPECT_EQ(stair.rebuildStairsAfterPlacing, 0);

  // EditParams does not give access to its dialog, so a second one is run directly to read the
  // size texts and the caption.
  CDialogLadder dialog(testing::LibraryContext().settings, Browser(), false);
  dialog.styleName = "S";
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogLadder"}, {"click": "#1"}])"));
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_EQ(dialog.GetDlgItemText(kStcStairFlight), "2683");
  EXPECT_EQ(dialog.GetDlgItemText(kStcStairSteps), "7");
  EXPECT_EQ(dialog.GetDlgItemText(kStcStairPace), "600");
  EXPECT_EQ(dialog.GetDlgItemText(kStcStairTread), "300");
  EXPECT_EQ(dialog.GetDlgItemText(kStcStairRiser), "150");
  EXPECT_EQ(dialog.Caption(), "Лестница - S");
  EXPECT_EQ(dialog.styleEdited, 0);
}

}  // namespace
}  // namespace roda
