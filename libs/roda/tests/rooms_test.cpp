/*
 * Exercises rooms from measuring an area to storing the label, and the dialog that edits them as
 * grid rows. CRoom works on the drawing: it measures, draws labels with their records, hands out
 * keys and collects stored rooms again. CDialogRoom works on a CRoom, which holds a raw pointer
 * back to it, so a test that builds its own dialog sets that pointer before Create and clears it
 * before the dialog goes out of scope. The tests share the active sheet and a fixed clock, and
 * read results back from the drawing's objects to see what was really stored.
 */
#include <chrono>
#include <filesystem>
#include <cmath>
#include <string>
#include <vector>

#include "roda/forms/room_dialog.h"
#include "nlohmann/json.hpp"
#include "platform/clock.h"
#include "roda_test_support.h"
#include "roda/rooms/room.h"
#include "roda/rooms/room_ids.h"
#include "ui/driver.h"

namespace roda {
namespace {

namespace param = dt::automation::param;

class RoomsTest : public testing::RodaTest {
 protected:
  void SetUp() override {
    RodaTest::SetUp();
    BindToSheet();
    // Room keys start from the clock in seconds, so a fixed time makes them predictable: the first
    // key is 1767268800. The clock outlives the test, which is why TearDown releases it.
    platform::SetFixedTime(platform::Clock::from_time_t(1767268800));
  }
  void TearDown() override {
    platform::ClearFixedTime();
    RodaTest::TearDown();
  }
  static dt::automation::IDocument2D& Doc() { return *appbase::GetDocument2D(); }
  // Four segments joined end to end, so the rectangle has no gap. Called between a Begin call and
  // EndText it forms the contour of a fill or hatch; called alone it leaves plain lines on the
  // sheet.
  static void Outline(double x1, double y1, double x2, double y2) {
    Doc().DrawLine(x1, y1, x2, y1, 1);
    Doc().DrawLine(x2, y1, x2, y2, 1);
    Doc().DrawLine(x2, y2, x1, y2, 1);
    Doc().DrawLine(x1, y2, x1, y1, 1);
  }
  static dt::reference Fill(double x1, double y1, double x2, double y2, std::int32_t rgb) {
    Doc().BeginColourFill(rgb);
    Outline(x1, y1, x2, y2);
    return Doc().EndText();
  }
  static dt::reference Hatch(double x1, double y1, double x2, double y2) {
    Doc().BeginHatch(1, 45, 3, 0, 0, 0);
    Outline(x1, y1, x2, y2);
    return Doc().EndText();
  }
  // A room drawn and stored as the dialog stores one.
  static CRoomData PlaceRoom(CRoom& room, double x, double y, const std::string& number = "") {
    CRoomData r;
    r.x = x;
    r.y = y;
    r.number = number;
    r.roomKey = room.NewRoomKey();
    room.Redraw(r);
    return r;
  }
  static std::vector<host::TextData> Texts() {
    std::vector<host::TextData> texts;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* t = std::get_if<host::TextData>(&o.data)) texts.push_back(*t);
    }
    return texts;
  }
  // Colour fills and hatches are both HatchData in the document, so the fill colour is what tells
  // them apart here.
  static int Count(std::int32_t fill) {
    int n = 0;
    for (const auto& h : All<host::HatchData>()) n += h.fill == fill ? 1 : 0;
    return n;
  }
};

