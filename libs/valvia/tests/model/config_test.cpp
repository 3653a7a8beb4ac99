/*
 * Checks how LibraryConfig reads, keeps and writes its file, by building files byte by byte and
 * comparing what comes back. CfgBytes appends raw values, File strings them into a whole file of a
 * chosen version, and the fixture puts the bytes where the library looks for its configuration.
 * The file has to be written before a LibraryConfig is constructed, since construction is what
 * loads it. A changed object must go out of scope before the file is looked at again.
 */
#include <cstring>

#include "valvia/base/library_config.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

// Builds a configuration file field by field, as its layout gives it.
class CfgBytes {
 public:
  CfgBytes& Raw(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    bytes.insert(bytes.end(), b, b + n);
    return *this;
  }
  // Appends the value's own bytes, so the type sets the field's width: a bare 11 would deduce int,
  // where Put<std::uint16_t>(11) takes two bytes. Numbers stand in the byte order of the machine
  // that runs the test.
  template <typename T>
  CfgBytes& Put(T v) {
    return Raw(&v, sizeof v);
  }
  // The length goes first as 16 bits and no terminator follows, so an 11-character name takes 2 +
  // 11 = 13 bytes.
  CfgBytes& Text(const std::string& s) {
    Put<std::uint16_t>(static_cast<std::uint16_t>(s.size()));
    return Raw(s.data(), s.size());
  }
  std::vector<std::uint8_t> bytes;
};

// A whole file of a version: style library, sections, attribute types, flags, records.
std::vector<std::uint8_t> File(std::uint16_t version, const std::vector<double>& types,
                               const std::vector<std::pair<int, std::vector<std::uint8_t>>>& records) {
  CfgBytes f;
  // Offsets the tests below count on: magic at 0, version at 2, name length at 4, name from 6 to
  // 16, the double at 17, the two section numbers at 25 and 27. The details section, 12, thus ends
  // the first 29 bytes.
  f.Raw("CL", 2).Put<std::uint16_t>(version).Text("graphic.lyt").Put<double>(3.0);
  f.Put<std::uint16_t>(11).Put<std::uint16_t>(12);
  f.Put<std::uint16_t>(static_cast<std::uint16_t>(types.size()));
  for (double t : types) f.Put(t);
  f.Put<std::uint8_t>(1).Put<std::uint16_t>(13).Put<std::uint8_t>(0);
  // A field that a version lacks is left out, not written as zero, so what follows moves up by its
  // width.
  if (version >= 4) f.Put<std::uint8_t>(1);
  f.Put<std::uint16_t>(static_cast<std::uint16_t>(records.size()));
  for (const auto& [key, data] : records) {
    f.Put<std::int32_t>(key).Put<std::uint16_t>(static_cast<std::uint16_t>(data.size()));
    f.Raw(data.data(), data.size());
  }
  if (version >= 7) f.Put<std::uint16_t>(14);
  return f.bytes;
}

class ConfigFileTest : public ValviaTest {
 protected:
  // ASSERT_TRUE returns from this helper only: if the write fails, the test is marked as failed
  // but its body runs on.
  void Write(const std::vector<std::uint8_t>& bytes) { ASSERT_TRUE(platform::WriteFileAtomic(ConfigFile(), bytes)); }
  std::vector<std::uint8_t> Read() const {
    std::vector<std::uint8_t> bytes;
    platform::ReadFile(ConfigFile(), bytes);
    return bytes;
  }
};

TEST_F(ConfigFileTest, Version7RoundTripsByteForByteAndIsNotWrittenUnchanged) {
  std::vector<double> types = DefaultAttrTypes();
  types[5] = 123456789012.0;
  // Key 218 stands before 12, so the byte comparison also fails if the records come back sorted by
  // key.
  const auto file = File(7, types, {{218, {1, 2, 3, 4}}, {12, std::vector<std::uint8_t>(84, 7)}});
  // Trailing bytes would vanish if the file were written again.
  auto withTail = file;
  withTail.push_back(0xEE);
  Write(withTail);
  {
    LibraryConfig config;
    EXPECT_EQ(config.Write(), file);
    EXPECT_EQ(config.detailsSection, 12);
    EXPECT_EQ(config.otherSection, 14);
    EXPECT_EQ(config.askPosition, 1);
    EXPECT_EQ(config.attrTypes[5], 123456789012.0);
  }
  EXPECT_EQ(Read(), withTail);
}

TEST_F(ConfigFileTest, OlderVersionsKeepTheDefaultsOfWhatTheyLack) {
  std::vector<double> types = DefaultAttrTypes();
  types[0] = 318881841268.0;  // the bends' old number, wherever it stands
  Write(File(3, types, {}));
  LibraryConfig config;
  // A version 3 file has neither the askPosition byte nor the last section number, so 0 and 30 are
  // defaults, while 11 comes from the file.
  EXPECT_EQ(config.askPosition, 0);
  EXPECT_EQ(config.otherSection, 30);
  EXPECT_EQ(config.standardSection, 11);
  EXPECT_EQ(config.attrTypes[0], 246547204629.0);

  // A longer list than the library knows is read past and dropped.
  std::vector<double> more(23, 5.0);
  Write(File(7, more, {{15, {9}}}));
  LibraryConfig longer;
  EXPECT_EQ(longer.attrTypes, DefaultAttrTypes());
  std::uint8_t record = 0;
  EXPECT_TRUE(longer.GetBlock(1, &record, 15)) << "the fields after the list are read";
  EXPECT_EQ(longer.otherSection, 14);
}

