/*
 * Tests how CDlgBaseLib::PlaceObject puts a finished drawing group into the user's document, and
 * how the pages around that dialog behave. The dialog is not handed its pages: the fakes enter
 * themselves in shared current-page slots, so they must be alive before PlaceObject runs and they
 * empty the slots when they go out of scope. Prompts and messages are answered from a queue loaded
 * into the driver beforehand. The later tests put the real mode, options and preview pages in
 * place of the fakes and check their controls, the records they write and the document that
 * drawing goes to.
 */
#include <gtest/gtest.h>

#include "host/inspect.h"

#include <nlohmann/json.hpp>

#include "zavizadu/forms/dlg_base_lib.h"
#include "zavizadu/forms/insert_mode_page.h"
#include "zavizadu/forms/preview_page.h"
#include "zavizadu/forms/setup_extra_page.h"
#include "ui/layout_check.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "ui/driver.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using ui::mfc::Kind;

ui::mfc::DialogTemplate FrameLayout() {
  return {8042,
          "Формирование опалубки",
          420,
          300,
          {{CDlgBaseLib::kCommandOk, Kind::Button, ui::Rect(10, 260, 90, 285), "OK", 0},
           {ui::mfc::IDCANCEL, Kind::Button, ui::Rect(100, 260, 180, 285), "Выход", 0}}};
}

// A preview whose finished drawing is one 100 x 50 rectangle of lines, pasted into the user's drawing.
struct FakePreview : IPreviewPage {
  // The slot holds one page, so a second preview made in the same scope would replace this one,
  // and whichever died first would empty the slot for both.
  FakePreview() { CurrentPreviewPage() = this; }
  ~FakePreview() override { CurrentPreviewPage() = nullptr; }
  void RebuildIfPending() override {}
  void RefreshWithSections() override { ++refreshes; }
  void RefreshWithoutSections() override { ++refreshes; }
  int GetView() const override { return view; }
  void SetView(int v) override { view = v; }
  void EnableControls(bool, int) override {}
  // Each call draws a new group and counts it in groups. The four outputs give the box from (0, 0)
  // to (100, 50), which the bottom and right lines alone already span, so the far corner the
  // dialog works with agrees with the geometry.
  dt::reference MakeInsertGroup(double& x1, double& y1, double& x2, double& y2, int) override {
    const auto& doc = appbase::GetDocument2D();
    doc->BeginGroup(1);
    doc->DrawLine(0, 0, 100, 0, 1);
    doc->DrawLine(100, 0, 100, 50, 1);
    const dt::reference g = doc->EndGroup();
    x1 = y1 = 0;
    x2 = 100;
    y2 = 50;
    ++groups;
    return g;
  }
  int view = 0, refreshes = 0, groups = 0;
};

struct FakeFormwork : IFormworkPage {
  FakeFormwork() { CurrentFormworkPage() = this; }
  ~FakeFormwork() override { CurrentFormworkPage() = nullptr; }
  bool RebuildEditedInPlace() override { return false; }
  bool HasTopViewOrRectangular() const override { return usable; }
  // Records the call and draws nothing. The values stored are the final insertion point and angle
  // worked out by the dialog, and placed stays 0 as long as the dialog has inserted nothing.
  void PlaceViews(double px, double py, double pa, dt::reference object, bool, bool) override {
    x = px, y = py, angle = pa, placed = object;
  }
  void HighlightViews() override {}
  // Points into the fake itself, so a test can fill entry.sourceViews directly and the dialog sees
  // the change at its next query.
  const CFormworkEntry* CurrentEntry() const override { return &entry; }
  bool usable = true;
  double x = 0, y = 0, angle = 0;
  dt::reference placed = 0;
  CFormworkEntry entry;
};

struct FakeModes : IInsertModePage {
  FakeModes() { CurrentInsertModePage() = this; }
  ~FakeModes() override { CurrentInsertModePage() = nullptr; }
  int SelectedMode() const override { return mode; }
  // Keeps only the last value passed, so a test that reads running learns how the dialog left the
  // mode page, not how often it was told.
  void SetInsertionRunning(bool on) override { running = on; }
  int mode = kInsertByPoint;
  bool running = false;
};

