#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "drafton_run.h"

// A drawing saved under a long name: every name the file system takes (255 bytes; a Cyrillic letter
// takes two) is saved, a longer one fails the run naming the file and why.

namespace long_names {
namespace {

std::string Letters(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "Ж";
  return s;
}

TEST(LongNames, ADrawingIsSavedUnderAnyNameTheFileSystemTakes) {
  drafton_examples::DraftonRun run("long-names");
  // 246, 248 and 250 bytes before ".hdw"; the last 254 bytes in all, and then one letter more.
  for (const int letters : {123, 124, 125}) {
    const std::string name = Letters(letters) + ".hdw";
    ASSERT_TRUE(run.Run("save.json", R"({"document": {"open": "host-annotations.hdw"}, "save": ")" + name + R"("})"))
        << name.size() << " bytes";
    EXPECT_TRUE(std::filesystem::is_regular_file(run.Out(name))) << name.size() << " bytes";
  }
  const std::string tooLong = Letters(126) + ".hdw";
  std::string said;
  EXPECT_FALSE(run.Attempt("save.json", R"({"document": {"open": "host-annotations.hdw"}, "save": ")" + tooLong + R"("})",
                           said));
  EXPECT_NE(said.find("cannot write"), std::string::npos) << said;
  EXPECT_NE(said.find(tooLong), std::string::npos) << "the run names the file: " << said;
  EXPECT_NE(said.find("File name too long"), std::string::npos) << said;
}

}  // namespace
}  // namespace long_names
