/*
 * Checks CLibAttr, a buffer of typed columns that carries rows between library code and the
 * attributes the host keeps on drawn objects. Columns are stored in the buffer first, Create then
 * attaches an attribute of a numbered type from the .lat file to an owner, and WriteRow, AppendRow
 * and ReadRow move single rows. Calls such as SetReal and SetIntsAt find or create the attribute
 * themselves. Functions that take an attribute by reference treat 0 as a request to look it up and
 * hand the number back.
 */
#include "appbase/host/lib_attr.h"

#include <gtest/gtest.h>

#include "appbase_test_support.h"
#include "host/inspect.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace appbase {
namespace {

// These numbers must agree with the types in typed_attrs.lat, both in value and in columns: Create
// returns 0 for a number the file does not hold, and rows move only when the buffer has the same
// columns.
constexpr double kKeyType = 1043001;     // one text column
constexpr double kHeightType = 1043002;  // one double column
constexpr double kSizesType = 1043003;   // int, long, double
constexpr double kAllKinds = 1043004;    // int, long, float, double, text
constexpr double kNumberType = 1043005;  // one int column

class LibAttrTest : public testing::AppbaseTest {
 protected:
  // The sheet must be active and attached before the segments are drawn, since they go into it.
  // Two owners are made so that one can carry the attribute while the other stays bare or serves
  // as a target.
  void SetUp() override {
    AppbaseTest::SetUp();
    NewSheet();
    ASSERT_TRUE(AttachActiveDocument());
    segment_ = dt::LineSeg(0, 0, 10, 0, 1);
    other_ = dt::LineSeg(0, 5, 10, 5, 1);
  }
  const std::string lat_ = std::string(APPBASE_TEST_DATA) + "/typed_attrs.lat";
  dt::reference segment_ = 0, other_ = 0;
};

TEST_F(LibAttrTest, SequentialStoresAfterFindCycleThroughTheColumns) {
  CLibAttr made;
  for (int c = 0; c < 3; ++c) made.SetInt(0, -1);  // not found: each store adds a column
  ASSERT_EQ(made.ColumnCount(), 3);
  ASSERT_NE(made.Create(segment_, lat_.c_str(), kSizesType, "", 0, 0, 0), 0);

  CLibAttr attr;
  attr.SetInt(0, -1);
  attr.SetInt(0, -1);
  attr.SetInt(0, -1);
  const int a = attr.Find(segment_, kSizesType, 0, 0, 0);
  ASSERT_NE(a, 0);
  ASSERT_TRUE(attr.Found());
  // After a successful Find, stores at -1 overwrite from column 0 and wrap around instead of
  // adding columns: 11, 22 and 33 fill columns 0 to 2, then 44 replaces the 11.
  for (const int v : {11, 22, 33, 44}) attr.SetInt(v, -1);
  EXPECT_EQ(attr.GetColumnInt(0), 44);
  EXPECT_EQ(attr.GetColumnInt(1), 22);
  EXPECT_EQ(attr.GetColumnInt(2), 33);
  EXPECT_EQ(attr.ColumnCount(), 3);

  // A failed Find clears the flag: the next sequential store appends a column.
  EXPECT_EQ(attr.Find(other_, kSizesType, 0, 0, 0), 0);
  EXPECT_FALSE(attr.Found());
  attr.SetText("x", -1);
  EXPECT_EQ(attr.ColumnCount(), 4);
}

TEST_F(LibAttrTest, TypedColumnsKeepTheirValuesThroughTheHost) {
  CLibAttr attr;
  attr.SetInt(-7, -1);
  attr.SetLong(123456789, -1);
  attr.SetFloat(2.5f, -1);
  // Has more digits than a 4-byte float can hold, so a value passed through one would come back
  // changed.
  attr.SetDouble(1234.56789012345, -1);
  attr.SetText("Сталь", -1);
  const int a = attr.Create(segment_, lat_.c_str(), kAllKinds, "", 0, 0, 0);
  ASSERT_NE(a, 0);
  ASSERT_NE(attr.WriteRow(a, 0, ""), 0);

  const auto* stored = host::inspect::ActiveDocument()->FindAttribute(host::AttributeRef{a});
  ASSERT_NE(stored, nullptr);
  // One letter for each column in the order of the stores: int, long, float, double, text.
  EXPECT_EQ(stored->columnKinds, "ilfdt");

  CLibAttr read;
  ASSERT_NE(read.ReadRow(a, 0), 0);
  ASSERT_EQ(read.ColumnCount(), 5);
  EXPECT_EQ(read.GetColumnInt(0), -7);
  EXPECT_FLOAT_EQ(read.GetColumnReal(2), 2.5f);
  std::string text;
  EXPECT_EQ(read.GetText(text, 4), "Сталь");
  // Doubles are kept whole, never through a 4-byte float.
  CLibAttr h(kHeightType, kAttrDouble);
  ASSERT_NE(h.SetReal(segment_, 1234.56789012345, lat_.c_str(), ""), 0);
  EXPECT_EQ(h.GetRealOf(segment_, 0), 1234.56789012345);
}

TEST_F(LibAttrTest, SetRealCreatesRowZeroThenAppends) {
  CLibAttr h(kHeightType, kAttrDouble);
  const int a = h.SetReal(segment_, 2.5, lat_.c_str(), "");
  ASSERT_NE(a, 0);
  EXPECT_EQ(h.GetRowCount(a), 1);
  // The second call finds the attribute made by the first, returns the same number and adds row 1.
  // It does not overwrite row 0.
  EXPECT_EQ(h.SetReal(segment_, 3.75, lat_.c_str(), ""), a);
  EXPECT_EQ(h.GetRowCount(a), 2);
  EXPECT_EQ(h.GetRealOf(segment_, 0), 2.5);
  EXPECT_EQ(h.GetRealOf(segment_, 1), 3.75);
  EXPECT_EQ(h.GetRealOf(segment_, 2), 0.0) << "a row past the end";
}

TEST_F(LibAttrTest, TextReadersTellAMissingAttributeApart) {
  CLibAttr key(kKeyType);
  std::string out = "old";
  // The two readers answer a missing attribute differently: GetTextOf gives kNoAttrText, GetTextAt
  // an empty text, which a caller cannot tell from a stored empty one.
  EXPECT_EQ(key.GetTextOf(out, segment_, 0), kNoAttrText);
  int attr = 0;
  EXPECT_EQ(key.GetTextAt(out, segment_, attr, 0), "");
  int made = 0;
  ASSERT_TRUE(key.SetTextAt(segment_, made, "A-1", lat_.c_str(), 0, false, ""));
  EXPECT_EQ(key.GetTextOf(out, segment_, 0), "A-1");
  CLibAttr untyped;  // type number 0: readers answer at once
  EXPECT_EQ(untyped.GetTextOf(out, segment_, 0), "");
}

TEST_F(LibAttrTest, RowsByOwnerAreWrittenAndReadByRowNumber) {
  CLibAttr n(kNumberType, kAttrInt);
  int attr = 0;
  const int values[] = {5, 6, 7, 8, 9};
  // The row bounds include both ends, so 0 to 4 writes five rows.
  ASSERT_TRUE(n.SetIntsAt(segment_, attr, values, lat_.c_str(), 0, 4, true, ""));
  ASSERT_NE(attr, 0);
  EXPECT_EQ(n.GetRowCount(attr), 5);
  int out[6] = {-1, -1, -1, -1, -1, -1};
  int lookup = 0;
  // Each value lands at the index of its own row, not from the start of the buffer. Rows 2 to 4
  // fill out[2] to out[4], so the buffer must reach the last row asked for, and the other elements
  // stay as they were.
  n.GetIntRows(segment_, lookup, out, 2, 4);
  EXPECT_EQ(lookup, attr);
  EXPECT_EQ(out[1], -1);
  EXPECT_EQ(out[2], 7);
  EXPECT_EQ(out[4], 9);
  EXPECT_EQ(out[5], -1);

  int row = -1;
  // Turns a row of -1 into the next free one: with rows 0 to 4 in place that is 5.
  n.EnsureRow(segment_, attr, lat_.c_str(), row, false, "");
  EXPECT_EQ(row, 5);
  ASSERT_TRUE(n.SetIntAt(segment_, attr, 10, lat_.c_str(), row, false, ""));
  EXPECT_EQ(n.GetRowCount(attr), 6);
  // Extending up to a far row fills the rows between with 0.
  ASSERT_TRUE(n.SetIntAt(segment_, attr, 12, lat_.c_str(), 8, true, ""));
  EXPECT_EQ(n.GetRowCount(attr), 9);
  EXPECT_EQ(n.GetInt(segment_, attr, 7), 0);
  EXPECT_EQ(n.GetInt(segment_, attr, 8), 12);
}

TEST_F(LibAttrTest, BadInputIsRefusedAndWritesNothing) {
  CLibAttr sizes;
  for (int c = 0; c < 3; ++c) sizes.SetInt(1, -1);
  const int a = sizes.Create(segment_, lat_.c_str(), kSizesType, "", 0, 0, 0);
  ASSERT_NE(a, 0);
  ASSERT_NE(sizes.WriteRow(a, 0, ""), 0);

  // A buffer of one column against an attribute of three.
  CLibAttr one(kNumberType, kAttrInt);
  // Reading, writing and appending all refuse the mismatch with 0, and the checks that follow show
  // the stored row unchanged.
  EXPECT_EQ(one.ReadRow(a, 0), 0);
  EXPECT_EQ(one.WriteRow(a, 0, ""), 0);
  EXPECT_EQ(one.AppendRow(a, ""), 0);
  EXPECT_EQ(sizes.GetRowCount(a), 1);
  ASSERT_NE(sizes.ReadRow(a, 0), 0);
  EXPECT_EQ(sizes.GetColumnInt(0), 1);
  EXPECT_EQ(sizes.ReadRow(a, 1), 0) << "past the end";
  EXPECT_EQ(sizes.LastRow(), 1);

  // No type file, or a type the file does not hold.
  EXPECT_EQ(sizes.Create(other_, (folder_ / "missing.lat").c_str(), kSizesType, "", 0, 0, 0), 0);
  EXPECT_EQ(sizes.Create(other_, lat_.c_str(), 1043999, "", 0, 0, 0), 0);
  EXPECT_FALSE(sizes.Found());
}

TEST_F(LibAttrTest, DeletingAttributesAndRows) {
  CLibAttr n(kNumberType, kAttrInt);
  // Create does not look for an existing attribute, so three calls put three of the same type on
  // one owner.
  for (int i = 0; i < 3; ++i) ASSERT_NE(n.Create(segment_, lat_.c_str(), kNumberType, "", 0, 0, 0), 0);
  EXPECT_EQ(n.Count(segment_, kNumberType, 0, 0, 0), 3);
  n.DeleteDuplicates(segment_, kNumberType, 0, 0, 0, "");
  EXPECT_EQ(n.Count(segment_, kNumberType, 0, 0, 0), 1);
  // A second pass must keep the one that is left.
  n.DeleteDuplicates(segment_, kNumberType, 0, 0, 0, "");
  EXPECT_EQ(n.Count(segment_, kNumberType, 0, 0, 0), 1);
  // Brings the owner back to three, since deleting while walking the matches could pass over a
  // neighbour and one attribute would not show it.
  for (int i = 0; i < 2; ++i) n.Create(segment_, lat_.c_str(), kNumberType, "", 0, 0, 0);
  n.DeleteAll(segment_, kNumberType, 0, 0, 0, "");
  EXPECT_EQ(n.Count(segment_, kNumberType, 0, 0, 0), 0) << "every match, none skipped";

  const int values[] = {1, 2, 3, 4};
  const int a = n.AppendIntRows(segment_, values, lat_.c_str(), 4, "");
  ASSERT_NE(a, 0);
  EXPECT_EQ(n.GetRowCount(a), 4);
  EXPECT_TRUE(n.TrimRows(a, 2, ""));
  EXPECT_EQ(n.GetRowCount(a), 2);
  // The host keeps an attribute's last row: the trim stops and says so.
  EXPECT_FALSE(n.TrimRows(a, 0, ""));
  EXPECT_EQ(n.GetRowCount(a), 1);
}

TEST_F(LibAttrTest, CopyValuesReplacesTheTargetsAttribute) {
  CLibAttr h(kHeightType, kAttrDouble);
  const double values[] = {1.5, 2.5, 3.5};
  ASSERT_NE(h.AppendRealRows(segment_, values, lat_.c_str(), 3, ""), 0);
  h.SetReal(other_, 9.0, lat_.c_str(), "");
  // With false only row 0 is copied. The target's old attribute with 9.0 is replaced, not joined
  // by a second, so the count stays at 1.
  h.CopyValues(segment_, other_, false, lat_.c_str(), "", 0, 0, 0);
  EXPECT_EQ(h.Count(other_, kHeightType, 0, 0, 0), 1);
  int attr = 0;
  EXPECT_EQ(h.GetReal(other_, attr, 0), 1.5);
  EXPECT_EQ(h.GetRowCount(attr), 1);
  h.CopyValues(segment_, other_, true, lat_.c_str(), "", 0, 0, 0);
  // The copy replaced the target's attribute, so the number found before no longer serves; 0 makes
  // GetReal look it up again.
  attr = 0;
  EXPECT_EQ(h.GetReal(other_, attr, 2), 3.5);
  // A source without the attribute leaves the target as it is.
  const dt::reference bare = dt::LineSeg(0, 9, 1, 9, 1);
  h.CopyValues(bare, other_, true, lat_.c_str(), "", 0, 0, 0);
  EXPECT_EQ(h.GetRealOf(other_, 1), 2.5);
}

TEST_F(LibAttrTest, DeleteAttrsOfTypeKeepsOwnersFromTheFirstMacroOn) {
  CLibAttr n(kNumberType, kAttrInt);
  // What is drawn between Macro and EndObj goes into the macro, and EndObj returns its reference.
  // The drawing order matters here: segment_ comes before the macro and the last segment after it.
  dt::Macro(0);
  dt::LineSeg(0, 20, 1, 20, 1);
  const dt::reference macro = dt::EndObj();
  const dt::reference after = dt::LineSeg(0, 30, 1, 30, 1);
  for (const dt::reference o : {segment_, macro, after}) n.SetIntOf(o, 1, lat_.c_str(), 0, false, "");
  // Makes sure the attribute is there, so that the 0 expected after the deletion means something.
  EXPECT_EQ(n.FindOwn(after) != 0, true);
  // The attribute goes from all three owners, but the owners themselves are deleted only up to the
  // first macro: segment_ disappears, while the macro and the segment after it stay.
  DeleteAttrsOfType(GetDocument2D(), kNumberType, true, true);
  EXPECT_FALSE(dt::ExistObj(segment_));
  EXPECT_TRUE(dt::ExistObj(macro));
  EXPECT_TRUE(dt::ExistObj(after));
  EXPECT_EQ(n.FindOwn(after), 0);
  EXPECT_EQ(n.FindOwn(macro), 0);
}

TEST_F(LibAttrTest, TypedAttributesAreSavedWithTheDocument) {
  CLibAttr sizes;
  sizes.SetInt(3, -1);
  sizes.SetLong(4, -1);
  sizes.SetDouble(0.1, -1);
  const int a = sizes.Create(segment_, lat_.c_str(), kSizesType, "", 0, 0, 0);
  ASSERT_NE(sizes.WriteRow(a, 0, ""), 0);
  const std::string file = (folder_ / "typed.hdw").string();
  ASSERT_TRUE(dt::SaveDocument(dt::ActiveDocument(), file));
  ASSERT_NE(dt::OpenDocument(file, false), 0);
  // Opening the file makes another document active, so it must be attached before its attributes
  // are used.
  ASSERT_TRUE(AttachActiveDocument());
  const auto& attributes = host::inspect::ActiveDocument()->attributes;
  ASSERT_EQ(attributes.size(), 1u);
  EXPECT_EQ(attributes[0].columnKinds, "ild");
  CLibAttr read;
  // The reference comes from the reopened document, because the earlier number belongs to the one
  // that was saved.
  ASSERT_NE(read.ReadRow(attributes[0].ref.value(), 0), 0);
  // Column 1 was stored as a long and is read here through the int reader, so the column's kind
  // need not match the reader.
  EXPECT_EQ(read.GetColumnInt(1), 4);
}

}  // namespace
}  // namespace appbase
