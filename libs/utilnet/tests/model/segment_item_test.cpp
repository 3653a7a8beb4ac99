// Stored communication segments as items: reading back, finding neighbours, connecting ends and
// editing by hot points.

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "host/inspect.h"
#include "hostapi/layers.h"
#include "hostapi/objects.h"
#include "utilnet/items/segment.h"
#include "utilnet/host/host_application.h"
#include "platform/host_executable.h"
#include "platform/paths.h"
#include "ui/driver.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

// Stores segments as macros in a fresh sheet, opens them again by reference and checks both the
// item in memory and what its neighbours have stored, so a link or cut seen on a second item has
// really reached the document. Hot-point edits run in the order begin, move, end. Keys and panel
// answers come from a script that is loaded before the call that uses them. As an edit can replace
// a neighbour's macro, later lookups go by a point on the segment instead of an old reference.
CElementLine SegItemPiece(coord a, coord b, double za = 0, double zb = 0) {
  CElementLine p;
  p.start.pos = a;
  p.end.pos = b;
  p.start.z = za;
  p.end.z = zb;
  p.Recompute();
  return p;
}

class SegmentItem : public testing::UtilnetTest {
 protected:
  // The sheet must exist before segments are stored in it, and the settings supply the system
  // whose layer they go on. A failed load ends the test before its body runs.
  void SetUp() override {
    UtilnetTest::SetUp();
    NewSheet();
    ASSERT_TRUE(utilnet::Settings().Load());
  }

  // A stored segment through the points, its pieces linked at their joints.
  static dt::reference Stored(const std::vector<CElementLine>& pieces, double level = 0) {
    CSegment s(0);
    s.segPar.pieces = pieces;
    s.segPar.basePoint.z = level;
    // Links the end of piece i-1 to the start of piece i: three pieces get two links, a single
    // piece none. The chain's two outer ends stay free for the tests to connect.
    for (std::size_t i = 1; i < pieces.size(); ++i) s.segPar.pieces[i - 1].end.Connect(s.segPar.pieces[i].start);
    s.segPar.RecomputeJoints();
    return s.CreateMacro(false);
  }
  // The segment there now (an edit makes its neighbours' macros anew).
  static dt::reference At(const coord& p) {
    CSegment probe(0);
    dt::reference found = 0;
    probe.FindItemAt(found, p, -1);
    return found;
  }
};

TEST_F(SegmentItem, StoredReadBackAndRecognised) {
  const dt::reference a = Stored({SegItemPiece({0, 0}, {1000, 0})});
  const dt::reference b = Stored({SegItemPiece({0, 500}, {1000, 500})});
  const host::Object* macro = host::inspect::FindObject(a);
  ASSERT_NE(macro, nullptr);
  const auto& data = std::get<host::MacroData>(macro->data);
  EXPECT_EQ(data.command, 2);
  EXPECT_EQ(data.title, "Проектирование инженерных систем");
  // On the system's segment layer.
  const CSystemProp* system = utilnet::Settings().CurrentSystem();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(macro->layer, system->layers.segmentLayer.number);

  CSegment read(a);
  EXPECT_TRUE(read.IsEditing);
  ASSERT_EQ(read.segPar.pieces.size(), 1u);
  EXPECT_DOUBLE_EQ(read.segPar.pieces[0].planLength, 1000);
  EXPECT_TRUE(read.IsSameItem(a));
  EXPECT_FALSE(read.IsSameItem(b));
  EXPECT_FALSE(read.IsSameItem(0));

  // A macro without a readable block gives an item without object.
  const char junk[] = "x";
  // Title and command stay those of a real segment and the block alone becomes one unusable byte,
  // so the empty item below results from the block and not from a foreign macro.
  ASSERT_TRUE(dt::SetMacroParam(b, junk, 1, "Utilnet.dtw", "Проектирование инженерных систем", 2));
  CSegment broken(b);
  EXPECT_EQ(broken.Object(), 0);
  EXPECT_FALSE(broken.IsEditing);
}

