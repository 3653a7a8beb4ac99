/*
 * Drives the change marker from its bare geometry up to the installed library: leader snapping on
 * a plain record, clicks fed straight to the marker, its two dialogs run by a script, and placing,
 * dragging and editing through the host. The fixture binds a sheet, and its helpers either place a
 * marker by simulated clicks or list what the active document holds. Results are read back from
 * the document into a new marker object, so that storing and reading are tested together. Leader
 * ends are compared as x and y offsets from the start point, while the record keeps them as a
 * length and an angle. Dialog steps have to be loaded before the dialog runs.
 */
#include "symdoc/symbols/change_marker.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "symdoc/app/rebuild.h"
#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/forms/change_marker_dialog.h"
#include "host/hot_point_editing.h"
#include "host/macro_editing.h"
#include "host/testing/library_run.h"
#include "platform/paths.h"
#include "symdoc_test_support.h"
#include "ui/driver.h"

namespace symdoc {
namespace {

// Half a turn in radians: a leader {10, kLeftwards} ends at (-10, 0) from the start point.
constexpr double kLeftwards = 3.141592653589793;
// Where a cursor straight above the start point lands on the 60° line.
constexpr double kT90 = 1.73205080757 * 10 * 0.24999999999975692;

// Binds a sheet for tests that store objects; the snapping test needs only a record and does
// without it.
class ChangeMarkerTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
    // The leader index is shared state that outlives a marker, so it goes back to 0 here;
    // otherwise a test that stopped halfway through an input would hand its index to the next one.
    LeaderIndex() = 0;
  }
  // Copies the segments in document order. The frame test relies on that order when it picks
  // lines[1] and the last line.
  static std::vector<host::SegmentData> Segments() {
    std::vector<host::SegmentData> found;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* s = std::get_if<host::SegmentData>(&o.data)) found.push_back(*s);
    }
    return found;
  }
  static std::vector<std::int32_t> Macros() {
    std::vector<std::int32_t> found;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (std::holds_alternative<host::MacroData>(o.data)) found.push_back(static_cast<std::int32_t>(o.ref.value()));
    }
    return found;
  }
  // Hands one cursor event to the marker. x and y are local copies, so the caller's values stay as
  // they are whatever is done through the pointers. The result is 1 while the input goes on and 0
  // once it is complete; with dynamic set to 1 the event is a move, not a click.
  static int Point(CChangeMarker& m, double x, double y, int dynamic = 0) {
    return m.OnStrain(kCommandPoint, &x, &y, nullptr, nullptr, dynamic);
  }
  static void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  // A marker placed at (100, 100) with its leader ends given as offsets, the last one ending the input.
  static std::int32_t Place(std::vector<std::pair<double, double>> ends, bool several = true) {
    CChangeMarker m;
    m.Data().inputType = kInputStrain;
    // Has to be set before the first leader click: without it that click ends the input and later
    // ends would not belong to it.
    m.Marker().severalLeaders = several;
    m.Marker().firstNumber = 3, m.Marker().secondNumber = 1;
    m.skipDraw = 1;
    Point(m, 100, 100);
    for (auto [dx, dy] : ends) Point(m, 100 + dx, 100 + dy);
    m.AfterInput();
    // The test looks at the whole document, so -1 means "nothing stored" only if no macro was
    // there before the call.
    return Macros().empty() ? -1 : m.Data().obj;
  }
};

