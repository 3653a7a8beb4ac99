/*
 * Plays scripted input into the modal CDialogLadderStyle and then checks its fields, its style and
 * the messages shown. The script goes into the shared UI driver first, the dialog runs until a
 * step closes it, and the dialog object is still read after that. The steps field shows one less
 * than the style's stepCount: 7 in the field is 8 in the style.
 */
#include "roda/forms/ladder_style_dialog.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "roda/base/style_ids.h"
#include "roda_test_support.h"
#include "ui/driver.h"

namespace roda {
namespace {

// No lock cleanup is needed between these tests: constructing a dialog opens every lock, and each
// test constructs its own.
class StairStyleDialogTest : public testing::RodaTest {
 protected:
  void SetUp() override {
    RodaTest::SetUp();
    BindToSheet();
  }
  // Runs the dialog on the default style through the steps, which end it.
  int Run(CDialogLadderStyle& dialog, const std::string& steps) {
    // The steps come as a comma-separated list without brackets, and the last one has to close the
    // dialog with #1 (OK) or #2 (Cancel).
    ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogLadderStyle"}, )" + steps + "]"));
    const int result = dialog.DoModal();
    // EXPECT and not ASSERT: gtest's fatal macros return without a value, which does not compile
    // in a function returning int.
    EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
    return result;
  }
};

