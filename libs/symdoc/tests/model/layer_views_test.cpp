/*
 * Checks the helpers that work on the layers, views and objects of the bound document. Layers are
 * prepared with dt::CreateLayer and their states read back through StateOf, so a test sees what
 * the document holds and not just what a call returned. Saving layer states also opens the hidden
 * layers, and the list it fills must be handed to the restore to hide them again. The copy and
 * delete tests count the host's objects before drawing their conclusions.
 */
#include "symdoc/app/layer_views.h"

#include "symdoc/base/host_ops.h"
#include "hostapi/layers.h"
#include "symdoc/symbols/cut_line.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

class LayerViewsTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
  }
  // Reads the layer structure into a fresh parameter object and takes the state from its property
  // 1; -1 means the layer could not be read.
  static int StateOf(int number) {
    auto& doc = appbase::GetDocument2D();
    const auto layer = appbase::GetDraftonObject()->NewParamStruct(dt::automation::param::kLayer);
    layer->Init();
    if (!doc->ReadParams(doc->LayerOfNumber(number), *layer, -1)) return -1;
    return std::get<std::int32_t>(layer->Property(1));
  }
};

TEST_F(LayerViewsTest, HiddenLayersOpenAndComeBackAndTheCurrentLayerIsNamed) {
  dt::CreateLayer(4, "Скрытый", kLayerHidden);
  dt::CreateLayer(5, "Закрытый", kLayerLocked);
  dt::CreateLayer(6, "Рабочий", kLayerCurrent);
  std::vector<SavedLayerState> saved;
  SaveLayerStates(&saved);
  // Only the hidden layer is recorded and opened. The locked layer 5 is left as it is, and the
  // current layer 6 is not saved either.
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].layer, 4);
  EXPECT_EQ(StateOf(4), kLayerOrdinary);
  EXPECT_EQ(StateOf(5), kLayerLocked);
  RestoreLayerStates(saved);
  // Restoring consumes the list, so the same saved states cannot be applied twice.
  EXPECT_TRUE(saved.empty());
  EXPECT_EQ(StateOf(4), kLayerHidden);
  std::string name;
  std::int16_t state = 0;
  EXPECT_EQ(CurrentLayerName(name, state), "Рабочий");
  EXPECT_EQ(state, kLayerCurrent);
  ASSERT_TRUE(LockAllLayers());
  // LockAllLayers leaves the layer hidden and not kLayerLocked, even though it was current, which
  // is why no current layer name is found afterwards.
  EXPECT_EQ(StateOf(6), kLayerHidden);
  EXPECT_EQ(CurrentLayerName(name, state), "");
}

TEST_F(LayerViewsTest, ALayerIsMadeCurrentByNameOrMadeAtTheFirstFreeNumber) {
  auto& doc = appbase::GetDocument2D();
  dt::CreateLayer(0, "Основной", kLayerOrdinary);
  dt::CreateLayer(1, "Граница фрагмента", kLayerOrdinary);
  // With true, a name that is not found is a failure; with false, as further down, a layer of that
  // name is made.
  EXPECT_FALSE(SetCurrentLayerByName("Граница выносного элемента", true));
  ASSERT_TRUE(SetCurrentLayerByName("Граница фрагмента", true));
  EXPECT_EQ(doc->LayerNumber(doc->CurrentLayer(5)), 1);
  EXPECT_EQ(StateOf(1), kLayerCurrent);
  EXPECT_EQ(doc->LayerNumber(doc->DrawLine(0, 0, 10, 0, 1)), 1);

  ASSERT_TRUE(SetCurrentLayerByName("Граница выносного элемента", false));
  // Numbers 0 and 1 are taken above, so the new layer gets 2.
  EXPECT_EQ(doc->LayerNumber(doc->CurrentLayer(5)), 2) << "the first free number";
  EXPECT_EQ(StateOf(2), kLayerCurrent);

  // Together with 0, 1 and 2 this occupies each number up to 255, leaving none for a new name.
  for (int n = 3; n <= 255; ++n) dt::CreateLayer(n, "", kLayerOrdinary);
  EXPECT_FALSE(SetCurrentLayerByName("Ещё один", false)) << "no free number up to 255";
}

