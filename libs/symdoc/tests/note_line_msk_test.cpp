/*
 * Tests the leader that lists the layers of a material style: its line texts, the geometry of its
 * shelf, its placement as a macro, its hot points and its dialog. Two points place a leader; the
 * first is the arrow point, and the shelf point is kept as an offset from it. The macro is then
 * read back with SetObject, which takes the layers from the document's style store, so the tests
 * also remove the style there and check what the orphaned leader can still do. The drag test goes
 * through the host and the installed library module.
 */
#include "symdoc/symbols/note_line_msk.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/ids.h"
#include "symdoc/forms/note_line_msk_dialog.h"
#include "host/hot_point_editing.h"
#include "host/inspect.h"
#include "host/testing/library_run.h"
#include "platform/paths.h"
#include "symdoc_test_support.h"
#include "ui/driver.h"

namespace symdoc {
namespace {

// Whole thicknesses print without decimals and others with three, so 2.5 gives 2,500. A thickness
// of 0.0005 is left out altogether, and a layer without a name gives a single blank even if it has
// a thickness.
TEST(NoteLineMskTextTest, EachLayerGivesOneLineWithADecimalComma) {
  const struct {
    CMaterialEntry layer;
    const char* text;
  } cases[] = {
      {{"A", 120, "мм"}, "A  120 мм"}, {{"A", 0.125, "м"}, "A  0,125 м"}, {{"A", 2.5, ""}, "A  2,500"},
      {{"A", 250, ""}, "A  250"},      {{"", 5, "мм"}, " "},             {{"A", 0.0005, "мм"}, "A"},
      {{"A", -3, "мм"}, "A  -3 мм"},
  };
  for (const auto& c : cases) EXPECT_EQ(CNoteLineMSK::LayerText(c.layer), c.text) << c.layer.thickness;
  // A distance equal to the limit already counts as reached.
  EXPECT_EQ(CNoteLineMSK::ModeAt(0.01, 0.01), 2);
  EXPECT_EQ(CNoteLineMSK::ModeAt(0.005, 0.01), 0);
}

class NoteLineMskTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
    auto& store = GetSymdocApp().styleStore;
    // The nameless middle layer is there on purpose: it must still take up a line on the shelf.
    store.documentList = {{"Стена", {{"Наружная", {{"Кирпич", 250, "мм"}, {"", 0, ""}, {"Утеплитель", 0.1, "м"}}}}}};
    store.documentChanged = true;
  }
  // The coordinates are passed as addresses of local copies, so anything OnStrain writes to them
  // does not reach the caller.
  static int Point(CNoteLineMSK& m, double x, double y, int dynamic = 0) {
    return m.OnStrain(kCommandPoint, &x, &y, nullptr, nullptr, dynamic);
  }
  // Uses a first point at (100, 100) and returns the shelf offset from it, not a sheet position.
  static Vec2 Shelf(std::int32_t variant, double dx, double dy) {
    CNoteLineMSKData d;
    d.variant = variant;
    double x = 100, y = 100;
    d.SetPoint(&x, &y);
    double sx = 100 + dx, sy = 100 + dy, out[2];
    d.SetSecondPoint(out, &sx, &sy, 1);
    return d.shelfPoint;
  }
  // Returns the first leader owned by the macro, or null. The pointer leads into the document's
  // own object, so it must not be kept across a redraw.
  static const host::LeaderData* LeaderOf(std::int32_t macro) {
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (o.owner.value() == static_cast<dt::reference>(macro))
        if (const auto* l = std::get_if<host::LeaderData>(&o.data)) return l;
    return nullptr;
  }
};

// Towards a horizontal element the leader stands vertical and only the 40 of (30, 40) remains;
// towards a vertical one only the 30 does.
TEST_F(NoteLineMskTest, TheSecondPointSetsTheShelfByTheOrientation) {
  EXPECT_NEAR(Shelf(kMskToHorizontal, 30, 40).x, 0, 1e-12);
  EXPECT_NEAR(Shelf(kMskToHorizontal, 30, 40).y, 40, 1e-12);
  EXPECT_NEAR(Shelf(kMskToVertical, 30, 40).x, 30, 1e-12);
  EXPECT_NEAR(Shelf(kMskToVertical, 30, 40).y, 0, 1e-12);
  // The offset (0.3, 0.4) is only 0.5 long and is stretched to a length of 2 in the same
  // direction, a factor of 4.
  const Vec2 free = Shelf(kMskFree, 0.3, 0.4);
  EXPECT_NEAR(free.x, 1.2, 1e-12);
  EXPECT_NEAR(free.y, 1.6, 1e-12);
  // Normal without an element under the first point falls back to the horizontal element.
  CNoteLineMSKData d;
  double x = 50, y = 50;
  d.SetPoint(&x, &y);
  EXPECT_EQ(d.variant, kMskToHorizontal);
  double sx = 80, sy = 90, out[2];
  d.variant = kMskToHorizontal;
  d.SetSecondPoint(out, &sx, &sy, 1);
  // The second point lies to the right of and above the first, at (30, 40) from it, which gives a
  // positive sign on both axes.
  EXPECT_EQ(d.dirX, 1);
  EXPECT_EQ(d.dirY, 1);
}

