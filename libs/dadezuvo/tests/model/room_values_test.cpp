/*
 * Checks how rooms on a drawing are read into records and what saving those records writes back.
 * Each test starts from a new sheet with one macro carrying a room block 3.0 m high, then passes
 * the records from ReadVoreRooms to SaveRoomValues. Results are read again from the drawing, not
 * from the records in memory. A save is expected to empty its vector, cancelled or not, so tests
 * read the rooms afresh or keep a copy.
 */
#include "dadezuvo/rooms/room_values.h"

#include <gtest/gtest.h>

#include "dadezuvo_host_test.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "dadezuvo/rooms/vore_room_param.h"

namespace dadezuvo {
namespace {

// A block of one item more than a room's.
class LongerBlock final : public appbase::CMacroParam {
 public:
  void Exchange() override {
    for (std::int32_t& v : values) ExchangeInt(v);
  }
  std::array<std::int32_t, kRoomBlockItems + 1> values{};
};

class RoomValuesTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
    dt::Macro(0);
    dt::LineSeg(0, 0, 10, 0, 1);
    room_ = dt::EndObj();
    CVoreRoomParam block;
    block.roomName = "Офис";
    block.height = 3.0;
    ASSERT_TRUE(block.WriteToMacroDoc(room_, kRoomCommand, kRoomLibraryWritten, "Помещение", true, false, false));
  }
  double StoredHeight() const {
    CVoreRoomParam block;
    // EXPECT, since a gtest ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(block.ReadRoomBlock(appbase::GetDocument2D(), room_));
    return block.height;
  }
  const std::string lat_ = std::string(DADEZUVO_DATA) + "/Sys/dovozoze.lat";
  const RoomDefaults defaults_{{0.7, 0.5, 0.3, 300, 1.15, 1.5}};
  dt::reference room_ = 0;
};

TEST_F(RoomValuesTest, ARoomsBlockIsTakenByItsSizeWithoutAShortBlockTrace) {
  EXPECT_EQ(StoredHeight(), 3.0);
  EXPECT_FALSE(Traced("lacks")) << "a whole room block is not read past its end";
  // One item more or less is no room of the building-plan library.
  dt::Macro(0);
  dt::LineSeg(0, 0, 10, 0, 1);
  const dt::reference other = dt::EndObj();
  LongerBlock longer;
  // Command and library number match a real room's, so neither can be the reason for the refusal
  // below.
  ASSERT_TRUE(longer.WriteToMacroDoc(other, kRoomCommand, kRoomLibraryWritten, "", true, false, false));
  CVoreRoomParam block;
  EXPECT_FALSE(block.ReadRoomBlock(appbase::GetDocument2D(), other));
}

TEST_F(RoomValuesTest, ARoomGainsItsAttributeOnlyWhenSaved) {
  std::vector<CRoomRecord> rooms = ReadVoreRooms(defaults_);
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(rooms[0].dirty, 1);
  // The record is dirty, yet a cancelled save must leave the room without its attribute.
  SaveRoomValues(rooms, false, lat_);  // Cancel
  EXPECT_TRUE(rooms.empty());
  RoomLightValues read{};
  EXPECT_FALSE(ReadRoomValues(room_, read));

  rooms = ReadVoreRooms(defaults_);
  rooms[0].values = {900, 2800, 0.5, 0.3, 0.1, 200, 1.2, 1.4};
  SaveRoomValues(rooms, true, lat_);  // OK
  rooms = ReadVoreRooms(defaults_);
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(rooms[0].dirty, 0);
  EXPECT_EQ(rooms[0].marked, 1);
  // Kept as 4-byte floats.
  const RoomLightValues expected{900, 2800, 0.5f, 0.3f, 0.1f, 200, 1.2f, 1.4f};
  // 0.3 kept as a float comes back as about 0.30000001, which EXPECT_DOUBLE_EQ would not take for
  // 0.3; hence the float literals.
  for (int c = 0; c < kRoomAttrColumns; ++c) EXPECT_DOUBLE_EQ(rooms[0].values[c], expected[c]) << c;

  // A second save overwrites the same attribute's row.
  rooms[0].dirty = 1;
  rooms[0].values[0] = 1000;
  SaveRoomValues(rooms, true, lat_);
  ASSERT_TRUE(ReadRoomValues(room_, read));
  EXPECT_DOUBLE_EQ(read[0], 1000);
}

TEST_F(RoomValuesTest, OnlyAHeightEditedByMoreThanATenthOfAMillimetreIsWrittenBack) {
  struct Case {
    double edited;  // mm
    double stored;  // m, after the save
  };
  // 3000.05 mm is 0.05 mm off the stored 3000, so the block keeps 3.0; 3250 is 250 mm off and
  // becomes 3.25. The first case leaves the height unchanged, so both start from 3.0.
  for (const Case c : {Case{3000.05, 3.0}, Case{3250, 3.25}}) {
    std::vector<CRoomRecord> rooms = ReadVoreRooms(defaults_);
    ASSERT_EQ(rooms.size(), 1u);
    rooms[0].height = c.edited;
    rooms[0].dirty = 1;
    SaveRoomValues(rooms, true, lat_);
    EXPECT_DOUBLE_EQ(StoredHeight(), c.stored) << c.edited;
  }
}

TEST_F(RoomValuesTest, ALitRoomIsSwitchedBackAndAGoneRoomIsSkipped) {
  std::vector<CRoomRecord> rooms = ReadVoreRooms(defaults_);
  ASSERT_EQ(rooms.size(), 1u);
  rooms[0].roomRef = -rooms[0].roomRef;  // lit up on the drawing
  // Copied after the sign change and before the save empties rooms, so the deleted room is also
  // tried with a negative reference.
  std::vector<CRoomRecord> gone = rooms;
  SaveRoomValues(rooms, true, lat_);
  RoomLightValues read{};
  EXPECT_TRUE(ReadRoomValues(room_, read));

  ASSERT_TRUE(dt::DeleteObj(room_));
  SaveRoomValues(gone, true, lat_);  // nothing to write into, nothing fails
  EXPECT_TRUE(gone.empty());
}

}  // namespace
}  // namespace dadezuvo