TEST_F(SegmentItem, FindItemAtSkipsItselfAndFiltersOnlyBeyondTheNearest) {
  const dt::reference a = Stored({SegItemPiece({0, 0}, {1000, 0})});
  const dt::reference b = Stored({SegItemPiece({1000, 0}, {1000, 800})});
  CSegment first(a);
  dt::reference found = 0;
  // The shared point: the nearest object may be the item itself; the square search skips it too.
  EXPECT_EQ(first.FindItemAt(found, {1000, 0}, -1), 2);
  EXPECT_EQ(found, b);
  CSegment second(b);
  // second is b itself, so a is the candidate left here, and a is of kind 2. found is cleared, not
  // left at the b of the call above.
  EXPECT_EQ(second.FindItemAt(found, {1000, 0}, 5), -1);  // nothing of kind 5 beyond the nearest
  EXPECT_EQ(found, 0);
  EXPECT_EQ(second.FindItemAt(found, {500, 0}, 5), 2);  // the nearest answers whatever its kind
  EXPECT_EQ(found, a);
  EXPECT_EQ(second.FindItemAt(found, {5000, 5000}, -1), -1);
}

TEST_F(SegmentItem, ConnectEndsLinksBothWithMatchingCuts) {
  const dt::reference a = Stored({SegItemPiece({0, 0}, {1000, 0})});
  CSegment b(0);
  b.segPar.pieces = {SegItemPiece({1000, 0}, {1000, 800})};
  b.segPar.RecomputeJoints();
  b.CreateMacro(false);
  EXPECT_TRUE(b.ConnectEnds(true, -1));
  const CSegment neighbour(a);
  const SegPt& end = neighbour.segPar.pieces[0].end;
  const SegPt& start = b.segPar.pieces[0].start;
  EXPECT_EQ(end.link, start.id);
  EXPECT_EQ(start.link, end.id);
  // East into north is a turn of 90, and each side of the joint takes half of it.
  EXPECT_DOUBLE_EQ(end.cutAngle, 45);
  EXPECT_DOUBLE_EQ(start.cutAngle, 45);
  EXPECT_FALSE(b.ConnectEnds(true, -1));  // nothing free is left to connect

  // Released again: links gone, cuts square on both.
  EXPECT_TRUE(b.ConnectEnds(false, -1));
  const CSegment released(a);
  EXPECT_TRUE(released.segPar.pieces[0].end.IsFree());
  EXPECT_DOUBLE_EQ(released.segPar.pieces[0].end.cutAngle, 0);
  EXPECT_TRUE(b.segPar.pieces[0].start.IsFree());
  EXPECT_DOUBLE_EQ(b.segPar.pieces[0].start.cutAngle, 0);

  // A neighbour of kind -1 is left alone and nothing is stored.
  C2DPoint p;
  // -1 is also what FindItemAt returns when it finds nothing, so the result of a failed search can
  // end up here.
  EXPECT_FALSE(b.DisconnectNeighbour(a, -1, p, nullptr));
}

TEST_F(SegmentItem, ConnectPointNeedsTheSameHeightWithLevels) {
  CSegment s(0);
  s.segPar.basePoint.z = 1000;
  s.segPar.pieces = {SegItemPiece({0, 0}, {1000, 0})};
  SegPt other;
  other.pos = {1000, 0};
  other.z = 500;
  // The third argument is a level added to the other point's height, as basePoint.z is to the
  // piece's: 500 + 0 misses 0 + 1000, while 500 + 500 in the next call meets it.
  EXPECT_FALSE(s.ConnectPoint(other, 90, 0, true, false, &other.cutAngle));  // 500 against 1000
  EXPECT_TRUE(s.ConnectPoint(other, 90, 500, true, false, &other.cutAngle));
  EXPECT_EQ(s.segPar.pieces[0].end.link, other.id);
  // Straight on: no cut.
  CSegment t(0);
  t.segPar.pieces = {SegItemPiece({0, 0}, {1000, 0})};
  SegPt straight;
  straight.pos = {1000, 0};
  EXPECT_TRUE(t.ConnectPoint(straight, 0, 0, true, false, &straight.cutAngle));
  EXPECT_DOUBLE_EQ(t.segPar.pieces[0].end.cutAngle, 0);
}

