#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "zavizadu/base/folder_walker.h"
#include "zavizadu/base/lib_utilities.h"
#include "zavizadu/forms/combo_fill.h"
#include "zavizadu/objects/value_lists.h"
#include "ui/combobox.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

class UtilitiesTest : public testing::ZavizaduTest {};

// Collects the entries it is offered and stops at the file named "stop".
class Collector : public CFolderWalker {
 public:
  bool OnFile(const std::string& name) override {
    files.push_back(name);
    return name != "stop";
  }
  bool OnFolder(const std::string& name) override {
    folders.push_back(name);
    return true;
  }
  std::vector<std::string> files, folders;
};

TEST_F(UtilitiesTest, FolderWalkLeavesTheCurrentFolderAndStopsWhenAsked) {
  const auto dir = folder_ / "walk";
  std::filesystem::create_directories(dir / "Series 1");
  for (const char* name : {"a.txt", "stop", "z.txt"}) std::ofstream(dir / name) << "x";
  const auto before = std::filesystem::current_path();
  Collector walker;
  walker.Walk(dir.string(), "*.*");
  EXPECT_EQ(std::filesystem::current_path(), before);
  EXPECT_EQ(walker.Folder(), dir.string());
  EXPECT_EQ(walker.folders, (std::vector<std::string>{"Series 1"}));
  EXPECT_EQ(walker.files, (std::vector<std::string>{"a.txt", "stop"}));

  Collector none;
  none.Walk((folder_ / "missing").string(), "*.*");
  EXPECT_TRUE(none.files.empty() && none.folders.empty());
}

TEST_F(UtilitiesTest, ValueListsJoinAndParse) {
  std::string text = "x";
  JoinInts(text, {1, 2, 3}, ';', false, true);
  EXPECT_EQ(text, "1;2;3");
  JoinInts(text, {4}, '|', true, false);
  EXPECT_EQ(text, "1;2;34|");
  std::vector<std::int32_t> ints{9};
  ParseIntList(ints, "10;x;30", ';');
  EXPECT_EQ(ints, (std::vector<std::int32_t>{10, 0, 30}));
  std::vector<double> reals;
  ParseRealList(reals, "1,5;2.25", ';');
  EXPECT_EQ(reals, (std::vector<double>{1.5, 2.25}));

  CTextOnceList once;
  once.AddTextOnce("a");
  once.AddTextOnce("b");
  EXPECT_EQ(once.Texts(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(UtilitiesTest, IdentityTextsDifferAndTakeTheDecimalWhenAsked) {
  const std::string a = MakeIdentityText(false);
  const std::string b = MakeIdentityText(true);
  EXPECT_NE(a, b);
  EXPECT_EQ(b.substr(b.size() - 2), ".0");
  EXPECT_EQ(a.find('.'), std::string::npos);
}

std::vector<std::string> Texts(const ui::TComboBox& combo) {
  std::vector<std::string> texts;
  for (int i = 0; i < combo.Items().Count(); ++i) texts.push_back(combo.Items()[i]);
  return texts;
}

TEST_F(UtilitiesTest, ComboFillersListAndSelect) {
  ui::TComboBox combo(nullptr);
  FillComboBox(&combo, {{"A", 1}, {"B", 2}, {"A", 3}}, "C", true, true);
  EXPECT_EQ(Texts(combo), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(combo.ItemIndex(), 2);
  FillComboBox(&combo, {{"A", 1}, {"A", 3}}, "C", false, false);
  EXPECT_EQ(Texts(combo), (std::vector<std::string>{"A", "A"}));
  FillComboBox(nullptr, {{"A", 1}}, "A", true, true);

  EXPECT_EQ(FillRealCombo(&combo, {10.5, 20.0}, 20.0, 1, true), 1);
  EXPECT_EQ(Texts(combo), (std::vector<std::string>{"10.5", "20"}));
  EXPECT_EQ(FillRealCombo(&combo, {10.5, 20.0}, 7.0, -1, false), -1);
  EXPECT_EQ(Texts(combo), (std::vector<std::string>{"10.500", "20.000"}));
  FillIntCombo(&combo, {5, 6}, 7, true);
  EXPECT_EQ(Texts(combo), (std::vector<std::string>{"5", "6", "7"}));
  EXPECT_EQ(combo.ItemIndex(), 2);
  FillIntCombo(&combo, {5, 6}, 7, false);
  EXPECT_EQ(Texts(combo), (std::vector<std::string>{"5", "6"}));
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "7");
  // Whole numbers written without decimals keep their zeros.
  FillRealCombo(&combo, {20.0, 100.0}, 0.0, 0, true);
  EXPECT_EQ(Texts(combo), (std::vector<std::string>{"20", "100"}));
}

}  // namespace
}  // namespace zavizadu