// Areas are in square metres from a drawing in millimetres: the 4000 by 3000 fill gives 12.0. The
// four points cover an existing fill, a hatch, a bare closed outline and a lone line that encloses
// nothing.
TEST_F(RoomsTest, AreaComesFromTheFillOrHatchAtThePointElseFromAFillOfTheClosedContour) {
  CRoom room(testing::LibraryContext());
  Fill(0, 0, 4000, 3000, 0x123456);
  Hatch(5000, 0, 7000, 3000);
  Outline(8000, 0, 10000, 2000);
  Doc().DrawLine(11000, 0, 12000, 0, 1);
  struct Case {
    double x, y;
    bool ok;
    double area;
    std::int32_t colour;
  } cases[] = {{1000, 1000, true, 12.0, 0x123456}, {6000, 1000, true, 6.0, 0}, {9000, 1000, true, 4.0, kRoomFillColour},
               {11500, 500, false, 0.0, 0}};
  for (const Case& c : cases) {
    const RoomArea a = room.ComputeArea(c.x, c.y, true);
    EXPECT_EQ(a.ok, c.ok) << c.x;
    EXPECT_NEAR(a.area, c.area, 1e-9) << c.x;
    // A failed measurement has no colour worth checking.
    if (c.ok) {
      EXPECT_EQ(a.fillColor, c.colour) << c.x;
    }
  }
  // One fill for the outlined room, kept for deletion; its contour went; one message for the open one.
  ASSERT_EQ(room.tempFills.size(), 1u);
  EXPECT_EQ(Count(kRoomFillColour), 1);
  EXPECT_EQ(All<host::MacroData>().size(), 0u);
  EXPECT_EQ(Messages("Контур помещения не должен иметь разрывы"), 1);
  // With false as the last argument the same open contour fails silently, so the message count
  // stays at 1.
  room.ComputeArea(11500, 500, false);
  EXPECT_EQ(Messages("Контур помещения не должен иметь разрывы"), 1);
  room.DeleteTempFills();
  EXPECT_EQ(Count(kRoomFillColour), 0);
}

TEST_F(RoomsTest, LabelsArePlacedInPaperMillimetresOverTheViewScale) {
  // At a scale of 0.01 one millimetre on paper is 100 drawing units. The name's offset of 2000 is
  // therefore 20 mm, and the circle's radius of 400 is 4 mm.
  GetVoreApp().context.settings.viewScale = 0.01;
  CRoom room(testing::LibraryContext());
  CRoomData r;
  r.x = 1000;
  r.y = 500;
  r.roomName = "Кабинет";
  r.area = 7.5;
  room.Redraw(r);
  auto texts = Texts();
  // The counts cover the whole document, so the later ones also prove that redrawing the same
  // record replaces its previous label instead of adding another.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_DOUBLE_EQ(texts[0].p.x, 1000 - 2000);
  EXPECT_DOUBLE_EQ(texts[0].p.y, 500 + 2000);
  EXPECT_EQ(texts[1].lines[0].items[0].text, "7.50");
  EXPECT_DOUBLE_EQ(texts[1].p.x, 1000);
  EXPECT_DOUBLE_EQ(texts[1].p.y, 500);

  // The inventory plan's style: one paragraph at the point, the number over the area.
  r.labelStyle = kLabelInventory;
  r.number = "5";
  room.Redraw(r);
  texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  ASSERT_EQ(texts[0].lines.size(), 2u);
  EXPECT_EQ(texts[0].lines[0].items[0].text, "5");
  EXPECT_EQ(texts[0].lines[1].items[0].text, "7.50");
  EXPECT_DOUBLE_EQ(texts[0].p.x, 1000);

  // The number in its circle: a wide one is narrowed to 5 mm and centred at 2.5 mm.
  r.labelStyle = kLabelSheetSchedule;
  r.number = "12345678";
  room.Redraw(r);
  texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_LT(texts[0].widthFactor, 1.0);
  EXPECT_DOUBLE_EQ(texts[0].p.x, 1000 - 250);
  ASSERT_EQ(All<host::CircleData>().size(), 1u);
  EXPECT_DOUBLE_EQ(All<host::CircleData>()[0].r, 400);

  // A short fire category stands centred in its 5 x 8 frame.
  r.labelStyle = kLabelArchitectural;
  // The name and area keep their values; switching their flags off is enough to leave the category
  // as the only text.
  r.showName = r.showArea = 0;
  r.showCategory = 1;
  r.fireCategory = "А";
  room.Redraw(r);
  texts = Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_DOUBLE_EQ(texts[0].widthFactor, 1.0);
  EXPECT_GT(texts[0].p.x, 1000 - 1000);
  EXPECT_EQ(All<host::SegmentData>().size(), 4u);
}

