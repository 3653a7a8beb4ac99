#include "symdoc/app/rebuild.h"

#include <algorithm>
#include <cmath>

#include "symdoc/app/hp_processor.h"
#include "appbase/binding/host_binding.h"
#include "hostapi/layers.h"
#include "symdoc/symbols/cut_line.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

class RebuildTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
  }
  // A stored straight break line of length 40 on the layer; its macro.
  static dt::reference StoreLine(double y, int layer) {
    CCutLine line;
    line.Line().y = y;
    line.Line().length = 40;
    line.skipDraw = 0;
    line.BuildGroup(true, true, 0);
    line.Store(true, true, true);
    if (layer != 0) appbase::GetDocument2D()->MoveToLayer(line.data->obj, layer);
    return line.data->obj;
  }
  // The widest zigzag stroke's height of the segments at that y.
  static double ZigzagHeight(double y) {
    double h = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (const auto* s = std::get_if<host::SegmentData>(&o.data)) {
        if (std::fabs(s->a.y - y) < 20 || std::fabs(s->b.y - y) < 20) {
          h = std::max({h, std::fabs(s->a.y - y), std::fabs(s->b.y - y)});
        }
      }
    }
    return h;
  }
};

TEST_F(RebuildTest, LinesFollowTheScaleButLockedLayersAndForeignBlocksStay) {
  dt::CreateLayer(5, "Закрытый", 1);
  StoreLine(0, 0);
  StoreLine(100, 5);
  // A macro of another library whose block is 64 bytes long as well.
  auto& doc = appbase::GetDocument2D();
  auto& host = appbase::GetDraftonObject();
  doc->BeginMacro(0);
  doc->DrawLine(0, 200, 10, 200, 1);
  const dt::reference foreign = doc->EndText();
  const auto block = host->NewParamStruct(dt::automation::param::kUserParams);
  block->Init();
  block->SetProperty(2, std::string("Чужая библиотека"));
  block->SetProperty(3, std::int32_t{11});
  block->AttachValues(host->NewArray(dt::automation::kValueItemArray));
  const auto item = host->NewParamStruct(dt::automation::param::kVariant);
  for (int i = 0; i < 8; ++i) {
    item->Init();
    item->SetProperty(7, 1.0);
    block->Values()->Add(-1, *item);
  }
  doc->StoreUserParams(foreign, *block, false, true, false);
  ASSERT_EQ(doc->UserParamsSize(foreign), 64);
  const auto before = host::inspect::ActiveDocument()->objects;

  GetSymdocApp().viewScale = 2;
  EXPECT_EQ(RebuildAll(0), 0);
  EXPECT_EQ(host::inspect::ActiveDocument()->objects, before);
  EXPECT_EQ(RebuildAll(kRebuildEverything), 1);
  EXPECT_DOUBLE_EQ(ZigzagHeight(0), 2);    // 4 mm at 1:2
  EXPECT_DOUBLE_EQ(ZigzagHeight(100), 4);  // on the locked layer: as it was
  EXPECT_TRUE(doc->Exists(foreign));
  std::size_t macros = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) macros += std::holds_alternative<host::MacroData>(o.data);
  EXPECT_EQ(macros, 3u);  // each redrawn line replaced its old object
  // The layer's state is as before.
  const auto layer = host->NewParamStruct(dt::automation::param::kLayer);
  layer->Init();
  ASSERT_TRUE(doc->ReadParams(doc->LayerOfNumber(5), *layer, -1));
  EXPECT_EQ(layer->Property(1), dt::automation::PropertyValue(std::int32_t{1}));
}

TEST(HostTextTest, CutAtACharacterBoundary) {
  EXPECT_EQ(CutToHostText("abc", 256), "abc");
  EXPECT_EQ(CutToHostText("abcd", 4), "abc");
  // "Жж" is four bytes: three with the zero leave room for one letter only.
  EXPECT_EQ(CutToHostText("Жж", 4), "Ж");
  EXPECT_EQ(CutToHostText("Жж", 3), "Ж");
  EXPECT_EQ(CutToHostText("Жж", 2), "");
}

}  // namespace
}  // namespace symdoc