TEST_F(NoteLineMskTest, APlacedLeaderListsTheLayersAndLosesItsShelfPointWhenTheStyleGoes) {
  CNoteLineMSK m;
  CNoteLineMSKData& d = m.Leader();
  d.inputType = kInputStrain;
  d.variant = kMskToHorizontal;
  d.assemblyName = "Стена";
  ASSERT_TRUE(GetSymdocApp().styleStore.FindStyle(d.style, "Стена", "Наружная"));
  m.skipDraw = 1;
  // 1 asks for another point; 0 says the leader is complete.
  EXPECT_EQ(Point(m, 100, 100), 1);
  EXPECT_EQ(Point(m, 130, 140), 0);
  std::int32_t macro = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects)
    if (std::holds_alternative<host::MacroData>(o.data)) macro = static_cast<std::int32_t>(o.ref.value());
  EXPECT_EQ(appbase::GetDocument2D()->UserParamsSize(macro), kNoteLineMskBlockSize);
  const host::LeaderData* leader = LeaderOf(macro);
  ASSERT_NE(leader, nullptr);
  ASSERT_EQ(leader->onShelf.size(), 3u) << "the shelf lies above the arrow point";
  // The unit is printed as stored, without converting between мм and м, and 0.1 is filled up to
  // three decimals.
  EXPECT_EQ(leader->onShelf[0].items[0].text, "Кирпич  250 мм");
  EXPECT_EQ(leader->onShelf[1].items[0].text, " ");
  EXPECT_EQ(leader->onShelf[2].items[0].text, "Утеплитель  0,100 м");
  EXPECT_NEAR(leader->origin.x, 100, 1e-9);
  EXPECT_NEAR(leader->points.back().y, 140, 1e-9);
  // The shelf holds the widest line and a gap at each end.
  double a = 0, b = 0;
  // Relies on the leader being the last object in the document.
  const auto leaderRef = host::inspect::ActiveDocument()->objects.back().ref.value();
  EXPECT_GT(appbase::GetDocument2D()->LeaderShelfLength(leaderRef, a, b), 2);
  // A reference to something other than a leader, here the macro itself, gives length 0.
  EXPECT_EQ(appbase::GetDocument2D()->LeaderShelfLength(static_cast<dt::reference>(macro), a, b), 0);

  // Read back: the layers come from the document's store.
  CNoteLineMSK again;
  ASSERT_TRUE(again.SetObject(macro));
  EXPECT_EQ(again.Leader().style.layers.size(), 3u);
  EXPECT_NEAR(again.Leader().shelfPoint.y, 40, 1e-9);
  double hot[2];
  EXPECT_EQ(again.GetHotPoint(hot, 1), 1);
  char* hint = nullptr;
  ASSERT_EQ(again.GetHotPointText(1, &hint), 1);
  // The hint shows sheet coordinates, the arrow point plus the offset: 100 + 0 and 100 + 40.
  // Unlike the layer texts it uses a decimal point.
  EXPECT_STREQ(hint, "x = 100.00\ny = 140.00");

  // The style disappears from the store while the placed macro stays. Without it the shelf has no
  // hot point, so only the arrow point can be dragged and its hint tells the user why.
  GetSymdocApp().styleStore.documentList.front().styles.clear();
  CNoteLineMSK orphan;
  ASSERT_TRUE(orphan.SetObject(macro));
  EXPECT_EQ(orphan.Leader().style.name, kMskStyleMissing);
  EXPECT_EQ(orphan.GetHotPoint(hot, 0), 1);
  EXPECT_EQ(orphan.GetHotPoint(hot, 1), 0);
  ASSERT_EQ(orphan.GetHotPointText(0, &hint), 1);
  EXPECT_STREQ(hint, "стиль не найден");
}