TEST_F(LayerViewsTest, ACopiedRegionKeepsBreakLinesAndDropsOtherSymbols) {
  auto& doc = appbase::GetDocument2D();
  doc->DrawLine(10, 10, 20, 10, 1);
  CCutLine line;
  line.Line().x = 10, line.Line().y = 20, line.Line().length = 30;
  line.skipDraw = 0;
  line.BuildGroup(true, true, 0);
  line.Store(true, true, true);
  // A macro of this library of another kind (its type code says so).
  CCutLine other;
  other.Data().typeCode = kCmdMarkerEe;
  other.Line().x = 10, other.Line().y = 30, other.Line().length = 20;
  other.skipDraw = 0;
  other.BuildGroup(true, true, 0);
  other.Store(true, true, true);
  // The rectangle runs from x = 0 to 100 and y = 0 to 50 and encloses the segment and both macros,
  // so what is missing after the paste was dropped by kind and not by position.
  ASSERT_TRUE(CopyRegion({0, 50, 100, 0}, 0, true));
  const std::int32_t pasted = PasteRegion({200, 0});
  ASSERT_NE(pasted, 0);
  // The segment and the break line's five strokes came over, the break line dissolved into them.
  int moved = 0, macros = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    // The originals stay below x = 100 and the paste is shifted by 200, so a start at 200 or more
    // marks a pasted segment: 1 plain one and 5 strokes make 6. The 2 macros counted are the
    // originals.
    if (const auto* s = std::get_if<host::SegmentData>(&o.data); s && s->a.x >= 200) ++moved;
    macros += std::holds_alternative<host::MacroData>(o.data) ? 1 : 0;
  }
  EXPECT_EQ(moved, 6);
  EXPECT_EQ(macros, 2);
}

TEST_F(LayerViewsTest, ViewsAreMadeScaledAndRefusedWithoutAScale) {
  const int number = CreateView(10, 20, 2.0, "Узел");
  ASSERT_GT(number, 0);
  auto& doc = appbase::GetDocument2D();
  const auto view = static_cast<std::int32_t>(doc->ViewOfNumber(number));
  // SetViewScale wants the view's reference, whereas MakeViewCurrent wants its number. Changing
  // the scale from 2 to 4 leaves the origin at (10, 20).
  ASSERT_TRUE(SetViewScale(4.0, view));
  ASSERT_TRUE(doc->MakeViewCurrent(number));
  EXPECT_EQ(GetViewScale(), 4.0);
  Vec2 origin;
  ASSERT_TRUE(GetCurrentViewOrigin(&origin));
  EXPECT_EQ(origin.x, 10);
  EXPECT_EQ(origin.y, 20);
  EXPECT_EQ(CreateView(0, 0, 0, "без масштаба"), -1);
  EXPECT_FALSE(SetViewScale(2.0, 0));
  EXPECT_FALSE(doc->MakeViewCurrent(99));
}

TEST_F(LayerViewsTest, OnlyTheFirstMacroOfTheSizeIsDeleted) {
  for (int k = 0; k < 2; ++k) {
    CCutLine line;
    line.Line().x = 10, line.Line().y = 20.0 * k, line.Line().length = 30;
    line.skipDraw = 0;
    line.BuildGroup(true, true, 0);
    line.Store(true, true, true);
  }
  // Both cut lines have the same size, so the one left over shows that the search stops after its
  // first deletion.
  DeleteFirstMacroOfSize(64);
  int macros = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) macros += std::holds_alternative<host::MacroData>(o.data);
  EXPECT_EQ(macros, 1);
  DeleteAllObjects();
  EXPECT_TRUE(host::inspect::ActiveDocument()->objects.empty());
}

}  // namespace
}  // namespace symdoc