TEST_F(RoomsTest, RoomsMadeWithinOneSecondGetTheirOwnKeysAndAreDeletedApart) {
  CRoom room(testing::LibraryContext());
  const CRoomData first = PlaceRoom(room, 0, 0);
  const CRoomData second = PlaceRoom(room, 100, 0);
  EXPECT_EQ(first.roomKey, 1767268800);
  // The clock stands still, so the second key cannot come from the time alone and has to step past
  // the first.
  EXPECT_EQ(second.roomKey, first.roomKey + 1);
  EXPECT_EQ(room.FindRoomObject(first.roomKey), first.objectRef);
  EXPECT_EQ(room.FindRoomObject(second.roomKey), second.objectRef);

  CDialogRoom dialog(testing::LibraryContext().settings, room);
  room.dialog = &dialog;
  ASSERT_TRUE(dialog.Create());
  // Two rooms and the entry row for a new one. Grid rows count from 1, so selecting row 1 picks
  // the first room.
  ASSERT_EQ(dialog.Grid().GetRowCount(), 3);
  dialog.Grid().SelectRows({1});
  dialog.DeleteRows();
  EXPECT_FALSE(Doc().Exists(first.objectRef));
  EXPECT_TRUE(Doc().Exists(second.objectRef));
  EXPECT_EQ(dialog.rowKeys, std::vector<std::int32_t>{second.roomKey});
  dialog.EndDialog(ui::mfc::IDCANCEL);
  // The dialog is declared after the room and is destroyed first, so the room must not keep the
  // pointer.
  room.dialog = nullptr;
}

// A key past the clock's (rooms made many to a second elsewhere) is passed by the next key, whether the
// element collected the rooms first or walks the drawing for it.
TEST_F(RoomsTest, ANewKeyGoesPastTheLargestKeyOfTheDrawing) {
  CRoom placing(testing::LibraryContext());
  CRoomData ahead;
  // The clock alone would give 1767268800, which is 500 below this key, so a new key has to take
  // the stored rooms into account.
  ahead.roomKey = 1767268800 + 500;
  placing.Redraw(ahead);
  for (const bool collected : {true, false}) {
    SCOPED_TRACE(collected ? "collected" : "walked");
    CRoom room(testing::LibraryContext());
    // Skipping this leaves the element's own list empty, and NewRoomKey must then find the largest
    // key in the drawing itself.
    if (collected) room.CollectRooms();
    const std::int32_t first = room.NewRoomKey();
    EXPECT_GT(first, ahead.roomKey);
    // Nothing was drawn with the first key, so the element has to remember the keys it has handed
    // out.
    EXPECT_GT(room.NewRoomKey(), first);
  }
}

