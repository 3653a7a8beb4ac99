// Girdex1 as the host loads it: by its folder's name, as the application library of that folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/inspect.h"
#include "host/testing/library_run.h"
#include "ui/driver.h"

namespace {

// Run(2) asks for a command that the one-entry menu does not have and must leave no trace. Run(1)
// reaches the real command, which without a document only tells the user so and raises no library
// error.
TEST(Girdex1Library, TheHostTakesTheFoldersDllAndItsOneCommandNeedsADocument) {
  host::inspect::Reset();
  ui::TheDriver().Reset();
  std::vector<std::string> trace;
  ui::TheDriver().SetTraceSink([&](const std::string& line) { trace.push_back(line); });
  const auto lib = host::testing::Library::Load("Girdex1");
  EXPECT_EQ(lib->Path(), GIRDEX1_DLL);
  EXPECT_EQ(lib->Name(), "Решетка");
  EXPECT_EQ(lib->Id(), 100u);
  ASSERT_EQ(lib->Menu().size(), 1u);
  EXPECT_EQ(lib->Menu()[0].caption, "Создать геометрию");
  lib->Run(2);
  EXPECT_TRUE(trace.empty());
  lib->Run(1);
  bool told = false;
  for (const auto& line : trace) told = told || line.find("Документ не активизирован") != std::string::npos;
  EXPECT_TRUE(told);
  EXPECT_FALSE(host::testing::TakeLibraryError());
  // The sink writes to the local trace by reference, so it is removed before that vector goes out
  // of scope.
  ui::TheDriver().SetTraceSink(nullptr);
  ui::TheDriver().Reset();
}

}  // namespace
