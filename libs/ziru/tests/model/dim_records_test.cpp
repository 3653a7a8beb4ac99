// The linear dimension records the drawings hand the host, byte for byte, and what the host reads.

#include <cstring>

#include <gtest/gtest.h>

#include "ziru/draw/dim_records.h"
#include "hostapi/arrays.h"
#include "hostapi/draw.h"
#include "test_support.h"

namespace ziru {
namespace {

class DimRecords : public testing::HostTest {
 protected:
  // The record builders leave the arrays to the caller, so they are deleted here, while the host
  // is still up. The base teardown therefore comes last.
  void TearDown() override {
    for (dt::reference a : arrays) dt::DeleteArray(a);
    HostTest::TearDown();
  }
  // Looks at the object added last, so it must follow the call that made the dimension. std::get
  // throws if that object is of another type. Call it again after a further dimension instead of
  // keeping the reference.
  static const host::DimensionData& LastDimension() {
    const auto& objects = host::inspect::ActiveDocument()->objects;
    return std::get<host::DimensionData>(objects.back().data);
  }
  // Handles added by the record builders. A test may build several records; their arrays gather
  // here until the teardown.
  std::vector<dt::reference> arrays;
};

TEST_F(DimRecords, HorizontalWithItsOwnTextIsALineOfOneItem) {
  NewFragment();
  LinearDim dim;
  dim.p1 = {-10, 0};
  dim.p2 = {10, 0};
  dim.offset = 20;
  dim.arrows = 2;
  dim.measured = false;
  dim.text = "Dн";
  const dt::LinDimRecord r = LinearDimRecord(dim, arrays);
  // The record is checked by byte offset, not just by member, because the layout itself is the
  // contract with the host. Moving or widening a member shifts these offsets even where the member
  // checks would still pass.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&r);
  EXPECT_EQ(bytes[0], 3);   // text style of linear dimensions
  EXPECT_EQ(bytes[14], 1);  // the array holds lines
  EXPECT_EQ(bytes[17], 2);
  EXPECT_EQ(bytes[18], 2);
  EXPECT_EQ(bytes[40], 0);  // horizontal
  EXPECT_EQ(bytes[89], 1);
  // The start values differ from the expected 0 and 20, so neither check can pass on an untouched
  // variable. Offsets 73 and 81 are not multiples of 8; copying the bytes avoids a misaligned read
  // of a double.
  double dy = 0, dx = 1;
  std::memcpy(&dx, bytes + 73, 8);
  std::memcpy(&dy, bytes + 81, 8);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 20);
  EXPECT_EQ(r.flags, 0);
  ASSERT_EQ(dt::ArrayKind(r.texts), dt::kDimLineArray);
  EXPECT_EQ(arrays.size(), 1u) << "the line's item array went as the line was added";
  // The texts are nested: the record refers to an array of lines, and a line refers to an array of
  // items. Both levels have to be fetched before the text can be seen.
  dt::DimTextLine line{};
  ASSERT_TRUE(dt::GetArrayItem(r.texts, 0, &line, sizeof line));
  ASSERT_EQ(dt::ArrayKind(line.items), dt::kDimItemArray);
  dt::DimTextItemRecord item{};
  ASSERT_TRUE(dt::GetArrayItem(line.items, 0, &item, sizeof item));
  EXPECT_STREQ(item.font, "GOST type A");
  EXPECT_EQ(item.height, 5);
  EXPECT_EQ(item.narrowing, 1);
  EXPECT_EQ(item.kind279, 0x1000);
  // The letter н is one byte, 0xED, in the record, but two bytes in the UTF-8 source. The host
  // object further down gives the text back as UTF-8, so both directions of the conversion are
  // covered.
  EXPECT_STREQ(item.text, "D\xED");  // Windows-1251
  ASSERT_NE(dt::LinDimension(r), 0);
  const auto& d = LastDimension();
  EXPECT_TRUE(d.text.userText);
  ASSERT_EQ(d.text.items.size(), 1u);
  EXPECT_EQ(d.text.items[0].text, "Dн");
  EXPECT_DOUBLE_EQ(d.dy, 20);
}

// A vertical dimension puts its offset into dx, where the horizontal one above used dy. The text
// argument 1 goes out as textKind 1 and comes back from the host as the diameter sign.
TEST_F(DimRecords, VerticalHolesCarryAPrefixAndTheDiameterSign) {
  NewFragment();
  LinearDim dim;
  dim.vertical = true;
  dim.p1 = {0, -5};
  dim.p2 = {0, 5};
  dim.offset = -15;
  dim.prefix = "4 отв. ";
  dim.textArgument = 1;
  const dt::LinDimRecord r = LinearDimRecord(dim, arrays);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&r);
  EXPECT_EQ(bytes[40], 1);
  // Byte 14 is 1 when the texts are an array of lines. Here they are a prefix array, so it is 0.
  EXPECT_EQ(bytes[14], 0);
  EXPECT_EQ(r.flags, dt::kDimShowValue | dt::kDimPrefix);
  EXPECT_EQ(r.textKind, 1);
  EXPECT_EQ(r.dx, -15);
  ASSERT_EQ(dt::ArrayKind(r.texts), dt::kDimPrefixArray);
  ASSERT_NE(dt::LinDimension(r), 0);
  const auto& d = LastDimension();
  EXPECT_FALSE(d.text.userText);
  EXPECT_TRUE(d.text.diameterSign);
  ASSERT_EQ(d.text.items.size(), 1u);
  EXPECT_EQ(d.text.items[0].text, "4 отв. ");
  // A measured one without holes: an empty line array, the value alone.
  LinearDim plain;
  plain.p2 = {30, 0};
  const dt::LinDimRecord m = LinearDimRecord(plain, arrays);
  // The array exists but has no items. With nothing to show beside the value, the host must not
  // take it for the user's own text.
  EXPECT_EQ(dt::ArrayCount(m.texts), 0);
  ASSERT_NE(dt::LinDimension(m), 0);
  EXPECT_TRUE(LastDimension().text.items.empty());
  EXPECT_FALSE(LastDimension().text.userText);
}

