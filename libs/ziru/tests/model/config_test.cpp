// Ziru.cfg: the v5 layout, older versions, damaged files, the records and the attribute types.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ziru/base/resource_ids.h"
#include "ziru/config/library_config.h"
#include "platform/files.h"
#include "test_support.h"

namespace ziru {
namespace {

// Builds a file field by field, independent of the writer.
struct Bytes {
  std::vector<std::uint8_t> b;
  // Appends the raw object bytes of v, so the width of T is the width of the field. A bare 21
  // would go in as a four-byte int, which is why the callers below name the type. Byte order is
  // that of the machine running the test.
  template <typename T>
  Bytes& Put(T v) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
    b.insert(b.end(), p, p + sizeof v);
    return *this;
  }
  // A string is a 16-bit length and then its characters without a terminator: "lib.lyt" takes 2 +
  // 7 = 9 bytes.
  Bytes& Text(const std::string& s) {
    Put(static_cast<std::uint16_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
};

// A file of the given version with sections 21/22, assembly 15 kits 41 materials 36 (v5), attribute
// types as given, create spc on, standard style off, ask position on, and one record of key 21.
Bytes File(std::uint16_t version, std::vector<double> types = {7e9, 8e9, 9e9, 10e9}) {
  Bytes f;
  f.Put('C').Put('L').Put(version).Text("lib.lyt").Put(2.0).Put<std::uint16_t>(21).Put<std::uint16_t>(22);
  if (version >= 5) f.Put<std::uint16_t>(15).Put<std::uint16_t>(41).Put<std::uint16_t>(36);
  f.Put(static_cast<std::uint16_t>(types.size()));
  for (double t : types) f.Put(t);
  // The 37 is a second materials section, put between the two flags. It differs from the 36 above
  // so that a test can tell which copy the reader kept.
  f.Put<std::uint8_t>(1).Put<std::uint16_t>(37).Put<std::uint8_t>(0);
  if (version >= 4) f.Put<std::uint8_t>(1);
  f.Put<std::uint16_t>(1).Put<std::int32_t>(21).Put<std::uint16_t>(3).Put<std::uint8_t>(7).Put<std::uint8_t>(8).Put<std::uint8_t>(9);
  return f;
}

class Config : public testing::HostTest {};

// These defaults are what the later tests look for when a field was absent or refused, for example
// 25 against the 21 in the file.
TEST_F(Config, InitialValues) {
  LibraryConfig c("");
  EXPECT_EQ(c.standardSection, 25);
  EXPECT_EQ(c.detailsSection, 20);
  EXPECT_EQ(c.assemblySection, 15);
  EXPECT_EQ(c.materialsSection, 35);
  EXPECT_EQ(c.kitsSection, 40);
  ASSERT_EQ(c.attrTypes.size(), 4u);
  EXPECT_DOUBLE_EQ(c.attrTypes[0], 189537597240.0);
  EXPECT_DOUBLE_EQ(c.attrTypes[3], 181749306535.0);
  EXPECT_FALSE(c.createSpc);
  EXPECT_TRUE(c.standardStyle);
  EXPECT_FALSE(c.askNewPosition);
}

TEST_F(Config, VersionFiveReadsEverything) {
  LibraryConfig c("");
  c.Read(File(5).b);
  EXPECT_EQ(c.standardSection, 21);
  EXPECT_EQ(c.detailsSection, 22);
  EXPECT_EQ(c.assemblySection, 15);
  EXPECT_EQ(c.kitsSection, 41);
  EXPECT_EQ(c.materialsSection, 37);  // the later copy stays
  EXPECT_DOUBLE_EQ(c.styleNumber, 2.0);
  EXPECT_DOUBLE_EQ(c.attrTypes[2], 9e9);
  EXPECT_TRUE(c.createSpc);
  EXPECT_FALSE(c.standardStyle);
  EXPECT_TRUE(c.askNewPosition);
  std::uint8_t block[3] = {};
  EXPECT_TRUE(c.GetBlock(block, 21));
  EXPECT_EQ(block[2], 9);
  std::uint8_t other[4] = {1, 1, 1, 1};
  // The stored record has 3 bytes and the buffer 4. Filling the buffer with ones shows that a
  // refusal leaves it untouched.
  EXPECT_FALSE(c.GetBlock(other, 21));  // another length is not this element's block
  EXPECT_EQ(other[0], 1);
}

// Finding the record at the end proves that the reader skipped just the fields its version lacks.
// Had version 3 been read with the ask position byte, the low byte of the record count would have
// been taken for the flag.
TEST_F(Config, OlderVersions) {
  LibraryConfig v4("");
  v4.Read(File(4).b);
  EXPECT_EQ(v4.assemblySection, 15);
  EXPECT_EQ(v4.kitsSection, 40);
  EXPECT_TRUE(v4.askNewPosition);
  ASSERT_EQ(v4.Records().size(), 1u);

  LibraryConfig v3("");
  v3.Read(File(3).b);
  EXPECT_FALSE(v3.askNewPosition);
  EXPECT_EQ(v3.Records().size(), 1u);

  // These versions are refused as a whole: the sections 21 and 22 are present in the bytes, yet
  // the default 25 stays.
  for (std::uint16_t bad : {0, 2}) {
    LibraryConfig old("");
    old.Read(File(bad).b);
    EXPECT_EQ(old.standardSection, 25) << bad;
    EXPECT_TRUE(old.Records().empty());
  }
  Bytes wrong = File(5);
  wrong.b[0] = 'X';
  LibraryConfig other("");
  other.Read(wrong.b);
  EXPECT_EQ(other.standardSection, 25);
}

TEST_F(Config, AttributeTypeCounts) {
  LibraryConfig three("");
  three.Read(File(5, {7e9, 8e9, 9e9}).b);
  EXPECT_DOUBLE_EQ(three.attrTypes[2], 9e9);
  EXPECT_DOUBLE_EQ(three.attrTypes[3], 181749306535.0);
  EXPECT_TRUE(three.createSpc);  // the fields after the list are in place

  LibraryConfig five("");
  // Five types are more than the four slots, so none is taken over and the default stays in slot
  // 0. The 40 bytes of the list must still be stepped over, or createSpc would be read from inside
  // it.
  five.Read(File(5, {1e10, 2e10, 3e10, 4e10, 5e10}).b);
  EXPECT_DOUBLE_EQ(five.attrTypes[0], 189537597240.0);
  EXPECT_TRUE(five.createSpc);
}

TEST_F(Config, CutShortKeepsWhatWasReadAndNothingBeyond) {
  const Bytes whole = File(5);
  // Tries each proper prefix. The one record ends with the file, so even a cut of one byte leaves
  // it incomplete and it must not appear.
  for (std::size_t n = 0; n < whole.b.size(); ++n) {
    LibraryConfig c("");
    c.Read(std::span<const std::uint8_t>(whole.b.data(), n));
    EXPECT_TRUE(c.Records().empty()) << n;
    // Signature, version, text length, seven characters, style number and one section make 23
    // bytes. From that length on the standard section is complete and must survive the cut.
    if (n >= 2 + 2 + 2 + 7 + 8 + 2) {
      EXPECT_EQ(c.standardSection, 21) << n;
    }
  }
  // A record count beyond the end, and a record whose length runs past it.
  Bytes longer = File(5);
  // Takes off the record data, its length, its key and the record count, 11 bytes in all, leaving
  // 70. The next statement writes a new record part in their place.
  longer.b.resize(longer.b.size() - 3 - 2 - 4 - 2);
  // Nine records are announced, but the bytes hold one whole record of key 20 and then a header
  // promising 500 bytes with one present. Reading has to stop there and keep the first.
  longer.Put<std::uint16_t>(9).Put<std::int32_t>(20).Put<std::uint16_t>(1).Put<std::uint8_t>(5)
      .Put<std::int32_t>(21).Put<std::uint16_t>(500).Put<std::uint8_t>(1);
  LibraryConfig c("");
  c.Read(longer.b);
  ASSERT_EQ(c.Records().size(), 1u);
  EXPECT_EQ(c.Records()[0].key, 20);
}

TEST_F(Config, WritesVersionFiveWholeAndReadsItBack) {
  const std::string path = Sys("Ziru.cfg");
  {
    Bytes damaged = File(5);
    // Twenty bytes end inside the style number, since the text stops at 13 and the number needs 8
    // more.
    damaged.b.resize(20);
    ASSERT_TRUE(platform::WriteFileAtomic(path, std::span<const std::uint8_t>(damaged.b)));
    // The inner scope matters: no save is called here, and the file is complete once c has gone.
    // Reading it back must come after the closing brace.
    LibraryConfig c(path);
    c.assemblySection = 15;
    c.kitsSection = 41;
    c.materialsSection = 36;
    // C++ has no arrays of length zero, so the empty block is a span of length 0 over a one-byte
    // array.
    const std::uint8_t empty[1] = {};
    c.SetBlock(std::span<const std::uint8_t>(empty, 0), 33);  // no data: not written
    const std::uint8_t block[2] = {4, 5};
    c.SetBlock(block, 21);
  }
  LibraryConfig back(path);
  EXPECT_EQ(back.assemblySection, 15);
  EXPECT_EQ(back.kitsSection, 41);
  EXPECT_EQ(back.materialsSection, 36);
  ASSERT_EQ(back.Records().size(), 1u);
  EXPECT_EQ(back.Records()[0].key, 21);
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(platform::ReadFile(path, bytes));
  ASSERT_GE(bytes.size(), 4u);
  // Byte 2 is the low byte of the version, after the two signature letters.
  EXPECT_EQ(bytes[2], 5);
  EXPECT_FALSE(back.changed);
}

TEST_F(Config, UnchangedIsNotWritten) {
  { LibraryConfig c(Sys("Ziru.cfg")); }
  EXPECT_FALSE(std::filesystem::exists(Sys("Ziru.cfg")));
}

TEST_F(Config, AttrTypeNumberByCommand) {
  LibraryConfig c("");
  c.attrTypes = {1, 2, 3, 4};
  EXPECT_EQ(c.AttrTypeNumber(cmd::kFlange28759, 1), 1);
  EXPECT_EQ(c.AttrTypeNumber(cmd::kGasket, 1), 2);
  EXPECT_EQ(c.AttrTypeNumber(cmd::kSupportLug, 1), 3);
  EXPECT_EQ(c.AttrTypeNumber(cmd::kSupportLug, 2), 4);
  EXPECT_EQ(c.AttrTypeNumber(cmd::kEllipticHead, 1), 0);
  EXPECT_EQ(c.AttrTypeNumber(cmd::kChooser, 1), 0);
  // Two commands above give 0, but the message is counted once, so a result of 0 does not by
  // itself mean that an error was traced.
  EXPECT_EQ(CountTraced("Неверный номер команды"), 1);
}

}  // namespace
}  // namespace ziru
