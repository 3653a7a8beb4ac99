// The element model alone has no forms: an element's dialog comes through a hook the frame fills.

#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "test_support.h"
#include "valvia/valves/valve.h"

namespace valvia::testing {
namespace {

class DialogHooks : public ConfiguredTest {};

TEST_F(DialogHooks, WithoutItsDialogAnEditIsCancelledAndTheElementKept) {
  ASSERT_EQ(EditDialog<CValve>::show, nullptr);
  CValve valve;
  ASSERT_TRUE(valve.IsValid());
  const auto before = valve.Rec();
  EXPECT_FALSE(valve.Edit());
  EXPECT_EQ(std::memcmp(&before, &valve.Rec(), sizeof before), 0);
}

TEST_F(DialogHooks, AHookRunsOnAWorkingCopyThatTheElementTakesBackOnOkOnly) {
  CValve valve;
  const float dy = valve.Rec().dy;
  static bool answer = false;
  EditDialog<CValve>::show = [](CValve& copy) {
    copy.Rec().dy = 999;
    return answer;
  };
  EXPECT_FALSE(valve.Edit());
  EXPECT_FLOAT_EQ(valve.Rec().dy, dy);
  answer = true;
  EXPECT_TRUE(valve.Edit());
  EXPECT_FLOAT_EQ(valve.Rec().dy, 999);
  EditDialog<CValve>::show = nullptr;
}

}  // namespace
}  // namespace valvia::testing
