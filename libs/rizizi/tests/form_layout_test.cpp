// Every form of the library as a person sees it: no control covers a sibling or spills out of its
// parent, and every text fits its control (the toolkit's layout check).
#include <string>
#include <vector>

#include "rizizi/base/command_table.h"
#include "branch_pipe_fixture.h"
#include "ui/form.h"
#include "ui/layout_check.h"

namespace rizizi::testing {
namespace {

class FormLayout : public BranchPipeTest {};

TEST_F(FormLayout, EveryFormOfEveryCommandIsLaidOutSoundly) {
  std::vector<std::string> shown, faults;
  ui::TheDriver().SetFormWatcher([&](ui::TForm& form) {
    shown.push_back(form.ClassName());
    for (const std::string& fault : ui::LayoutFaults(form)) faults.push_back(form.ClassName() + ": " + fault);
  });
  for (const CommandEntry& entry : CommandTable()) {
    if (entry.command == cmd::kCoordinateExport) continue;  // a cursor process, no form
    const auto before = shown.size();
    if (entry.command == cmd::kConfiguration) {
      // No document question: the form itself, left open until the steps run out.
      ui::TheDriver().Load(nlohmann::json::array());
      library_->Run(static_cast<unsigned>(entry.command));
    } else {
      // The document question, then the command's own form, left open until the steps run out.
      RunOnSheet(static_cast<unsigned>(entry.command), nlohmann::json::array(), false);
    }
    EXPECT_FALSE(Failed()) << "command " << entry.command << ": " << Failure();
    EXPECT_GT(shown.size(), before) << "command " << entry.command << " showed no form";
  }
  ui::TheDriver().SetFormWatcher(nullptr);
  // The configuration, and for every development the document question and its own form.
  EXPECT_GE(shown.size(), 21u);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace rizizi::testing
