// The dialog base (help, task access, the one zoom dialog) and the lattice dialogs' behaviour.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "girdex1/forms/grid_dialog.h"
#include "girdex1/forms/segment_dialogs.h"
#include "girdex1/forms/zoom_dialog.h"
#include "girdex1/forms/dialog_kit.h"
#include "hostapi/host.h"
#include "hostapi/view_zoom.h"
#include "lattice_fixture.h"
#include "girdex1/module/resource_ids.h"
#include "platform/help.h"
#include "ui/application.h"
#include "ui/layout_check.h"

namespace girdex1::testing {
namespace {

using nlohmann::json;

// A dialog of Girdex's kind: help topic 1001 and the "Масштаб" button.
class TopicDialog : public LBaseDialog {
 public:
  TopicDialog() : LBaseDialog(nullptr, 9001) {
    SetCaption("Узел");
    SetClientWidth(260);
    SetClientHeight(80);
    kit::Button(this, this, ids::kIdScale, "Масштаб", {8, 8, 90, 25});
    kit::OkCancelHelp(this, 8, 44);
    // Samples task access while the dialog is up, since it is on again by the time Execute has
    // returned.
    OnActivate = [this](ui::TObject*) { taskAccessWhileOpen = dt::TaskAccessEnabled(); };
  }
  int GetIdTopicHelp() override { return 1001; }
  // Starts as true, so the test's EXPECT_FALSE also fails if the dialog was never activated.
  bool taskAccessWhileOpen = true;
};

class Dialogs : public LatticeTest {
 protected:
  // Steps are loaded before Execute, because a modal run returns to the test only once the script
  // has closed the dialog. "#12009" in a step addresses a control by its id.
  void Play(const char* steps) { ui::TheDriver().Load(json::parse(steps)); }
  static ui::TControl* Control(ui::TForm& form, int id) { return form.FindControlById(id); }
  // A missing control, or one that is not a radio button, reads as unchecked, so an EXPECT_TRUE on
  // this also proves that the button exists.
  static bool Checked(ui::TForm& form, int id) {
    auto* b = dynamic_cast<ui::TRadioButton*>(Control(form, id));
    return b != nullptr && b->Checked();
  }
};

TEST_F(Dialogs, HelpOpensTheDialogsTopicBesideGirdex1ByF1AndByItsButton) {
  platform::ClearHelpLog();
  // F1 and button #9 each ask for help, which gives the two log entries; #2 then cancels, which is
  // the 2 that Execute returns.
  Play(R"([{"key": "F1"}, {"click": "#9"}, {"click": "#2"}])");
  TopicDialog dialog;
  EXPECT_EQ(dialog.Execute(), 2);
  ASSERT_EQ(platform::HelpLog().size(), 2u);
  for (const auto& request : platform::HelpLog()) {
    EXPECT_EQ(request.file, OwnFolder() + "/girdex.hlp");
    EXPECT_EQ(request.topic, "1001");
  }
  EXPECT_FALSE(dialog.taskAccessWhileOpen);
  EXPECT_TRUE(dt::TaskAccessEnabled());  // back on, the run ended by cancel
}

TEST_F(Dialogs, TheZoomDialogScalesAndPansTheViewAndKeepsItsStep) {
  TopicDialog owner;
  owner.Create();
  owner.EvScale();
  owner.EvScale();  // the button is disabled now: still one zoom dialog
  ZoomDialog* zoom = OpenZoomDialogOf();
  ASSERT_NE(zoom, nullptr);
  EXPECT_FALSE(Control(owner, ids::kIdScale)->Enabled());
  EXPECT_EQ(Control(*zoom, ids::kIdStep)->Text(), "500");
  EXPECT_EQ(ui::LayoutFaults(*zoom), std::vector<std::string>{});
  // Each click changes the scale by a factor of 2: two clicks in give 4, and the one click out
  // below brings it back to 2.
  Control(*zoom, ids::kIdZoomIn)->Click();
  Control(*zoom, ids::kIdZoomIn)->Click();
  double x = 0, y = 0, scale = 0;
  ASSERT_TRUE(dt::GetZoomScale(x, y, scale));
  EXPECT_EQ(scale, 4);
  Control(*zoom, ids::kIdZoomOut)->Click();
  dt::GetZoomScale(x, y, scale);
  EXPECT_EQ(scale, 2);

  auto* step = dynamic_cast<ui::TEdit*>(Control(*zoom, ids::kIdStep));
  // The selection makes SetSelText replace the whole text; without it the new digits would be
  // added to the 500 already there.
  step->SelectAll();
  step->SetSelText("0");  // refused by the validator: the step stays
  EXPECT_EQ(CfgFile::cfgFile.zoomStep, 500);
  step->SelectAll();
  step->SetSelText("250");
  Control(*zoom, ids::kIdRight)->Click();
  Control(*zoom, ids::kIdUp)->Click();
  dt::GetZoomScale(x, y, scale);
  EXPECT_EQ(x, zoom->CentreX());
  EXPECT_EQ(CfgFile::cfgFile.zoomStep, 250);

  zoom->CmCancel();  // its window closes: the owner hears of it once the input is handled
  EXPECT_NE(OpenZoomDialogOf(), nullptr);
  ui::Application().ProcessMessages();
  EXPECT_EQ(OpenZoomDialogOf(), nullptr);
  EXPECT_TRUE(Control(owner, ids::kIdScale)->Enabled());
  // A separate object reads the written bytes, so the check covers the stored configuration and
  // not just the shared cfgFile in memory.
  CfgFile fresh;
  ASSERT_TRUE(fresh.ReadBytes(CfgBytes()));
  EXPECT_EQ(fresh.zoomStep, 250);

  // The reopened dialog has to start from the step left by the previous one, not from 500.
  owner.EvScale();
  EXPECT_EQ(Control(*OpenZoomDialogOf(), ids::kIdStep)->Text(), "250");
  owner.Destroy(2);
}

TEST_F(Dialogs, ClosingTheOwnerClosesItsZoomDialogAndWritesTheConfigurationOnce) {
  {
    // The scope ends while the zoom dialog is still open, so the owner's destruction alone has to
    // close it.
    TopicDialog owner;
    owner.Create();
    owner.EvScale();
    ASSERT_NE(OpenZoomDialogOf(), nullptr);
  }
  EXPECT_EQ(OpenZoomDialogOf(), nullptr);
  EXPECT_EQ(CfgBytes().size(), 33u);
  ui::Application().ProcessMessages();  // nothing is posted to an owner that is gone
}

TEST_F(Dialogs, SegmentETypedCountsFillEvenSpansAndManualSpansAreChosenByNumber) {
  Grid grid;
  Segment1 e(&grid);
  // Empties the list, so the three spans checked below can only come from the typed count.
  e.lowerSpans.SetCapacity(0, true);
  Play(R"([{"form": "Seg1Dialog", "type": "#12009", "text": "3"}, {"click": "#12011"}, {"click": "#1"}])");
  Seg1Dialog dialog(nullptr, &e, true, true);
  ASSERT_EQ(dialog.Execute(), 1);
  EXPECT_EQ(e.lowerSpans.Count(), 3u);
  EXPECT_EQ(e.flags & kFlagLowerEven, 0);  // "Ручное задание" clears the list's bit
  auto* choice = dynamic_cast<ui::TComboBox*>(Control(dialog, ids::kIdSpanChoice));
  // The choice offers one entry per span, numbered from 1, so the item at index 2 reads "3".
  EXPECT_EQ(choice->Items().Count(), 3);
  EXPECT_EQ(choice->Items()[2], "3");
  EXPECT_TRUE(choice->Enabled());

  Segment1 typed(&grid);
  // Here the count is typed without switching to manual, so even spacing stays chosen and the
  // field for a single span stays disabled. The controls can still be read after the cancel
  // because the form object outlives its run.
  Play(R"([{"type": "#12009", "text": "3"}, {"click": "#2"}])");
  Seg1Dialog even(nullptr, &typed, true, true);
  EXPECT_EQ(even.Execute(), 2);
  EXPECT_TRUE(Checked(even, ids::kIdEven));
  EXPECT_TRUE(Control(even, ids::kIdEven)->Enabled());
  EXPECT_FALSE(Control(even, ids::kIdSpan)->Enabled());
}

TEST_F(Dialogs, SegmentEWithoutSprengelsDisablesTheSpacingAndABusyNeighbourItsHorizontal) {
  Grid grid;
  auto* below = AddTo<Segment2>(grid, 50);
  // The segment below already has its upper horizontal, which is the same line as the lower
  // horizontal of the segment above it.
  below->flags = kFlagUpper;
  Segment1 e(&grid);
  e.flags = kFlagUpper | kFlagLowerE;
  Play(R"([{"click": "#1"}])");
  // The two flags say whether the lower and the upper horizontal may be chosen, so they are the
  // negated answers about the neighbours. With false the question is about the one below, which is
  // busy, so the lower box is disabled and its bit is dropped on OK; nothing lies above, so
  // kFlagUpper survives.
  Seg1Dialog dialog(nullptr, &e, !grid.NeighbourHasHorizontal(&e, false), !grid.NeighbourHasHorizontal(&e, true));
  ASSERT_EQ(dialog.Execute(), 1);
  EXPECT_FALSE(Control(dialog, ids::kIdEven)->Enabled());
  EXPECT_FALSE(Control(dialog, ids::kIdManual)->Enabled());
  EXPECT_FALSE(Control(dialog, ids::kIdLower)->Enabled());
  EXPECT_EQ(e.flags & kFlagLowerE, 0);  // the segment below draws it
  EXPECT_NE(e.flags & kFlagUpper, 0);
}

TEST_F(Dialogs, SegmentETabsWaitForAValidCount) {
  Grid grid;
  Segment1 e(&grid);
  // The first attempt to change tabs is stopped by 12, which is over the limit of 10, and the
  // message has to be answered. The dialog is then still on the lower tab, so 2 goes to the lower
  // spans; the second change succeeds and 1 goes to the upper spans.
  Play(R"([{"type": "#12009", "text": "12"}, {"choose": "#12013", "index": 1}, {"message": "OK"},
           {"type": "#12009", "text": "2"}, {"choose": "#12013", "index": 1}, {"type": "#12009", "text": "1"},
           {"click": "#1"}])");
  Seg1Dialog dialog(nullptr, &e, true, true);
  ASSERT_EQ(dialog.Execute(), 1);
  EXPECT_EQ(e.lowerSpans.Count(), 2u);
  EXPECT_EQ(e.upperSpans.Count(), 1u);
  EXPECT_TRUE(Traced("Значение должно быть в пределах от 0 до 10"));
}

TEST_F(Dialogs, SegmentBRefusesABraceBeyondItsLength) {
  Grid grid;
  Segment2 b(&grid);
  // The limit follows the length typed in the same dialog: with 80 as the length, 90 is refused on
  // OK and the dialog stays open. 80 itself is accepted, so the upper bound is inclusive and the
  // message appears just once.
  Play(R"([{"type": "#12007", "text": "80"}, {"type": "#12009", "text": "90"}, {"click": "#1"}, {"message": "OK"},
           {"type": "#12009", "text": "80"}, {"click": "#1"}])");
  Seg2Dialog dialog(nullptr, &b, true, true);
  ASSERT_EQ(dialog.Execute(), 1);
  EXPECT_EQ(b.length, 80.f);
  EXPECT_EQ(b.braceDistance, 80.f);
  EXPECT_EQ(CountTraced("Значение должно быть в пределах от 0 до 80"), 1);
}

TEST_F(Dialogs, SegmentCDownToTheLowerHorizontalTakesTheSegmentsHeight) {
  Grid grid;
  AddTo<Segment>(grid, 100);
  // The widths make each side lean by (200 - 100) / 2 = 50 over a length of 100, so the height is
  // sqrt(100 * 100 - 50 * 50) = 86.6, the text expected below.
  grid.topWidth = 100;
  grid.bottomWidth = 200;
  Segment3 c(&grid);
  // A value unlike the computed height, so the check shows that ticking the box replaced it.
  c.gussetHeight = 12.5;
  Play(R"([{"check": "#12028", "value": true}, {"click": "#1"}])");
  Seg3Dialog dialog(nullptr, &c, true, true);
  ASSERT_EQ(dialog.Execute(), 1);
  EXPECT_FALSE(Control(dialog, ids::kIdGussetHeight)->Enabled());
  EXPECT_EQ(Control(dialog, ids::kIdGussetHeight)->Text(), "86.6");
  EXPECT_NE(c.flags & kFlagToLower, 0);
  EXPECT_EQ(Control(dialog, ids::kIdLength)->Text(), "100");

  // The first segment of a scheme: no leg yet, so no height.
  Grid empty;
  Segment3 first(&empty);
  Play(R"([{"check": "#12028", "value": true}, {"click": "#1"}])");
  Seg3Dialog firstDialog(nullptr, &first, true, true);
  ASSERT_EQ(firstDialog.Execute(), 1);
  EXPECT_EQ(Control(firstDialog, ids::kIdGussetHeight)->Text(), "0");
}

TEST_F(Dialogs, SegmentDCountsTypedGiveEvenSprengelsOnOk) {
  Grid grid;
  Segment4 d(&grid);
  // After two spans are typed, #12011 switches to manual spacing, #12012 picks the second span by
  // index 1 and #12014 takes its value. That is why 12.5 lands in spans[1] and the even bit is
  // clear.
  Play(R"([{"type": "#12009", "text": "2"}, {"click": "#12011"}, {"choose": "#12012", "index": 1},
           {"type": "#12014", "text": "12.5"}, {"click": "#1"}])");
  Seg4Dialog dialog(nullptr, &d, true);
  ASSERT_EQ(dialog.Execute(), 1);
  ASSERT_EQ(d.spans.Count(), 2u);
  EXPECT_EQ(d.spans[1], 12.5f);
  EXPECT_EQ(d.flags & kFlagEvenD, 0);
  EXPECT_TRUE(Control(dialog, ids::kIdSpanLabel)->Enabled());
}

TEST_F(Dialogs, GridDialogEnablesApplyForAChangeAndItsListButtonsForSegments) {
  // The runs share this grid and their order matters. The width typed in the second run stays in
  // the grid although that dialog is cancelled, and the third run expects to find it; GridDialog
  // does not restore the grid itself.
  Grid grid;
  struct Run {
    const char* steps;
    float top;
    bool apply;
  } runs[] = {
      // A width out of range is ignored silently; the whole text counts, not its first characters.
      {R"([{"type": "#12007", "text": "1234567890123"}, {"focus": "#12021"}, {"click": "#2"}])", 100, false},
      {R"([{"type": "#12007", "text": "12345.6789"}, {"focus": "#12021"}, {"click": "#2"}])", 12345.6789f, true},
      {R"([{"click": "#12022"}, {"click": "#1"}])", 12345.6789f, false},  // the preview drawn
  };
  for (const Run& run : runs) {
    Play(run.steps);
    GridDialog dialog(nullptr, &grid);
    dialog.Execute();
    EXPECT_EQ(grid.topWidth, run.top) << run.steps;
    EXPECT_EQ(Control(dialog, ids::kIdApply)->Enabled(), run.apply) << run.steps;
    // The grid has no segments in any of these runs, so there is nothing to delete or edit.
    EXPECT_FALSE(Control(dialog, ids::kIdDelete)->Enabled());
    EXPECT_FALSE(Control(dialog, ids::kIdEdit)->Enabled());
  }
}

TEST_F(Dialogs, DeletingTheLastSegmentDisablesTheListButtons) {
  Grid grid;
  AddTo<Segment>(grid, 100);
  // The segment has to be chosen in the list before #12024 can delete it. Afterwards the list is
  // empty, which disables Delete, while Apply is enabled because the scheme has changed.
  Play(R"([{"choose": "#12023", "index": 0}, {"click": "#12024"}, {"click": "#1"}])");
  GridDialog dialog(nullptr, &grid);
  ASSERT_EQ(dialog.Execute(), 1);
  EXPECT_EQ(grid.segments.Count(), 0u);
  EXPECT_FALSE(Control(dialog, ids::kIdDelete)->Enabled());
  EXPECT_TRUE(Control(dialog, ids::kIdApply)->Enabled());
}

// "%f" prints 100 as 100.000000, where the decimals and the bare point must go but the zeros of
// 100 itself must stay. "%.2f" prints 86.60254 as 86.60, which becomes 86.6, and 0.00 still has to
// leave one digit.
TEST(TrimNumber, ShowsNumbersWithoutTrailingZeros) {
  EXPECT_EQ(kit::TrimNumber("%f", 100), "100");
  EXPECT_EQ(kit::TrimNumber("%f", 12.5), "12.5");
  EXPECT_EQ(kit::TrimNumber("%.2f", 86.60254), "86.6");
  EXPECT_EQ(kit::TrimNumber("%.2f", 0), "0");
}

}  // namespace
}  // namespace girdex1::testing
