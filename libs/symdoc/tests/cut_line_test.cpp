/*
 * Checks the cut line from its zigzag arithmetic and the layout of its stored block up to placing,
 * editing and dragging it through the host. Lines are either built and stored directly or drawn by
 * the installed library from scripted clicks, then read back from the document into a new object.
 * The host may put a new macro in place of the old one, so the tests look the macro up again after
 * an edit or a drag. The hot point tests use the line's own frame, while cursor picks and drags
 * are given on the sheet.
 */
#include "symdoc/symbols/cut_line.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "symdoc/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "host/hot_point_editing.h"
#include "host/macro_editing.h"
#include "host/testing/library_run.h"
#include "symdoc_test_support.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace symdoc {
namespace {

// Adds document queries and a way to store a line without any clicks.
class CutLineTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
  }
  // Copies the data of the objects of one kind, in document order. As these are copies, a list
  // taken before an edit can be compared with one taken after it.
  template <class T>
  static std::vector<T> All() {
    std::vector<T> found;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* d = std::get_if<T>(&o.data)) found.push_back(*d);
    }
    return found;
  }
  // Gives the last macro in document order, or 0 if there is none.
  static dt::reference LastMacro() {
    dt::reference found = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (std::holds_alternative<host::MacroData>(o.data)) found = o.ref.value();
    }
    return found;
  }
  // Stores a straight line from (x, y) along the angle without an input.
  static dt::reference StoreLine(CCutLine& line) {
    // Drawing is switched on and the group built before Store, so that the macro holds its
    // segments. The result is the last macro in the document, which is taken to be the one just
    // stored.
    line.skipDraw = 0;
    line.BuildGroup(true, true, 0);
    line.Store(true, true, true);
    return LastMacro();
  }
};

// Works on the layout function alone, with a zigzag height of 4. A further zigzag is added when
// the rest after the whole steps is wider than one, and what then remains is split evenly between
// the two ends.
TEST(ZigzagLayoutTest, CountMarginAndShrinking) {
  struct Case {
    double length, width, pitch;
    bool fixed;
    int count;
    double margin, shrunkWidth;
  } cases[] = {
      {120, 5, 50, true, 3, 7.5, 5},   // 2 steps, and one more: 20 left is more than a zigzag
      {60, 5, 50, true, 2, 2.5, 5},    // 1 step and 10 left
      {52, 5, 50, true, 1, 23.5, 5},   // too little left: one zigzag, centred
      {10, 5, 50, false, 1, 2.5, 5},   // no fixed step: one in the middle
      {3, 5, 50, false, 1, 0, 3},      // shorter than a zigzag: it shrinks to the length
  };
  for (const Case& c : cases) {
    // For length 120: two steps of 50 leave 20, more than the width 5, so there are three zigzags.
    // They span 2 × 50 + 5 = 105, which leaves 15, or 7.5 at each end. For length 52 the rest is
    // only 2, so a single zigzag gets (52 - 5) / 2 = 23.5 on each side.
    const ZigzagLayout z = LayOutZigzags(c.length, c.width, 4, c.pitch, c.fixed);
    EXPECT_EQ(z.count, c.count) << c.length;
    EXPECT_DOUBLE_EQ(z.margin, c.margin) << c.length;
    EXPECT_DOUBLE_EQ(z.width, c.shrunkWidth) << c.length;
    // The height shrinks in step with the width, so the shape is kept: at length 3 it is 4 × 3 / 5
    // = 2.4.
    EXPECT_DOUBLE_EQ(z.height, 4 * c.shrunkWidth / c.width) << c.length;
  }
}

// The order and kinds of the items are the storage format. Six doubles and four integers make 6 ×
// 8 + 4 × 4 = 64 bytes, the size the next test finds in the document; a changed item would make
// lines already stored unreadable.
TEST_F(CutLineTest, ANewRecordLaysOutTenItemsOfTheirKinds) {
  CCutLine line;
  const auto values = line.Data().Values();
  ASSERT_TRUE(values);
  ASSERT_EQ(values->Count(), 10);
  double d;
  std::int32_t i;
  for (int k : {0, 1, 2, 3, 8, 9}) EXPECT_TRUE(line.Data().GetDouble(k, d)) << k;
  for (int k : {4, 5, 6, 7}) EXPECT_TRUE(line.Data().GetInt(k, ItemKind::kInteger, i)) << k;
  // Reading an item as the wrong kind fails and does not convert it.
  EXPECT_FALSE(line.Data().GetInt(0, ItemKind::kInteger, i));
  int three = 3;
  EXPECT_EQ(line.Data().ParamIndex(&three), 3);
}