TEST_F(RoomsTest, CollectingFlagsChangedAreasAndTakesTheOlderLayoutOnlyForTheTable) {
  CRoom room(testing::LibraryContext());
  Fill(0, 0, 2000, 2000, 0xFF);
  Fill(3000, 0, 5000, 2000, 0xFF00);
  CRoomData same = PlaceRoom(room, 1000, 1000);
  // The fill measures 4.0, and a difference of 0.0005 must not count as a change. The other room
  // is placed without an area, so its measured 4.0 does.
  same.area = 4.0005;
  room.Redraw(same);
  CRoomData older = PlaceRoom(room, 4000, 1000);
  // The older layout lacks the height and the four class texts.
  auto& host = appbase::GetDraftonObject();
  const auto p = host->NewParamStruct(param::kUserParams);
  p->Init();
  ASSERT_NE(Doc().ReadUserParams(older.objectRef, *p), 0);
  const auto values = p->Values();
  const auto cut = host->NewArray(dt::automation::kValueItemArray);
  // Keeping items 0 to 18 turns the stored block into the older layout, which the size check below
  // confirms before anything relies on it.
  for (int i = 0; i < 19; ++i) cut->Add(-1, *values->Item(i));
  p->AttachValues(cut);
  Doc().StoreUserParams(older.objectRef, *p, false, true, false);
  ASSERT_EQ(Doc().UserParamsSize(older.objectRef), CRoomData::kOlderBlockSize);

  room.CollectRooms();
  ASSERT_EQ(room.rooms.size(), 2u);
  EXPECT_FALSE(room.areaChanged[0]);
  EXPECT_TRUE(room.areaChanged[1]);
  // Collecting puts the measured area and the fill's colour into the list, not the values the
  // record was stored with.
  EXPECT_NEAR(room.rooms[1].area, 4.0, 1e-9);
  EXPECT_EQ(room.rooms[1].fillColor, 0xFF00);
  std::map<std::int32_t, dt::reference> map;
  room.MapRoomObjects(map);
  // Only the room in the current layout can be reached by key. The older one appears in the
  // collected list, but the map leaves it out and FindRoomObject answers -1.
  EXPECT_EQ(map.size(), 1u);
  EXPECT_EQ(room.FindRoomObject(older.roomKey), -1);
}

TEST_F(RoomsTest, NumberingSkipsUnnumberedRowsAndGivesTheEntryRowTheNextNumber) {
  CRoom room(testing::LibraryContext());
  CDialogRoom dialog(testing::LibraryContext().settings, room);
  room.dialog = &dialog;
  ASSERT_TRUE(dialog.Create());
  auto& grid = dialog.Grid();
  EXPECT_EQ(grid.GetRowCount(), 1) << "no rooms: the entry row alone";
  grid.SetRowCount(4);
  grid.SetValue(2, CRoomGrid::kColUnnumbered, "1");
  // A leftover number in an unnumbered row, there to show that renumbering clears it.
  grid.SetValue(2, CRoomGrid::kColNumber, "x");
  dialog.startNumber = 5;
  dialog.Renumber();
  EXPECT_EQ(grid.GetValue(1, CRoomGrid::kColNumber), "") << "nothing while numbering is off";
  dialog.autoNumber = 1;
  dialog.Renumber();
  const std::vector<std::string> numbers{grid.GetValue(1, 1), grid.GetValue(2, 1), grid.GetValue(3, 1),
                                         grid.GetValue(4, 1)};
  // Row 2 uses up no number: row 1 gets 5, row 3 gets 6 and row 4, the entry row, gets 7.
  EXPECT_EQ(numbers, (std::vector<std::string>{"5", "", "6", "7"}));
  dialog.EndDialog(ui::mfc::IDCANCEL);
  room.dialog = nullptr;
}

