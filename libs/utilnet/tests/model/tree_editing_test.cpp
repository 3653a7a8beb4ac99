// The settings sheet's changes to the tree, without its dialogs.

#include <gtest/gtest.h>

#include "utilnet/settings/tree_editing.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

// Applies the additions, copies, deletions and library changes directly to a CLibParam tree and
// checks the returned ListEdit codes together with the current indexes. Entries are addressed by
// name but remembered as current by index, so each change to a list has to bring its index along;
// -1 stands for no entry. The tests on sections and systems start from the small tree built here.
CLibParam ThreeSections() {
  CLibParam root;
  for (const char* name : {"Технология (ТХ)", "Отопление (ОВ)", "Газоснабжение (ГС)"}) {
    root.parts.emplace_back();
    root.parts.back().common.name = name;
    root.parts.back().systems = {CSystemProp("Г0"), CSystemProp("Г1"), CSystemProp("Г2")};
  }
  return root;
}

TEST(TreeEditing, NamesAreUniqueWithLetterCaseIgnored) {
  CLibParam root = ThreeSections();
  EXPECT_EQ(AddSection(root, "отопление (ов)"), ListEdit::kNameTaken);
  EXPECT_EQ(AddSection(root, "Отопление"), ListEdit::kDone);  // only the beginning of a name
  EXPECT_EQ(AddSection(root, ""), ListEdit::kEmptyName);
  EXPECT_EQ(root.parts.size(), 4u);
  EXPECT_TRUE(root.parts[3].systems.empty());
  EXPECT_EQ(root.parts[3].common.lengthPercent, 10.0);

  // The reference points into root.parts, so it is taken after AddSection and not used after
  // CopySection, either of which may move the sections.
  CPart& gas = root.parts[2];
  EXPECT_EQ(AddSystem(gas, "г1"), ListEdit::kNameTaken);
  gas.systems[1].GetParamMap(kFittingKind).params["DN"] = {50.0, "DN", -1, -1};
  EXPECT_EQ(CopySystem(gas, "Г1", "Г7"), ListEdit::kDone);
  EXPECT_EQ(gas.systems.back().common.name, "Г7");
  // The copy brings the parameter maps along, not just the name and styles.
  EXPECT_EQ(gas.systems.back().GetParamMap(kFittingKind).params.size(), 1u);
  EXPECT_EQ(CopySystem(gas, "нет", "Г8"), ListEdit::kNoSuchEntry);
  EXPECT_EQ(CopySection(root, "Газоснабжение (ГС)", "Газ 2"), ListEdit::kDone);
  // Г0, Г1, Г2 and the Г7 copied just before make four.
  EXPECT_EQ(root.parts.back().systems.size(), 4u);
  EXPECT_EQ(root.parts.back().common.name, "Газ 2");
}

TEST(TreeEditing, DeletingKeepsTheCurrentEntry) {
  struct Case {
    int current;
    const char* deleted;
    int after;
  };
  // In turn: deleting before the current entry shifts it down, deleting the current one selects
  // its successor, deleting a current last one selects the new last, deleting behind it changes
  // nothing, and with none chosen the first is taken.
  for (const Case& c : std::vector<Case>{{2, "Г0", 1}, {1, "Г1", 1}, {2, "Г2", 1}, {0, "Г2", 0}, {-1, "Г0", 0}}) {
    CPart part = ThreeSections().parts[0];
    part.curSystem = c.current;
    EXPECT_EQ(DeleteSystem(part, c.deleted), ListEdit::kDone);
    EXPECT_EQ(part.curSystem, c.after) << c.current << " " << c.deleted;
  }
  CLibParam root = ThreeSections();
  root.libProp.curPart = 2;
  EXPECT_EQ(DeleteSection(root, "Технология (ТХ)"), ListEdit::kDone);
  EXPECT_EQ(root.CurrentPart()->common.name, "Газоснабжение (ГС)");
  EXPECT_EQ(DeleteSection(root, "Нет"), ListEdit::kNoSuchEntry);
  DeleteSection(root, "Отопление (ОВ)");
  DeleteSection(root, "Газоснабжение (ГС)");
  EXPECT_EQ(root.libProp.curPart, -1);
  EXPECT_EQ(root.CurrentSystem(), nullptr);
}

TEST(TreeEditing, AReplacedListKeepsItsChosenLibraryByName) {
  CPartLibs libs;
  libs.GetLibs(kFittingKind) = {"\\a.lfr", "\\b.lfr", "\\c.lfr"};
  libs.current[2] = 1;
  ReplaceLibraryList(libs, kFittingKind, {"\\c.lfr", "\\b.lfr"});
  // The chosen b keeps index 1 because it stands second in the new list as well. In the next list
  // b is missing, so the first entry is taken.
  EXPECT_EQ(libs.current[2], 1);
  ReplaceLibraryList(libs, kFittingKind, {"\\d.lfr", "\\c.lfr"});
  EXPECT_EQ(libs.current[2], 0);
  ReplaceLibraryList(libs, kFittingKind, {});
  EXPECT_EQ(libs.current[2], -1);
}

class LibraryFolder : public testing::UtilnetTest {};

TEST_F(LibraryFolder, ANewFolderKeepsTheLibrariesFoundThere) {
  CLibParam root = ThreeSections();
  root.libProp.libFolder = "old";
  for (auto& part : root.parts) {
    // The part behind the bar does not belong to the file name; the entry is kept, with that part,
    // if the file before the bar exists.
    part.libs.GetLibs(kFittingKind) = {"\\02\\Задвижки.lfr|Задвижка", "\\02\\Краны.lfr"};
    part.libs.GetLibs(kEquipmentKind) = {"\\03\\Фильтры.lfr"};
  }
  const auto folder = folder_ / "new";
  Touch(folder / "02" / "Задвижки.lfr");
  Touch(folder / "02" / "Краны.lfr");
  EXPECT_TRUE(ChangeLibraryFolder(root, folder.string()));
  for (const auto& part : root.parts) {
    EXPECT_EQ(part.libs.lists[2], (std::vector<std::string>{"\\02\\Задвижки.lfr|Задвижка", "\\02\\Краны.lfr"}));
    EXPECT_EQ(part.libs.current[2], 1);
    EXPECT_TRUE(part.libs.lists[0].empty());
    EXPECT_EQ(part.libs.current[0], -1);
  }
  // The same folder again is no change. The result tells whether the folder changed, not whether
  // libraries were found, as the next call shows with a folder that has none.
  EXPECT_FALSE(ChangeLibraryFolder(root, folder.string()));
  EXPECT_TRUE(ChangeLibraryFolder(root, (folder_ / "empty").string()));
  EXPECT_TRUE(root.parts[0].libs.lists[2].empty());
  EXPECT_EQ(root.parts[0].libs.current[2], -1);
}

}  // namespace
}  // namespace utilnet