// Each case gives the shelf direction, the fix flag, the leader index and the cursor offset, then
// the direction and the end expected. Onto the 60° line the cursor goes by the foot of the
// perpendicular: with k = 1.732, the point (10, 0) lands at x = 10 / (1 + k²) = 2.5 and y = 2.5k =
// 4.33. A flip trades left for right only, so 1 becomes 2 and 4 becomes 3.
TEST(ChangeMarkerLeaderTest, TheFirstLeaderSnapsAndFlipsTheShelfLaterOnesStayFree) {
  struct Case {
    std::int32_t direction;
    bool fix;
    int index;
    double dx, dy;
    std::int32_t direction2;
    double ex, ey;
  } cases[] = {
      // 150° with the shelf to the right: horizontal, length |dx|.
      {1, true, 0, -10 * std::sqrt(3.0), 10, 1, -10 * std::sqrt(3.0), 0},
      // 90°: onto the 60° line.
      {1, true, 0, 0, 10, 1, kT90, 1.73205080757 * kT90},
      // Below the 60° line with the shelf to the right: the shelf goes left, the frame stays above.
      {1, false, 0, 10, 0, 2, 10 * 0.24999999999975692, 1.73205080757 * 10 * 0.24999999999975692},
      {4, false, 0, 10, 0, 3, 10 * 0.24999999999975692, 1.73205080757 * 10 * 0.24999999999975692},
      // Free without "fix" on its own side.
      {2, false, 0, 10, -3, 2, 10, -3},
      // On the 60° line, where a flip put it, the shelf stays: a grip let go in place changes nothing.
      {1, true, 0, -24.82, -1.73205080757 * 24.82, 1, -24.82, -1.73205080757 * 24.82},
      {2, true, 0, 10, 1.73205080757 * 10, 2, 10, 1.73205080757 * 10},
      // A later leader keeps the point.
      {1, true, 1, 10, 0, 1, 10, 0},
  };
  for (const Case& c : cases) {
    CChangeMarkerData d;
    d.direction = c.direction, d.fixAngle = c.fix;
    // Two leaders, so that the case with index 1 has an entry to write to.
    d.leaders.resize(2);
    const double x = c.dx, y = c.dy;
    double out[2];
    d.SetLeaderEnd(out, &x, &y, &c.index, 0);
    EXPECT_EQ(d.direction, c.direction2) << c.dx << " " << c.dy;
    EXPECT_NEAR(out[0], c.ex, 1e-9) << c.dx << " " << c.dy;
    EXPECT_NEAR(out[1], c.ey, 1e-9) << c.dx << " " << c.dy;
    // The end is checked a second time from the stored length and angle, so the returned point and
    // the record can't drift apart: (2.5, 4.33) has to be stored as length 5 at 60°.
    const LeaderEnd& e = d.leaders[static_cast<std::size_t>(c.index)];
    EXPECT_NEAR(e.length * std::cos(e.angle), c.ex, 1e-9);
    EXPECT_NEAR(e.length * std::sin(e.angle), c.ey, 1e-9);
  }
}

// A start point alone is not a marker: ending the input there leaves the document empty. With one
// leader the input ends by itself on the second click, and the move between the clicks must not
// count as a leader.
TEST_F(ChangeMarkerTest, EndingAfterTheStartPointStoresNothingAndOneClickMakesOneLeader) {
  EXPECT_EQ(Place({}), -1);
  EXPECT_TRUE(Macros().empty());

  CChangeMarker m;
  m.Data().inputType = kInputStrain;
  m.skipDraw = 1;
  EXPECT_EQ(Point(m, 100, 100), 1);
  EXPECT_EQ(Point(m, 90, 120, 1), 1) << "a move only shows";
  EXPECT_EQ(Point(m, 80, 90), 0) << "without many leaders the first leader ends the input";
  m.AfterInput();
  ASSERT_EQ(Macros().size(), 1u);
  const std::int32_t obj = Macros().front();
  // The block has a fixed part and one part for each leader, so its size tells how many leaders it
  // holds. The count attribute has to say the same.
  EXPECT_EQ(appbase::GetDocument2D()->UserParamsSize(obj), kChangeMarkerFixedSize + kChangeMarkerLeaderSize);
  EXPECT_EQ(ReadAttrDouble(obj, kLeaderCountKey), 1.0);
  // Finishing an input puts the shared index back, ready for the next marker.
  EXPECT_EQ(LeaderIndex(), 0);
}

