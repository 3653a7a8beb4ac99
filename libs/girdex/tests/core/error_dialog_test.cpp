// The error list a joint shows after its checks.
#include <gtest/gtest.h>

#include "girdex/base/ids.h"
#include "girdex1/forms/dialog_kit.h"
#include "girdex_fixture.h"
#include "girdex/forms/joints/error_dialog.h"
#include "girdex/joints/base/joint_errors.h"
#include "ui/message_map.h"
#include "ui/text_metrics.h"

namespace girdex {
namespace {

class ErrorDialog : public testing::GirdexTest {
 protected:
  static JointErrors TwoErrors() {
    JointErrors errors;
    errors.Add(ids::kStrEdgeTooClose, 1);
    errors.Add(ids::kStrNoBoltLength);
    return errors;
  }
};

// A joint dialog stand-in: button 5 checks the joint, the accept message closes it as "Создать".
class JointDialogStandIn : public girdex1::LBaseDialog {
 public:
  explicit JointDialogStandIn(JointErrors& errors) : LBaseDialog(nullptr, 1), errors_(errors) {
    SetCaption("Узел");
    girdex1::kit::Button(this, this, 5, "Проверить", {8, 8, 90, 25});
    girdex1::kit::Button(this, this, 2, "Отмена", {8, 40, 90, 25});
  }
  // Keeps only the answer; the dialog itself is closed by the accept message below, so the two
  // flags are checked separately.
  void Check() { ignored = ShowErrorsInDialog(this, errors_); }
  void EvMessage(unsigned message, long wParam, long lParam) override {
    // Only wParam 1 accepts the joint. Any other value goes on to the base class, while an
    // accepted one returns at once because the dialog has just been destroyed.
    if (message == kMsgAcceptJoint && wParam == 1) {
      accepted = true;
      Destroy(IDOK_CODE);
      return;
    }
    LBaseDialog::EvMessage(message, wParam, lParam);
  }
  bool ignored = false;
  bool accepted = false;

 protected:
  void ConnectTable() override {
    static const ui::TMessageMap<JointDialogStandIn> table = {{5, ui::TNotify::Clicked, &JointDialogStandIn::Check}};
    table.Connect(*this);
  }

 private:
  // Held by reference, so the list must outlive the dialog, and a test sees here whatever the
  // error dialog does to it.
  JointErrors& errors_;
};

TEST_F(ErrorDialog, ListsTheErrorsAndReturnsOnlyWhenAsked) {
  std::vector<std::string> lines = TwoErrors().Lines();
  std::uint8_t result = 0;
  TErrorDialog dialog(nullptr, lines, result, false);
  Play(R"([{"form": "Ввод узла", "click": "#1"}])");
  dialog.Execute();
  EXPECT_EQ(result, 0);
  const auto* list = dynamic_cast<const ui::TListBox*>(dialog.FindControlById(2008));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Items().Count(), 2);
  // The 1 given to Add comes back as the "Профиль 1: " prefix.
  EXPECT_EQ(list->Items()[0], "Профиль 1: Расстояние от центра отверстия до края элемента меньше допустимого");
  EXPECT_FALSE(dialog.FindControlById(2009)->Enabled());

  JointErrors errors = TwoErrors();
  Play(R"([{"form": "Ввод узла", "click": "#2009"}])");
  EXPECT_TRUE(ShowErrors(errors, true));
  Play(R"([{"form": "Ввод узла", "click": "#1"}])");
  EXPECT_FALSE(ShowErrors(errors, true));

  // Over a joint dialog the button ignores the errors.
  JointDialogStandIn joint(errors);
  // The joint dialog is only the parent here and is never executed.
  TErrorDialog inside(&joint, lines, result, false);
  Play(R"([{"form": "Ввод узла", "click": "#1"}])");
  inside.Execute();
  EXPECT_EQ(inside.FindControlById(2009)->Caption(), "Игнорировать");
}

// A finding wider than the list gives the list a horizontal extent of its width + 2, so it scrolls
// into view; findings that fit give none.
TEST_F(ErrorDialog, ALongFindingScrollsIntoView) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    bool scrolls;
  };
  JointErrors errors;
  errors.Add(ids::kStrEdgeTooClose, 1);
  errors.Add(ids::kStrCutEdgeTooClose, 2);
  for (Case c : {Case{"long", errors.Lines(), true}, Case{"short", {"Профиль 1"}, false}}) {
    SCOPED_TRACE(c.name);
    std::uint8_t result = 0;
    TErrorDialog dialog(nullptr, c.lines, result, false);
    Play(R"([{"form": "Ввод узла", "click": "#1"}])");
    dialog.Execute();
    const auto* list = dynamic_cast<const ui::TListBox*>(dialog.FindControlById(2008));
    ASSERT_NE(list, nullptr);
    int widest = 0;
    // Measured in the list's own font, since another font would give another width and the + 2
    // below would not match.
    for (const std::string& line : c.lines) widest = std::max(widest, ui::MeasuredTextWidth(list->Font(), line));
    EXPECT_EQ(list->HorizontalScrollBarShown(), c.scrolls);
    EXPECT_EQ(list->HorizontalExtent(), c.scrolls ? widest + 2 : 0);
  }
}

TEST_F(ErrorDialog, AnEmptyListShowsNothing) {
  // No clicks are queued, as no dialog may open for an empty list.
  JointErrors none;
  EXPECT_FALSE(ShowErrors(none, true));
}

TEST_F(ErrorDialog, IgnoringOverAJointDialogAcceptsTheJoint) {
  JointErrors errors = TwoErrors();
  JointDialogStandIn joint(errors);
  // The second click is played in the error list opened from inside button 5's handler. No step
  // closes the joint dialog, so its IDOK_CODE can only come from the accept message.
  Play(R"([{"form": "Узел", "click": "#5"}, {"form": "Ввод узла", "click": "#2009"}])");
  EXPECT_EQ(joint.Execute(), ui::owl::TDialog::IDOK_CODE);
  EXPECT_TRUE(joint.ignored);
  EXPECT_TRUE(joint.accepted);
  EXPECT_TRUE(errors.Empty());
}

}  // namespace
}  // namespace girdex
