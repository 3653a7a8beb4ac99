/*
 * Tests what CElement does for all elements, through a small element with a 12-byte record: views
 * and base points, stored defaults, reading and converting stored blocks, placement and
 * specification objects. A block is a 9-byte header followed by the record, and the tests write
 * into it by byte offset to imitate shorter, longer and older blocks. The configuration is shared
 * through config_, so a test that depends on a setting changes it before the element is made or
 * loaded.
 */
#include <cstring>

#include "valvia/element/element.h"
#include "hostapi/objects.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

// An element with base points 0 and 2, views 0-5, and a record of 12 bytes; it draws one segment
// from its point 0 to its point 2 at (10, 0).
class TestElement : public CElement {
 public:
  // The gap at 3 gives the tests a refused view inside the range, next to 7, which lies outside
  // it.
  bool CanView(int view) const override { return view >= 0 && view <= 5 && view != 3; }
  bool CanBasePoint(int index) const override { return index == 0 || index == 2; }
  bool GetBasePos(int index, BasePosition& p) override {
    if (!CanBasePoint(index)) return false;
    p = index == 0 ? BasePosition{0, 0, 180} : BasePosition{10, 0, 0};
    return true;
  }
  bool GetDockParams(int, PipeParams&, bool) override { return false; }
  bool CanTrend(bool) override { return true; }
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  bool Edit() override { return true; }
  bool FitToPipeLine(float, float, float, int, float, float, float, std::uint8_t, std::uint8_t) override {
    return false;
  }
  // The end at y = 5 lies off the line through the two base points, so mirroring shows as a change
  // of sign.
  void Draw(int) override { dt::LineSeg(0, 0, 10, 5, 1); }
  int GetParamSize() const override { return sizeof record; }
  std::uint8_t* ParamData() override { return record; }
  // The values all differ, so a test can tell from a byte whether it was read from a block or is
  // the element's own.
  std::uint8_t record[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
};

class Element : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  // A macro holding a stored block.
  static dt::reference StoredBlock(const std::vector<std::uint8_t>& block, int command) {
    // The macro stays empty, since only its parameter block and command number matter for reading.
    dt::Macro(0);
    const dt::reference macro = dt::EndObj();
    dt::SetMacroParam(macro, block.data(), static_cast<int>(block.size()), "Valvia\\Valvia.dtw", "", command);
    return macro;
  }
};

TEST_F(Element, NewElementTakesTheConfiguredSpcBitAndTheAxis) {
  // Set before the element exists, because the constructor takes the bit from the configuration.
  config_->createSpc = 1;
  TestElement e;
  EXPECT_EQ(e.Header().flags, kFlagAxis | kFlagSpc);
  EXPECT_EQ(e.GetView(), 0);
  EXPECT_EQ(e.GetBasePoint(), 0);
  EXPECT_EQ(e.Header().version, 3);
  EXPECT_TRUE(e.IsValid());
  // 9 bytes of header and 12 of record.
  EXPECT_EQ(e.GetBlockSize(), 21);
}

TEST_F(Element, ViewsPairWithTheirSectionsAndFallBack) {
  TestElement e;
  e.SetView(4);
  // Plain views are even and their sections the next odd number, so this moves from 4 to 5 and
  // back.
  e.SetSectionView(true);
  EXPECT_EQ(e.GetView(), 5);
  e.SetSectionView(false);
  EXPECT_EQ(e.GetView(), 4);
  // A view that cannot be drawn: from a view other than 0 and 1 the main view of its kind.
  e.SetView(5);
  // A refused view returns false and may still change the current one. 7 and, further down, 3 are
  // both odd, and both end at main section 1, even from the even view 2.
  EXPECT_FALSE(e.SetView(7));
  EXPECT_EQ(e.GetView(), 1);
  e.SetView(2);
  EXPECT_FALSE(e.SetView(3)) << "view 3 is refused";
  EXPECT_EQ(e.GetView(), 1);
  // SetSectionView(true) from an odd view other than a plain one's pair goes to the main section.
  TestElement f;
  f.SetView(3);  // refused: stays 0
  f.SetSectionView(true);
  EXPECT_EQ(f.GetView(), 1);
}

TEST_F(Element, NextBasePointStepsOverTheMissingPoints) {
  TestElement e;
  // Point 1 does not exist here, so the step goes from 0 to 2 and the next one wraps round to 0.
  EXPECT_TRUE(e.NextBasePoint());
  EXPECT_EQ(e.GetBasePoint(), 2);
  EXPECT_TRUE(e.NextBasePoint());
  EXPECT_EQ(e.GetBasePoint(), 0);
  EXPECT_FALSE(e.SetBasePoint(1));
  EXPECT_EQ(e.GetBasePoint(), 0);
}

TEST_F(Element, DefaultsAreKeptPerCommandAndTheSpcSettingWins) {
  TestElement e;
  e.SetCommand(6);
  e.SetSpc(true);
  e.record[0] = 42;
  e.SaveDefaults();
  TestElement f;
  f.SetCommand(6);
  f.LoadDefaults();
  EXPECT_EQ(f.record[0], 42);
  EXPECT_FALSE(f.GetSpc()) << "the configuration does not create specification objects";
  // A stored record of another length is ignored.
  const std::uint8_t shorter[3] = {9, 9, 9};
  // Three bytes cannot be a block of 21, so LoadDefaults leaves record[0] at its creation value 1.
  config_->SetBlock(3, shorter, 8);
  TestElement g;
  g.SetCommand(8);
  g.LoadDefaults();
  EXPECT_EQ(g.record[0], 1);
}