// Uses three leaders so that a mistake in the step from one leader part to the next shows up.
// Positions are checked on the second and third only, because the first may be snapped away from
// the point clicked.
TEST_F(ChangeMarkerTest, AStoredMarkerReadsBackAndRebuildKeepsEveryLeader) {
  const std::int32_t obj = Place({{-20, 0}, {-10, -30}, {5, -40}});
  ASSERT_NE(obj, -1);
  CChangeMarker back;
  ASSERT_TRUE(back.SetObject(obj));
  const CChangeMarkerData& d = back.Marker();
  ASSERT_EQ(d.leaders.size(), 3u);
  EXPECT_NEAR(d.leaders[1].length * std::cos(d.leaders[1].angle), -10, 1e-9);
  EXPECT_NEAR(d.leaders[2].length * std::sin(d.leaders[2].angle), -40, 1e-9);
  EXPECT_EQ(d.firstNumber, 3);
  EXPECT_EQ(d.secondNumber, 1);
  EXPECT_EQ(CChangeMarker::NumberText(d), "3.1");
  EXPECT_GT(d.numberWidth, 0);

  // The return value counts the markers rebuilt. One macro afterwards means the new drawing took
  // the place of the old one and was not added beside it.
  EXPECT_EQ(RebuildAll(kRebuildChangeMarkers), 1);
  ASSERT_EQ(Macros().size(), 1u);
  CChangeMarker rebuilt;
  // The reference is taken from the document again, so the check does not depend on obj surviving
  // the rebuild.
  ASSERT_TRUE(rebuilt.SetObject(Macros().front()));
  EXPECT_EQ(rebuilt.Marker().leaders.size(), 3u);
  EXPECT_EQ(ReadAttrDouble(Macros().front(), kLeaderCountKey), 3.0);
}

// The number of leaders is held twice, in the attribute and in the size of the block, and reading
// demands that both agree. With two leaders stored, the counts tried are negative, broken, one too
// few, one too many and far too large.
TEST_F(ChangeMarkerTest, ALeaderCountThatDoesNotMatchTheBlockIsRefused) {
  const std::int32_t obj = Place({{-20, 0}, {-10, -30}});
  ASSERT_NE(obj, -1);
  for (double count : {-1.0, 1.5, 1.0, 3.0, 1e12}) {
    ASSERT_TRUE(WriteAttrDouble(obj, kLeaderCountKey, count, kAttributeFile));
    CChangeMarker m;
    EXPECT_FALSE(m.SetObject(obj)) << count;
  }
  // With the right count back the same block is accepted, so the refusals above came from the
  // count alone.
  ASSERT_TRUE(WriteAttrDouble(obj, kLeaderCountKey, 2.0, kAttributeFile));
  CChangeMarker m;
  EXPECT_TRUE(m.SetObject(obj));
}

// Builds and stores markers directly, without clicks, to look at the lines drawn.
TEST_F(ChangeMarkerTest, TheFrameStartsAtTheStartPointWithoutANoteAndSitsBelowTheShelfOnDirectionThree) {
  CChangeMarker m;
  m.Marker().direction = kShelfRightFrameAbove;
  m.Marker().leaders = {{10, kLeftwards}};
  m.BuildGroup(false, true, 0);
  m.Store(true, true, true);
  const auto lines = Segments();
  // The shelf, three frame sides and the leader.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NEAR(lines[1].a.x, 0, 1e-9) << "the frame's first side leaves the start point";
  EXPECT_NEAR(lines[1].a.y, 0, 1e-9);
  // The frame height, 5.5. It is measured upwards from the shelf here and downwards for the second
  // marker, where the bottom side lies at y = -5.5.
  const double h = 2 * 1.0 + 3.5;
  EXPECT_NEAR(lines[1].b.y, h, 1e-9);
  EXPECT_NEAR(lines.back().b.x, -10, 1e-9);
  // The first marker is removed so that Segments() finds only the lines of the second.
  m.ClearGroup();
  appbase::GetDocument2D()->DeleteObject(m.Data().obj);

  CChangeMarker below;
  below.Marker().direction = kShelfLeftFrameBelow;
  below.Marker().note = "Зам.";
  below.BuildGroup(false, true, 0);
  below.Store(true, true, true);
  const auto after = Segments();
  bool bottom = false;
  // Both ends must lie at -5.5, which picks a level line and leaves out the upright sides that
  // only touch that height. The position in the list does not matter here.
  for (const auto& s : after) bottom = bottom || (std::fabs(s.a.y + h) < 1e-9 && std::fabs(s.b.y + h) < 1e-9);
  EXPECT_TRUE(bottom) << "the bottom side is drawn below the shelf";
  EXPECT_GT(below.Marker().noteWidth, 0);
}