TEST_F(RoomsTest, ClosingWritesEveryRowBackWithItsSpecificationObject) {
  // The host's specification style library, in the run's system folder.
  std::filesystem::copy_file(testing::InstalledRoot() + "/sys/symdoc_gr.lyt", Sys("symdoc_gr.lyt"));
  Fill(0, 0, 2000, 2000, 0xFF);
  Outline(3000, 0, 5000, 2000);
  CRoom room(testing::LibraryContext());
  CDialogRoom dialog(testing::LibraryContext().settings, room);
  room.dialog = &dialog;
  ASSERT_TRUE(dialog.Create());
  dialog.specifications = {{3, 1, 0, {kSpecColumnNumber, kSpecColumnName, kSpecColumnArea}}};
  // AddRoom asks for a point on the sheet, so the driver is given one cursor answer for each of
  // the two calls, in the order in which they are made.
  ui::TheDriver().Load(nlohmann::json::array({{{"request", "cursor"}, {"value", {{"pick", {1000, 1000}}}}},
                                              {{"request", "cursor"}, {"value", {{"pick", {4000, 1000}}}}}}));
  // Typed into the entry row before AddRoom, which turns that row into the first room.
  dialog.Grid().SetValue(1, CRoomGrid::kColName, "Кабинет");
  dialog.AddRoom();
  dialog.AddRoom();
  ASSERT_EQ(dialog.rowKeys.size(), 2u);
  // The first room is measured from the fill already there. The second has only an outline, so one
  // temporary fill is made for it.
  EXPECT_EQ(Count(kRoomFillColour), 1);
  // This value is only in the grid until Close writes the rows back. The decimal comma must be
  // understood, giving 2.75.
  dialog.Grid().SetValue(2, CRoomGrid::kColHeight, "2,75");
  dialog.Close();
  EXPECT_FALSE(dialog.IsWindow());
  EXPECT_EQ(Count(kRoomFillColour), 0) << "the measuring fill goes";
  // Collecting again reads the rooms from the drawing, so the checks see what Close stored and not
  // what the dialog held.
  room.CollectRooms();
  ASSERT_EQ(room.rooms.size(), 2u);
  EXPECT_EQ(room.rooms[0].roomName, "Кабинет");
  EXPECT_DOUBLE_EQ(room.rooms[1].height, 2.75);
  const auto specs = All<host::SpcObjectData>();
  ASSERT_EQ(specs.size(), 2u);
  EXPECT_EQ(specs[0].columns[1].items[0].text, "Кабинет");
  EXPECT_EQ(specs[0].columns[2].items[0].text, "4.00");
  room.dialog = nullptr;
}

TEST_F(RoomsTest, LeavingThroughTheHostKeepsAddedRoomsAndDeletesTheMeasuringFills) {
  Outline(0, 0, 2000, 2000);
  // The answers are consumed in order: a button click, a point inside the outline, then a
  // cancelled cursor request that ends the run.
  ui::TheDriver().Load(nlohmann::json::array({{{"click", "#1057"}},
                                              {{"request", "cursor"}, {"value", {{"pick", {1000, 1000}}}}},
                                              {{"request", "cursor"}, {"cancel", true}}}));
  GetVoreApp().RunElement(kCmdRoom);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  // The element stays current after RunElement returns, which lets the test see that its dialog
  // pointer was cleared.
  auto* room = dynamic_cast<CRoom*>(GetVoreApp().CurrentElement());
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->dialog, nullptr);
  EXPECT_EQ(Count(kRoomFillColour), 0);
  room->CollectRooms();
  EXPECT_EQ(room->rooms.size(), 1u);
  EXPECT_TRUE(appbase::GetDraftonObject()->TaskAccessEnabled()) << "task access is on again";
}

TEST_F(RoomsTest, HotPointEditingWhileTheDialogIsOpenWarnsAndDisablesRefresh) {
  auto& app = GetVoreApp().context;
  // The context owns this element, so it outlives the local dialog and its pointer must be cleared
  // at the end. The second element has no dialog of its own and can only reach the open one
  // through the context's current element.
  app.currentElement = std::make_unique<CRoom>(testing::LibraryContext());
  auto& open = static_cast<CRoom&>(*app.currentElement);
  CDialogRoom dialog(testing::LibraryContext().settings, open);
  open.dialog = &dialog;
  ASSERT_TRUE(dialog.Create());
  CRoom edited(testing::LibraryContext());
  EXPECT_FALSE(edited.Run(kCmdRoom, kModeEdit)) << "an object presented for editing: nothing";
  edited.Run(kCmdRoom, kModeHotPoints);
  // The count is 1 after both runs, so the hot-point run gives the warning once and the refused
  // edit adds none.
  EXPECT_EQ(Messages("Не завершено редактирование помещения с помощью хот-точек."), 1);
  EXPECT_FALSE(dialog.GetDlgItem(kBtnRoomRefresh)->Enabled());
  dialog.EndDialog(ui::mfc::IDCANCEL);
  open.dialog = nullptr;
}

}  // namespace
}  // namespace roda
