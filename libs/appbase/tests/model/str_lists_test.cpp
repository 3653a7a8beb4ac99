/*
 * Pins down the text containers and the separator-based field helpers. CStrList is a handle on a
 * shared array, CStrTable holds such handles as rows, and CStrVec owns its texts, so the first
 * tests show which writes are seen through which object. The rest covers splitting, joining,
 * finding and combo filling, then CTextFields, which edits a separated string in place and mostly
 * answers with a field index, or -1 when there is none.
 */
#include "appbase/text/str_lists.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "appbase/text/text_fields.h"
#include "ui/combobox.h"

namespace appbase {
namespace {

TEST(StrList, HandlesShareTheirArrayUntilACopyBreaksIt) {
  CStrList list;
  list.SetSize(2);
  list.SetAt(0, "a");
  CStrTable table;
  table.AddRow(list);
  // GetRow hands out a handle on the row's array, so the write shows in list, and the later write
  // through list shows in the table.
  table.GetRow(0).SetAt(1, "b");
  EXPECT_EQ(list.GetAt(1), "b");
  list.SetAt(0, "z");
  EXPECT_EQ(table.GetRow(0).GetAt(0), "z");

  CStrList deep;
  deep.CopyFrom(list);
  deep.SetAt(0, "own");
  EXPECT_EQ(list.GetAt(0), "z");
  EXPECT_FALSE(deep.SharesWith(list));
}

TEST(StrList, IndexesOutsideTheListAnswerEmptyAndNeverReadOutside) {
  CStrList list;
  EXPECT_EQ(list.Find("a"), -1);  // no array
  list.SetSize(2);
  list.SetAt(0, "a");
  // A start past the end finds nothing, while a negative start searches from the beginning.
  EXPECT_EQ(list.Find("a", 2), -1);
  EXPECT_EQ(list.Find("a", -3), 0);
  EXPECT_EQ(list.GetAt(-1), "");
  EXPECT_EQ(list.GetAt(2), "");
  // A write outside the list is dropped; it doesn't grow the list.
  list.SetAt(5, "x");
  EXPECT_EQ(list.GetCount(), 2);

  // Emptied through another handle: the count stays, the texts are gone.
  CStrList other = list;
  other.RemoveAll();
  // The count belongs to the handle and the texts to the shared array. A count of 2 therefore
  // doesn't prove that index 0 can be read; IsValidIndex looks at the array too.
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetAt(0), "");
  EXPECT_FALSE(list.IsValidIndex(0));

