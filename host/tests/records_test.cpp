/*
 * Checks that the packed records lie in memory byte for byte as libraries lay them out. The tests
 * write the expected bytes by hand at fixed offsets, copy them over a record and read its fields,
 * or go the other way and compare the bytes of a record just made. Buffers filled with 0xAB show
 * bytes that were left untouched. A field added, resized or padded in a record breaks these tests
 * before it breaks a library.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <vector>

#include "hostapi/record_bytes.h"
#include "hostapi/records.h"
#include "platform/codepage.h"

namespace {

// Little-endian helpers that build the bytes a record must hold, independently of the struct.
void PutU8(std::vector<unsigned char>& b, std::size_t at, unsigned v) { b[at] = static_cast<unsigned char>(v); }
// The value is made unsigned before the shift, so a negative number gives its plain two's
// complement bytes.
void PutI32(std::vector<unsigned char>& b, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
}
// The double's bits are copied into an integer, which can be shifted; a cast would convert the
// value instead.
void PutF64(std::vector<unsigned char>& b, std::size_t at, double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, 8);
  for (int i = 0; i < 8; ++i) b[at + i] = static_cast<unsigned char>((bits >> (8 * i)) & 0xFF);
}

TEST(Records, DocumentRecordMatchesItsLayout) {
  std::vector<unsigned char> bytes(788, 0);
  PutU8(bytes, 0, 1);
  PutU8(bytes, 1, 3);
  const std::string name = platform::ToCp1251("graphic.lyt");
  std::memcpy(&bytes[513], name.data(), name.size());
  PutI32(bytes, 768, 7);
  PutU8(bytes, 772, 4);
  PutU8(bytes, 773, 2);
  PutU8(bytes, 774, 1);

  dt::DocumentRecord r;
  ASSERT_EQ(sizeof r, bytes.size());
  std::memcpy(&r, bytes.data(), bytes.size());
  EXPECT_EQ(r.hidden, 1);
  EXPECT_EQ(r.type, 3);
  EXPECT_EQ(platform::GetFixedCp1251(r.sheet.styleLibrary, sizeof r.sheet.styleLibrary), "graphic.lyt");
  // The braces copy the number out first, as a field of a packed record may lie at an address its
  // type does not allow a reference to.
  EXPECT_EQ(std::int32_t{r.sheet.styleNumber}, 7);
  EXPECT_EQ(r.sheet.format.standard.format, 4);
  EXPECT_EQ(r.sheet.format.standard.multiplicity, 2);
  EXPECT_EQ(r.sheet.format.standard.orientation, 1);

  // The user format shares the place of the standard one.
  PutF64(bytes, 772, 500);
  // The width fills bytes 772 to 779, over the three bytes written before, and the height fills
  // 780 to 787, the end of the 788-byte record.
  PutF64(bytes, 780, 300);
  std::memcpy(&r, bytes.data(), bytes.size());
  EXPECT_EQ(double{r.sheet.format.user.width}, 500);
  EXPECT_EQ(double{r.sheet.format.user.height}, 300);
}

TEST(Records, ViewRecordMatchesItsLayout) {
  std::vector<unsigned char> bytes(166, 0);
  PutF64(bytes, 2, 120.5);
  PutF64(bytes, 10, -40);
  PutF64(bytes, 18, 0.25);
  PutF64(bytes, 26, 0);
  PutI32(bytes, 34, 1);
  const std::string name = platform::ToCp1251("Развертка");
  // In this code page each Cyrillic letter is one byte, so the name takes 9 of the 128 bytes from
  // 38 to the end at 166.
  std::memcpy(&bytes[38], name.data(), name.size());

  dt::ViewRecord v;
  ASSERT_EQ(sizeof v, bytes.size());
  std::memcpy(&v, bytes.data(), bytes.size());
  EXPECT_EQ(double{v.x}, 120.5);
  EXPECT_EQ(double{v.y}, -40);
  EXPECT_EQ(double{v.scale}, 0.25);
  EXPECT_EQ(std::int32_t{v.state}, 1);
  EXPECT_EQ(platform::GetFixedCp1251(v.name, sizeof v.name), "Развертка");
}

// A record braced empty, as libraries make them, is a standard sheet: the 13 bytes after the standard
// format's three are zero too, or the host reads them as a user format's sizes.
TEST(Records, AnEmptyBracedRecordHoldsNoUserFormat) {
  alignas(dt::DocumentRecord) unsigned char dirty[sizeof(dt::DocumentRecord)];
  // Filling the memory first makes any byte the braces fail to clear show up as 0xAB; fresh memory
  // might be zero by chance.
  std::memset(dirty, 0xAB, sizeof dirty);
  const auto* record = new (dirty) dt::DocumentRecord{};
  // The format begins at 513 + 259 = 772. Its 16 bytes are compared raw, because the standard
  // format's fields cover only three of them.
  const std::vector<unsigned char> format(dirty + 513 + 259, dirty + 513 + 259 + 16);
  EXPECT_EQ(format, std::vector<unsigned char>(16, 0));
  EXPECT_EQ(record->sheet.format.user.width, 0.0);

  std::memset(dirty, 0xAB, sizeof dirty);
  const auto* sheet = new (dirty) dt::SheetFormat{};
  EXPECT_EQ(std::vector<unsigned char>(dirty, dirty + 16), std::vector<unsigned char>(16, 0));
  EXPECT_EQ(sheet->user.height, 0.0);
}

TEST(Records, SheetSettingsAreTheTailOfTheDocumentRecord) {
  // The sheet begins at byte 513 and runs to the end, 788 - 513 = 275 bytes.
  EXPECT_EQ(sizeof(dt::SheetParam), 788u - 513u);
  EXPECT_EQ(sizeof(dt::NewSheetParam), 276u);
  EXPECT_EQ(sizeof(dt::LineSegParam), 34u);
}

}  // namespace

namespace {
#pragma pack(push, 1)
// Packed, it takes 8 + 2 + 5 = 15 bytes with the code at byte 8; with normal alignment it would be
// padded to 16.
struct SmallRecord {
  double x;
  std::int16_t code;
  char name[5];
};
#pragma pack(pop)
}  // namespace

// A record made in place is zeroed exactly where it lies; one that does not fit is refused.
TEST(Records, RecordMadeInItsBytes) {
  // 18 bytes: two in front, the record's 15 from byte 2, and one behind. The three outside must
  // keep their 0xAB.
  std::vector<std::uint8_t> bytes(2 + sizeof(SmallRecord) + 1, 0xAB);
  SmallRecord& r = dt::NewRecordIn<SmallRecord>(bytes, 2);
  r.x = 150;
  r.code = -2;
  std::vector<unsigned char> expected(bytes.size(), 0);
  expected[0] = expected[1] = expected.back() = 0xAB;
  PutF64(expected, 2, 150);
  // -2 is 0xFFFE, low byte first, at 2 + 8 = 10.
  expected[10] = 0xFE, expected[11] = 0xFF;
  EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.end()), expected);
  // From byte 4 the record would need 19 of the 18 bytes. The next call starts past the end
  // itself, where size minus offset would wrap round to a huge number.
  EXPECT_THROW(dt::NewRecordIn<SmallRecord>(bytes, 4), std::out_of_range);
  EXPECT_THROW(dt::NewRecordIn<SmallRecord>(bytes, bytes.size() + 1), std::out_of_range);

  // The function fills a record, and the result is exactly that record's bytes, with nothing
  // before or after.
  const auto made = dt::RecordBytes<SmallRecord>([](SmallRecord& s) { s.code = 7; });
  ASSERT_EQ(made.size(), sizeof(SmallRecord));
  EXPECT_EQ(made[8], 7);
}
