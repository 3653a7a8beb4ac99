/*
 * Checks how runs are matched to cable rows by conductor count, how lengths, levels and group
 * figures turn into text, and how group records and cable rows are kept on a board. The first
 * tests work on plain structures: AssignCableRows fills in the runs it is given and reports the
 * row chosen for each, and the cores it could not serve go on to MissingCoresMessage. The last
 * test needs a board object. It writes rows, reads them into shown and kept-aside lists, edits
 * them and stores them again, so each of its steps depends on the state left by the one before.
 */
#include "dadezuvo/grouplines/cable_assignment.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "dadezuvo/boards/board_groups.h"
#include "dadezuvo/boards/connection_loads.h"
#include "dadezuvo/grouplines/group_line_records.h"
#include "grouplines_fixture.h"

namespace dadezuvo {
namespace {

// Origin "1" is what makes a row count as new, since rows read back from a board carry "0".
// RowsToStore drops a new row with a cleared check, so the default matters in the storage test
// below.
CableRow Cable(const std::string& mark, int main, int extra, bool ticked, const std::string& origin = "1") {
  CableRow row;
  row[cablecol::kMark] = mark;
  row[cablecol::kCheck] = ticked ? "1" : "0";
  row[cablecol::kMainCores] = std::to_string(main);
  row[cablecol::kExtraCores] = std::to_string(extra);
  row[cablecol::kOrigin] = origin;
  row[cablecol::kLibrary] = "/lib/Кабели.lfr";
  return row;
}

// Each number goes into l alone, so it is the run's whole conductor count.
std::vector<CCableRunRecord> Runs(std::initializer_list<int> cores) {
  std::vector<CCableRunRecord> runs;
  for (const int k : cores) {
    CCableRunRecord run;
    run.l = k;
    // A non-zero start value, so that the later check for 0 proves the assignment resets the
    // length.
    run.length = 99;
    runs.push_back(run);
  }
  return runs;
}

TEST(CableAssignmentTest, RunsTakeTheFirstTickedCableOfTheirCores) {
  CGroupCables cables;
  // The last row splits its cores as 4 + 1: a run of 5 finds it only if main and extra cores are
  // added together.
  cables.rows = {Cable("ВВГ 3x1.5 unticked", 3, 0, false), Cable("ВВГ 3x1.5", 3, 0, true), Cable("ВВГ 5x1.5", 4, 1, true)};
  auto runs = Runs({3, 5, 3});
  // The level 2500 and the text "гр.1" end up in every run. The empty callback refuses no row.
  const auto result = AssignCableRows(runs, cables, true, 2500, "гр.1", {});
  EXPECT_TRUE(result.Ok());
  EXPECT_EQ(result.runRows, (std::vector<int>{1, 2, 1}));  // the unticked 3-core row is never taken
  EXPECT_EQ(runs[0].length, 0);
  EXPECT_EQ(runs[1].cableName, "гр.1");
  EXPECT_EQ(runs[2].layingLevel, 2500);

  // A row whose cable record is not found lets the search go on.
  cables.rows.push_back(Cable("ВВГ 3x2.5", 3, 0, true));
  auto again = Runs({3});
  // The callback refuses row 1. Row 0 is unticked and row 2 has five cores, so the search ends at
  // the row just added, index 3.
  const auto skipped = AssignCableRows(again, cables, false, 0, "", [](int row, CCableRunRecord&) { return row != 1; });
  EXPECT_EQ(skipped.runRows, (std::vector<int>{3}));
}

TEST(CableAssignmentTest, MissingCoresAreListedOnceSortedWithTheirWord) {
  CGroupCables cables;
  cables.rows = {Cable("ВВГ 3x1.5", 3, 0, true)};
  // The 4 comes twice and before the 2, so the result shows both the sorting and the removal of
  // duplicates.
  auto runs = Runs({4, 2, 4});
  const auto result = AssignCableRows(runs, cables, false, 0, "", {});
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.missingCores, (std::vector<int>{2, 4}));
  // -1 marks a run left without a cable; 0 would be a valid row index.
  EXPECT_EQ(runs[0].assignedRow, -1);
  const std::string text = MissingCoresMessage(result.missingCores);
  EXPECT_NE(text.find("Добавьте в группу выделения кабель с 2, 4 жилами."), std::string::npos) << text;
  // rfind with position 0 can match only at the start, so this checks that the sentence opens the
  // message.
  EXPECT_EQ(text.rfind("Невозможно по количеству жил подобрать кабель для выполнения присоединения.\n", 0), 0u);
  // The word follows the number: 1 takes the singular "жилой", 2 the plural "жилами".
  EXPECT_NE(MissingCoresMessage({1}).find("с 1 жилой."), std::string::npos);
  EXPECT_NE(MissingCoresMessage({2}).find("с 2 жилами."), std::string::npos);
}

TEST(CableAssignmentTest, CableLengthCountsTheDropsAndTheAllowance) {
  // Each drop counts twice, once down and once up: 12 m + 2 x 2 x 0.5 m = 14 m, and 14 x 1.05 =
  // 14.70.
  EXPECT_EQ(CableLengthText(CableRunLengthM(12000, 2, 0.5, 1.05)), "14.70");
  EXPECT_EQ(CableLengthText(CableRunLengthM(0, 0, 0.5, 1.0)), "0.00");
}

TEST(CableSelectionTest, PathsAreListedOnceWithoutTheRootFolder) {
  std::vector<CableRow> rows(3);
  const auto row = [](const std::string& path, const std::string& section, const std::string& mark) {
    CableRow r;
    r[cablecol::kLibrary] = path;
    r[cablecol::kSection] = section;
    r[cablecol::kMark] = mark;
    return r;
  };
  rows = {row("/opt/host/libs/Кабели.lfr", "DATA_1", "ВВГ 3х1,5"), row("/opt/host/libs/Кабели.lfr", "DATA_1", "ВВГ 3х2,5"),
          row("/other/Провода.lfr", "DATA_2", "ПВС")};
  const CCableSelectionTexts texts = CableSelectionTexts(rows, "/opt/host/");
  EXPECT_EQ(texts.files, "libs/Кабели.lfr|/other/Провода.lfr|");
  // Each entry is file index, section and mark. The index points into the files list, so the two
  // rows from one library both carry 0 and "ПВС" carries 1.
  EXPECT_EQ(texts.entries, "0|DATA_1|ВВГ 3х1,5|0|DATA_1|ВВГ 3х2,5|1|DATA_2|ПВС|");
  // A root found only when case is ignored leaves the path lower-cased.
  EXPECT_EQ(CableSelectionTexts({row("/OPT/Host/Lib.lfr", "D", "M")}, "/opt/host/").files, "lib.lfr|");
}

TEST(GroupLineRowsTest, LoadsAndCurrentOfAGroup) {
  // 1.0 kW at cos 0.9 and 0.5 kW at cos 0 (read 1), Кс 0.9, cooling 1, U 220.
  std::vector<CConnectionElement> elements(2);
  elements[0].power = "1.0";
  elements[0].cosPhi = "0.9";
  elements[1].power = "0.5";
  elements[1].cosPhi = "1";
  // Each element adds its own current: 1000 / (220 x 0.9) = 5.051 A and 500 / 220 = 2.273 A,
  // together 7.323 A. The demand factor 0.9 then gives the 6.591 A expected below, as it turns 1.5
  // kW into 1.35 kW.
  const CGroupSums sums = SumLoads(elements, 220);
  CBoardLine line;
  line.groupNumber = 3;
  line.cells[boardcell::kDemandFactor] = "0.9";
  line.cells[boardcell::kLineNumber] = "3";
  line.powerSum = sums.power;
  line.currentSum = sums.current;
  CGroupLineRecord record;
  const GroupLineRow row = GroupLineRowOf(line, record, 1.0);
  EXPECT_EQ(row[glcol::kPower], "1.500");
  EXPECT_EQ(row[glcol::kDesignPower], "1.350");
  EXPECT_EQ(row[glcol::kDesignCurrent], "6.591");
  EXPECT_EQ(row[glcol::kFirst], "1");
  EXPECT_EQ(row[glcol::kSecond], "0");
}

TEST(GroupLineRowsTest, LevelBundleAndDefaults) {
  // Levels are whole millimetres in the records and metres in the texts.
  EXPECT_EQ(LevelText(2500), "2.500");
  int level = 0;
  ASSERT_TRUE(LevelFromText("1.5", level));
  EXPECT_EQ(level, 1500);
  EXPECT_FALSE(LevelFromText("1.50000000", level));  // ten characters are not taken
  CGroupLineRecord record;
  record.bundle = 4;
  // The call returns the index of the item to show and also writes that item's value into the
  // record.
  EXPECT_EQ(SelectBundleItem(record, {"1", "2", "3"}), 0);
  EXPECT_EQ(record.bundle, 1);  // 4 is not offered: the first item is taken
  CGroupLineRecord fresh;
  // The bundle default -2 is taken without its sign. The level text "2.7" is read as metres and
  // goes before the number 3000.
  ApplyGroupLineDefaults(fresh, {0.5, -2, "в трубе", "2.7", 3000});
  EXPECT_EQ(fresh.bundle, 2);
  EXPECT_EQ(fresh.level, 2700);
  EXPECT_EQ(fresh.laying, "в трубе");
  CGroupLineRecord text;
  ApplyGroupLineDefaults(text, {0, 1, "", "высота", 3000});
  EXPECT_EQ(text.level, 3000);  // a level text that is no number: the default number
}

class CableRowsTest : public testing::GroupLineTest {};

TEST_F(CableRowsTest, GroupRecordsAndCableRowsLiveOnTheBoard) {
  const dt::reference board = Object(0, 0, 1, kBoardKindCode);
  CGroupLineRecord a;
  a.group = 1;
  a.level = 2500;
  a.bundle = 2;
  a.laying = "открыто";
  CGroupLineRecord b = a;
  b.group = 2;
  b.second = 1;
  ASSERT_TRUE(StoreGroupLineRecords(board, {a, b}));
  a.level = 3000;
  // Storing group 1 alone replaces its record and leaves group 2 in place, so two records remain.
  ASSERT_TRUE(StoreGroupLineRecords(board, {a}));
  EXPECT_EQ(ReadGroupLineRecords(board).size(), 2u);
  EXPECT_EQ(GroupLineRecordOf(board, 1).level, 3000);
  EXPECT_EQ(GroupLineRecordOf(board, 2).second, 1);
  EXPECT_EQ(GroupLineRecordOf(board, 2).laying, "открыто");
  // A group with no record still gives one back, and Set() tells it apart from a stored record.
  EXPECT_FALSE(GroupLineRecordOf(board, 7).Set());

  // Cable rows: a stored row whose library is missing now is kept aside and written back unchanged.
  const std::string here = folder_ / "dz5-cables.lfr";
  { std::FILE* f = std::fopen(here.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
  // Builds a row as the board holds it, with numeric cores and length, while CableRow holds texts.
  const auto stored = [&](const std::string& library, const std::string& mark, int group, double length) {
    CStoredCableRow row;
    row.group = group;
    row.library = library;
    row.mark = mark;
    row.mainCores = 3;
    row.length = length;
    row.current = 19.5;
    return row;
  };
  ASSERT_TRUE(WriteGroupCableRows(board, 1, {stored(here, "ВВГ 3x1.5", 1, 0.005), stored("/gone/old.lfr", "АВВГ", 1, 3),
                                             stored(here, "ВВГ 3x2.5", 1, 12.3456)}));
  ASSERT_TRUE(WriteGroupCableRows(board, 2, {stored(here, "ПВС", 2, 1)}));
  const auto identity = [](const std::string& p) { return p; };
  const auto exists = [](const std::string& p) { return std::filesystem::exists(p); };
  // Rows of the group asked for are split by the exists test: the two whose file was just created
  // are shown, "/gone/old.lfr" goes to keptAside, and "ПВС" of group 2 is in neither.
  CGroupCables cables = ReadGroupCables(ReadStoredCableRows(board), 1, identity, exists);
  ASSERT_EQ(cables.rows.size(), 2u);
  ASSERT_EQ(cables.keptAside.size(), 1u);
  EXPECT_EQ(cables.rows[0][cablecol::kLength], "");  // 0.005 m shows empty
  EXPECT_EQ(cables.rows[1][cablecol::kLength], "12.35");
  EXPECT_EQ(cables.rows[0][cablecol::kOrigin], "0");
  // A new row whose check is cleared is not stored; stored rows are, whatever their check.
  cables.rows.push_back(Cable("НОВЫЙ", 3, 0, false));
  cables.rows[0][cablecol::kCheck] = "0";
  // Shown rows are written first and kept-aside ones after them, so "АВВГ" moves from second to
  // third place. Only the rows of group 1 are replaced.
  ASSERT_TRUE(WriteGroupCableRows(board, 1, RowsToStore(cables, 1, identity)));
  const auto after = ReadStoredCableRows(board);
  std::vector<std::string> marks;
  for (const auto& row : after) marks.push_back(row.mark + "/" + std::to_string(row.group));
  EXPECT_EQ(marks, (std::vector<std::string>{"ВВГ 3x1.5/1", "ВВГ 3x2.5/1", "АВВГ/1", "ПВС/2"}));
  EXPECT_EQ(after[2].library, "/gone/old.lfr");
  EXPECT_DOUBLE_EQ(after[2].length, 3);
  // One row is removed by group and mark, then all of group 2: of the four rows, "ВВГ 3x1.5" and
  // "АВВГ" remain.
  DeleteStoredCableRow(board, 1, "ВВГ 3x2.5");
  DeleteGroupCableRows(board, 2);
  EXPECT_EQ(ReadStoredCableRows(board).size(), 2u);
  std::filesystem::remove(here);
}

}  // namespace
}  // namespace dadezuvo
