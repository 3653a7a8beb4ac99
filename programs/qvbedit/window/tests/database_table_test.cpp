// The internal databases' tables: type sizes, parameters with their property renumbering, groups,
// properties, specifications and what a specification cell shows.
#include <gtest/gtest.h>

#include "qvbedit/database_table.h"

namespace qvbedit {
namespace {

using qvb::ParamFormat;

// A database of `params` text columns and `rows` type sizes whose cells read "r:c".
qvb::Database Table(int params, int rows) {
  qvb::Database db;
  for (int c = 0; c < params; ++c) {
    db.formats[static_cast<std::size_t>(c)] = ParamFormat::Text;
    db.names[static_cast<std::size_t>(c)] = "P" + std::to_string(c);
  }
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < params; ++c) db.ValueSlot(r, c) = std::to_string(r) + ":" + std::to_string(c);
  return db;
}

TEST(DatabaseTable, AddingATypeSizeAtThreeOfTenPutsABlankThereAndDeletingKeepsTheLastRow) {
  qvb::Database db = Table(10, 10);
  InsertBlankTypeSize(db, 3);
  EXPECT_EQ(db.Value(3, 0), " ");
  EXPECT_EQ(db.Value(3, 8), " ");
  EXPECT_EQ(db.Value(4, 8), "3:8");
  EXPECT_EQ(TypeSizeLabels(db).size(), 11u);
  ShiftTypeSizesDown(db, 4);  // a copy right below its source
  EXPECT_EQ(db.Value(4, 1), db.Value(5, 1));
  ShiftTypeSizesUp(db, 3);
  EXPECT_EQ(db.Value(3, 8), "3:8");
  EXPECT_EQ(TypeSizeLabels(db).size(), 11u);

  // At the table's end: row 3000 is dropped by an insertion and kept by a deletion.
  qvb::Database full = Table(2, kTypeSizeRows);
  ShiftTypeSizesDown(full, 0);
  EXPECT_EQ(full.rows.size(), static_cast<std::size_t>(kTypeSizeRows));
  EXPECT_EQ(full.Value(3000, 0), "2999:0");
  ShiftTypeSizesUp(full, 0);
  EXPECT_EQ(full.Value(2999, 0), "2999:0");
  EXPECT_EQ(full.Value(3000, 0), "2999:0");
}

TEST(DatabaseTable, AnEmptiedCellKeepsABlankSoTheRowsAfterItStay) {
  qvb::Database db = Table(3, 3);
  StoreCell(db, 1, 0, "");
  EXPECT_EQ(db.TypeSizeCount(), 3);
  EXPECT_EQ(db.Value(1, 0), " ");
}

TEST(DatabaseTable, AddingADatabaseTakesTheSmallestFreeNumberAndStartsItEmpty) {
  qvb::Catalogue model;
  for (int n = 1; n <= 3; ++n) {
    model.DatabaseSlot(n) = Table(4, 2);
    model.databaseList[static_cast<std::size_t>(n - 1)] = static_cast<std::int16_t>(n);
  }
  model.DatabaseSlot(2).groups.resize(1);
  model.DatabaseSlot(2).groups[0].name = "Старая группа";
  RemoveDatabaseAt(model, 1);
  EXPECT_EQ(model.DatabaseListCount(), 2);
  EXPECT_EQ(model.databaseList[1], 3);
  ASSERT_EQ(AddDatabase(model), 2);
  EXPECT_EQ(model.databaseList[2], 2);
  const qvb::Database& added = model.DatabaseAt(2);
  EXPECT_EQ(added.TypeSizeCount(), 0);
  EXPECT_EQ(added.GroupCount(), 0);
  EXPECT_EQ(added.ParameterCount(), 4);
  EXPECT_EQ(added.names[0], "");
  EXPECT_EQ(AddDatabase(model), 4);
}

// Properties of a database whose parameters are these.
void Properties(qvb::Database& db, std::initializer_list<int> parameters) {
  qvb::PropertyGroup& group = db.GroupSlot(0);
  group.name = "Г";
  int p = 0;
  for (int v : parameters) {
    qvb::Property& property = group.Slot(p++);
    property.kind = qvb::PropertyKind::Edit;
    property.name = "С" + std::to_string(v);
    property.parameter = static_cast<std::int16_t>(v);
  }
}

std::vector<int> ParametersOf(const qvb::Database& db) {
  std::vector<int> v;
  for (int p = 0; p < db.Group(0).Count(); ++p) v.push_back(db.Group(0).At(p).parameter);
  return v;
}

TEST(DatabaseTable, ParameterColumnsMoveWithTheirPropertiesButNotTheControlParameter) {
  qvb::Database db = Table(21, 4);
  Properties(db, {5, 4, 0, 7});
  InsertParameter(db, 5, 4);
  EXPECT_EQ(db.formats[5], ParamFormat::Text);
  EXPECT_EQ(db.names[5], "");
  EXPECT_EQ(db.Value(3, 5), " ");
  EXPECT_EQ(db.Value(3, 6), "3:5");
  EXPECT_EQ(db.ParameterCount(), 22);
  EXPECT_EQ(ParametersOf(db), (std::vector<int>{6, 4, 0, 8}));
  EXPECT_EQ(db.controlParam, 8);

  qvb::Database copy = Table(21, 4);
  Properties(copy, {5, 4});
  CopyParameter(copy, 5);
  EXPECT_EQ(copy.Value(2, 5), copy.Value(2, 6));
  EXPECT_EQ(copy.names[6], "P5");
  EXPECT_EQ(ParametersOf(copy), (std::vector<int>{6, 4}));

  qvb::Database del = Table(21, 4);
  Properties(del, {7, 5, 0});
  del.ValueSlot(0, 100) = "last";
  DeleteParameter(del, 5);
  EXPECT_EQ(del.Value(0, 5), "0:6");
  EXPECT_EQ(del.ParameterCount(), 20);
  EXPECT_EQ(ParametersOf(del), (std::vector<int>{6, 5, 0}));
  EXPECT_EQ(del.Value(0, 99), "last");
  EXPECT_EQ(del.Value(0, 100), "last");
}

TEST(DatabaseTable, ValueBoxTextsFollowTheirFormat) {
  struct Case {
    const char* text;
    ParamFormat format;
    const char* result;
  };
  const Case cases[] = {
      {"12,7", ParamFormat::Integer, "12"},   {"-3,5", ParamFormat::Integer, "-4"},
      {"абв", ParamFormat::Integer, "0"},     {"12,7 мм", ParamFormat::Integer, "12"},
      {" 12,7 ", ParamFormat::Real, "12.7"},  {" 1,2 мм ", ParamFormat::Text, " 1,2 мм "},
  };
  for (const Case& c : cases) EXPECT_EQ(NormaliseValue(c.text, c.format), c.result) << c.text;
}

std::vector<std::string> GroupNames(const qvb::Database& db) {
  std::vector<std::string> names;
  for (int g = 0; g < db.GroupCount(); ++g) names.push_back(db.Group(g).name);
  return names;
}

TEST(DatabaseTable, GroupsAndPropertiesMoveAsWholeSlots) {
  qvb::Database db;
  for (const char* name : {"A", "B", "C"}) {
    qvb::PropertyGroup& group = db.GroupSlot(db.GroupCount());
    group.name = name;
    group.Slot(0).name = std::string("p") + name;
  }
  InsertGroup(db, 1, false);
  EXPECT_EQ(GroupNames(db), (std::vector<std::string>{"A", "Новая группа", "B", "C"}));
  EXPECT_EQ(db.Group(1).Count(), 0);
  DeleteGroup(db, 1);
  InsertGroup(db, 1, true);
  EXPECT_EQ(GroupNames(db), (std::vector<std::string>{"A", "B", "B", "C"}));
  EXPECT_EQ(db.Group(2).At(0).name, "pB");
  DeleteGroup(db, 3);
  EXPECT_EQ(GroupNames(db), (std::vector<std::string>{"A", "B", "B"}));

  qvb::PropertyGroup& group = db.GroupSlot(0);
  InsertProperty(group, 0, false);
  EXPECT_EQ(group.At(0).name, " ");
  EXPECT_EQ(group.At(0).kind, qvb::PropertyKind::None);
  EXPECT_EQ(group.At(1).name, "pA");
  InsertProperty(group, 1, true);
  DeleteProperty(group, 0);
  EXPECT_EQ(group.Count(), 2);
  EXPECT_EQ(group.At(1).name, "pA");
}

TEST(DatabaseTable, ValueListsTurnBarsIntoLinesAndBack) {
  EXPECT_EQ(ValueListLines("a|b||c"), "a\r\nb\r\nc");
  EXPECT_EQ(ValueListExtra("a\r\nb\r\n\r\nc\r\nd"), "a|b|c|d");
  EXPECT_EQ(ValueListExtra("ab"), "ab");
}

TEST(DatabaseTable, SpecificationCellsShowReferencesAndQuotedTexts) {
  const qvb::Database db = Table(5, 2);
  struct Case {
    const char* cell;
    const char* value;
  };
  const Case cases[] = {
      {"A2", "1:2"}, {"A2+\"шт\"", "1:2шт"}, {"A2+A3", "1:21:3"}, {"AA3", "1:3"}, {"A", ""},
      {"B", ""},     {"A77", ""},            {"\"a+b\"", "a"},  {"A2++\"x", "1:2x"},
  };
  for (const Case& c : cases) EXPECT_EQ(SpecCellValue(c.cell, db, 1), c.value) << c.cell;
}

TEST(DatabaseTable, SpecificationsMoveWithTheirCellsInEveryDatabase) {
  qvb::Catalogue model;
  std::vector<int> counts(11, 0);
  for (int k = 0; k < 3; ++k) {
    model.specifications[static_cast<std::size_t>(k)].title = std::to_string(k + 1);
    model.DatabaseSlot(1).SpecCellSlot(k, 1) = "A" + std::to_string(k);
    model.DatabaseSlot(2).SpecCellSlot(k, 1) = "A" + std::to_string(k + 10);
  }
  counts[1] = 12;
  InsertSpecification(model, counts, 1, false);
  EXPECT_EQ(model.SpecificationCount(), 4);
  EXPECT_EQ(model.specifications[1].title, " ");
  EXPECT_EQ(model.specifications[2].title, "2");
  EXPECT_EQ(model.DatabaseAt(2).SpecCell(2, 1), "A11");
  EXPECT_EQ(model.DatabaseAt(1).SpecCell(1, 1), "");
  EXPECT_EQ(counts[2], 12);
  DeleteSpecification(model, counts, 0);
  EXPECT_EQ(model.specifications[0].title, " ");
  EXPECT_EQ(model.DatabaseAt(1).SpecCell(1, 1), "A1");
  InsertSpecification(model, counts, 1, true);
  EXPECT_EQ(model.specifications[2].title, "2");
  EXPECT_EQ(model.DatabaseAt(2).SpecCell(2, 1), "A11");
}

}  // namespace
}  // namespace qvbedit
