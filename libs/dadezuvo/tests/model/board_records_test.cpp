/*
 * Checks what a board leaves on its host objects and what is read back from there: its lines, its
 * cooling factor, its record number and the link from a consumer group. Catalogue values come from
 * a map that Placed fills and the callback in Load reads, while StoreBoardLines and WriteBoardLink
 * write real attributes to the objects. The tests read those attributes again through the board
 * functions or directly with CLibAttr. Most store several times on one object, since a later store
 * has to replace what an earlier one left.
 */
#include "dadezuvo/boards/board_records.h"

#include <gtest/gtest.h>

#include <map>

#include "dadezuvo_host_test.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "appbase/host/lib_attr.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "dadezuvo/records/attr_handles.h"

namespace dadezuvo {
namespace {

// The kind decides whether Load takes the board, and first + second is the number of lines it
// starts with when none are stored.
std::vector<std::string> BoardValues(const std::string& kind, const std::string& name, int first, int second) {
  std::vector<std::string> v(40, "");
  v[boardfield::kName] = name;
  v[boardfield::kClass] = "ЭО#004#001";
  v[boardfield::kModules] = "12";
  v[boardfield::kFirstType] = "ВА47-29 1P";
  v[boardfield::kFirstCount] = std::to_string(first);
  v[boardfield::kFirstTrip] = "16";
  v[boardfield::kSecondType] = "ВА47-29 3P";
  v[boardfield::kSecondCount] = std::to_string(second);
  v[boardfield::kSecondTrip] = "25";
  v[boardfield::kKind] = kind;
  return v;
}

class BoardStoreTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
    App().settings.latPath = std::string(DADEZUVO_DATA) + "/Sys/dovozoze.lat";
  }
  void TearDown() override {
    AttrHandles().FreeCommandObjects();
    DadezuvoHostTest::TearDown();
  }
  // Empty values still enter the map, so the callback then succeeds with no fields at all, and the
  // loader has to cope with a record that short.
  dt::reference Placed(double x, std::vector<std::string> values) {
    dt::Macro(0);
    dt::LineSeg(x, 0, x + 10, 0, 1);
    const dt::reference object = dt::EndObj();
    values_[object] = std::move(values);
    return object;
  }
  std::vector<CBoardRecord> Load(const std::string& kind) {
    return LoadBoardsOfKind(kind, [this](dt::reference object, std::vector<std::string>& values) {
      const auto it = values_.find(object);
      if (it == values_.end()) return false;
      values = it->second;
      return true;
    });
  }
  // Find gives 0 when the board has no line attribute. That is turned into -1, so it cannot be
  // mistaken for an attribute without rows.
  static int StoredRows(dt::reference board) {
    appbase::CLibAttr attr;
    const int found = attr.Find(board, boardattr::kLines, 0, 0, 0);
    return found == 0 ? -1 : attr.GetRowCount(found);
  }
  std::map<dt::reference, std::vector<std::string>> values_;
};

TEST_F(BoardStoreTest, BoardsOfTheKindGetTheirFirstLinesAndACopyANumberOfItsOwn) {
  const dt::reference board = Placed(0, BoardValues("ЩО", "ЩО-1", 2, 4));
  Placed(20, BoardValues("ЩР", "ЩР-1", 1, 0));  // another kind
  auto other = BoardValues("ЩО", "x", 1, 0);
  other[boardfield::kClass] = "ЭО#003#001";  // a consumer, no board
  Placed(40, other);
  Placed(60, {});  // nothing but a macro

  std::vector<CBoardRecord> boards = Load("ЩО");
  ASSERT_EQ(boards.size(), 1u);
  ASSERT_EQ(boards[0].lines.size(), 6u);
  EXPECT_EQ(boards[0].name, "ЩО-1");
  EXPECT_EQ(boards[0].modules, 12);
  EXPECT_EQ(boards[0].lines[1].cells[boardcell::kBreakerType], "ВА47-29 1P");
  EXPECT_EQ(boards[0].lines[2].cells[boardcell::kTripCurrent], "25");
  EXPECT_EQ(boards[0].lines[5].cells[boardcell::kLineNumber], "6");
  EXPECT_FALSE(boards[0].cooling);
  EXPECT_DOUBLE_EQ(boards[0].coolingFactor, 1.0);

  // A copied board carries the same record and the stored lines of its original.
  boards[0].lines.resize(2);
  boards[0].lines[0].cells[boardcell::kGroupName] = "Освещение";
  StoreBoardLines(boards[0]);
  const dt::reference copy = Placed(80, BoardValues("ЩО", "ЩО-1", 2, 4));
  appbase::CLibAttr attr;
  attr.CopyValues(board, copy, true, App().settings.latPath.c_str(), "", 0, 0, 0);
  ObjectRecord record{0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetOrCreateObjectRecord(board, record, true));
  appbase::CLibAttr same;
  // Takes over all values of the original's record, its number included, to bring about the clash
  // of numbers that Load has to resolve.
  for (const double v : record) same.SetDouble(v, -1);
  // Makes sure the copy has a record row for Find to return. It comes after the loop because it
  // may overwrite the values in record.
  ASSERT_TRUE(GetOrCreateObjectRecord(copy, record, true));
  same.WriteRow(same.Find(copy, attrtype::kObjectRecord, 0, 0, 0), 0, "");
  StoreBoardLines(CBoardRecord{copy, "", "", false, -1, 0, 0, 0, {}, {}, boards[0].lines});

  boards = Load("ЩО");
  ASSERT_EQ(boards.size(), 2u);
  EXPECT_EQ(boards[0].lines.size(), 2u);  // the stored lines
  EXPECT_EQ(boards[0].lines[0].cells[boardcell::kGroupName], "Освещение");
  // The original keeps its number and the copy gets another. The stored lines belonged to the old
  // number, so the copy starts again from its counts, 2 + 4 = 6.
  EXPECT_NE(boards[1].number, boards[0].number);
  EXPECT_EQ(boards[1].lines.size(), 6u);  // the copy's stored lines went
  EXPECT_EQ(StoredRows(copy), -1);
}

