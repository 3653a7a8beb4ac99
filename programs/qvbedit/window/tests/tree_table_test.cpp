// The tree table's rules and row commands on the model.
#include <gtest/gtest.h>

#include "qvbedit/analysis_texts.h"
#include "qvbedit/structure_analysis.h"
#include "qvbedit/tree_table.h"

namespace qvbedit {
namespace {

// Record, parent and link are stored as 16-bit numbers, which is ample for the 1000 rows used
// here. Parent 0 means the top level and link 0 no database.
qvb::TreeRow Row(int record, int parent, const std::string& name, int link = 0) {
  qvb::TreeRow row;
  row.record = static_cast<std::int16_t>(record);
  row.parent = static_cast<std::int16_t>(parent);
  row.link = static_cast<std::int16_t>(link);
  row.name = name;
  return row;
}

// Stores the row in the slot of its own number, the state the row commands expect. The tests that
// need a duplicate number assign to a slot directly, since this would overwrite the first row.
void Put(qvb::Catalogue& model, const qvb::TreeRow& row) { model.tree[row.record] = row; }

TEST(TreeTable, NameRuleAndObjectNumbers) {
  struct Case {
    const char* name;
    bool valid;
    int number;
  };
  // A valid name is a number above zero, a space and a text, with no blanks in front. ObjectNumber
  // is more lenient about leading blanks, so "  07 Двери" is not valid yet gives 7. A number
  // without text gives 0.
  const Case cases[] = {{"0302 Окна", true, 302}, {"12 Щиты", true, 12},  {"1 Окна", true, 1},
                        {"Окна", false, 0},       {"0 Окна", false, 0},  {"00 Окна", false, 0},
                        {"0302", false, 0},       {"  07 Двери", false, 7}, {" ", false, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(NameIsValid(c.name), c.valid) << c.name;
    EXPECT_EQ(ObjectNumber(c.name), c.number) << c.name;
  }
  // The repair puts one "0" before the slot number without padding to a width, and keeps the old
  // name whole: slot 12 and "0302" give "012 0302".
  EXPECT_EQ(RepairedName(5, "Окна"), "05 Окна");
  EXPECT_EQ(RepairedName(12, "0302"), "012 0302");
  // The view name is the number as written, zeros included, plus the view in two digits. "0302"
  // alone is not a number with a text, so only the view's "11" remains.
  EXPECT_EQ(ViewName("0302 Окна", 2), "030202");
  EXPECT_EQ(ViewName("0302", 11), "11");
}

class RowsFiveSixSeven : public ::testing::Test {
 protected:
  void SetUp() override {
    // Row 5 has both children and a database link, so renumbering it can show that the link is
    // dropped.
    Put(model, Row(5, 0, "05 Окна", 3));
    Put(model, Row(6, 5, "0501 Створка"));
    Put(model, Row(7, 5, "0502 Рама"));
  }
  qvb::Catalogue model;
};

TEST_F(RowsFiveSixSeven, AddingTakesTheNextFreeSlotAfterTheCurrentRowElseFromTheStart) {
  // Slot 7 is taken, so the search from row 6 stops at 8.
  EXPECT_EQ(AddRow(model, 6), 8);
  EXPECT_EQ(model.tree[8].parent, 5);  // a sibling of row 6
  EXPECT_EQ(AddRow(model, 0), 1);
  EXPECT_EQ(model.tree[1].parent, 0);
  // Nothing free after the current row: the free slots before it serve.
  for (int s = 9; s <= 1000; ++s) Put(model, Row(s, 0, "0" + std::to_string(s) + " x"));
  // Slot 1000 is full, so the search goes back to the start, where 1 is taken and 2 is the first
  // free slot.
  EXPECT_EQ(AddRow(model, 999), 2);
  for (int s = 2; s <= 4; ++s) Put(model, Row(s, 0, "0" + std::to_string(s) + " x"));
  EXPECT_EQ(ObjectCount(model), 1000);
  EXPECT_EQ(AddRow(model, 6), std::nullopt);
}

TEST_F(RowsFiveSixSeven, MovingExchangesRowsWithTheirChildrenAndTheEdgesChangeNothing) {
  // Row 5 has no row above it and row 7 none below, so there is nothing to exchange with.
  EXPECT_EQ(MoveRowUp(model, 5), std::nullopt);
  EXPECT_EQ(MoveRowDown(model, 7), std::nullopt);
  EXPECT_EQ(model.tree[5].name, "05 Окна");
  Put(model, Row(9, 7, "050201 Стекло"));
  // The contents change places but each record number stays equal to its slot. Children refer to
  // their parent by number, so row 9 must change its parent from 7 to 6 to stay with "0502 Рама".
  ASSERT_EQ(MoveRowUp(model, 7), 6);
  EXPECT_EQ(model.tree[6].name, "0502 Рама");
  EXPECT_EQ(model.tree[7].name, "0501 Створка");
  EXPECT_EQ(model.tree[9].parent, 6);  // the child followed its row
  EXPECT_EQ(model.tree[6].record, 6);
}

TEST_F(RowsFiveSixSeven, DeletingMovesChildrenUpAndRelinkingClearsTheNewParentsLink) {
  // The children take over the deleted row's own parent, here the top level.
  DeleteRow(model, 5);
  EXPECT_FALSE(model.tree[5].InUse());
  EXPECT_EQ(model.tree[6].parent, 0);
  EXPECT_EQ(model.tree[7].parent, 0);
  Put(model, Row(8, 0, "08 Двери", 4));
  // A row with children may not have a database, so row 8 loses its link 4 on becoming a parent.
  RelinkChildren(model, 0, 8);
  EXPECT_EQ(model.tree[8].link, 0);
}

TEST_F(RowsFiveSixSeven, CopyKeepsNameViewsAndLinksAndRenumberingMovesTheRowWithItsChildren) {
  model.tree[7].views[2] = "050202";
  EXPECT_EQ(CopyRow(model, 7), 8);
  EXPECT_EQ(model.tree[8].name, "0502 Рама");
  EXPECT_EQ(model.tree[8].views[2], "050202");
  EXPECT_EQ(CopyRow(model, 0), std::nullopt);
  // Rows 6 and 7 name 5 as their parent and must be changed to 12, or they would point to an empty
  // slot.
  MoveRowToSlot(model, 5, 12);
  EXPECT_FALSE(model.tree[5].InUse());
  EXPECT_EQ(model.tree[12].record, 12);
  EXPECT_EQ(model.tree[6].parent, 12);
  EXPECT_EQ(model.tree[12].link, 0);  // it has children now
}

TEST(StructureAnalysis, FindsAndRepairsEachFaultInOrder) {
  qvb::Catalogue model;
  Put(model, Row(1, 0, "01 Папка", 5));
  Put(model, Row(2, 1, "0101 А"));
  Put(model, Row(3, 7, "0102 Б"));
  Put(model, Row(4, 1, "0103 В"));
  Put(model, Row(5, 10, "0104 Г"));
  Put(model, Row(6, 6, "0105 Д"));
  Put(model, Row(7, 0, "0302 Окна"));
  model.tree[7].views[1] = "030301";
  model.tree[9] = Row(4, 0, "0106 Е");  // an unconfirmed renumbering: two rows numbered 4
  const std::vector<std::string> lines = AnalyseStructure(model);
  // The messages are grouped by kind of fault, not by row: the duplicate of slots 4 and 9 comes
  // before the fault of row 1. Slot 10 is empty, so row 5 has a missing parent, whereas row 3 has
  // one that exists but stands later.
  const std::vector<std::string> expected = {
      std::string(kDuplicatedId) + "4",
      std::string(kParentWithDatabase) + "1",
      std::string(kLaterParent) + "7",
      std::string(kMissingParent) + "10",
      std::string(kSelfReference) + "6",
      std::string(kWrongViewName) + "030301",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(model.tree[4].record, 8);  // the first of the two, in slot order, got the first free number
  EXPECT_EQ(model.tree[1].link, 0);
  EXPECT_EQ(model.tree[3].parent, 0);
  EXPECT_EQ(model.tree[7].views[1], "030201");
  // A second run finds nothing, so no repair has caused a new fault.
  EXPECT_TRUE(AnalyseStructure(model).empty());
}

TEST(StructureAnalysis, ADuplicateWithNoFreeNumberKeepsItsNumberAndSaysSo) {
  qvb::Catalogue model;
  for (int s = 1; s <= 1000; ++s) Put(model, Row(s, 0, "0" + std::to_string(s) + " x"));
  // Slot 0 is used because the slots 1 to 1000 are full and no number is left to give away.
  model.tree[0] = Row(1000, 0, "01000 y");  // hand-edited: a second row numbered 1000
  const std::vector<std::string> lines = AnalyseStructure(model);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], std::string(kNoFreeNumber) + "1000");
  EXPECT_EQ(model.tree[0].record, 1000);
  EXPECT_EQ(model.tree[1000].name, "01000 x");
}

}  // namespace
}  // namespace qvbedit
