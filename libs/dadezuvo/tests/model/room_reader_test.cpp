/*
 * Covers reading room macros from the drawing into room records. Each test writes parameter blocks
 * to macros under a chosen command and library name, then lets ReadVoreRooms pick out, sort and
 * convert them. Values not stored with a room are filled from the defaults passed in. A block of
 * another layout still yields a record, but one marked as not rewritable.
 */
#include "dadezuvo/rooms/room_records.h"

#include <gtest/gtest.h>

#include "dadezuvo_host_test.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "dadezuvo/rooms/vore_room_param.h"

namespace dadezuvo {
namespace {

// Three items only: another library's block under the room's command.
class ShortBlock final : public appbase::CMacroParam {
 public:
  // The calls define the stored layout: one real, one integer and one text, which is shorter than
  // a room block.
  void Exchange() override {
    ExchangeReal(a);
    ExchangeInt(b);
    ExchangeText(c);
  }
  double a = 1;
  std::int32_t b = 2;
  std::string c = "x";
};

class RoomReaderTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
  }
  static dt::reference NewMacro() {
    dt::Macro(0);
    dt::LineSeg(0, 0, 10, 0, 1);
    return dt::EndObj();
  }
  // A room macro as the building-plan library stores it.
  static dt::reference Room(int key, const std::string& number, double heightM, const char* library = "Plandir\\Roda.dtw",
                            int command = kRoomCommand) {
    const dt::reference macro = NewMacro();
    CVoreRoomParam block;
    block.roomKey = key;
    block.roomName = "Помещение " + number;
    block.numberText = number;
    block.area = 30;
    // Heights are stored in metres, while the records hold millimetres: 3.0 is read back as 3000.
    block.height = heightM;
    EXPECT_TRUE(block.WriteToMacroDoc(macro, command, library, "Помещение", true, false, false));
    return macro;
  }
};

TEST_F(RoomReaderTest, ListsTheBuildingPlanRoomsInKeyOrder) {
  Room(5, "1", 3.0);
  const dt::reference second = Room(2, "2", 0);
  Room(9, "3", 2.7);
  Room(2, "4", 3.3);
  // Both the library and the command must match. These two have key 1, so they would head the list
  // if either slipped through the filter.
  Room(1, "other library", 3, "Plandir\\Other.dtw");
  Room(1, "other command", 3, "Plandir\\Roda.dtw", 13);
  NewMacro();  // a macro of no library

  const RoomDefaults defaults{{0.7, 0.5, 0.3, 300, 1.15, 1.5}};
  const std::vector<CRoomRecord> rooms = ReadVoreRooms(defaults);
  ASSERT_EQ(rooms.size(), 4u);
  std::vector<std::string> numbers;
  for (const CRoomRecord& r : rooms) numbers.push_back(r.numberText);
  // Sorting has to be stable: "2" and "4" share key 2 and keep the order in which they were drawn.
  EXPECT_EQ(numbers, (std::vector<std::string>{"2", "4", "1", "3"}));  // keys 2, 2, 5, 9; equal keys in drawing order
  EXPECT_EQ(rooms[0].roomRef, second);
  EXPECT_DOUBLE_EQ(rooms[0].height, 2500);  // stored without a height
  EXPECT_DOUBLE_EQ(rooms[2].height, 3000);
  EXPECT_EQ(rooms[2].name, "Помещение 1");
  // Without the room's attribute: the defaults, to be written.
  EXPECT_EQ(rooms[2].values, (RoomLightValues{850, 3000, 0.7, 0.5, 0.3, 300, 1.15, 1.5}));
  // The record is flagged because its values came from the defaults and are not yet stored with
  // the room.
  EXPECT_EQ(rooms[2].dirty, 1);
  EXPECT_TRUE(rooms[2].rewritable);
}

TEST_F(RoomReaderTest, ABlockOfAnotherSizeIsListedWithDefaultsAndNeverRewritten) {
  const dt::reference macro = NewMacro();
  ShortBlock block;
  // Command and library are the right ones, so the macro passes the filter and only the block's
  // size gives it away.
  ASSERT_TRUE(block.WriteToMacroDoc(macro, kRoomCommand, "Plandir\\Roda.dtw", "Помещение", true, false, false));
  const std::vector<CRoomRecord> rooms = ReadVoreRooms({});
  ASSERT_EQ(rooms.size(), 1u);
  // Writing a room block back would replace data in a layout the reader does not know, so
  // rewriting is barred.
  EXPECT_FALSE(rooms[0].rewritable);
  // None of the block's contents are taken over: its real, 1, does not become a height of 1000,
  // and its text "x" does not become the name.
  EXPECT_DOUBLE_EQ(rooms[0].height, 2500);
  EXPECT_EQ(rooms[0].name, "");
}

}  // namespace
}  // namespace dadezuvo
