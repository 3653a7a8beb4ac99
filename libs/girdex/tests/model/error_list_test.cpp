// The construction control's list of findings: order, re-checks and the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "girdex/control/error_list.h"
#include <unistd.h>

namespace girdex {
namespace {

namespace fs = std::filesystem;

TEST(ErrorList, ElementsAreListedByAscendingIdHeadLineFirst) {
  ErrorList list;
  EXPECT_FALSE(list.AddElement("Узел У1", {}, 5, 0, 1));  // no findings, no lines
  list.AddElement("Узел У2", {"a", "b"}, 9, 0, 2);
  list.AddElement("Профиль П1", {"c"}, 3, 0, 0);
  std::vector<std::string> texts;
  for (std::size_t i : list.Sorted()) texts.push_back(list.Lines()[i].text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Профиль П1", "c", "Узел У2", "a", "b"}));
  // A re-check replaces the element's lines; they then stand last in the list, first by id.
  list.RemoveElement(9);
  list.AddElement("Узел У2", {"d"}, 9, 0, 2);
  list.RemoveElement(3);
  list.AddElement("Профиль П1", {"e"}, 3, 0, 0);
  ASSERT_EQ(list.Lines().size(), 4u);
  EXPECT_EQ(list.Lines()[2].text, "Профиль П1");
  EXPECT_EQ(list.LogText(), "$Профиль П1//3.000000//0\ne\n$Узел У2//9.000000//2\nd\n");
}

TEST(ErrorList, TheLogIsWrittenWholeOrNotAtAll) {
  const fs::path dir = fs::temp_directory_path() / ("girdex-log-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  ErrorList list;
  list.AddElement("Профиль К1", {"Нагрузка превышает допустимую."}, 0.25, 0, 0);
  const fs::path log = dir / "opora.txt";
  ASSERT_TRUE(list.WriteLog(log.string()));
  std::ifstream in(log);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "$Профиль К1//0.250000//0\nНагрузка превышает допустимую.\n");
  EXPECT_FALSE(list.WriteLog(dir.string()));  // a folder, as the default "C:\" is
  EXPECT_TRUE(fs::is_directory(dir));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace girdex