TEST_F(DimRecords, RadiusIsTheCircleRecordWithItsText) {
  NewFragment();
  RadiusDim dim;
  dim.centre = {3, 4};
  dim.r = 25;
  dim.angle = 200;
  dim.measured = false;
  dim.text = "oR";
  const dt::DiamDimRecord r = RadiusDimRecord(dim, arrays);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&r);
  EXPECT_EQ(bytes[0], 3);
  EXPECT_EQ(bytes[14], 1);
  EXPECT_EQ(bytes[15], 1);
  // The 20 is the default length, as the test sets none. In this record the length is at 17, the
  // angle at 25 and the radius at 49, so the doubles are again copied out byte by byte.
  std::int32_t length = 0;
  std::memcpy(&length, bytes + 17, 4);
  EXPECT_EQ(length, 20);
  double angle = 0, radius = 0;
  std::memcpy(&angle, bytes + 25, 8);
  std::memcpy(&radius, bytes + 49, 8);
  EXPECT_EQ(angle, 200);
  EXPECT_EQ(radius, 25);
  ASSERT_NE(dt::RadDimension(r), 0);
  const auto& d = LastDimension();
  EXPECT_EQ(d.kind, host::DimKind::kRadial);
  EXPECT_DOUBLE_EQ(d.angle, 200);
  ASSERT_EQ(d.text.items.size(), 1u);
  EXPECT_EQ(d.text.items[0].text, "oR");
  EXPECT_TRUE(d.text.userText);
}

TEST_F(DimRecords, AngleGivesDirectionsAndAFourBytePrefix) {
  NewFragment();
  AngleDim dim;
  dim.centre = {0, 10};
  dim.radius = 15;
  dim.a1 = 60;
  dim.a2 = 120;
  dim.measured = false;
  // Eight blanks and a letter go in, but the record carries the first four characters, so the A is
  // lost. The buffer of 5 below is those four and the terminator.
  dim.text = "        A";
  const dt::AngDimRecord r = AngleDimRecord(dim, arrays);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&r);
  double a1 = 0, a2 = 0;
  std::memcpy(&a1, bytes + 64, 8);
  std::memcpy(&a2, bytes + 72, 8);
  EXPECT_EQ(a1, 60);
  EXPECT_EQ(a2, 120);
  EXPECT_EQ(r.flags, 5);
  EXPECT_EQ(r.x1, 0);
  char prefix[5] = {};
  ASSERT_TRUE(dt::GetArrayItem(r.texts, 0, prefix, sizeof prefix));
  EXPECT_STREQ(prefix, "    ");
  ASSERT_NE(dt::AngDimension(r), 0);
  const auto& d = LastDimension();
  EXPECT_DOUBLE_EQ(d.ang1, 60);
  EXPECT_DOUBLE_EQ(d.ang2, 120);
  EXPECT_NEAR(d.value, 60, 1e-9);
  // Although measured is false, the host still shows its own value, 120 - 60 = 60 degrees, with
  // the blanks merely as a prefix. The linear and radius dimensions behave differently: there an
  // unmeasured text replaces the value.
  EXPECT_FALSE(d.text.userText);
}