TEST_F(BoardStoreTest, StoringFollowsTheLineCountAndClearsTheRowOfALineWithoutName) {
  CBoardRecord board;
  board.object = Placed(0, {});
  board.lines = NewBoardLines(7, {"ВА", "16"}, 0, {});
  // Every line needs a name here, because storing clears the row of a line that has none.
  for (CBoardLine& line : board.lines) line.cells[boardcell::kGroupName] = "Гр";
  board.lines[4].cells[boardcell::kPower] = "1.500";
  StoreBoardLines(board);
  EXPECT_EQ(StoredRows(board.object), 7);

  board.lines.resize(5);
  board.lines[4].cells[boardcell::kGroupName].clear();  // a line emptied by deletes
  // Rows 5 and 6 have to go, and row 4 must lose its 1.500, since its line no longer has a name.
  StoreBoardLines(board);
  EXPECT_EQ(StoredRows(board.object), 5);
  std::vector<CBoardLine> stored = ReadBoardLines(board.object);
  ASSERT_EQ(stored.size(), 5u);
  EXPECT_EQ(stored[0].cells[boardcell::kBreakerType], "ВА");
  EXPECT_EQ(stored[4].cells[boardcell::kPower], "");  // not the power of the line that stood there

  board.lines = NewBoardLines(3, {}, 4, {});
  for (CBoardLine& line : board.lines) line.cells[boardcell::kGroupName] = "Гр";
  // Growing from 5 to 3 + 4 = 7 lines adds the rows that are wanting.
  StoreBoardLines(board);
  EXPECT_EQ(StoredRows(board.object), 7);

  board.lines.clear();
  // A board without lines loses the attribute itself, hence -1 and not 0.
  StoreBoardLines(board);
  EXPECT_EQ(StoredRows(board.object), -1);
}

TEST_F(BoardStoreTest, CoolingIsStoredOnlyWhenTakenIntoAccount) {
  CBoardRecord board;
  board.object = Placed(0, {});
  board.cooling = true;
  board.coolingFactor = 1.2;
  // The board has no lines, which shows that cooling is stored independently of the line rows.
  StoreBoardLines(board);
  CBoardRecord read;
  read.object = board.object;
  ReadBoardCooling(read);
  EXPECT_TRUE(read.cooling);
  EXPECT_DOUBLE_EQ(read.coolingFactor, 1.2);

  board.cooling = false;  // 9040 cleared: 0 is stored, read back as 1 without the flag
  StoreBoardLines(board);
  // read still holds true and 1.2 from the first reading, so this passes only if the function
  // resets both members and does not just skip a missing factor.
  ReadBoardCooling(read);
  EXPECT_FALSE(read.cooling);
  EXPECT_DOUBLE_EQ(read.coolingFactor, 1.0);
}

TEST_F(BoardStoreTest, TheBoardLinkOfAConsumerGroupHoldsBoardGroupAndRow) {
  CBoardRecord board;
  board.name = "ЩО-1";
  board.number = "42";
  dt::NewGroup(0);
  const dt::reference group = dt::EndGroup();
  ASSERT_TRUE(WriteBoardLink(group, board, 3, 2));
  // Group 4 and row 1 replace 3 and 2. A second row would leave two links on the group, with no
  // way to tell which one holds.
  ASSERT_TRUE(WriteBoardLink(group, board, 4, 1));  // overwrites its one row
  appbase::CLibAttr attr;
  const int found = attr.Find(group, boardattr::kLink, 0, 0, 0);
  ASSERT_NE(found, 0);
  EXPECT_EQ(attr.GetRowCount(found), 1);
  ASSERT_NE(attr.ReadRow(found, 0), 0);
  std::string text;
  // The link names the board by its number "42", not by its name; the group and the row follow in
  // columns 2 and 3.
  EXPECT_EQ(attr.GetText(text, 1), "42");
  EXPECT_EQ(attr.GetColumnInt(2), 4);
  EXPECT_EQ(attr.GetColumnInt(3), 1);
  EXPECT_EQ(board.Label(4), "42 (4)");
  EXPECT_TRUE(HasBoardLink(group));
  DeleteBoardLink(group);
  EXPECT_FALSE(HasBoardLink(group));
}

}  // namespace
}  // namespace dadezuvo