// Many leaders is clicked on and off again, so the test sees both the forcing of fix and its
// release. The emptied second number is stored as 0, and the second dialog shows that 0 as an
// empty field again.
TEST_F(ChangeMarkerTest, TheDialogForcesFixWithManyAndMovesTheFrameBelow) {
  CChangeMarker m;
  m.Marker().fixAngle = false;
  CDialogChangeMarker dialog(m, true);
  Steps(R"([{"form": "CDialogChangeMarker"}, {"click": "#1112"}, {"click": "#1111"}, {"click": "#1111"},
            {"click": "#1114"}, {"type": "#1109", "text": "3"}, {"type": "#1115", "text": ""}, {"click": "#1"}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_FALSE(m.Marker().fixAngle) << "clearing many gives fix back its state";
  EXPECT_EQ(m.Marker().direction, kShelfLeftFrameBelow);
  EXPECT_EQ(m.Marker().firstNumber, 3);
  EXPECT_EQ(m.Marker().secondNumber, 0);

  // With two leaders in the record the dialog opens with many set, and neither that box nor fix
  // can be changed.
  m.Marker().leaders = {{10, 0}, {20, 1}};
  CDialogChangeMarker edit(m, false);
  Steps(R"([{"form": "CDialogChangeMarker"}, {"click": "#2"}])");
  EXPECT_EQ(edit.DoModal(), ui::mfc::IDCANCEL);
  EXPECT_TRUE(edit.severalLeaders);
  EXPECT_FALSE(edit.GetDlgItem(kChkCmMany)->Enabled());
  EXPECT_FALSE(edit.GetDlgItem(kChkCmFix)->Enabled());
  EXPECT_EQ(edit.GetDlgItemText(kEdtCmSecond), "");
}

TEST_F(ChangeMarkerTest, TheReadyNotesComeFromMenu38AndSwitchingFixOnLaysTheLeaderFlat) {
  // The notes are read from this menu file, so it has to be in the settings folder before the
  // dialog is made.
  std::filesystem::copy_file(testing::InstalledRoot() + "/sys/graphic.pmn", Settings() / "graphic.pmn");
  CChangeMarker m;
  m.Marker().fixAngle = false;
  // An angle of 2.0 radians points up and to the left (its cosine is about -0.42). That the leader
  // still ends at angle 0 shows that the shelf decides the side, not the old direction.
  m.Marker().leaders = {{10, 2.0}};
  CDialogChangeMarker dialog(m, false);
  Steps(R"([{"form": "CDialogChangeMarker"}, {"click": "#1112"}, {"click": "#1"}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_TRUE(m.Marker().fixAngle);
  EXPECT_EQ(m.Marker().leaders[0].angle, 0.0) << "shelf to the left: the leader points right";
  ASSERT_FALSE(dialog.Notes().empty());
  ASSERT_NE(dialog.NotesMenu(), nullptr);
  EXPECT_EQ(dialog.NotesMenu()->Items().Count(), static_cast<int>(dialog.Notes().size()));
  EXPECT_EQ(dialog.NotesMenu()->Items().Items(0)->Command(), kCmdFirstNote);
  // The dialog has closed but its object is still alive, so choosing a menu item can still fill
  // the note field.
  dialog.NotesMenu()->Items().Items(0)->Click();
  EXPECT_EQ(dialog.GetDlgItemText(kEdtCmNote), dialog.Notes().front());
}

// Runs the whole path through the host: command, dialog, cursor requests, then a drag and an edit.
// The cancelled last request ends the input and keeps the leaders already picked.
TEST_F(ChangeMarkerTest, TheHostPlacesAMarkerWithTwoLeadersAndDragsTheirEnds) {
  // Held to the end of the test, as the later edit runs the command through it again.
  const auto library = host::testing::Library::Load(testing::InstalledRoot() + "/libs/Symdoc/Symdoc.dtw");
  Steps(R"([{"form": "CDialogChangeMarker"}, {"click": "#1111"}, {"click": "#1"},
            {"request": "cursor", "value": {"pick": [100, 100]}},
            {"request": "cursor", "value": {"pick": [80, 60]}},
            {"request": "cursor", "value": {"pick": [130, 70]}},
            {"request": "cursor", "cancel": true}])");
  library->Run(kCmdChangeMarker);
  ASSERT_EQ(Macros().size(), 1u);
  const auto points = host::HotPointsOf(Macros().front());
  ASSERT_EQ(points.size(), 3u) << "the start point and two leader ends";
  EXPECT_DOUBLE_EQ(points[0].x, 0) << "in the marker's own frame";
  EXPECT_NEAR(points[2].x, 30, 1e-9) << "a later leader is not snapped";
  EXPECT_NEAR(points[2].y, -30, 1e-9);
  // The drag takes a sheet point, while the record keeps offsets: (140, 50) from the start at
  // (100, 100) gives (40, -50). Index 2 is the second leader, because point 0 is the start.
  ASSERT_TRUE(host::DragHotPoint(Macros().front(), 2, 140, 50));
  EXPECT_FALSE(host::testing::TakeLibraryError());
  ASSERT_EQ(Macros().size(), 1u);
  CChangeMarker back;
  ASSERT_TRUE(back.SetObject(Macros().front())) << "the dragged marker still reads back";
  ASSERT_EQ(back.Marker().leaders.size(), 2u);
  const LeaderEnd& moved = back.Marker().leaders[1];
  EXPECT_NEAR(moved.length * std::cos(moved.angle), 40, 1e-9);
  EXPECT_NEAR(moved.length * std::sin(moved.angle), -50, 1e-9);

  // Edited through its dialog, it keeps its leaders too.
  Steps(R"([{"form": "CDialogChangeMarker"}, {"type": "#1109", "text": "7"}, {"click": "#1"}])");
  // The script holds no cursor steps this time: editing asks for the dialog only and draws the
  // marker again with the leaders it has.
  host::EditMacro(Macros().front(), [&] { library->Run(kCmdChangeMarker); });
  ASSERT_EQ(Macros().size(), 1u);
  CChangeMarker edited;
  ASSERT_TRUE(edited.SetObject(Macros().front()));
  EXPECT_EQ(edited.Marker().firstNumber, 7);
  EXPECT_EQ(edited.Marker().leaders.size(), 2u);
}

// The settings dialog works in whole numbers, so 2.7 is shown as 2, and OK writes 2.0 back even
// though nothing was typed.
TEST_F(ChangeMarkerTest, SettingsDropTheFractionsOfTheSizes) {
  CChangeMarkerData d;
  d.sizeA = 2.7;
  CDialogCMSettings settings(&d);
  Steps(R"([{"form": "CDialogCMSettings"}, {"click": "#1"}])");
  ASSERT_EQ(settings.DoModal(), ui::mfc::IDOK);
  EXPECT_EQ(settings.sizeA, 2);
  EXPECT_EQ(d.sizeA, 2.0);
}

}  // namespace
}  // namespace symdoc