TEST_F(CutLineTest, AStoredLineIsSixtyFourBytesAndReadsBackInRadians) {
  CCutLine line;
  CCutLineData& d = line.Line();
  // The depth is negative on purpose: its sign has to survive storing as well as its size.
  d.x = 10, d.y = 20, d.angle = 1.5707963267948966, d.length = 120, d.fixedStep = 1, d.depth = -7;
  const dt::reference macro = StoreLine(line);
  ASSERT_NE(macro, 0);
  EXPECT_EQ(appbase::GetDocument2D()->UserParamsSize(macro), 64);

  CCutLine back;
  ASSERT_TRUE(back.SetObject(static_cast<std::int32_t>(macro)));
  // Compared exactly, so the angle may not pick up even a rounding error on its way through the
  // block.
  EXPECT_EQ(back.Line().angle, 1.5707963267948966);
  EXPECT_DOUBLE_EQ(back.Line().x, 10);
  EXPECT_DOUBLE_EQ(back.Line().length, 120);
  EXPECT_EQ(back.Line().fixedStep, 1);
  EXPECT_DOUBLE_EQ(back.Line().depth, -7);
  EXPECT_EQ(back.Line().kind, kCutStraight);
}

// Spoils one thing at a time, the title, a size and the kind, and expects each to be refused on
// its own.
TEST_F(CutLineTest, ABlockOfAnotherLibraryOrWithBadValuesIsRefused) {
  CCutLine line;
  line.Line().length = 50;
  const dt::reference macro = StoreLine(line);
  // A reference to the line's own block, not a copy: what is set here is what the next store
  // writes.
  auto& block = *line.Data().userParams;

  // Puts all three values right and stores them, so that the next refusal has a single cause.
  const auto restore = [&] {
    block.SetProperty(2, std::string(kLibraryTitle));
    line.Line().sizeB = 5;
    line.Line().kind = kCutStraight;
    line.Store(true, false, false);
  };
  // Another title, then a zero size, then an unknown kind.
  block.SetProperty(2, std::string("Другая библиотека"));
  appbase::GetDocument2D()->StoreUserParams(macro, block, false, true, false);
  CCutLine other;
  EXPECT_FALSE(other.SetObject(static_cast<std::int32_t>(macro)));
  // With the signature check off the foreign title is let through, which shows that nothing else
  // in the block was wrong.
  other.Data().skipSignatureCheck = 1;
  EXPECT_TRUE(other.SetObject(static_cast<std::int32_t>(macro)));

  restore();
  line.Line().sizeB = 0;
  line.Store(true, false, false);
  EXPECT_FALSE(CCutLine().SetObject(static_cast<std::int32_t>(macro)));

  restore();
  // The kinds used in these tests are 1, 3 and 4, so 2 lies inside the range and is still unknown;
  // a check of the limits alone would let it pass.
  line.Line().kind = 2;
  line.Store(true, false, false);
  EXPECT_FALSE(CCutLine().SetObject(static_cast<std::int32_t>(macro)));

  restore();
  // The same macro reads again once repaired, so the refusals left no lasting mark on it.
  EXPECT_TRUE(CCutLine().SetObject(static_cast<std::int32_t>(macro)));
}

// Point 0 is the start and point 1 the end, at (length, 0) in the line's own frame. An index past
// these or a null array gives 0.
TEST_F(CutLineTest, HotPointsAreTheEndsAndTheEndDraggedBehindTurnsTheLine) {
  CCutLine line;
  line.Line().length = 40;
  StoreLine(line);
  double p[2] = {9, 9};
  EXPECT_EQ(line.GetHotPoint(p, 1), 1);
  EXPECT_EQ(p[0], 40);
  EXPECT_EQ(p[1], 0);
  EXPECT_EQ(line.GetHotPoint(p, 2), 0);
  EXPECT_EQ(line.GetHotPoint(nullptr, 0), 0);
  // Only the part along the line counts: x = -15 gives length 15 and a half turn, and the 3 across
  // is dropped. Measured straight to the point, the length would be about 15.3.
  const double behind[2] = {-15, 3};
  ASSERT_EQ(line.SetHotPoint(behind, 1), 1);
  EXPECT_DOUBLE_EQ(line.Line().length, 15);
  EXPECT_DOUBLE_EQ(line.Line().angle, 3.141592653589793);
}