TEST_F(ConfigFileTest, DamagedFilesKeepWhatWasReadAndAreRewrittenWholeOnTheNextChange) {
  const auto good = File(7, DefaultAttrTypes(), {{12, std::vector<std::uint8_t>(84, 1)}});
  CfgBytes badMagic;
  badMagic.Raw("LC", 2).Put<std::uint16_t>(7);
  CfgBytes oldVersion;
  oldVersion.Raw("CL", 2).Put<std::uint16_t>(2).Text("x.lyt");
  CfgBytes hugeTypes;  // a count far beyond the bytes that follow
  hugeTypes.Raw("CL", 2).Put<std::uint16_t>(7).Text("").Put<double>(1).Put<std::uint16_t>(1).Put<std::uint16_t>(2);
  hugeTypes.Put<std::uint16_t>(65535).Put<double>(1);
  auto hugeRecord = File(7, DefaultAttrTypes(), {{12, {1, 2}}});
  // Counted from the end: 2 bytes of the last section, 2 of data, 2 of the length itself. With
  // both set to 0xFF the length reads 65535 in either byte order.
  const std::size_t lengthAt = hugeRecord.size() - 2 - 2 - 2;  // the record's length field
  hugeRecord[lengthAt] = 0xFF;
  hugeRecord[lengthAt + 1] = 0xFF;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::uint16_t details;  // what the details section reads as
  };
  std::vector<Case> cases = {{"another magic", badMagic.bytes, 20},
                             {"version 2", oldVersion.bytes, 20},
                             {"absurd count of attribute types", hugeTypes.bytes, 2},
                             {"a record longer than the file", hugeRecord, 12}};
  // The cuts fall at 1, 8, 15, 22, 29 and so on. At 22 the details section is not reached and the
  // default 20 stays; at 29 its second byte is the last in the file, so 12 is read.
  for (std::size_t cut = 1; cut < good.size(); cut += 7) {
    cases.push_back({"cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(cut)),
                     static_cast<std::uint16_t>(cut >= 29 ? 12 : 20)});
  }
  for (const Case& c : cases) {
    Write(c.bytes);
    {
      // The inner scope ends this object before the next one loads the file, so the new block must
      // have reached the disk by then without a call to save it.
      LibraryConfig config;
      EXPECT_EQ(config.detailsSection, c.details) << c.what << " " << c.bytes.size();
      const std::uint8_t block[3] = {1, 2, 3};
      config.SetBlock(3, block, 99);
    }
    LibraryConfig again;
    std::uint8_t block[3] = {};
    EXPECT_TRUE(again.GetBlock(3, block, 99)) << c.what << ": written whole, read back";
    EXPECT_EQ(Read().size(), again.Write().size()) << c.what;
  }
}

TEST_F(ConfigFileTest, BlocksAreKeyedAndTakenOnlyAtTheirLength) {
  LibraryConfig config;
  const std::uint8_t data[4] = {1, 2, 3, 4};
  config.SetBlock(4, data, 20);
  config.SetBlock(4, data, 3);
  std::uint8_t out[5] = {9, 9, 9, 9, 9};
  EXPECT_FALSE(config.GetBlock(5, out, 20));
  EXPECT_EQ(out[0], 9) << "another length leaves the buffer";
  EXPECT_FALSE(config.GetBlock(4, out, 21));
  EXPECT_TRUE(config.GetBlock(4, out, 20));
  EXPECT_EQ(out[3], 4);
  const std::uint8_t other[4] = {5, 6, 7, 8};
  config.SetBlock(4, other, 20);
  EXPECT_TRUE(config.GetBlock(4, out, 20));
  EXPECT_EQ(out[0], 5);
  EXPECT_EQ(config.Records().size(), 2u) << "replaced, not added";
  // An empty style library is written with length 0 and no bytes; records of length 0 are left out.
  config.styleLibrary.clear();
  config.SetBlock(0, nullptr, 7);
  const auto bytes = config.Write();
  // Bytes 0 to 3 are the magic and the version, so these two are the name's length.
  EXPECT_EQ(bytes[4], 0);
  EXPECT_EQ(bytes[5], 0);
  LibraryConfig copy;
  copy.Read(bytes);
  // Length 0 is asked for on purpose: an empty record under key 7 would match it, so false shows
  // that none was written.
  EXPECT_FALSE(copy.GetBlock(0, out, 7));
  config.changed = 0;
}

TEST_F(ConfigFileTest, AttributeTypeOfEachCommand) {
  LibraryConfig config;
  const auto& t = config.attrTypes;
  struct Case {
    int command, kind;
    bool notWaterGas;
    double expected;
  };
  // The kind and the flag decide together for some commands: 27 with kind 3 gives t[11] when the
  // flag is set and t[10] when it is not, and with kind 1 it gives t[3]. Command 43 yields a plain
  // 0, not an entry of the list.
  const Case cases[] = {
      {12, 3, false, t[10]}, {12, 2, false, t[8]}, {19, 3, false, t[11]}, {20, 1, false, t[8]},
      {22, 2, false, t[8]},  {27, 3, true, t[11]}, {27, 3, false, t[10]}, {27, 1, false, t[3]},
      {42, 1, false, t[17]}, {43, 1, false, 0},    {34, 1, false, t[21]}, {2, 1, false, t[0]},
  };
  for (const Case& c : cases) EXPECT_EQ(config.AttrTypeNumber(c.command, c.kind, c.notWaterGas), c.expected) << c.command;
  EXPECT_EQ(config.AttrTypeNumber(0, 1, false), 0);
  EXPECT_TRUE(Traced("Ошибка! Неверный номер команды"));
}

}  // namespace
}  // namespace valvia::testing