class FramePlaceTest : public testing::ZavizaduTest {
 protected:
  // The sheet has to exist before AttachActiveDocument, which takes the document that is active at
  // that moment. A failed assertion here keeps the test body from running.
  void SetUp() override {
    ZavizaduTest::SetUp();
    Cfg();
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
  }
  // Takes a JSON array with one element for each prompt or message, in the order in which they
  // will come. It must be called before the operation that asks; malformed JSON throws from parse.
  void Answer(const char* steps) { ui::TheDriver().Load(nlohmann::json::parse(steps)); }
  // By the document's own list: references keep growing over the tests of one run.
  int LinesInDrawing() {
    int n = 0;
    // Existence is asked before the type, so references of deleted objects are passed over and
    // only line segments still in the document count.
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const dt::reference r = o.ref.value();
      if (appbase::GetDocument2D()->Exists(r) && appbase::GetDocument2D()->ObjectType(r) == dt::LINESEG_OBJ) ++n;
    }
    return n;
  }
};

TEST_F(FramePlaceTest, OkInsertsByTheGroupsCornerAndStaysOpen) {
  FakePreview preview;
  FakeFormwork formwork;
  FakeModes modes;
  CDlgBaseLib dialog(FrameLayout());
  // The chosen marker is the group's far corner (100, 50): given at (1000, 500) it lands at (900, 450).
  Answer(R"([{"request": "cursor", "value": {"pick": [1000, 500]}}])");
  EXPECT_EQ(dialog.PlaceObject(-1), PlaceOutcome::kInserted);
  EXPECT_DOUBLE_EQ(formwork.x, 900);
  EXPECT_DOUBLE_EQ(formwork.y, 450);
  EXPECT_NE(formwork.placed, 0);
  // The fake keeps the last value it was given, so the last thing PlaceObject told the mode page
  // was true.
  EXPECT_TRUE(modes.running);
  EXPECT_TRUE(dialog.Enabled());

  // By point and angle: the corner is brought back along the turned sides.
  modes.mode = kInsertByPointAndAngle;
  Answer(R"([{"request": "placement", "value": {"pick": [1000, 500], "angle": 90}}])");
  EXPECT_EQ(dialog.PlaceObject(-1), PlaceOutcome::kInserted);
  // Turned by 90 degrees, the corner offset (100, 50) becomes (-50, 100), and taking it from the
  // pick gives 1000 + 50 = 1050 and 500 - 100 = 400. The tolerance is there because the sine and
  // cosine of a right angle are not exact in floating point.
  EXPECT_NEAR(formwork.x, 1050, 1e-9);
  EXPECT_NEAR(formwork.y, 400, 1e-9);
  EXPECT_DOUBLE_EQ(formwork.angle, 90);
}

TEST_F(FramePlaceTest, WithCopiesThroughTheOptionsTheElementIsBuiltAgainAndInsertedOnce) {
  FakePreview preview;
  FakeFormwork formwork;
  FakeModes modes;
  Cfg().Setup().nUseDO = 1;
  CDlgBaseLib dialog(FrameLayout());
  const int before = LinesInDrawing();
  Answer(R"([{"request": "cursor", "value": {"pick": [0, 0]}}])");
  EXPECT_EQ(dialog.PlaceObject(-1), PlaceOutcome::kInserted);
  EXPECT_EQ(preview.groups, 2);                // shown, then built again for the drawing
  // Two builds draw four lines in all, so finding only two more than before also shows that the
  // group made for the phantom was removed.
  EXPECT_EQ(LinesInDrawing(), before + 2);     // one copy of the two lines
  EXPECT_EQ(Cfg().Setup().nUseDO, 1);          // restored after the phantom
}

// Any group built to be shown at the cursor has to be gone again after the cancel, which the line
// count checks. placed staying at 0 shows that the formwork page was never asked to place its
// views.
TEST_F(FramePlaceTest, ACancelledPointLeavesTheDrawingAsItWasAndTheDialogOpen) {
  FakePreview preview;
  FakeFormwork formwork;
  FakeModes modes;
  CDlgBaseLib dialog(FrameLayout());
  const int before = LinesInDrawing();
  // A null value stands for the user breaking off the point request.
  Answer(R"([{"request": "cursor", "value": null}])");
  EXPECT_EQ(dialog.PlaceObject(-1), PlaceOutcome::kCancelled);
  EXPECT_EQ(formwork.placed, 0);
  EXPECT_EQ(LinesInDrawing(), before);
  EXPECT_TRUE(dialog.Enabled());
}