TEST_F(Element, AShorterStoredBlockKeepsTheCreationValuesInItsTail) {
  TestElement stored;
  stored.record[0] = 77;
  std::vector<std::uint8_t> block = stored.Block();
  // 21 bytes less 10 leaves 11: the header and the first two bytes of the record. record[2] to
  // record[11] have to come from the element that reads.
  block.resize(block.size() - 10);
  const dt::reference macro = StoredBlock(block, 6);
  TestElement e;
  e.SetCommand(6);
  ASSERT_TRUE(e.ReadFromObject(macro));
  EXPECT_EQ(e.record[0], 77);
  EXPECT_EQ(e.record[1], 2);
  EXPECT_EQ(e.record[11], 12) << "the last ten bytes are the element's own";
  // A longer block gives its first bytes.
  block = stored.Block();
  block.resize(block.size() + 5, 0xAB);
  // Byte 20, the last one that belongs to the element; the five bytes of 0xAB after it must be
  // ignored.
  block[kHeaderSize + 11] = 99;
  ASSERT_TRUE(e.ReadFromObject(StoredBlock(block, 6)));
  EXPECT_EQ(e.record[11], 99);
  EXPECT_FALSE(e.ReadFromObject(0)) << "the object under edit only in mode 1";
}

TEST_F(Element, AnOldBlockIsConvertedToVersion3) {
  TestElement old;
  old.SetTrend(true);
  std::vector<std::uint8_t> block = old.Block();
  // The header keeps the view at byte 6, the base point at 7 and the version at 8. A version below
  // 3 is what starts the conversion.
  block[8] = 2;  // version
  block[6] = 4;  // old view code 4 of the tee
  block[7] = 2;  // base point
  const dt::reference macro = StoredBlock(block, 11);
  TestElement e;
  e.SetCommand(11);
  ASSERT_TRUE(e.ReadFromObject(macro));
  EXPECT_EQ(e.GetView(), 2);
  // Point 2 is valid for this element, so the 0 comes from the conversion and not from a refused
  // point. The trend flag is dropped in the same way.
  EXPECT_EQ(e.GetBasePoint(), 0);
  EXPECT_TRUE(e.GetAxis());
  EXPECT_FALSE(e.GetTrend());
  EXPECT_EQ(e.Header().version, 3);
  // Old view codes depend on the command: code 3 becomes view 4 for command 1 but view 0 for
  // command 12.
  EXPECT_EQ(OldViewToView(1, 3), 4);
  EXPECT_EQ(OldViewToView(7, 4), 6);
  EXPECT_EQ(OldViewToView(9, 8), 1);
  EXPECT_EQ(OldViewToView(12, 3), 0);
}

TEST_F(Element, PlacedElementsStayWithTheirBasePointAtThePickedPoint) {
  TestElement e;
  e.SetCommand(6);
  e.SetBasePoint(2);
  e.SetTrend(true);  // mirrored in the line through (10, 0) along 0: the segment's y changes sign
  const dt::reference macro = e.Place(100, 50, 90);
  ASSERT_NE(macro, 0);
  e.StoreInObject();
  // Mirroring takes the end (10, 5) to (10, -5), which is (0, -5) from base point 2. Turned by 90
  // that is (5, 0), so it lands at (105, 50). The start is (-10, 0) from the base point, turned
  // (0, -10), and lands at (100, 40).
  const auto segments = dt::SegmentsOf(macro);
  ASSERT_EQ(segments.size(), 1u);
  // Point 2 (10, 0) lands at (100, 50); the start (0, 0) lies 10 behind it, turned by 90.
  EXPECT_NEAR(segments[0].param.x2, 100 + 5, 1e-9);
  EXPECT_NEAR(segments[0].param.y2, 50, 1e-9);
  EXPECT_NEAR(segments[0].param.x1, 100, 1e-9);
  EXPECT_NEAR(segments[0].param.y1, 40, 1e-9);
  std::string library, title;
  int command = 0;
  ASSERT_TRUE(dt::GetMacroLibrary(macro, library, title, command));
  EXPECT_EQ(command, 6);
  EXPECT_EQ(dt::GetMacroParamSize(macro), e.GetBlockSize());
  // A second placement keeps the first in the drawing.
  const dt::reference second = e.Place(0, 0, 0);
  EXPECT_NE(second, macro);
  EXPECT_TRUE(dt::ExistObj(macro));
  EXPECT_EQ(Macros().size(), 2u);
}

TEST_F(Element, AnUnplacedPhantomGoesWithTheElement) {
  dt::reference group = 0;
  {
    // The inner scope destroys the element before the macros are counted; a phantom left behind
    // would make two.
    TestElement e;
    e.SetCommand(6);
    ASSERT_TRUE(e.RebuildPhantom(group));
    EXPECT_TRUE(dt::ExistObj(group));
    dt::DeleteGroup(group);
    e.Place(0, 0, 0);
  }
  EXPECT_EQ(Macros().size(), 1u) << "the placed one stays";
}

TEST_F(Element, SpecificationObjectsFollowTheSpcBit) {
  services_.makeSpc = true;
  TestElement e;
  e.SetCommand(6);
  e.Place(0, 0, 0);
  EXPECT_FALSE(e.CreateSpcObjects()) << "the spc bit is off";
  EXPECT_TRUE(services_.made.empty());
  e.SetSpc(true);
  EXPECT_TRUE(e.CreateSpcObjects());
  ASSERT_EQ(services_.made.size(), 1u);
  // The fake services record the section and attribute type of each request, so index 0 belongs to
  // the single object made above.
  EXPECT_EQ(services_.sections[0], config_->standardSection);
  EXPECT_EQ(services_.attrTypes[0], config_->attrTypes[1]) << "command 6 is a valve";
}

}  // namespace
}  // namespace valvia::testing