TEST_F(SegmentItem, HotPointsLabelsAndHints) {
  CSegment one(0);
  one.segPar.pieces = {SegItemPiece({0, 0}, {2500, 0})};
  dt::LibHotPoint hp;
  // With n pieces, points 0 to n are the ends and joints, and n + 1 + i is the middle of piece i.
  // One piece therefore has its ends at 0 and 1 and its middle at 2, where x is 2500 / 2 = 1250.
  for (int k = 0; k <= 2; ++k) EXPECT_TRUE(one.GetHotPoint(hp, k)) << k;
  EXPECT_FALSE(one.GetHotPoint(hp, 3));
  EXPECT_FALSE(one.GetHotPoint(hp, -1));
  ASSERT_TRUE(one.GetHotPoint(hp, 2));
  EXPECT_DOUBLE_EQ(hp.x, 1250);
  EXPECT_EQ(hp.hint, "[1]");
  char text[dt::kHotPointHintSize];
  ASSERT_TRUE(one.GetHotPointHint(1, text));
  EXPECT_STREQ(text, "L=2.500");

  // Two risers from 0 to 3000 at level 1000, then a horizontal piece.
  CSegment risers(0);
  risers.segPar.basePoint.z = 1000;
  risers.segPar.pieces = {SegItemPiece({0, 0}, {0, 0}, 0, 1500), SegItemPiece({0, 0}, {0, 0}, 1500, 3000),
                          SegItemPiece({0, 0}, {800, 0}, 3000, 3000)};
  ASSERT_TRUE(risers.GetHotPoint(hp, 0));
  // Both risers count as one run, from 0 + 1000 to 3000 + 1000, given in metres. The run's first
  // point carries the text, and the joint inside the run has none.
  EXPECT_EQ(hp.hint, "1.000; 4.000");
  ASSERT_TRUE(risers.GetHotPoint(hp, 1));
  EXPECT_EQ(hp.hint, "");
  ASSERT_TRUE(risers.GetHotPoint(hp, 4));  // a vertical piece's middle has no text
  EXPECT_EQ(hp.hint, "");
  ASSERT_TRUE(risers.GetHotPointHint(1, text));
  // Joint 1 lies at 1500 + 1000 = 2500, and the riser after it ends at 3000 + 1000 = 4000.
  EXPECT_STREQ(text, "H1=2.500\nH2=4.000");

  // A long display name as the middle's hint is cut to the host's buffer.
  one.segPar.displayName = std::string(400, 'x');
  ASSERT_TRUE(one.GetHotPointHint(2, text));
  // One byte of the buffer goes to the terminating zero, without which strlen would read past
  // text.
  EXPECT_EQ(std::strlen(text), static_cast<std::size_t>(dt::kHotPointHintSize - 1));
}

TEST_F(SegmentItem, DraggedEndReleasesAndWithCtrlConnectsToAFreeEnd) {
  const dt::reference a = Stored({SegItemPiece({0, 0}, {1000, 0})});
  const dt::reference b = Stored({SegItemPiece({1000, 0}, {1000, 800})});
  const dt::reference c = Stored({SegItemPiece({2000, 500}, {3000, 500})});
  {
    CSegment joined(b);
    ASSERT_NE(joined.Object(), 0);
    ASSERT_TRUE(joined.ConnectEnds(true, -1));
  }
  // Without Ctrl the dragged end would slide along its piece and stay free, as the next test has
  // it.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"hostkey": "ctrl", "down": true}])"));
  CSegment moving(b);
  ASSERT_NE(moving.Object(), 0);
  ASSERT_EQ(moving.segPar.pieces.size(), 1u);
  ASSERT_FALSE(moving.segPar.pieces[0].start.IsFree());
  // Starting the drag is enough to break the joint, on this item and on the stored neighbour,
  // before anything has moved.
  ASSERT_TRUE(moving.BeginHotPointEdit(0));
  EXPECT_TRUE(moving.segPar.pieces[0].start.IsFree());
  const CSegment released(At({500, 0}));
  ASSERT_EQ(released.segPar.pieces.size(), 1u);
  EXPECT_TRUE(released.segPar.pieces[0].end.IsFree());
  EXPECT_DOUBLE_EQ(released.segPar.pieces[0].end.cutAngle, 0);

  dt::LibHotPoint to;
  to.x = 2000;
  to.y = 500;
  ASSERT_TRUE(moving.MoveHotPoint(to, 0));
  EXPECT_TRUE(moving.segPar.pieces[0].start.pos == coord(2000, 500));
  ASSERT_TRUE(moving.EndHotPointEdit(0, 0));
  (void)a;
  (void)c;
  const CSegment target(At({2500, 500}));
  ASSERT_EQ(target.segPar.pieces.size(), 1u);
  EXPECT_EQ(target.segPar.pieces[0].start.link, moving.segPar.pieces[0].start.id);
  EXPECT_EQ(moving.segPar.pieces[0].start.link, target.segPar.pieces[0].start.id);
  // Both starts meet: the cuts are each other's negation, and the neighbour is drawn with its cut.
  EXPECT_NE(target.segPar.pieces[0].start.cutAngle, 0);
  EXPECT_DOUBLE_EQ(target.segPar.pieces[0].start.cutAngle, -moving.segPar.pieces[0].start.cutAngle);
}