  CStrVec vec;
  EXPECT_EQ(vec.GetAt(-1), "");
  EXPECT_EQ(vec.Find("x"), -1);
}

TEST(StrVec, RemoveAllKeepsTheTextsThatClearDrops) {
  CStrVec vec;
  vec.CopyFrom(std::vector<std::string>{"first", "second", "third"});
  vec.RemoveAll();
  EXPECT_EQ(vec.GetCount(), 0);
  // RemoveAll only sets the count to 0, so growing again uncovers "first". After Clear the same
  // growth gives empty texts.
  vec.SetSize(2);
  EXPECT_EQ(vec.GetAt(0), "first");
  vec.Clear();
  vec.SetSize(2);
  EXPECT_EQ(vec.GetAt(0), "");
}

TEST(StrTable, RowsOutsideTheTableThrowAndCopiesOwnTheirTexts) {
  CStrTable table;
  EXPECT_THROW(table.GetRow(0), std::out_of_range);
  EXPECT_THROW(table.RemoveRow(-1, true), std::out_of_range);
  CStrList row;
  row.SetSize(1);
  row.SetAt(0, "x");
  table.AddRow(row);
  table.AddRow(CStrList());
  CStrTable copy;
  copy.CopyFrom(table, false);
  ASSERT_EQ(copy.GetCount(), 2);
  EXPECT_FALSE(copy.GetRow(0).SharesWith(row));
  EXPECT_EQ(copy.GetRow(0).GetAt(0), "x");
  // A row that never had an array stays without one in the copy.
  EXPECT_FALSE(copy.GetRow(1).HasArray());
  table.RemoveRow(0, false);
  EXPECT_EQ(table.GetCount(), 1);
  // The caller's handle keeps the array alive after the table lets its row go.
  EXPECT_EQ(row.GetAt(0), "x");
}

TEST(StrArrays, SplitJoinAndFind) {
  CStringArray parts;
  SplitToArray("a,,b,", parts, ',');
  // The empty piece between two separators is kept, but a closing separator opens no further
  // piece.
  EXPECT_EQ(parts, (CStringArray{"a", "", "b"}));
  parts.clear();
  SplitToArray("", parts, ',');
  EXPECT_EQ(parts, CStringArray{""});
  std::string joined;
  const CStringArray ab{"a", "b"};
  JoinStrArray(&ab, joined, ";", false);
  EXPECT_EQ(joined, "a;b");
  JoinStrArray(&ab, joined, ";", true);
  EXPECT_EQ(joined, "a;b;");
  JoinStrArray(nullptr, joined, ";", true);
  // A null array empties the target, so the earlier "a;b;" doesn't linger.
  EXPECT_EQ(joined, "");
  std::vector<std::string> three{"x", "y", "z"};
  // The answer is the index of the added text, 3 after three entries; without permission to add it
  // is -1.
  EXPECT_EQ(FindOrAddText("w", three, true), 3);
  EXPECT_EQ(FindOrAddText("q", three, false), -1);
  std::vector<std::int32_t> ints{3, 1};
  EXPECT_EQ(FindOrAddInt(2, ints, true), 2);
  SortInts(ints);
  EXPECT_EQ(ints, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(StrArrays, CombosAreFilledAndSelectedByExactText) {
  ui::TComboBox combo(nullptr);
  FillComboFromVector(&combo, {"a", "b"}, "b");
  EXPECT_EQ(combo.ItemIndex(), 1);
  FillComboFromVector(&combo, {"a", "b"});
  EXPECT_EQ(combo.ItemIndex(), -1);
  FillComboFromInts(&combo, {10, 20}, 30, -1, true);
  // 30 isn't among the values and the last argument allows adding it, so it becomes the third item
  // and is selected. With false below, the given index 1 is selected instead.
  EXPECT_EQ(combo.Items().Count(), 3);
  EXPECT_EQ(combo.ItemIndex(), 2);
  FillComboFromInts(&combo, {10, 20}, 30, 1, false);
  EXPECT_EQ(combo.ItemIndex(), 1);
  FillComboFromVector(nullptr, {"a"});
}

TEST(TextFields, CountRemoveReplaceAndAdd) {
  CTextFields f;
  // A closing separator adds no field but a leading one does. Empty text has 0 fields here,
  // whereas SplitToArray makes one piece of it.
  const std::pair<const char*, int> counts[] = {{"a;b;c", 3}, {"a;b;", 2}, {";a", 2}, {"a", 1}, {"", 0}};
  for (const auto& [text, n] : counts) EXPECT_EQ(f.CountFields(text, ';'), n) << text;

  std::string t = "a;b;c";
  EXPECT_EQ(f.RemoveField(1, t, ';'), 1);
  EXPECT_EQ(t, "a;c");
  t = "a;b;c";
  // Removing the last field takes the separator before it, so no "a;b;" is left.
  EXPECT_EQ(f.RemoveField(2, t, ';'), 2);
  EXPECT_EQ(t, "a;b");
  t = "a";
  EXPECT_EQ(f.RemoveField(0, t, ';'), 0);
  EXPECT_EQ(t, "");
  t = "a;b;c";
  EXPECT_EQ(f.RemoveEqualField("c", t, ';'), 2);
  EXPECT_EQ(t, "a;b");
  t = "a;b;c";
  EXPECT_EQ(f.ReplaceField("", t, 1, ';'), 1);
  // An empty replacement is written as one blank.
  EXPECT_EQ(t, "a; ;c");
  EXPECT_EQ(f.RemoveField(7, t, ';'), -1);

  t = "a;b";
  // The text is already there, so its index comes back and nothing is added.
  EXPECT_EQ(f.AddField("b", t, ';', true, true, false), 1);
  EXPECT_EQ(t, "a;b");
  EXPECT_EQ(f.AddField("c", t, ';', true, true, false), 2);
  EXPECT_EQ(t, "a;b;c");
  t = "a;b";
  EXPECT_EQ(f.AddField("c", t, ';', true, false, false), 1);
  t = "x";
  EXPECT_EQ(f.AddField("c", t, ';', false, false, true), 0);
  EXPECT_EQ(t, "c");
}

TEST(TextFields, FindGetSortAndFill) {
  CTextFields f;
  // The comparison is by value and takes either decimal sign, so "2,5" equals "2.5000".
  EXPECT_EQ(f.FindNumberField("2,5", "1;2.5000;3", ';'), 1);
  EXPECT_EQ(f.FindField("3", "1;2;3", ';'), 2);
  EXPECT_EQ(f.FindField("4", "1;2;3", ';'), -1);
  std::string out;
  EXPECT_EQ(f.GetField(out, "a;b;c", 2, ';'), 2);
  EXPECT_EQ(out, "c");
  EXPECT_EQ(f.GetField(out, "a;b;c", 3, ';'), -1);
  EXPECT_EQ(out, "");
  std::string walked;
  // The walk ends at n = 3, where the answer no longer equals the index asked for.
  for (int n = 0; f.GetNextField(out, "a;b;c", n, ';') == n; ++n) walked += out;
  EXPECT_EQ(walked, "abc");

  std::string t = "10;9;100";
  // False sorts by value and true by characters, which puts "100" before "9".
  f.SortFields(t, false, ';');
  EXPECT_EQ(t, "9;10;100");
  f.SortFields(t, true, ';');
  EXPECT_EQ(t, "10;100;9");

  ui::TComboBox combo(nullptr);
  // With no text to select and the flag set, the first item is chosen.
  f.FillComboFromFields("x;y", &combo, "", true, ';');
  EXPECT_EQ(combo.Items().Count(), 2);
  EXPECT_EQ(combo.Text(), "x");
  f.FillComboFromFields("x;y", &combo, "y", false, ';');
  EXPECT_EQ(combo.ItemIndex(), 1);
  EXPECT_EQ(CountTextFields("p|q", '|'), 2);
  EXPECT_EQ(GetTextField(out, "p|q", 1, '|'), 1);
  EXPECT_EQ(out, "q");
  EXPECT_EQ(FindTextField("q", "p|q", '|'), 1);
}

}  // namespace
}  // namespace appbase
