// The library as the host loads it: identity, menu and the dispatcher's answers.
#include <gtest/gtest.h>

#include "girdex_fixture.h"
#include "hostapi/specification.h"

namespace girdex::testing {
namespace {

// Runs the loaded library through the fixture and checks its identity, menu and command answers.
// Refusals are read from the message trace, so a test clears it wherever only the latest command
// may count.
class Library : public GirdexTest {};

TEST_F(Library, AnswersItsIdentityAndMenuBeforeAnyCommand) {
  EXPECT_EQ(library->Id(), 10u);
  EXPECT_EQ(library->Name(), "Проектирование металлических опор");
  // The second call must give the same string as the first.
  EXPECT_EQ(library->Name(), "Проектирование металлических опор");
  const auto menu = library->Menu();
  ASSERT_FALSE(menu.empty());
  EXPECT_EQ(menu.front().command, 17);
  EXPECT_EQ(menu.front().caption, "Общие данные проекта");
  EXPECT_EQ(menu.back().command, 61);
}

TEST_F(Library, CommandsNotBuiltSayYetAndFifteenSaysNothing) {
  NewSheet();
  for (unsigned command : {0u, 7u, 13u, 21u, 62u}) {
    trace_.clear();
    library->Run(command);
    EXPECT_TRUE(Traced("Команда не реализована")) << command;
  }
  // Without this the loop's last message would still be in the trace, and the emptiness check
  // below would fail.
  trace_.clear();
  library->Run(15);
  EXPECT_TRUE(trace_.empty());
}

TEST_F(Library, CommandsNeedTheirKindOfDocument) {
  NewSheet();
  library->Run(50);
  EXPECT_TRUE(Traced("Документ не активизирован или не является спецификацией"));
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSpecification;
  dt::CreateDocument(r);
  library->Run(1);
  EXPECT_TRUE(Traced("Документ должен быть графическим"));
}

}  // namespace
}  // namespace girdex::testing