TEST_F(SegmentItem, SlidEndWithoutCtrlStaysFree) {
  const dt::reference a = Stored({SegItemPiece({0, 0}, {1000, 0})});
  // This segment starts exactly where the dragged end will land, so a free partner is there and
  // the end must still not link to it.
  Stored({SegItemPiece({1500, 0}, {2500, 0})});
  CSegment s(a);
  ASSERT_TRUE(s.BeginHotPointEdit(1));
  dt::LibHotPoint to;
  to.x = 1500;
  to.y = 300;  // slides along the piece: the end goes to x 1500 on the line
  ASSERT_TRUE(s.MoveHotPoint(to, 1));
  EXPECT_TRUE(s.segPar.pieces[0].end.pos == coord(1500, 0));
  ASSERT_TRUE(s.EndHotPointEdit(1, 0));
  EXPECT_TRUE(s.segPar.pieces[0].end.IsFree());
}

TEST_F(SegmentItem, ACatalogueLibraryMissingOrWithoutItsExportIsSaid) {
  const char* root = std::getenv("DRAFTON_ROOT");
  const std::filesystem::path libs = folder_ / "libs-of-run";
  std::filesystem::create_directories(libs / "plandir");
  platform::SetFolder(platform::kLibsFolder, libs.string());
  CSegment s(0);
  EXPECT_FALSE(s.ShowCatalog(true));
  EXPECT_TRUE(Traced("Библиотека ДРАФТОН-Объект не найдена"));
  // A module that is not the catalogue library: no dtobject_Create.
  std::filesystem::copy_file(std::string(root ? root : "") + "/libs/Demolib/Demolib.dtw", libs / "plandir" / "dtobject.dtw");
  // The file is now found but lacks the export. Both failures return false, so the traced message
  // is what tells them apart.
  EXPECT_FALSE(s.ShowCatalog(true));
  EXPECT_TRUE(Traced("Некорректная версия библиотеки ДРАФТОН-Объект"));
  platform::SetFolder(platform::kLibsFolder, "");
}

TEST_F(SegmentItem, TheLengthPanelCancelledRestoresTheSegmentAndOkKeepsTheTypedLength) {
  UseInstalledHost();
  const dt::reference a = Stored({SegItemPiece({0, 0}, {1000, 0})});
  {
    CSegment s(a);
    ASSERT_TRUE(s.BeginHotPointEdit(1));
    dt::LibHotPoint to;
    to.x = 1400;
    ASSERT_TRUE(s.MoveHotPoint(to, 1));
    ui::TheDriver().Load(nlohmann::json::parse(R"([{"panel": 15355, "value": 2500}, {"panel": "cancel"}])"));
    ASSERT_TRUE(s.EndHotPointEdit(1, 1));
    // Neither the dragged 1400 nor the typed 2500 survives: cancelling goes back to the length
    // from before the drag.
    EXPECT_DOUBLE_EQ(s.segPar.pieces[0].planLength, 1000);
  }
  {
    CSegment s(At({500, 0}));
    ASSERT_TRUE(s.BeginHotPointEdit(1));
    ui::TheDriver().Load(nlohmann::json::parse(R"([{"panel": 15354, "value": 500}, {"panel": "ok"}])"));
    ASSERT_TRUE(s.EndHotPointEdit(1, 1));
    // Nothing was dragged here, so the length is still 1000 and the typed 500 is added to it.
    EXPECT_DOUBLE_EQ(s.segPar.pieces[0].planLength, 1500);
  }
  libkit::ReleaseApplication7();
  platform::SetHostExecutablePath("");
}

TEST_F(SegmentItem, LayersAndFieldTexts) {
  CLayerProp layer(77, 0x0000FF, std::string(200, 'a'));
  CBaseItem::SetCurrentLayer(layer);
  EXPECT_EQ(dt::CurrentLayerNumber(), 77);
  EXPECT_EQ(FieldText("Т5"), "Т5");
  const std::string cyrillic(200, 'x');
  // A field text holds at most 127 bytes. These 200 letters are Latin despite the variable's name,
  // one byte each.
  EXPECT_EQ(FieldText(cyrillic).size(), 127u);
  std::string wide;
  for (int i = 0; i < 100; ++i) wide += "Ж";  // two bytes each
  // 127 bytes would end inside the 64th letter, so 63 whole letters are kept: 126 bytes.
  EXPECT_EQ(FieldText(wide).size(), 126u);   // cut before a split character
}

}  // namespace
}  // namespace utilnet