TEST_F(FramePlaceTest, AFrontViewOfAnUnusableFormworkWarnsAndInsertsFromTheTopView) {
  FakePreview preview;
  preview.view = 1;
  FakeFormwork formwork;
  formwork.usable = false;
  FakeModes modes;
  CDlgBaseLib dialog(FrameLayout());
  // The order of the two answers matters: the warning is shown first and the point is asked for
  // afterwards.
  Answer(R"([{"message": "OK", "text": "Предварительно должна быть установлена проекция на плоскость XY"},
             {"request": "cursor", "value": {"pick": [0, 0]}}])");
  EXPECT_EQ(dialog.PlaceObject(-1), PlaceOutcome::kInserted);
  // The dialog itself moved the preview from view 1 back to 0 through SetView, and the empty queue
  // below shows that both the warning and the point request took place.
  EXPECT_EQ(preview.view, 0);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
}

TEST_F(FramePlaceTest, WithoutItsPagesOkDoesNothingAndAnUnchangedEditEndsAtOnce) {
  {
    // No fake is alive in this block, so the page slots are empty. PlaceObject has to notice that,
    // stop without asking for a point and leave the dialog usable.
    CDlgBaseLib dialog(FrameLayout());
    EXPECT_EQ(dialog.PlaceObject(-1), PlaceOutcome::kStopped);
    EXPECT_TRUE(dialog.Enabled());
  }
  // Editing: every view still exists and holds its macro, and the preview shows the top view.
  const auto& doc = appbase::GetDocument2D();
  FakePreview preview;
  FakeFormwork formwork;
  FakeModes modes;
  // Gives each view a group holding one macro. The macro is closed first and then added to a group
  // that was made empty. The lines start 200 apart and are 100 long, so view 1 covers x from 200
  // to 300 and the views do not overlap.
  for (int v = 0; v < kViewCount; ++v) {
    doc->BeginMacro(0);
    doc->DrawLine(v * 200.0, 0, v * 200.0 + 100, 0, 1);
    const dt::reference macro = doc->EndText();
    doc->BeginGroup(0);
    const dt::reference group = doc->EndGroup();
    doc->AddToGroup(group, macro);
    formwork.entry.sourceViews[static_cast<std::size_t>(v)] = group;
  }
  CDlgBaseLib dialog(FrameLayout());
  dialog.editMode = true;
  // An edit is described by both the flag and the object being edited, here the group of the first
  // view.
  dialog.editedObject = formwork.entry.sourceViews[0];
  EXPECT_FALSE(dialog.NeedsRebuild());
  EXPECT_EQ(dialog.PlaceObject(-1), PlaceOutcome::kEditUnchanged);
  EXPECT_EQ(preview.groups, 0);  // nothing built, nothing inserted
  // Ending an unchanged edit also switches edit mode off.
  EXPECT_FALSE(dialog.editMode);

  // A connected contour forces the rebuild; a view that lost its macro does too.
  CDlgBaseLib again(FrameLayout());
  again.contourTaken = true;
  EXPECT_TRUE(again.NeedsRebuild());
  // Put back to false so that the next true can come only from the lost view.
  again.contourTaken = false;
  formwork.entry.sourceViews[2] = doc->EndGroup();  // no group: gone
  // The preview is moved to the view whose source has just been replaced, so the shown view and
  // the missing one are both index 2.
  preview.view = 2;
  EXPECT_TRUE(again.NeedsRebuild());
}