TEST_F(NoteLineMskTest, TheHostDragsItsPointsAndAnOrphanMovesAsAWhole) {
  platform::SetFolder(platform::kLibsFolder, testing::InstalledRoot() + "/libs");
  const auto library = host::testing::Library::Load(testing::InstalledRoot() + "/libs/Symdoc/Symdoc.dtw");
  auto& store = GetSymdocApp().styleStore;
  // Saved before the host touches the macro, so the document itself holds the style that the
  // leader refers to.
  ASSERT_TRUE(store.SaveToDocument());
  // Placed here as the loaded library would place it: the macro names the installed module.
  GetSymdocApp().libraryPath = testing::InstalledRoot() + "/libs/Symdoc/Symdoc.dtw";
  CNoteLineMSK m;
  m.Leader().inputType = kInputStrain;
  m.Leader().variant = kMskToHorizontal;
  m.Leader().assemblyName = "Стена";
  store.FindStyle(m.Leader().style, "Стена", "Наружная");
  m.skipDraw = 1;
  Point(m, 100, 100);
  Point(m, 100, 140);
  // Looked up again for each use, so the test does not rely on the macro keeping its reference
  // through a drag. The last macro in the list wins.
  auto placed = [] {
    dt::reference macro = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (std::holds_alternative<host::MacroData>(o.data)) macro = o.ref.value();
    return macro;
  };
  ASSERT_EQ(host::HotPointsOf(placed()).size(), 2u);
  // The shelf start dragged aside: the leader stays vertical over the arrow point.
  ASSERT_TRUE(host::DragHotPoint(placed(), 1, 130, 160));
  EXPECT_FALSE(host::testing::TakeLibraryError());
  CNoteLineMSK back;
  ASSERT_TRUE(back.SetObject(static_cast<std::int32_t>(placed())));
  EXPECT_NEAR(back.Leader().x, 100, 1e-9);
  // The drag went to (130, 160): the sideways 30 is dropped and the height becomes 160 - 100 = 60.
  EXPECT_NEAR(back.Leader().shelfPoint.x, 0, 1e-9);
  EXPECT_NEAR(back.Leader().shelfPoint.y, 60, 1e-9);
  // The arrow point dragged: the object follows, the shelf start keeps its height.
  ASSERT_TRUE(host::DragHotPoint(placed(), 0, 90, 100));
  CNoteLineMSK moved;
  ASSERT_TRUE(moved.SetObject(static_cast<std::int32_t>(placed())));
  EXPECT_NEAR(moved.Leader().x, 90, 1e-9);
  EXPECT_NEAR(moved.Leader().shelfPoint.y, 60, 1e-9);

  store.documentList.front().styles.clear();
  // The list was changed directly, so the mark has to be set by hand before the save.
  store.documentChanged = true;
  store.SaveToDocument();
  ASSERT_EQ(host::HotPointsOf(placed()).size(), 1u);
  ASSERT_TRUE(host::DragHotPoint(placed(), 0, 95, 110));
  // With the style gone the check is on the macro's placement, which must follow the one remaining
  // point to (95, 110).
  double x = 0, y = 0, angle = 0;
  ASSERT_TRUE(appbase::GetDocument2D()->ReadPlacement(placed(), x, y, angle));
  EXPECT_NEAR(x, 95, 1e-9);
  EXPECT_NEAR(y, 110, 1e-9);
}

TEST_F(NoteLineMskTest, TheDialogRefusesOkWithoutAStyleAndSavesTheStoreWhenItCloses) {
  auto& store = GetSymdocApp().styleStore;
  store.documentList.clear();
  CNoteLineMSK m;
  // OK is refused with a message and the form stays open, so the script needs a separate cancel to
  // end it.
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"form": "CDialogNoteLineMSK"}, {"click": "#1"},
    {"message": "OK", "text": "Стиль не выбран"}, {"click": "#2"}])"));
  {
    CDialogNoteLineMSK dialog(&m, true);
    EXPECT_EQ(dialog.DoModal(), ui::mfc::IDCANCEL);
  }
  // SetUp left the mark set, so a cleared one shows that even a cancelled dialog saves.
  EXPECT_FALSE(store.documentChanged) << "the close saved the store";

  // A horizontal leader switched to the horizontal element becomes vertical.
  store.documentList = {{"Стена", {{"Наружная", {}}}}};
  m.Leader().variant = kMskFree;
  m.Leader().shelfPoint = {25, 0};
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"form": "CDialogNoteLineMSK"}, {"click": "#1009"}, {"click": "#1"}])"));
  {
    CDialogNoteLineMSK dialog(&m, false);
    EXPECT_EQ(dialog.DoModal(), ui::mfc::IDOK);
    EXPECT_FALSE(dialog.GetDlgItem(kChkMskNormal)->Enabled());
  }
  EXPECT_EQ(m.Leader().variant, kMskToHorizontal);
  EXPECT_NEAR(m.Leader().shelfPoint.x, 0, 1e-12);
  // The length of 25 is kept and turned upright; merely dropping the sideways part would leave a
  // leader of zero length.
  EXPECT_NEAR(m.Leader().shelfPoint.y, 25, 1e-12);
  // No step picks an assembly or a style, yet the leader comes back with the only ones in the
  // store.
  EXPECT_EQ(m.Leader().assemblyName, "Стена");
  EXPECT_EQ(m.Leader().style.name, "Наружная");
}

}  // namespace
}  // namespace symdoc
