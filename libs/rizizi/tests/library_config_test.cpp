/*
 * Builds settings files byte by byte and checks how LibraryConfig reads, rejects, writes back and
 * copies them. Header lays down the fixed part; a test then appends a 16-bit record count and the
 * records, each a 32-bit key, a 16-bit length and that many bytes. Some tests hand the bytes
 * straight to Read, others put them in Rizizi.cfg and construct a LibraryConfig on its path. A
 * changed config of the second kind is saved when it goes out of scope, so those tests close a
 * block before they read the file back.
 */
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "rizizi/base/library_config.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "test_support.h"

namespace rizizi {
namespace {

// The bytes of a settings file, built field by field from the layout (not by the code under test).
struct FileBuilder {
  std::vector<std::uint8_t> bytes;
  template <typename T>
  FileBuilder& Put(T v) {
    // The value goes in as it lies in memory, so the type argument fixes the field's width:
    // Put<std::uint16_t>(3) adds two bytes, a bare Put(3) would add four. Only trivially copyable
    // types belong here.
    const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
    bytes.insert(bytes.end(), p, p + sizeof v);
    return *this;
  }
  FileBuilder& Raw(const std::string& s) {
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  FileBuilder& Text(const std::string& utf8) {
    // The length prefix counts CP1251 bytes, not UTF-8 ones: "Сталь 20" is 13 bytes as passed in
    // and 8 in the file. It must fit 16 bits.
    const std::string cp = platform::ToCp1251(utf8);
    Put<std::uint16_t>(static_cast<std::uint16_t>(cp.size()));
    return Raw(cp);
  }
};

// Stops just before the record count, so the result is not a complete file until the caller adds
// one. The mode starts at byte 10, the first text's length at byte 14.
FileBuilder Header(int mode, const std::string& designation, const std::string& reference, std::uint16_t version = 3) {
  FileBuilder f;
  f.Raw("Zidizora").Put<std::uint16_t>(version).Put<std::int32_t>(mode).Text(designation).Text(reference);
  f.Put<float>(6.0f).Put<float>(2.7f).Put<float>(0.42f);  // thickness, density, k
  f.Put<std::uint8_t>(0);
  // Alternating 0, 1, 0, 1 makes a read that is off by one byte show up as swapped switches.
  for (int i = 0; i < 20; ++i) f.Put<std::uint8_t>(i % 2);
  f.Put<std::uint8_t>(2);
  dt::DocumentRecord format;
  // Put copies the whole record, so the bytes not set below must be defined too: the file is later
  // compared with what Write returns.
  dt::ZeroRecord(format);
  format.type = 2;
  format.sheet.format.user = {500, 300};
  f.Put(format);
  f.Put<std::uint8_t>(0);
  return f;
}

class LibraryConfigTest : public testing::HostTest {};

TEST_F(LibraryConfigTest, ReadsEveryFieldOfTheLayout) {
  FileBuilder f = Header(1, "Сталь 20", "material:st20");
  f.Put<std::uint16_t>(2);
  f.Put<std::int32_t>(3).Put<std::uint16_t>(3).Raw("abc");
  f.Put<std::int32_t>(12).Put<std::uint16_t>(1).Raw("z");
  LibraryConfig config;
  ASSERT_TRUE(config.Read(f.bytes));
  EXPECT_EQ(config.material.mode, 1);
  EXPECT_EQ(Designation(config.material), "Сталь 20");
  EXPECT_EQ(Reference(config.material), "material:st20");
  EXPECT_FLOAT_EQ(config.material.thickness, 6.0f);
  EXPECT_FLOAT_EQ(config.material.density, 2.7f);
  EXPECT_FLOAT_EQ(config.material.k, 0.42f);
  EXPECT_EQ(config.materialInUse, 0);
  EXPECT_EQ(config.switches[1], 1);
  EXPECT_EQ(config.switches[2], 0);
  EXPECT_EQ(config.showAll, 2);
  EXPECT_EQ(config.format.type, 2);
  const double width = config.format.sheet.format.user.width;
  EXPECT_EQ(width, 500);
  EXPECT_EQ(config.formatInUse, 0);
  char data[3];
  EXPECT_TRUE(config.GetBlock(3, 3, data));
  EXPECT_EQ(std::string(data, 3), "abc");
  EXPECT_FALSE(config.GetBlock(3, 4, data));  // another length is not this command's block
  // Reading is not a change; otherwise merely opening a config would rewrite its file.
  EXPECT_EQ(config.changed, 0);
  // Written back, the same bytes.
  EXPECT_EQ(config.Write(), f.bytes);
}

TEST_F(LibraryConfigTest, ModeOutsideZeroAndOneIsTheUserMode) {
  FileBuilder f = Header(7, "", "");
  f.Put<std::uint16_t>(0);
  LibraryConfig config;
  ASSERT_TRUE(config.Read(f.bytes));
  EXPECT_EQ(config.material.mode, 2);
  // Byte 10 follows the 8 bytes of magic and 2 of version and is the low byte of the mode. The 7
  // is not carried through: Write stores the mode as it was understood.
  EXPECT_EQ(config.Write()[10], 2);
}

TEST_F(LibraryConfigTest, LongTextsAreCutToTheirFields) {
  FileBuilder f = Header(0, std::string(300, 'x'), std::string(300, 'y'));
  f.Put<std::uint16_t>(0);
  LibraryConfig config;
  // Read has to step over all 300 bytes of each text, not just the part it keeps, or the fields
  // after it would be taken from the wrong place.
  ASSERT_TRUE(config.Read(f.bytes));
  EXPECT_EQ(Designation(config.material).size(), 254u);
  EXPECT_EQ(Reference(config.material).size(), 255u);
}

// A damaged or foreign file leaves every default in place and reads nothing past its end.
TEST_F(LibraryConfigTest, DamagedFilesGiveTheDefaults) {
  std::vector<std::vector<std::uint8_t>> damaged;
  FileBuilder wrongMagic = Header(1, "a", "b");
  wrongMagic.bytes[0] = 'X';
  // The count completes the file, so the magic alone is left as a reason to refuse it.
  damaged.push_back(wrongMagic.Put<std::uint16_t>(0).bytes);
  damaged.push_back(Header(1, "a", "b", 2).Put<std::uint16_t>(0).bytes);
  FileBuilder shortHeader = Header(1, "a", "b");
  // Takes away the last flag byte and the final four bytes of the document record.
  shortHeader.bytes.resize(shortHeader.bytes.size() - 5);
  damaged.push_back(shortHeader.bytes);
  damaged.push_back(Header(1, "a", "b").Put<std::uint16_t>(60000).bytes);  // absurd count
  FileBuilder shortRecord = Header(1, "a", "b");
  // The record announces 1943 bytes and 10 follow. Everything before it is well formed, so this
  // case shows that fields already read are not kept on failure.
  shortRecord.Put<std::uint16_t>(1).Put<std::int32_t>(3).Put<std::uint16_t>(1943).Raw("only a few");
  damaged.push_back(shortRecord.bytes);
  FileBuilder textPastEnd;
  textPastEnd.Raw("Zidizora").Put<std::uint16_t>(3).Put<std::int32_t>(0).Put<std::uint16_t>(500).Raw("ab");
  damaged.push_back(textPastEnd.bytes);
  damaged.push_back({});
  for (const auto& bytes : damaged) {
    LibraryConfig config;
    EXPECT_FALSE(config.Read(bytes));
    LibraryConfig defaults;
    // Comparing the written bytes covers all the stored fields at once.
    EXPECT_EQ(config.Write(), defaults.Write());
    EXPECT_EQ(config.RecordCount(), 0);
  }
}

// A damaged sheet format made every command create no document; it reads as the default format now,
// and the rest of the file is kept.
TEST_F(LibraryConfigTest, ADamagedSheetFormatGivesTheDefaultFormat) {
  const auto damage = [](dt::DocumentRecord& r, int kind) {
    switch (kind) {
      case 0: r.type = 9; break;
      case 1: r.type = 1; r.sheet.format.standard = {7, 1, 1}; break;
      case 2: r.type = 1; r.sheet.format.standard = {3, 0, 1}; break;
      case 3: r.type = 2; r.sheet.format.user = {-5, 300}; break;
      // A NaN fails every ordered comparison, so a check that only looks for sizes too small or
      // too large would let it pass.
      default: r.type = 2; r.sheet.format.user = {1e300, std::numeric_limits<double>::quiet_NaN()}; break;
    }
  };
  const LibraryConfig defaults;
  for (int kind = 0; kind < 5; ++kind) {
    FileBuilder f = Header(1, "Сталь 20", "");
    dt::DocumentRecord format;
    // Comes to 60: magic, version, mode, length and text of the designation, length of the empty
    // reference, three floats, a flag, 20 switches and showAll. A change to the layout or to the
    // designation above must be made here too.
    constexpr std::size_t kFormatAt = 8 + 2 + 4 + 2 + 8 + 2 + 12 + 1 + 20 + 1;  // "Сталь 20" is 8 bytes
    // Copied out and back because the record need not be aligned inside the byte buffer.
    std::memcpy(&format, f.bytes.data() + kFormatAt, sizeof format);
    damage(format, kind);
    std::memcpy(f.bytes.data() + kFormatAt, &format, sizeof format);
    f.Put<std::uint16_t>(0);
    LibraryConfig config;
    ASSERT_TRUE(config.Read(f.bytes)) << kind;
    EXPECT_EQ(std::memcmp(&config.format, &defaults.format, sizeof format), 0) << kind;
    EXPECT_EQ(Designation(config.material), "Сталь 20");
  }
}

TEST_F(LibraryConfigTest, DefaultsAreThoseOfTheLibrary) {
  LibraryConfig config;
  EXPECT_EQ(config.material.mode, 0);
  EXPECT_FLOAT_EQ(config.material.density, 7.85f);
  EXPECT_FLOAT_EQ(config.material.k, 0.5f);
  EXPECT_FLOAT_EQ(config.material.thickness, 5.0f);
  EXPECT_EQ(config.materialInUse, 1);
  EXPECT_EQ(config.showAll, 1);
  EXPECT_EQ(config.format.type, 1);
  const std::int32_t style = config.format.sheet.styleNumber;
  EXPECT_EQ(style, 1);
  EXPECT_EQ(config.format.sheet.format.standard.format, 3);
  EXPECT_EQ(config.format.sheet.format.standard.multiplicity, 1);
  EXPECT_EQ(config.format.sheet.format.standard.orientation, 1);
  EXPECT_EQ(config.formatInUse, 1);
  // Magic, version, then the mode 0, two empty texts, 5.0, 7.85, 0.5, ... and no record.
  const auto bytes = config.Write();
  // 843 bytes in all, 788 of them the document record. An assertion, since the next line takes the
  // first 8 bytes unchecked.
  ASSERT_EQ(bytes.size(), 8u + 2 + 4 + 2 + 2 + 12 + 1 + 20 + 1 + 788 + 1 + 2);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "Zidizora");
}

TEST_F(LibraryConfigTest, FileIsWrittenOnlyWhenChanged) {
  const std::string path = Sys("Rizizi.cfg");
  FileBuilder f = Header(0, "Ст3", "");
  f.Put<std::uint16_t>(1).Put<std::int32_t>(3).Put<std::uint16_t>(2).Raw("xy");
  ASSERT_TRUE(platform::WriteFileAtomic(path, std::string(f.bytes.begin(), f.bytes.end())));
  const auto before = platform::FileModificationTime(path);
  { LibraryConfig config(path); }
  std::vector<std::uint8_t> now;
  ASSERT_TRUE(platform::ReadFile(path, now));
  EXPECT_EQ(now, f.bytes);
  // Equal bytes alone would not reveal a rewrite with the same content; the time does.
  EXPECT_EQ(platform::FileModificationTime(path), before);
  {
    LibraryConfig config(path);
    EXPECT_NE(config.Find(200), nullptr);  // captions of the menu, never written
    config.SetBlock(4, 2, "ab");
  }
  ASSERT_TRUE(platform::ReadFile(path, now));
  LibraryConfig reread;
  ASSERT_TRUE(reread.Read(now));
  // Record 3 from the file and the new record 4. The caption entry 200 would have made it three.
  EXPECT_EQ(reread.RecordCount(), 2);
  EXPECT_NE(reread.Find(4), nullptr);
}

TEST_F(LibraryConfigTest, ForeignFileIsReplacedWholeOnTheNextChange) {
  const std::string path = Sys("Rizizi.cfg");
  FileBuilder old = Header(1, "old", "", 2);
  old.Put<std::uint16_t>(0);
  ASSERT_TRUE(platform::WriteFileAtomic(path, std::string(old.bytes.begin(), old.bytes.end())));
  {
    LibraryConfig config(path);
    // The version 2 file was refused, so its designation "old" must not show through, nor reach
    // the file saved below.
    EXPECT_EQ(Designation(config.material), "");
    config.SetBlock(3, 1, "q");
  }
  std::vector<std::uint8_t> now;
  ASSERT_TRUE(platform::ReadFile(path, now));
  LibraryConfig expected;
  expected.SetBlock(3, 1, "q");
  EXPECT_EQ(now, expected.Write());
}

TEST_F(LibraryConfigTest, CopyFromTakesRecordsAndFieldsButNotCaptions) {
  LibraryConfig a;
  a.SetCaption(3, "caption");
  a.SetBlock(3, 2, "ab");
  a.material.density = 2.0f;
  LibraryConfig b;
  b.SetBlock(9, 1, "z");
  b.CopyFrom(a);
  // The copy replaces the records rather than merging them: b had a record 9 and a has none.
  EXPECT_EQ(b.Find(9), nullptr);
  ASSERT_NE(b.Find(3), nullptr);
  EXPECT_TRUE(b.Find(3)->caption.empty());
  EXPECT_FLOAT_EQ(b.material.density, 2.0f);
  // The flag must be up after a copy, since an unchanged config is not written to its file.
  EXPECT_EQ(b.changed, 1);
}

}  // namespace
}  // namespace rizizi