TEST_F(FramePlaceTest, TheInsertionModePageOffersPointThenPointAndAngleAndLocksWhileEditing) {
  CDlgBaseLib dialog(FrameLayout());
  {
    // The page lives in an inner block, so it is destroyed before the dialog it is placed in, and
    // the slot can be checked after its end.
    CDlgChSldToCad page;
    EXPECT_EQ(CurrentInsertModePage(), &page);
    page.Place(dialog, 10, -1);
    ASSERT_NE(page.ChildWindow(), nullptr);
    const auto faults = ui::LayoutFaults(*page.ChildWindow());
    // faults.front() is evaluated only when the check fails, as the macro skips the streamed part
    // on success; an empty list is therefore never read.
    EXPECT_TRUE(faults.empty()) << faults.front();
    auto* combo = page.Item<ui::TComboBox>(CDlgChSldToCad::kModeCombo);
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->Items().Count(), 2);
    // The order of the entries is part of the contract: index 0 must mean insertion by point and
    // index 1 by point and angle, as SelectedMode follows the combo's index.
    EXPECT_EQ(combo->Items()[0], "Создать по точке");
    EXPECT_EQ(combo->Items()[1], "Создать по точке и углу");
    EXPECT_EQ(page.SelectedMode(), kInsertByPoint);
    combo->SetItemIndex(1);
    EXPECT_EQ(page.SelectedMode(), kInsertByPointAndAngle);
    EXPECT_TRUE(combo->Enabled());
    // The second argument of Place shifts the icon from 2 to 12, and the third shifts the combo
    // from 36 to 35.
    EXPECT_EQ(page.GetDlgItem(CDlgChSldToCad::kIconControl)->Left(), 2 + 10);
    EXPECT_EQ(combo->Left(), 36 - 1);

    dialog.editedObject = 5;  // an edit: the choice stays locked whatever a page asks
    page.EnableModeChoice(true);
    EXPECT_FALSE(combo->Enabled());
  }
  EXPECT_EQ(CurrentInsertModePage(), nullptr);
}

TEST_F(FramePlaceTest, TheOptionsPageEditsItsRecordAndRedrawsForTheDrawingBoxesOnly) {
  FakePreview preview;
  CDlgBaseLib dialog(FrameLayout());
  DlgSetupParam record;
  record.nCreateSpc = 1;
  record.nShowDim = 0;
  CDlgChSetupExtra page;
  EXPECT_EQ(CurrentOptionsPage(), &page);
  // The page keeps working on this record after Create, as the checks below read its changes
  // straight from it, so the record has to outlive the page. It is declared first for that.
  ASSERT_TRUE(page.Create(dialog, &record));
  const auto faults = ui::LayoutFaults(*page.ChildWindow());
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_FALSE(page.ShowDimensions());

  // Flips the box first and sends its command second, so the handler finds the new state, as it
  // would after a real click.
  const auto click = [&page](int id) {
    page.CheckDlgButton(id, page.IsDlgButtonChecked(id) ? 0 : 1);
    page.Command(id);
  };
  click(CDlgChSetupExtra::kShowDim);
  EXPECT_EQ(record.nShowDim, 1);
  EXPECT_EQ(preview.refreshes, 0);  // dimensions: no redraw
  for (const int id : {CDlgChSetupExtra::kShowForm, CDlgChSetupExtra::kThickBars, CDlgChSetupExtra::kShowLight}) click(id);
  // One redraw for each of the three boxes; the earlier click on the dimensions box added none.
  EXPECT_EQ(preview.refreshes, 3);
  EXPECT_EQ(record.nShowForm, 0);
  // The box for thick bars is stored in nLineStyle, so unticking it gives 0.
  EXPECT_EQ(record.nLineStyle, 0);
  EXPECT_EQ(record.nShowLight, 1);

  page.EnableCreateSpc(false);  // a front view: unchecked, the record keeps its value
  EXPECT_EQ(page.IsDlgButtonChecked(CDlgChSetupExtra::kCreateSpc), 0);
  EXPECT_EQ(record.nCreateSpc, 1);
  page.EnableCreateSpc(true);
  EXPECT_EQ(page.IsDlgButtonChecked(CDlgChSetupExtra::kCreateSpc), 1);

  page.EnableFlags(true, false);
  // The form and light boxes are greyed together, while the dimensions box stays usable.
  EXPECT_FALSE(page.GetDlgItem(CDlgChSetupExtra::kShowForm)->Enabled());
  EXPECT_FALSE(page.GetDlgItem(CDlgChSetupExtra::kShowLight)->Enabled());
  EXPECT_TRUE(page.GetDlgItem(CDlgChSetupExtra::kShowDim)->Enabled());
  // After the clicks above the record holds form 0 and light 1. Forcing the form on turns both
  // round, even though their boxes are disabled.
  page.ForceShowForm();
  EXPECT_EQ(record.nShowForm, 1);
  EXPECT_EQ(record.nShowLight, 0);

  page.SetShowFormText(8040);  // the opening dialog's name for the same switch
  EXPECT_EQ(page.GetDlgItem(CDlgChSetupExtra::kShowForm)->Caption(), "Отображать проем");
}