TEST_F(StairStyleDialogTest, OpensOnTheDefaultsAndOKKeepsThem) {
  CDialogLadderStyle dialog(testing::LibraryContext().settings);
  ASSERT_EQ(Run(dialog, R"({"click": "#1"})"), ui::mfc::IDOK);
  const int edits[] = {kEdtRise,  kEdtRun,   kEdtFlightLength, kEdtSteps,  kEdtUpperLanding,
                       kEdtLowerLanding, kEdtStairWidth, kEdtPaceMin, kEdtPaceMax, kEdtPace,
                       kEdtTread, kEdtRiser, kEdtJointA, kEdtJointB, kEdtJointC};
  // Paired with edits by index. The flight length 2683 is the rounded root of 1200² + 2400², and
  // the pace 600 is 2 * 150 + 300.
  const char* shown[] = {"1200", "2400", "2683", "7", "500", "500", "1000", "600",
                         "650",  "600",  "300",  "150", "300", "300", "200"};
  for (std::size_t i = 0; i < std::size(edits); ++i) EXPECT_EQ(dialog.GetDlgItemText(edits[i]), shown[i]) << edits[i];
  // The style stays exactly equal although the flight length is shown rounded.
  EXPECT_EQ(dialog.style, CLadderStyle{});
}

TEST_F(StairStyleDialogTest, CoupledEditsGoThroughTheStepRule) {
  struct Case {
    // Typing also leaves the field unless the step says otherwise, so the rule has run, and its
    // message is answered, before the click on OK.
    const char* steps;
    int stepCount;
    int messages;  // "числа ступеней" range messages
    const char* shown;
  } cases[] = {
      // Unchanged: N is already 8.
      {R"({"type": "#1013", "text": "7"}, {"click": "#1"})", 8, 0, "7"},
      // Out of the rule: one step, or 501; the field is put back.
      {R"({"type": "#1013", "text": "0"}, {"message": "OK"}, {"click": "#1"})", 8, 1, "7"},
      {R"({"type": "#1013", "text": "500"}, {"message": "OK"}, {"click": "#1"})", 8, 1, "7"},
      // Accepted.
      {R"({"type": "#1013", "text": "9"}, {"click": "#1"})", 10, 0, "9"},
  };
  for (const Case& c : cases) {
    CDialogLadderStyle dialog(testing::LibraryContext().settings);
    const int before = Messages("числа ступеней");
    ASSERT_EQ(Run(dialog, c.steps), ui::mfc::IDOK) << c.steps;
    EXPECT_EQ(dialog.style.stepCount, c.stepCount) << c.steps;
    EXPECT_EQ(Messages("числа ступеней") - before, c.messages) << c.steps;
    EXPECT_EQ(dialog.GetDlgItemText(kEdtSteps), c.shown) << c.steps;
  }
  // The bounds are those of stepCount, so in the field they correspond to 1 ... 499.
  EXPECT_TRUE(Traced("Значение числа ступеней должно лежать в диапазоне 2 ... 500"));
}

TEST_F(StairStyleDialogTest, CancelWhileACoupledEditChangedCallsNoRule) {
  CDialogLadderStyle dialog(testing::LibraryContext().settings);
  // 0 would bring up the range message as soon as the field was left, so a count of zero shows
  // that cancelling did not run the rule.
  ASSERT_EQ(Run(dialog, R"({"type": "#1013", "text": "0", "leave": false}, {"click": "#2"})"), ui::mfc::IDCANCEL);
  EXPECT_EQ(Messages("числа ступеней"), 0);
  EXPECT_EQ(dialog.style.stepCount, 8);
}

TEST_F(StairStyleDialogTest, APaceLimitOutsideItsRangeIsPutBack) {
  CDialogLadderStyle dialog(testing::LibraryContext().settings);
  // 150 is below the lower bound of 200. The refused edit does not stop the next one: the upper
  // limit still goes from 650 to 700.
  ASSERT_EQ(Run(dialog, R"({"type": "#1192", "text": "150"}, {"message": "OK"},
                            {"type": "#1194", "text": "700"}, {"click": "#1"})"),
            ui::mfc::IDOK);
  EXPECT_TRUE(Traced("Значение (2*H + S) min должно лежать в диапазоне 200 ... 600"));
  EXPECT_EQ(dialog.GetDlgItemText(kEdtPaceMin), "600");
  EXPECT_EQ(dialog.style.ruleMin, 600);
  EXPECT_EQ(dialog.style.ruleMax, 700);
}

TEST_F(StairStyleDialogTest, ElevenAcceptedChangesAllowTenRollbacks) {
  // Each piece ends with a comma so that more steps can follow; the same prefix drives both
  // dialogs below.
  std::string steps;
  // Step counts 9..19 meet the rule with the rise and run moving along (N locked for the call).
  for (int shown = 8; shown <= 18; ++shown) {
    steps += R"({"type": "#1013", "text": ")" + std::to_string(shown) + R"("}, )";
  }
  CDialogLadderStyle probe(testing::LibraryContext().settings);
  ASSERT_EQ(Run(probe, steps + R"({"click": "#2"})"), ui::mfc::IDCANCEL);
  // Read from a separate dialog, cancelled before any rollback, because the second one has emptied
  // its history by the end.
  ASSERT_EQ(probe.HistorySize(), CDialogLadderStyle::kRollbacks) << "every change accepted";

  // The changes take stepCount from 8 to 19, and ten steps back lead from 19 to 9. The opening
  // state of 8 is out of reach, since the history holds one entry fewer than there were changes.
  for (int i = 0; i < 10; ++i) steps += R"({"click": "#1215"}, )";
  CDialogLadderStyle dialog(testing::LibraryContext().settings);
  ASSERT_EQ(Run(dialog, steps + R"({"click": "#1"})"), ui::mfc::IDOK);
  EXPECT_EQ(dialog.HistorySize(), 0u);
  EXPECT_FALSE(dialog.GetDlgItem(kBtnRollback)->Enabled());
  // Back at the state after the first change.
  EXPECT_EQ(dialog.style.stepCount, 9);
}

TEST_F(StairStyleDialogTest, ALockedQuantityCannotBeEdited) {
  CDialogLadderStyle dialog(testing::LibraryContext().settings);
  ASSERT_EQ(Run(dialog, R"({"click": "#1209"}, {"click": "#2"})"), ui::mfc::IDCANCEL);
  // The lock is kept outside the dialog, so Cancel does not undo it.
  EXPECT_EQ(StairLocks()["Hom"], 1);
  EXPECT_FALSE(dialog.GetDlgItem(kEdtRise)->Enabled());
  EXPECT_EQ(dialog.ButtonIcon(kLckRise), kIconLocked);
  // A new dialog starts with every lock open.
  CDialogLadderStyle next(testing::LibraryContext().settings);
  // Construction alone opens the locks; this dialog is never run.
  EXPECT_EQ(StairLocks()["Hom"], 0);
}

}  // namespace
}  // namespace roda
