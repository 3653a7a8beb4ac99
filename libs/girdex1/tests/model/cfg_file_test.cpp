// girdex.cfg: the layout byte for byte, the round trip of every block, and damaged or foreign files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

#include "girdex1_fixture.h"
#include "libkit/byte_stream.h"
#include "platform/codepage.h"

namespace girdex1::testing {
namespace {

constexpr const char* kDamaged = "Ошибка в структуре файла конфигурации.";

// Builds file bytes the way the layout gives them.
struct Bytes {
  std::string s;
  // The length goes into a single byte, so a text may have at most 255 bytes.
  Bytes& Str(const std::string& text) {
    s.push_back(static_cast<char>(text.size()));
    s += text;
    return *this;
  }
  Bytes& U8(std::uint8_t v) {
    s.push_back(static_cast<char>(v));
    return *this;
  }
  // Writes as many bytes as the type has, so callers spell out the integer type: a plain 500 and a
  // std::int64_t would give different layouts.
  template <class T>
  Bytes& Raw(const T& v) {
    s.append(reinterpret_cast<const char*>(&v), sizeof v);
    return *this;
  }
  // A record is its size in four bytes followed by its memory image, so changing a field of such a
  // struct changes the file layout.
  template <class T>
  Bytes& Rec(const T& v) {
    return Raw(static_cast<std::uint32_t>(sizeof v)).Raw(v);
  }
};

class CfgFileTest : public Girdex1Test {
 protected:
  // The temporary stream is closed at the end of the statement, so the bytes are on disk before a
  // test goes on to read them.
  static void WriteFile(const std::string& bytes) { std::ofstream(CfgFile::FilePath(), std::ios::binary) << bytes; }
  // Every block present, with values apart from the defaults.
  static void FillEveryBlock(CfgFile& c) {
    ProfileStruct p;
    c.GetProfileParam(p);
    p.height = 63;
    c.SetProfileParam(p);
    UnitBaseStruct base;
    base.Init();
    base.boltDiameter = 16;
    c.SetSimpleParam(base, 3);
    JointStruct joint;
    joint.Init();
    joint.holes = 6;
    c.SetJointUnitParam(joint, base);
    CrosUnitStruct cross;
    cross.cutGap = 22;
    c.SetCrossParam(base, cross);
    SpiderStruct spider;
    spider.Init();
    spider.pitchLower = 70;
    c.SetSpiderUnitParam(base, spider);
    ShoeUnitStruct shoe;
    shoe.plateWidth = 180;
    girdex1::SArray<ShoeProfileStruct> shoes(0, 1);
    ShoeProfileStruct member;
    member.Init();
    member.jointEnd = 2;
    member.holes = 4;
    shoes.Add(member);
    shoes.Add(member);
    c.SetShoeParam(base, shoe, shoes);
    FashionBaseStruct plate;
    plate.Init();
    plate.plateMarking[0] = 'X';
    girdex1::SArray<FashionStruct> gussets(0, 1);
    FashionStruct g;
    g.Init();
    g.endDistance = -5;
    gussets.Add(g);
    c.SetFashionUnitParam(base, plate, gussets);
    std::strcpy(c.projectData.projectName, "P-17");
    c.projectData.boltStandard = 1;
    std::strcpy(c.projectData.comment, "kept for the process only");
    // The project data is filled in directly, without a setter call, so its block has to be marked
    // present by hand.
    c.blockPresent[CfgFile::kProject] = 1;
    c.processAll = 1;
    c.openCreated = 0;
    c.zoomStep = 250;
    c.controlLogPath = "D:\\Журнал";
    // The tests read these values back from numbered members: the scheme's widths from grid0, kind
    // E from grid2, B from grid3, C from grid4 and D from grid5.
    const GridWidthsParam widths{150, 300};
    c.SetGridParam(&widths, kGridKindScheme);
    const SegmentLengthParam a{120};
    c.SetGridParam(&a, kGridKindA);
    Segment2Param e;
    e.length = 90;
    e.flags = 7;
    e.lowerSpans.Add(10);
    e.upperSpans.Add(20);
    e.upperSpans.Add(30);
    c.SetGridParam(&e, kGridKindE);
    const SegmentValueParam b{80, 5, 40};
    c.SetGridParam(&b, kGridKindB);
    const SegmentValueParam cc{70, 4, 12.5f};
    c.SetGridParam(&cc, kGridKindC);
    Segment5Param d;
    d.length = 60;
    d.flags = 1;
    d.spans.Add(15);
    c.SetGridParam(&d, kGridKindD);
  }
};

// The sum is 5 + 4 + 4 bytes for the three texts, 8 for the flags of the absent blocks from
// profile to project, 1 + 1 + 4 for processAll, openCreated and zoomStep, and 6 for the grid
// flags. An absent block costs just its flag byte.
TEST_F(CfgFileTest, AConfigurationWithNoBlockIsThirtyThreeBytes) {
  ASSERT_EQ(CfgFile::cfgFile.WriteCfgFile(), 1);
  Bytes expected;
  expected.Str("OP02").Str("C:\\").Str("C:\\");
  for (int i = 0; i < 8; ++i) expected.U8(0);
  expected.U8(0).U8(1).Raw(std::int32_t{500});
  for (int i = 0; i < 6; ++i) expected.U8(0);
  EXPECT_EQ(expected.s.size(), 33u);
  EXPECT_EQ(CfgBytes(), expected.s);
}

TEST_F(CfgFileTest, BlocksFollowTheLayoutAndReadBackInANewProcess) {
  CfgFile& c = CfgFile::cfgFile;
  FillEveryBlock(c);
  const std::string written = c.WriteBytes();

  // The simple block sits after the profile block; the spider block before the shoe block.
  Bytes head;
  // The path is stored in code page 1251, where it takes 9 bytes; the UTF-8 text in memory is
  // longer, so offsets have to be taken from the converted form.
  head.Str("OP02").Str("C:\\").Str(platform::ToCp1251("D:\\Журнал"));
  ASSERT_EQ(written.compare(0, head.s.size(), head.s), 0);
  // The texts take 19 bytes; then come the profile block's flag, its record size and its 511
  // bytes, which puts the simple block's flag at offset 535.
  const std::size_t simple = head.s.size() + 1 + 4 + 511;
  EXPECT_EQ(written[simple], 1);
  std::uint32_t length = 0;
  std::memcpy(&length, written.data() + simple + 1, 4);
  EXPECT_EQ(length, 103u);

  CfgFile fresh;  // what a new process builds before it reads
  EXPECT_TRUE(fresh.ReadBytes(written));
  // Writing again compares every stored field at once, including those not checked one by one
  // below.
  EXPECT_EQ(fresh.WriteBytes(), written);
  EXPECT_EQ(std::memcmp(fresh.blockPresent, c.blockPresent, sizeof c.blockPresent), 0);
  EXPECT_EQ(fresh.profileDefaults.height, 63.f);
  EXPECT_EQ(fresh.simpleBoltCount, 3);
  EXPECT_EQ(fresh.simpleBase.boltDiameter, 16.f);
  EXPECT_EQ(fresh.crossJoint.cutGap, 22.f);
  EXPECT_EQ(fresh.spiderJoint.pitchLower, 70.f);
  EXPECT_EQ(fresh.shoeJoint.plateWidth, 180.f);
  ASSERT_EQ(fresh.shoeProfiles.Count(), 2u);
  EXPECT_EQ(fresh.shoeProfiles[1].jointEnd, 2);
  ASSERT_EQ(fresh.gussetProfiles.Count(), 1u);
  EXPECT_EQ(fresh.gussetProfiles[0].endDistance, -5.f);
  EXPECT_STREQ(fresh.projectData.projectName, "P-17");
  EXPECT_EQ(fresh.projectData.boltStandard, 1);
  EXPECT_EQ(fresh.processAll, 1);
  EXPECT_EQ(fresh.openCreated, 0);
  EXPECT_EQ(fresh.zoomStep, 250);
  EXPECT_EQ(fresh.controlLogPath, "D:\\Журнал");
  EXPECT_EQ(fresh.grid2.upperSpans.Count(), 2u);
  EXPECT_EQ(fresh.grid4.value, 12.5f);
  // Kept for the process only: back to their defaults.
  EXPECT_NE(fresh.gussetPlate.plateMarking[0], 'X');
  EXPECT_STREQ(fresh.projectData.comment, "");
}

TEST_F(CfgFileTest, AFileCutInsideTheButtBlockShowsTheMessageAndKeepsTheDefaults) {
  CfgFile& c = CfgFile::cfgFile;
  FillEveryBlock(c);
  const std::string full = c.WriteBytes();
  // Clears what FillEveryBlock left in the shared object, so that the defaults checked below can
  // only come from the read, and lets ReadCfgFile run again.
  ResetConfiguration();
  // The texts take 19 bytes, the profile block 516 and the simple block 1 + 4 + 103 + 4 + 4 = 116,
  // so the butt block's flag is at 651. The cut keeps that flag, the record size and 100 bytes
  // after it.
  const std::size_t butt = 5 + 4 + 1 + 9 + 1 + 4 + 511 + 1 + 4 + 103 + 4 + 4;
  ASSERT_EQ(full[butt], 1);
  WriteFile(full.substr(0, butt + 1 + 4 + 100));
  c.ReadCfgFile();
  EXPECT_EQ(CountTraced(kDamaged), 1);
  EXPECT_EQ(c.simpleBoltCount, 1);  // read before the cut, reset with the rest
  EXPECT_EQ(c.profileDefaults.height, 40.f);
  EXPECT_EQ(c.buttJoint.holes, 10);
  EXPECT_EQ(c.zoomStep, 500);
  EXPECT_EQ(c.grid0.topWidth, 100.f);
  for (std::uint8_t flag : c.blockPresent) EXPECT_EQ(flag, 0);
  c.ReadCfgFile();  // once per process
  EXPECT_EQ(CountTraced(kDamaged), 1);
}

// A first text other than OP02 ends the read before any block is looked at, so the 0x01 bytes
// after it, which would pass for flags, do no harm. The write gives the 33 bytes of an empty
// configuration, replacing the file and not adding to it.
TEST_F(CfgFileTest, AForeignFileLeavesTheDefaultsSilentlyAndTheNextWriteReplacesIt) {
  WriteFile(Bytes().Str("OP03").Str("X:\\").s + std::string(40, '\x01'));
  CfgFile& c = CfgFile::cfgFile;
  c.ReadCfgFile();
  EXPECT_FALSE(Traced(kDamaged));
  EXPECT_EQ(c.profileFolder, "C:\\");
  ASSERT_EQ(c.WriteCfgFile(), 1);
  EXPECT_EQ(CfgBytes().size(), 33u);
}

TEST_F(CfgFileTest, AHugeMemberCountReadsWhatIsThereAndStopsAtTheEnd) {
  UnitBaseStruct base;
  base.Init();
  ShoeUnitStruct shoe;
  ShoeProfileStruct member;
  member.Init();
  member.holes = 2;
  Bytes b;
  b.Str("OP02").Str("C:\\").Str("C:\\");
  for (int i = 0; i < 4; ++i) b.U8(0);  // profile, simple, butt, cross
  b.U8(0);                             // spider
  // After the two headers come the size of one member and the count, then the members with no size
  // of their own. The count claims 4000000000 members of 44 bytes, 176 GB, so the list can only
  // grow as records are read and must not be sized from the count.
  b.U8(1).Rec(base).Rec(shoe).Raw(std::uint32_t{44}).Raw(std::uint32_t{4000000000u}).Raw(member).Raw(member);
  WriteFile(b.s);
  CfgFile& c = CfgFile::cfgFile;
  c.ReadCfgFile();
  EXPECT_EQ(CountTraced(kDamaged), 1);
  ASSERT_EQ(c.shoeProfiles.Count(), 2u);  // the member lists keep what was read
  EXPECT_EQ(c.shoeProfiles[1].holes, 2);
}

// Reading a record of no bytes never reaches the end of the file, so running out of data cannot
// stop a loop over 4000000000 of them. The size itself has to be refused, before the first member
// is added.
TEST_F(CfgFileTest, AMemberRecordOfNoBytesIsADamagedFile) {
  UnitBaseStruct base;
  base.Init();
  Bytes b;
  b.Str("OP02").Str("C:\\").Str("C:\\");
  for (int i = 0; i < 6; ++i) b.U8(0);  // profile, simple, butt, cross, spider, shoe
  b.U8(1).Rec(base).Raw(std::uint32_t{0}).Raw(std::uint32_t{4000000000u});
  WriteFile(b.s);
  CfgFile::cfgFile.ReadCfgFile();
  EXPECT_EQ(CountTraced(kDamaged), 1);
  EXPECT_EQ(CfgFile::cfgFile.gussetProfiles.Count(), 0u);
}

TEST_F(CfgFileTest, ValuesOutsideTheirRangesFallBackToTheirBlocksDefaults) {
  CfgFile& c = CfgFile::cfgFile;
  FillEveryBlock(c);
  // WriteBytes stores values as they are; the ranges are checked on reading. That is what lets
  // this test produce a file of sound structure with bad values in it.
  c.simpleBase.size2 = std::numeric_limits<float>::quiet_NaN();
  c.shoeProfiles[0].holes = -4;
  c.shoeProfiles[1].bolts = 6;  // not a multiple of its 4 holes: no item of the dialog's list
  FashionStruct odd = c.gussetProfiles[0];
  odd.boltDiameter = 13;  // not among the dialog's diameters
  c.gussetProfiles.Add(odd);
  // Together with the one from FillEveryBlock this makes 12 spans, too many for the block to be
  // accepted.
  for (int i = 0; i < 11; ++i) c.grid5.spans.Add(1);
  c.zoomStep = 0;
  c.grid3.value = 500;  // a brace beyond the segment's length
  const std::string bytes = c.WriteBytes();
  CfgFile fresh;
  EXPECT_TRUE(fresh.ReadBytes(bytes));  // sound structure: no message
  EXPECT_EQ(fresh.blockPresent[CfgFile::kSimple], 0);
  EXPECT_EQ(fresh.simpleBase.size2, 30.f);
  // The bolt count of 3 was valid, but it belongs to the same block as the NaN and falls back with
  // it.
  EXPECT_EQ(fresh.simpleBoltCount, 1);
  ASSERT_EQ(fresh.shoeProfiles.Count(), 2u);
  // Member lists fall back record by record: a bad member gets its defaults in place, so the list
  // keeps its length and the other members their positions.
  EXPECT_EQ(fresh.shoeProfiles[0].holes, 8);  // that record's Init
  EXPECT_EQ(fresh.shoeProfiles[1].holes, 8);
  ASSERT_EQ(fresh.gussetProfiles.Count(), 2u);
  EXPECT_EQ(fresh.gussetProfiles[0].endDistance, -5.f);  // a sound record is kept
  EXPECT_EQ(fresh.gussetProfiles[1].boltDiameter, 12.f);
  EXPECT_EQ(fresh.blockPresent[CfgFile::kGrid5], 0);
  EXPECT_EQ(fresh.grid5.spans.Count(), 0u);
  EXPECT_EQ(fresh.grid3.value, 0.f);
  EXPECT_EQ(fresh.zoomStep, 500);
  EXPECT_EQ(fresh.profileDefaults.height, 63.f);  // the other blocks are taken
  EXPECT_FALSE(Traced(kDamaged));
}

TEST_F(CfgFileTest, ABlockOutOfRangeStillReadsItsMemberListAndTheBlocksAfterIt) {
  // The shoe's header fails its ranges: the kind's defaults, then its member list read on its own;
  // the project's bolt standard fails: its name stays; neither counts as present, the rest is taken.
  CfgFile& c = CfgFile::cfgFile;
  FillEveryBlock(c);
  c.shoeJoint.plateWidth = std::numeric_limits<float>::infinity();
  c.projectData.boltStandard = 2;
  const std::string bytes = c.WriteBytes();
  CfgFile fresh;
  EXPECT_TRUE(fresh.ReadBytes(bytes));
  EXPECT_EQ(fresh.blockPresent[CfgFile::kShoe], 0);
  EXPECT_EQ(fresh.shoeJoint.plateWidth, ShoeUnitStruct().plateWidth);
  // A block carries no total size by which it could be skipped. The list has to be read even after
  // a rejected header, or the gusset block would be looked for in the middle of the shoe's
  // members.
  ASSERT_EQ(fresh.shoeProfiles.Count(), 2u);
  EXPECT_EQ(fresh.shoeProfiles[1].jointEnd, 2);
  EXPECT_EQ(fresh.blockPresent[CfgFile::kProject], 0);
  EXPECT_STRNE(fresh.projectData.projectName, "P-17");
  EXPECT_EQ(fresh.blockPresent[CfgFile::kGusset], 1);
  EXPECT_EQ(fresh.gussetProfiles[0].endDistance, -5.f);
  EXPECT_EQ(fresh.zoomStep, 250);
  EXPECT_EQ(fresh.grid5.spans.Count(), 1u);
  EXPECT_FALSE(Traced(kDamaged));
}

TEST_F(CfgFileTest, AFileCutAnywhereReadsSafelyAndWritesBackWhole) {
  CfgFile& c = CfgFile::cfgFile;
  FillEveryBlock(c);
  const std::string full = c.WriteBytes();
  for (std::size_t n = 0; n < full.size(); ++n) {
    CfgFile fresh;
    // The result is left unchecked, because the rule tested here is about the state left behind:
    // whatever a cut file yields, from no bytes up to all but the last, must write a file that
    // reads without error and writes back the same bytes.
    fresh.ReadBytes(full.substr(0, n));
    const std::string back = fresh.WriteBytes();
    CfgFile again;
    ASSERT_TRUE(again.ReadBytes(back)) << "cut at " << n;
    ASSERT_EQ(again.WriteBytes(), back) << "cut at " << n;
  }
}

TEST_F(CfgFileTest, MemberRecordsComeFromTheStoreOrTheirDefaults) {
  CfgFile& c = CfgFile::cfgFile;
  UnitBaseStruct base;
  base.Init();
  ShoeUnitStruct shoe;
  girdex1::SArray<ShoeProfileStruct> stored(0, 1);
  ShoeProfileStruct m;
  m.Init();
  m.holes = 3;
  m.jointEnd = 2;
  stored.Add(m);
  stored.Add(m);
  c.SetShoeParam(base, shoe, stored);
  girdex1::SArray<ShoeProfileStruct> list(0, 1);
  ShoeProfileStruct blank{};
  for (int i = 0; i < 4; ++i) list.Add(blank);
  // The last argument is the index, used both for the store and for the caller's list, whose entry
  // must already exist. The store holds two records, so index 1 is copied from it and index 3 gets
  // the defaults; the zeroed blanks show that both were written.
  c.GetShoeParam(base, shoe, list, 1);
  c.GetShoeParam(base, shoe, list, 3);
  EXPECT_EQ(list[1].holes, 3);
  EXPECT_EQ(list[1].jointEnd, 2);
  EXPECT_EQ(list[3].holes, 8);  // beyond the store: Init
  EXPECT_EQ(list[3].jointEnd, 1);
  EXPECT_EQ(list.Count(), 4u);

  FashionStruct to;
  to.Init();
  to.jointEnd = 1;
  FashionStruct from;
  from.Init();
  from.jointEnd = 2;
  from.holes = 9;
  // With false the target keeps its own jointEnd while the other data, such as holes, is taken
  // over.
  to.Assign(from, false);
  EXPECT_EQ(to.jointEnd, 1);
  EXPECT_EQ(to.holes, 9);
}

// The settings folder named here does not exist, and the writer reports 0 instead of creating it.
TEST_F(CfgFileTest, AFileThatCannotBeCreatedIsNotWritten) {
  platform::SetFolder(dt::kFolderSettings, (folder_ / "no" / "such").string());
  EXPECT_EQ(CfgFile::cfgFile.WriteCfgFile(), 0);
  platform::SetFolder(dt::kFolderSettings, Settings().string());
}

}  // namespace
}  // namespace girdex1::testing