TEST_F(FramePlaceTest, ThePreviewKeepsOneStepSideOnAndTurnsPendingChangesIntoARebuild) {
  FakeFormwork formwork;
  CDlgBaseLib dialog(FrameLayout());
  DlgSetupParam setup;
  CDlgChSetupExtra options;
  ASSERT_TRUE(options.Create(dialog, &setup));
  // Two pairs of sides: 0 with 1 and 2 with 3. Left off turns {1, 0, 0, 1} into {0, 1, 0, 1};
  // bottom on then gives {0, 1, 1, 1}, so both sides of a pair may be on but not both off. The
  // preview writes into this array, so it is declared outside the preview's block.
  std::int32_t steps[4] = {1, 0, 0, 1};
  {
    CDlgChShowSld preview;
    EXPECT_EQ(CurrentPreviewPage(), &preview);
    ASSERT_TRUE(preview.PreviewDocument());
    // While a preview exists, drawing goes to its own document instead of the user's. The last
    // check of the test shows that this is undone when the preview is destroyed.
    EXPECT_EQ(DrawingDocument()->Reference(), preview.PreviewDocument()->Reference());
    EXPECT_NE(DrawingDocument()->Reference(), appbase::GetDocument2D()->Reference());
    preview.Create(dialog, steps, 5, 5, true);
    const auto faults = ui::LayoutFaults(*preview.ChildWindow());
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_EQ(preview.GetView(), kViewTop);

    // Switching off the only side of a pair that is on switches the other one on.
    preview.CheckDlgButton(CDlgChShowSld::kStepLeft, 0);
    preview.Command(CDlgChShowSld::kStepLeft);
    EXPECT_EQ(steps[0], 0);
    EXPECT_EQ(steps[1], 1);
    preview.CheckDlgButton(CDlgChShowSld::kStepBottom, 1);
    preview.Command(CDlgChShowSld::kStepBottom);
    EXPECT_EQ(steps[2], 1);
    EXPECT_EQ(steps[3], 1);

    // A typed value: the next refresh rebuilds and the rebuild button goes off again.
    const int before = preview.Refreshes();
    preview.SetParamsChanged(true);
    EXPECT_TRUE(preview.GetDlgItem(CDlgChShowSld::kRebuild)->Enabled());
    preview.RefreshWithoutSections();
    EXPECT_FALSE(preview.Pending());
    EXPECT_FALSE(preview.GetDlgItem(CDlgChShowSld::kRebuild)->Enabled());
    // Exactly one more: the pending rebuild takes the place of the refresh and is not added to it.
    EXPECT_EQ(preview.Refreshes(), before + 1);

    // The front view takes the specification box away; the top view gives it back as it was.
    preview.SetView(kViewFront);
    preview.Command(CDlgChShowSld::kViewFrontButton);
    EXPECT_FALSE(options.GetDlgItem(CDlgChSetupExtra::kCreateSpc)->Enabled());
    EXPECT_EQ(options.IsDlgButtonChecked(CDlgChSetupExtra::kCreateSpc), 0);
    preview.SetView(kViewTop);
    preview.Command(CDlgChShowSld::kViewTopButton);
    EXPECT_TRUE(options.GetDlgItem(CDlgChSetupExtra::kCreateSpc)->Enabled());
    EXPECT_EQ(options.IsDlgButtonChecked(CDlgChSetupExtra::kCreateSpc), 1);

    // Nothing shown yet: nothing to insert.
    double x1, y1, x2, y2;
    EXPECT_EQ(preview.MakeInsertGroup(x1, y1, x2, y2, -1), 0);
  }
  EXPECT_EQ(CurrentPreviewPage(), nullptr);
  EXPECT_EQ(DrawingDocument()->Reference(), appbase::GetDocument2D()->Reference());
}

TEST_F(FramePlaceTest, ErrorsShowTheirNumberAndMayEndTheDialog) {
  CDlgBaseLib dialog(FrameLayout());
  // The raw string needs its own delimiter because the first text holds a closing bracket followed
  // by a quote, which would end a plain raw string there.
  Answer(R"js([{"message": "OK", "text": "Группа объектов не существует (1)"},
               {"message": "OK", "text": "Не найден контур"}])js");
  // A number of 1 is added to the text in brackets, while 0 in the next call leaves the text bare.
  dialog.ShowError(8046, 1, true);
  dialog.ShowError(8047, 0, false);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
}

}  // namespace
}  // namespace zavizadu