// The installed library, which exports the callbacks the host's input finds by name.
TEST_F(CutLineTest, ThreeClicksPlaceTheLineAndCutWhatCrossesTheRemovalArea) {
  // The crossing line has to be drawn before the command runs, as the command cuts what it finds
  // in the drawing.
  auto& doc = appbase::GetDocument2D();
  // A line of the drawing crossing the removal area below the break line.
  doc->DrawLine(60, -50, 60, 50, 1);
  const auto library = host::testing::Library::Load(testing::InstalledRoot() + "/libs/Symdoc/Symdoc.dtw");
  ui::TheDriver().SetStrict(true);
  // The first two picks set the ends. The third, at (60, -20), sets the side and depth of the
  // removal area: 20 below the line. The move between them must not count as a click.
  ui::TheDriver().Load(nlohmann::json::parse(R"([
      {"form": "CDialogCutLine"}, {"click": "#1"},
      {"request": "cursor", "value": {"pick": [0, 0]}},
      {"request": "cursor", "value": {"move": [50, 0]}},
      {"request": "cursor", "value": {"pick": [120, 0]}},
      {"request": "cursor", "value": {"pick": [60, -20]}}])"));
  library->Run(kCmdCutLine);
  ASSERT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_FALSE(host::testing::TakeLibraryError());
  const auto macros = All<host::MacroData>();
  ASSERT_EQ(macros.size(), 1u);
  ASSERT_TRUE(macros[0].userParams);
  EXPECT_EQ(macros[0].userParams->command, kCmdCutLine);
  EXPECT_EQ(macros[0].angle, 0);
  EXPECT_EQ(doc->UserParamsSize(LastMacro()), 64);
  // One zigzag: the two runs and its three strokes.
  std::size_t parts = 0;
  std::vector<std::pair<double, double>> left;
  for (const auto& s : All<host::SegmentData>()) {
    // Tells the crossing line from the symbol: its pieces have both ends at x = 60, which none of
    // the symbol's five strokes has.
    if (s.a.x == 60 && s.b.x == 60) {
      // A piece may be stored in either direction, so its ends are put in order, lower first,
      // before comparing.
      left.emplace_back(std::min(s.a.y, s.b.y), std::max(s.a.y, s.b.y));
    } else {
      ++parts;
    }
  }
  EXPECT_EQ(parts, 5u);
  // What is left of the crossing line: above the break line and below the removal area (20 deep).
  std::sort(left.begin(), left.end());
  // The crossing line ran from -50 to 50. Taking out -20 to 0 leaves two pieces, 30 and 50 long.
  ASSERT_EQ(left.size(), 2u);
  EXPECT_NEAR(left[0].first, -50, 1e-9);
  EXPECT_NEAR(left[0].second, -20, 1e-9);
  EXPECT_NEAR(left[1].first, 0, 1e-9);
  EXPECT_NEAR(left[1].second, 50, 1e-9);
}

// Confirming the dialog unchanged must give the very same segments. The script has no cursor
// steps, so the line has to keep its stored ends and not ask for them again.
TEST_F(CutLineTest, TheCommandOnALineUnderEditRedrawsItInPlace) {
  CCutLine line;
  line.Line().x = 100, line.Line().y = 50, line.Line().length = 40;
  const dt::reference macro = StoreLine(line);
  const auto before = All<host::SegmentData>();
  ASSERT_EQ(before.size(), 5u);
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogCutLine"}, {"click": "#1"}])"));
  host::EditMacro(macro, [] { EXPECT_TRUE(GetSymdocApp().RunSymbolCommand(kCmdCutLine)); });
  EXPECT_EQ(All<host::MacroData>().size(), 1u);
  EXPECT_EQ(All<host::SegmentData>(), before);
  CCutLine back;
  ASSERT_TRUE(back.SetObject(static_cast<std::int32_t>(LastMacro())));
  EXPECT_DOUBLE_EQ(back.Line().x, 100);
  EXPECT_DOUBLE_EQ(back.Line().length, 40);
}

// Drags both ends of a line placed by the library, to show that moving one leaves the other where
// it is.
TEST_F(CutLineTest, TheHostDragsTheEndOfAPlacedLine) {
  // The folder of the libraries is set before the command runs and the drags follow, so that the
  // host looks in the installed tree.
  platform::SetFolder(platform::kLibsFolder, testing::InstalledRoot() + "/libs");
  const auto library = host::testing::Library::Load(testing::InstalledRoot() + "/libs/Symdoc/Symdoc.dtw");
  ui::TheDriver().Load(nlohmann::json::parse(R"([
      {"form": "CDialogCutLine"}, {"click": "#1"},
      {"request": "cursor", "value": {"pick": [10, 10]}},
      {"request": "cursor", "value": {"pick": [50, 10]}},
      {"request": "cursor", "value": {"pick": [30, 0]}}])"));
  library->Run(kCmdCutLine);
  const dt::reference placed = LastMacro();
  ASSERT_NE(placed, 0);
  const auto points = host::HotPointsOf(placed);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_DOUBLE_EQ(points[1].x, 40);
  // The end goes to x = 90 on the sheet and the start stays at 10, so the length becomes 80.
  ASSERT_TRUE(host::DragHotPoint(placed, 1, 90, 10));
  EXPECT_FALSE(host::testing::TakeLibraryError());
  CCutLine back;
  ASSERT_TRUE(back.SetObject(static_cast<std::int32_t>(LastMacro())));
  EXPECT_DOUBLE_EQ(back.Line().length, 80);
  EXPECT_DOUBLE_EQ(back.Line().x, 10);
  // The start dragged along the line: it moves, the end stays.
  ASSERT_TRUE(host::DragHotPoint(LastMacro(), 0, 30, 10));
  CCutLine moved;
  ASSERT_TRUE(moved.SetObject(static_cast<std::int32_t>(LastMacro())));
  // The start has moved to 30 and the end is still at 90, which leaves 60. Had the whole line
  // moved, the length would still be 80.
  EXPECT_DOUBLE_EQ(moved.Line().x, 30);
  EXPECT_DOUBLE_EQ(moved.Line().length, 60);
  EXPECT_EQ(All<host::MacroData>().size(), 1u);
  EXPECT_EQ(All<host::SegmentData>().size(), 5u);  // drawn anew, not emptied
}

}  // namespace
}  // namespace symdoc
