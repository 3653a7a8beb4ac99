// What the program's message loop does with an exception out of its own work (an activation here).
#include <gtest/gtest.h>

#include <stdexcept>

#include "../test_support.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/frt/loop.h"

namespace ui::testing {
namespace {

using nlohmann::json;

// Sets up two plain forms where activating B throws as many times as the counter says, once by
// default. Titles and handlers live partly in the shared Application, so TearDown restores the
// title.
class LoopExceptions : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    Application().SetTitle("Program");
    for (TForm** f : {&a, &b}) *f = new TForm(nullptr);
    a->SetName("A");
    b->SetName("B");
    // A is shown last and the handler is attached only afterwards, so SetUp itself can't throw;
    // the exception waits until a step for B activates it.
    b->Show();
    a->Show();
    b->OnActivate = [this](TObject*) {
      // The counter goes from 1 to 0 on the first activation, which throws; later activations find
      // it at 0 or below and pass.
      if (throws-- > 0) throw std::runtime_error("activation failed");
    };
  }
  void TearDown() override {
    delete a;
    delete b;
    Application().SetTitle("");
    DriverTest::TearDown();
  }
  bool Traced(const std::string& text) const {
    for (const auto& line : trace)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  TForm* a = nullptr;
  TForm* b = nullptr;
  int throws = 1;
};

TEST_F(LoopExceptions, AreShownInTheStandardBoxAndTheLoopGoesOn) {
  TheDriver().Load(json::array({{{"form", "B"}, {"close", true}}}));
  EXPECT_EQ(frt::RunForms(true, true), frt::LoopEnd::StepsRanOut);
  EXPECT_TRUE(Traced("message \"activation failed\" caption \"Program\" [error]"));
  EXPECT_FALSE(b->Visible());  // the step was taken after the box
}

TEST_F(LoopExceptions, OneRaisedAgainWithoutProgressFailsTheRun) {
  // This throws on every idle call, so the same exception returns with no step taken in between.
  Application().OnIdle = [] { throw std::runtime_error("idle work failed"); };
  TheDriver().Load(json::array({{{"form", "B"}, {"close", true}}}));
  EXPECT_EQ(frt::RunForms(true, true), frt::LoopEnd::Failed);
  // The handler is global and would otherwise reach later tests.
  Application().OnIdle = nullptr;
  EXPECT_NE(TheDriver().Failure().find("same exception again"), std::string::npos);
}

TEST_F(LoopExceptions, WithoutShowingThemTheyEndTheLoop) {
  TheDriver().Load(json::array({{{"form", "B"}, {"close", true}}}));
  EXPECT_THROW(frt::RunForms(true), std::runtime_error);
}

}  // namespace
}  // namespace ui::testing