TEST_F(DimRecords, PlacementValuesAndTheFlaggedItem) {
  NewFragment();
  LinearDim dim;
  dim.p1 = {0, 0};
  dim.p2 = {4, 0};
  dim.afterArrows = -8;
  dim.p11 = -1;
  // The cut is toward zero: -15.7 becomes -15, where rounding down or to the nearest would give
  // -16.
  dim.p12 = -15.7;
  const dt::LinDimRecord h = LinearDimRecord(dim, arrays);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&h);
  std::int32_t at19 = 0, at24 = 0, at36 = 0;
  std::memcpy(&at19, bytes + 19, 4);
  std::memcpy(&at24, bytes + 24, 4);
  std::memcpy(&at36, bytes + 36, 4);
  EXPECT_EQ(at19, -8);
  EXPECT_EQ(at24, -1);
  EXPECT_EQ(at36, -15) << "p12 cut to an integer";
  // The host still writes the measured value: the i32 at 19 is no style.
  dt::LinDimension(h);
  EXPECT_TRUE(LastDimension().text.items.empty());
  // A vertical dimension's own text item carries the item value, flagged 0x11.
  LinearDim v;
  v.vertical = true;
  v.p1 = {0, 0};
  v.p2 = {0, 5};
  v.measured = false;
  v.text = "h";
  // The 90 travels in the text item, not in the dimension record, so the test has to go through
  // the line to its item to find it.
  v.item = 90;
  const dt::LinDimRecord r = LinearDimRecord(v, arrays);
  dt::DimTextLine line{};
  ASSERT_TRUE(dt::GetArrayItem(r.texts, 0, &line, sizeof line));
  dt::DimTextItemRecord item{};
  ASSERT_TRUE(dt::GetArrayItem(line.items, 0, &item, sizeof item));
  EXPECT_EQ(item.flags, 0x11);
  EXPECT_EQ(item.argument, 90);
}

TEST_F(DimRecords, RadiusItemAndLetterPrefix) {
  NewFragment();
  RadiusDim doc;
  doc.centre = {0, 0};
  doc.r = 50;
  doc.angle = 200;
  doc.textArgument = 3;
  doc.itemValue = 90;
  doc.secondArrow = 1;
  doc.length = 490;
  const dt::DiamDimRecord r = RadiusDimRecord(doc, arrays);
  EXPECT_EQ(r.flags, 5);
  EXPECT_EQ(r.textKind, 3);
  EXPECT_EQ(r.secondArrow, 1);
  // The length of 490 arrives in the member called textStyle; go by this mapping and not by the
  // member's name.
  EXPECT_EQ(r.textStyle, 490);
  dt::DimTextLine line{};
  ASSERT_TRUE(dt::GetArrayItem(r.texts, 0, &line, sizeof line));
  EXPECT_EQ(line.reserved, 3);
  dt::DimTextItemRecord item{};
  ASSERT_TRUE(dt::GetArrayItem(line.items, 0, &item, sizeof item));
  EXPECT_EQ(item.flags, 0x11);
  EXPECT_EQ(item.argument, 90);
  // The item has no characters of its own. It is there to carry the argument 90, marked by the
  // flags 0x11.
  EXPECT_EQ(item.text[0], 0);
  // The preview's letters: a prefix of their own size, flags 0; the host shows them as the text.
  RadiusDim preview;
  preview.r = 50;
  preview.measured = false;
  preview.text = "oR";
  preview.textAsPrefix = true;
  const dt::DiamDimRecord p = RadiusDimRecord(preview, arrays);
  EXPECT_EQ(p.flags, 0);
  EXPECT_EQ(p.reserved14, 0);
  ASSERT_EQ(dt::ArrayKind(p.texts), dt::kDimPrefixArray);
  // Two letters and the terminator. The item size follows the text here, unlike the fixed four
  // characters of the angle prefix.
  EXPECT_EQ(dt::ArrayItemSize(p.texts), 3);
  dt::RadDimension(p);
  ASSERT_EQ(LastDimension().text.items.size(), 1u);
  EXPECT_EQ(LastDimension().text.items[0].text, "oR");
}

}  // namespace
}  // namespace ziru
