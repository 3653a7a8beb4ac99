/*
 * Checks how the element records travel between their C++ fields, the user parameter block stored
 * with a macro, and an archive. The fixture supplies the path: Declared lets a record lay out its
 * items in a parameter struct, Store draws a one-segment macro and writes the record to it under a
 * command, and Read loads such a block into another record. Tests that need a damaged, shortened
 * or renamed block alter the parameters and store them over the macro's own before reading. They
 * work on the active sheet, so the sheet must be bound before a record is declared.
 */
#include "roda/elements/axis_records.h"
#include "roda/elements/stair_room_records.h"
#include "roda/elements/wall_records.h"

#include <cmath>
#include <limits>

#include "hostapi/layers.h"
#include "roda_test_support.h"

namespace roda {
namespace {

namespace param = dt::automation::param;

class RecordsTest : public testing::RodaTest {
 protected:
  void SetUp() override {
    RodaTest::SetUp();
    BindToSheet();
  }
  // Passing kDeclare where a macro reference would go makes ReadParams set up the items for this
  // record type instead of loading an object. WriteParams is then given the same struct, so a
  // record has to be declared before it is written. The check is EXPECT_TRUE because an ASSERT
  // macro cannot be used in a function that returns a value.
  std::shared_ptr<dt::automation::IParamStruct> Declared(CElementData& record) {
    auto params = appbase::GetDraftonObject()->NewParamStruct(param::kUserParams);
    params->Init();
    EXPECT_TRUE(record.ReadParams(testing::LibraryContext().Document(), *params, CElementData::kDeclare, false, 0));
    return params;
  }
  // A macro holding one segment, the record stored with it under the command.
  dt::reference Store(CElementData& record, int command) {
    auto params = Declared(record);
    auto& doc = appbase::GetDocument2D();
    doc->BeginMacro(0);
    doc->DrawLine(0, 0, 10, 0, 1);
    const dt::reference macro = doc->EndText();
    // Property 3 carries the command that Read later compares, so it is set before WriteParams
    // attaches the block to the macro.
    params->SetProperty(3, std::int32_t{command});
    record.WriteParams(testing::LibraryContext().Document(), *params, macro, false, 0);
    return macro;
  }
  static int Size(dt::reference macro) { return appbase::GetDocument2D()->UserParamsSize(macro); }
  template <class T>
  static bool Read(T& record, dt::reference macro, int command) {
    auto params = appbase::GetDraftonObject()->NewParamStruct(param::kUserParams);
    params->Init();
    return record.ReadParams(testing::LibraryContext().Document(), *params, macro, false, command);
  }
};

// Pins the stored size of eight layouts, so adding, dropping or resizing an item in one of them
// fails here under its command number. For example, a room block takes 1881 bytes under command
// 12.
TEST_F(RecordsTest, EachRecordReportsTheBlockSizeOfItsLayout) {
  CCoordAxeData axis;
  CCoordMeshData grid;
  CWallData wall;
  CPoleData column;
  CSlotData window;
  CDoorData door;
  CLadderData stair;
  CRoomData room;
  struct Case {
    CElementData* record;
    int command, size;
  } cases[] = {{&axis, 3, 299},  {&grid, 5, 52720}, {&wall, 7, 291},   {&column, 8, 538},
               {&window, 9, 327}, {&door, 10, 351},  {&stair, 11, 287}, {&room, 12, 1881}};
  for (const Case& c : cases) EXPECT_EQ(Size(Store(*c.record, c.command)), c.size) << c.command;
}

TEST_F(RecordsTest, ARecordComesBackFromItsBlock) {
  CCoordAxeData axis;
  axis.label = "Б";
  axis.value = 1200.4;
  axis.markerMode = 2;
  // The block keeps 32 bits of the stamp: 2147483648 is 0x80000000, which reads back as
  // -2147483648, the smallest int32.
  axis.stamp = std::int64_t{1} << 31;  // past 2^31 - 1: the low 32 bits come back negative
  const dt::reference macro = Store(axis, 3);
  CCoordAxeData back;
  ASSERT_TRUE(Read(back, macro, 3));
  EXPECT_EQ(back.label, "Б");
  EXPECT_EQ(back.value, 1200.4);
  EXPECT_EQ(back.markerMode, 2);
  EXPECT_EQ(back.stamp, std::numeric_limits<std::int32_t>::min());
  EXPECT_TRUE(Read(back, macro, 0));   // any command
  EXPECT_FALSE(Read(back, macro, 4));  // another command
  // Command 0 switches the command check off, so this refusal can only come from the block's
  // layout.
  CWallData wall;
  EXPECT_FALSE(Read(wall, macro, 0));  // another layout
}

TEST_F(RecordsTest, AStairStoresViewBeforeAnchorButArchivesAnchorFirst) {
  CLadderData stair;
  stair.view = 3;
  stair.anchor = 4;
  // The macro is built by hand rather than with Store, because the test looks into the parameter
  // struct after WriteParams has filled it and Store does not hand that struct back.
  auto params = Declared(stair);
  auto& doc = appbase::GetDocument2D();
  doc->BeginMacro(0);
  doc->DrawLine(0, 0, 1, 0, 1);
  const dt::reference macro = doc->EndText();
  stair.WriteParams(testing::LibraryContext().Document(), *params, macro, false, 0);
  ParamBlock block(*params);
  std::int32_t atFour = 0, atFive = 0;
  ASSERT_TRUE(block.GetInt(4, atFour) && block.GetInt(5, atFive));
  EXPECT_EQ(atFour, 3);
  EXPECT_EQ(atFive, 4);

  libkit::ArchiveWriter out;
  stair.Serialize(out);
  // value, inputType, the empty style name, then anchor and view.
  libkit::ArchiveReader in(out.Data());
  double value = 0;
  std::int32_t type = 0, first = 0, second = 0;
  std::string style;
  // An archive is read in sequence and && evaluates from left to right, so the three leading items
  // must be consumed before the two integers under test. Anchor 4 and view 3 differ, which makes a
  // swapped order visible.
  ASSERT_TRUE(in.Real(value) && in.Int(type) && in.Text(style) && in.Int(first) && in.Int(second));
  EXPECT_EQ(first, 4);
  EXPECT_EQ(second, 3);
  CLadderData back;
  libkit::ArchiveReader again(out.Data());
  ASSERT_TRUE(back.Load(again));
  EXPECT_EQ(back.view, 3);
  EXPECT_EQ(back.anchor, 4);
}

TEST_F(RecordsTest, AGridBlockKeepsItsRowsAndTheOlderLayoutKeepsTheTail) {
  CCoordMeshData grid;
  grid.steps1.resize(3);
  grid.steps1[1].Set("Б", 6000);
  grid.steps1[2].Set("В", 12000);
  grid.markerGap = 5;
  const dt::reference macro = Store(grid, 5);
  CCoordMeshData back;
  // Set to something other than the stored 5, so that the final check proves the value came from
  // the block.
  back.markerGap = 1;
  ASSERT_TRUE(Read(back, macro, 5));
  ASSERT_EQ(back.steps1.size(), 3u);
  EXPECT_EQ(back.steps1[2].name, "В");
  EXPECT_EQ(back.steps1[2].step, 12000);
  // The test never touches steps2, so its single default row must survive the trip as well.
  EXPECT_EQ(back.steps2.size(), 1u);
  EXPECT_EQ(back.markerGap, 5);
}

// Blocks from a document are outside input: a damaged one is refused, not read past its items.
TEST_F(RecordsTest, ADamagedBlockIsRefused) {
  // Stores a default record, overwrites one item of its block and returns true when a new record
  // of the same type refuses the result. The type of the value picks the setter: 101 goes in as an
  // integer and 5.0 as a double, so a literal must match the kind of item at that index.
  auto damaged = [&](auto record, int index, auto value) {
    auto params = Declared(record);
    auto& doc = appbase::GetDocument2D();
    doc->BeginMacro(0);
    doc->DrawLine(0, 0, 1, 0, 1);
    const dt::reference macro = doc->EndText();
    record.WriteParams(testing::LibraryContext().Document(), *params, macro, false, 0);
    ParamBlock block(*params);
    if constexpr (std::is_same_v<decltype(value), double>) {
      block.SetDouble(index, value);
    } else {
      block.SetInt(index, value);
    }
    // WriteParams has already stored the intact block, so the altered one must be stored again or
    // Read would still see the good values.
    doc->StoreUserParams(macro, *params, false, true, false);
    decltype(record) back;
    return !Read(back, macro, 0);
  };
  EXPECT_TRUE(damaged(CCoordMeshData{}, 13, 101));
  EXPECT_TRUE(damaged(CCoordMeshData{}, 214, -1));
  EXPECT_TRUE(damaged(CCoordAxeData{}, 4, std::nan("")));
  EXPECT_TRUE(damaged(CCoordAxeData{}, 0, 1e300));
  // The control case: the item that was refused as NaN is accepted as 5.0, so rewriting a block is
  // not in itself a reason for refusal.
  EXPECT_FALSE(damaged(CCoordAxeData{}, 4, 5.0));
}

TEST_F(RecordsTest, AnOlderRoomBlockIsReadWithoutItsMissingItems) {
  CRoomData room;
  room.number = "101";
  room.height = 3.2;
  const dt::reference macro = Store(room, 12);
  // The older layout: the same block without height and the four zone texts.
  auto params = appbase::GetDraftonObject()->NewParamStruct(param::kUserParams);
  params->Init();
  auto& doc = appbase::GetDocument2D();
  ASSERT_NE(doc->ReadUserParams(macro, *params), 0);
  auto shortened = appbase::GetDraftonObject()->NewArray(dt::automation::kValueItemArray);
  // Items 0 to 18 are kept, which leaves out the height and the four texts at the end of the
  // block.
  for (int i = 0; i < 19; ++i) shortened->Add(-1, *params->Values()->Item(i));
  params->AttachValues(shortened);
  doc->StoreUserParams(macro, *params, false, true, false);
  ASSERT_EQ(Size(macro), CRoomData::kOlderBlockSize);
  CRoomData back;
  // A value that is neither the default under test nor the stored 3.2. It must still be 9 after
  // the read, since an item absent from the block leaves its field untouched.
  back.height = 9;
  ASSERT_TRUE(Read(back, macro, 12));
  EXPECT_EQ(back.number, "101");
  EXPECT_EQ(back.height, 9);
}

TEST_F(RecordsTest, ABareLibraryNameIsThisLibrarys) {
  CCoordAxeData axis;
  const dt::reference macro = Store(axis, 3);
  auto params = appbase::GetDraftonObject()->NewParamStruct(param::kUserParams);
  params->Init();
  auto& doc = appbase::GetDocument2D();
  ASSERT_NE(doc->ReadUserParams(macro, *params), 0);
  // Property 1 holds the library name. Only this property changes between the two reads, so the
  // differing results depend on the name alone: a bare file name is accepted, another library's
  // path is not.
  params->SetProperty(1, std::string("Roda.dtw"));
  doc->StoreUserParams(macro, *params, false, true, false);
  CCoordAxeData back;
  EXPECT_TRUE(Read(back, macro, 3));
  params->SetProperty(1, std::string("Other\\Lib.dtw"));
  doc->StoreUserParams(macro, *params, false, true, false);
  EXPECT_FALSE(Read(back, macro, 3));
}

// The layer number must be filled in even when Read returns false, so a caller can tell which
// layer kept the record from being read. Layer state 0 allows the read, while 1 and 2 refuse it.
TEST_F(RecordsTest, ARecordOnAHiddenOrLockedLayerIsNotReadButKnowsItsLayer) {
  struct Case {
    int state;
    bool read;
  } cases[] = {{0, true}, {1, false}, {2, false}};
  for (const Case& c : cases) {
    CWallData wall;
    const dt::reference macro = Store(wall, 7);
    dt::CreateLayer(5, "Стены", c.state);
    ASSERT_TRUE(appbase::GetDocument2D()->MoveToLayer(macro, 5));
    CWallData back;
    EXPECT_EQ(Read(back, macro, 7), c.read) << c.state;
    EXPECT_EQ(back.layer, 5);
  }
}

// Needs no host or sheet, hence the plain TEST: the method works on the record's fields alone.
// Steps of 400 and 410 become 10 and 20, and steps1, which is not filled here, ends up with two
// rows, the first named "-".
TEST(GridRecordTest, AConcentricGridIsNormalised) {
  CCoordMeshData grid;
  grid.steps2.resize(3);
  grid.steps2[1].step = 400;
  grid.steps2[2].step = 410;
  grid.NormaliseConcentric();
  EXPECT_EQ(grid.extent2, 180);
  EXPECT_EQ(grid.extent4, 10);
  EXPECT_EQ(grid.markerMode1, 1);
  ASSERT_EQ(grid.steps1.size(), 2u);
  EXPECT_EQ(grid.steps1[0].name, "-");
  EXPECT_EQ(grid.steps1[1].step, 10.0);
  EXPECT_EQ(grid.steps2[1].step, 10);
  EXPECT_EQ(grid.steps2[2].step, 20);
}

}  // namespace
}  // namespace roda
