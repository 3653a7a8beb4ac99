/*
 * Runs the .qvb catalogue reader over small databases written below folder_ and checks the rows,
 * trees and specification formulas that come out. The higher-level calls take the path of a
 * library, from which GetQvbPaths derives the database path, so SetUp writes no .lfr file.
 * DataRows exposes the raw line callback of CQvbFile, CQvbTree turns the same rows into filtered
 * tables and records, and CQvbItems builds the group tree. Most expectations depend on the exact
 * rows of the shared kLamps text, so an edit there shifts counts and indexes in several tests.
 */
#include "appbase/files/qvb_file.h"

#include <gtest/gtest.h>

#include "appbase_test_support.h"
#include "platform/paths.h"
#include "ui/treeview.h"

namespace appbase {
namespace {

// A tree row is id#parent#name# and then, for an element, two columns and its data section; parent
// 0 means top level. The irregularities are deliberate inputs: the spaces in "[DATA_ 1 ]" and
// "TYPES= S S R" must not stop a match with DATA_1 and "S S R", extra trailing fields must do no
// harm, and the row inside the comment block must not be delivered.
constexpr const char* kLamps =
    "[ID]\n"
    "/* Каталог светильников */\n"
    "[TREE]\n"
    "1#0#Светильники#\n"
    "2#1#Потолочные#\n"
    "3#2#ЛПО 2x36#Серия 1#IP20#DATA_1#лишнее\n"
    "4#2#ЛПО 4x18#Серия 2#IP54#DATA_2\n"
    "5#1#Пустая группа#\n"
    "6#5#Без данных#\n"
    "[END]\n"
    "[DATA_ 1 ]\n"
    "TYPES= S S R\n"
    "CONTROL_PARAM=1\n"
    "COMMENT_FIELD1=Тип\n"
    "COMMENT_FIELD2=Мощность\n"
    "EDIT_1=Первое\n"
    "EDIT_2=Второе\n"
    "EDIT_3=Третье\n"
    "\"ЛПО 2x36\" 72 1,5\n"
    "/* a block\n"
    "\"в блоке\" 1 1\n"
    "*/\n"
    "\"ЛПО 2x36 И\" 40 1,6 лишнее\n"
    "Короткий\n"
    "[END]\n"
    "[DATA_2]\n"
    "TYPES=S S\n"
    "\"ЛПО 4x18\" 72\n"
    "[END]\n"
    "[SPECIFICATION_1]\n"
    "LIB_NAME=Spc\\Lamps.LYT\n"
    "FIRST_PART=2\n"
    "SECOND_PART=3\n"
    "COLUMN_1=\"A0\"[1]|A1+\" Вт\"[2]\n"
    "COLUMN_3=\"шт\"[2]\n"
    "[END]\n";

// Parents that form a ring: 1 under 2 and 2 under 1.
constexpr const char* kRing =
    "[TREE]\n"
    "1#2#Первая#\n"
    "2#1#Вторая#\n"
    "3#1#Элемент#a#b#DATA_1\n"
    "[END]\n"
    "[DATA_1]\nTYPES=S\nx\n[END]\n";

// Collects each delivered line unparsed, quotes and extra tokens included, so the tests see what
// the base class passes on before anything splits it.
class DataRows : public CQvbFile {
 public:
  void OnDataRow(const std::string& line) override { rows.push_back(line); }
  // True ends the reading at the [END] of a wanted section; a reader that wants several sections
  // has to answer false.
  bool StopAtSectionEnd() override { return stopAtEnd; }
  std::vector<std::string> rows;
  bool stopAtEnd = true;
};

class QvbFileTest : public testing::AppbaseTest {
 protected:
  void SetUp() override {
    AppbaseTest::SetUp();
    // The folder keeps the library's spelling while the file name is in lower case, the same form
    // GetQvbPaths returns.
    WriteCp1251("cat/Lamps/lamps.qvb", kLamps);
    WriteCp1251("cat/Ring/ring.qvb", kRing);
    lamps_ = (folder_ / "cat" / "Lamps.LFR").string();
  }
  std::string lamps_;
};

TEST(QvbPaths, TheDatabaseLiesInAFolderNamedLikeTheLibrary) {
  std::string folder, database;
  // The extension matches in either case: .LFR here, .lfr in the tests below. A different
  // extension is refused, and so is a bare "lfr" with no dot.
  ASSERT_TRUE(GetQvbPaths("D:\\Cat\\Lamps.LFR", folder, database));
  EXPECT_EQ(folder, "D:\\Cat\\Lamps\\");
  EXPECT_EQ(database, "D:\\Cat\\Lamps\\lamps.qvb");
  EXPECT_FALSE(GetQvbPaths("D:\\Cat\\Lamps.dat", folder, database));
  EXPECT_FALSE(GetQvbPaths("lfr", folder, database));
}

TEST_F(QvbFileTest, TheWantedSectionsRowsComeWithTheirDescription) {
  DataRows reader;
  reader.AddSectionName("DATA_1", true);
  reader.AddTypes("S S R", true);
  std::string folder, database;
  ASSERT_TRUE(GetQvbPaths(lamps_, folder, database));
  ASSERT_TRUE(reader.ReadData(database));
  EXPECT_EQ(reader.rows, (std::vector<std::string>{"\"ЛПО 2x36\" 72 1,5", "\"ЛПО 2x36 И\" 40 1,6 лишнее", "Короткий"}));
  // The section name comes back normalised, without the spaces of the file's header. Comment and
  // Edit count from 1 and return the whole line, key included, not just the value.
  EXPECT_EQ(reader.SectionName(), "[DATA_1]");
  EXPECT_EQ(reader.Comment(2), "COMMENT_FIELD2=Мощность");
  EXPECT_EQ(reader.Edit(3), "EDIT_3=Третье");

  // The section exists but its types are "S S", so no row is delivered. ReadData still answers
  // true: its result tells that the file was read, not that anything matched.
  DataRows wrongTypes;
  wrongTypes.AddSectionName("[DATA_2]", true);
  wrongTypes.AddTypes("R R", true);
  ASSERT_TRUE(wrongTypes.ReadData(database));
  EXPECT_TRUE(wrongTypes.rows.empty());

  // The second name is added with false and so joins the first instead of replacing it: three rows
  // of DATA_1 and one of DATA_2 make four.
  DataRows both;
  both.stopAtEnd = false;
  both.AddSectionName("DATA_1", true);
  both.AddSectionName("DATA_2", false);
  ASSERT_TRUE(both.ReadData(database));
  EXPECT_EQ(both.rows.size(), 4u);
  EXPECT_FALSE(both.ReadData((folder_ / "absent.qvb").string()));
}

TEST_F(QvbFileTest, RecordsAreFilteredAndSizedToTheColumnCount) {
  CQvbTree tree;
  tree.AddSectionName("DATA_1", true);
  CObjLibRecord record;
  // texts[0] carries the library path that ReadRecords starts from; the record also serves as the
  // template whose other texts reach the collected records.
  record.texts[0] = lamps_;
  record.texts[1] = "keep";
  ASSERT_TRUE(tree.ReadRecords(record, true, 3));
  const CStrTable& rows = tree.CollectedRows();
  ASSERT_EQ(rows.GetCount(), 3);
  EXPECT_EQ(rows.GetRow(0).GetAt(0), "ЛПО 2x36");
  EXPECT_EQ(rows.GetRow(1).GetAt(2), "1,6");  // the fourth token is past the columns
  // A row with fewer tokens than columns is padded with empty strings, so GetAt is valid for each
  // of the three columns.
  EXPECT_EQ(rows.GetRow(2).GetAt(1), "");
  ASSERT_EQ(tree.CollectedRecords().size(), 3u);
  EXPECT_EQ(tree.CollectedRecords()[0].texts[1], "keep");
  EXPECT_EQ(tree.CollectedRecords()[0].texts[CObjLibRecord::kEdit3], "EDIT_3=Третье");
  EXPECT_EQ(tree.CollectedRecords()[0].texts[CObjLibRecord::kComment1], "COMMENT_FIELD1=Тип");

  // A row is checked on the tokens it has: the short row passes every filter of later columns.
  tree.AddFilter("1,5", 2, true);
  // Each ReadRecords starts its results afresh, so the counts below do not add up. Column 2 holds
  // "1,5" in the first row, "1,6" in the second and nothing in the short one, which leaves two.
  ASSERT_TRUE(tree.ReadRecords(record, true, 3));
  ASSERT_EQ(tree.CollectedRows().GetCount(), 2);
  EXPECT_EQ(tree.CollectedRows().GetRow(0).GetAt(2), "1,5");
  // A line break separates alternatives within one filter, and true drops the filters set before.
  // 72 is neither 99 nor 40, so the first row falls out and the second now leads.
  tree.AddFilter("99\n40", 1, true);
  ASSERT_TRUE(tree.ReadRecords(record, true, 3));
  ASSERT_EQ(tree.CollectedRows().GetCount(), 2);
  EXPECT_EQ(tree.CollectedRows().GetRow(0).GetAt(1), "40");
  // Filters on different columns must all hold, and a value must match whole. The first row has
  // the name but 72, the second has 40 but a longer name, and the short row fails on column 0.
  tree.AddFilter("ЛПО 2x36", 0, true);
  tree.AddFilter("40", 1, false);
  ASSERT_TRUE(tree.ReadRecords(record, true, 3));
  EXPECT_EQ(tree.CollectedRows().GetCount(), 0);

  EXPECT_FALSE(tree.ReadRecords(record, true, 0));
  record.texts[0] = "lamps.dat";
  EXPECT_FALSE(tree.ReadRecords(record, true, 3));
}

TEST_F(QvbFileTest, TheTreeShowsOnlyGroupsThatLeadToData) {
  ui::TTreeView view(nullptr);
  CQvbItems items;
  // The section passed in picks the node to be selected after loading. Rows 5 and 6 are groups
  // with no element below them, so neither becomes a node.
  ASSERT_TRUE(items.LoadTree(&view, lamps_, "[DATA_2]"));
  std::vector<std::string> shown;
  for (const ui::TTreeNode* node : view.Nodes()) shown.push_back(std::string(node->Level(), '>') + node->Text());
  EXPECT_EQ(shown, (std::vector<std::string>{"Светильники", ">Потолочные", ">>ЛПО 2x36", ">>ЛПО 4x18"}));
  ASSERT_NE(view.Selected(), nullptr);
  EXPECT_EQ(view.Selected()->Text(), "ЛПО 4x18");
  // The columns start after the name, so in the third tree row columns[0] is "Серия 1" and
  // columns[1] is "IP20".
  EXPECT_EQ(items.Rows()[2].columns[1], "IP20");

  std::string first, second, path;
  ASSERT_TRUE(items.FindBySection("[DATA_1]", first, second, path));
  EXPECT_EQ(first, "Серия 1");
  EXPECT_EQ(second, "IP20");
  EXPECT_EQ(path, "|Светильники|Потолочные|ЛПО 2x36|");
  // A group can be found by name as well as an element; the path ends with the item itself and has
  // a bar on both ends.
  ASSERT_TRUE(items.FindByName("Потолочные", path));
  EXPECT_EQ(path, "|Светильники|Потолочные|");
  EXPECT_FALSE(items.FindBySection("DATA_9", first, second, path));

  EXPECT_FALSE(items.LoadTree(&view, (folder_ / "cat" / "None.lfr").string(), ""));
}

TEST_F(QvbFileTest, ARingOfParentsEndsTheTree) {
  ui::TTreeView view(nullptr);
  CQvbItems items;
  // Climbing from the element gives 1, then 2, then 1 again, where the climb has to stop. Group 2
  // thereby becomes the top, which explains the order of the path below.
  ASSERT_TRUE(items.LoadTree(&view, (folder_ / "cat" / "Ring.lfr").string(), ""));
  EXPECT_EQ(view.Count(), 3);
  ASSERT_NE(items.FirstElementItem(), nullptr);
  EXPECT_EQ(items.FirstElementItem()->Text(), "Элемент");
  std::string path;
  ASSERT_TRUE(items.FindByName("Элемент", path));
  EXPECT_EQ(path, "|Вторая|Первая|Элемент|");
}

TEST_F(QvbFileTest, AChainOfManyGroupsShowsWhole) {
  // 20000 groups each under the one before, the element under the last.
  constexpr int kGroups = 20000;
  std::string chain = "[TREE]\n";
  // Group 1 gets parent 0 and is top level; group n lies under n - 1. At this depth code that
  // recurses once per level risks exhausting the stack.
  for (int id = 1; id <= kGroups; ++id) chain += std::to_string(id) + "#" + std::to_string(id - 1) + "#G" + std::to_string(id) + "#\n";
  chain += std::to_string(kGroups + 1) + "#" + std::to_string(kGroups) + "#Элемент#a#b#DATA_1\n[END]\n[DATA_1]\nTYPES=S\nx\n[END]\n";
  WriteCp1251("cat/Chain/chain.qvb", chain);
  ui::TTreeView view(nullptr);
  CQvbItems items;
  ASSERT_TRUE(items.LoadTree(&view, (folder_ / "cat" / "Chain.lfr").string(), "[DATA_1]"));
  EXPECT_EQ(view.Count(), kGroups + 1);
  ASSERT_NE(view.Selected(), nullptr);
  EXPECT_EQ(view.Selected()->Text(), "Элемент");
  // Levels count from 0: G1 is at 0, G20000 at 19999 and the element at 20000.
  EXPECT_EQ(view.Selected()->Level(), kGroups);
  std::string first, second, path;
  ASSERT_TRUE(items.FindBySection("DATA_1", first, second, path));
  EXPECT_EQ(path.substr(0, 7), "|G1|G2|");
  EXPECT_TRUE(path.ends_with("|G20000|Элемент|")) << path.substr(path.size() - 40);
}

TEST_F(QvbFileTest, ASectionIsSearchedForAText) {
  EXPECT_TRUE(QvbSectionHasText(lamps_, "[DATA_2]", "4x18"));
  // "2x36" does occur in the file, but in the tree and in DATA_1, so the search must stay within
  // the named section.
  EXPECT_FALSE(QvbSectionHasText(lamps_, "[DATA_2]", "2x36"));
  EXPECT_FALSE(QvbSectionHasText((folder_ / "cat" / "None.lfr").string(), "[DATA_2]", "4x18"));
}

TEST_F(QvbFileTest, SpecificationDefinitionsTakeTheFormulasOfTheirSection) {
  ASSERT_TRUE(BindHost());
  std::string section = "DATA_2";
  std::vector<CTextList> definitions;
  ASSERT_TRUE(ReadSpecDefs(lamps_, section, definitions, true));
  // The name is an in-out argument: given without brackets, it comes back as the header of the
  // section used.
  EXPECT_EQ(section, "[DATA_2]");
  ASSERT_EQ(definitions.size(), 1u);
  const CTextList& d = definitions[0];
  EXPECT_EQ(d.number, 1);
  EXPECT_EQ(d.firstPart, 2);
  EXPECT_EQ(d.secondPart, 3);
  EXPECT_NE(platform::NormalizePath(d.libName).find("spc/lamps.lyt"), std::string::npos) << d.libName;
  ASSERT_EQ(d.columns.size(), 2u);
  EXPECT_EQ(d.columns[0].column, 1);
  // COLUMN_1 holds two formulas separated by a bar, each followed by the number of its data
  // section in brackets. DATA_2 takes the one marked [2], and the marker is not part of the
  // formula.
  EXPECT_EQ(d.columns[0].formula, "A1+\" Вт\"");
  EXPECT_EQ(d.columns[1].formula, "\"шт\"");

  // No section chosen: the first line naming a data section, here a tree row.
  std::string any = "[DATA_XYZ]";
  ASSERT_TRUE(ReadSpecDefs(lamps_, any, definitions, true));
  // The caller gets that whole line back, not a section name. Its number is 1, so COLUMN_1 now
  // yields the formula marked [1], and the earlier contents of definitions are replaced.
  EXPECT_EQ(any, "3#2#ЛПО 2x36#Серия 1#IP20#DATA_1#лишнее");
  EXPECT_EQ(definitions[0].columns[0].formula, "\"A0\"");  // the number after that line's first "_"
  std::string none = "DATA_1";
  EXPECT_FALSE(ReadSpecDefs((folder_ / "cat" / "None.lfr").string(), none, definitions, true));
}

}  // namespace
}  // namespace appbase
