// Layer states per view: the layer list is the document's, the state each view gives a layer is its
// own (the document's until the view sets one), and it goes with the document's file.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "hostapi/documents.h"
#include "hostapi/layers.h"
#include "sheet_fixture.h"

namespace {

class ViewLayerStates : public SheetFixture {
 protected:
  static dt::reference NewView() {
    dt::ViewRecord v;
    dt::ZeroRecord(v);
    v.scale = 0.5;
    std::strcpy(v.name, "Б");
    return dt::CreateSheetView(v);
  }
};

TEST_F(ViewLayerStates, EachViewLocksItsOwnLayersAndTheFileKeepsThem) {
  const dt::reference drawing = dt::CurrentView();
  dt::CreateLayer(3, "Оси", 0);
  dt::CreateLayer(4, "Скрытый", 1);
  const dt::reference detail = NewView();
  ASSERT_NE(detail, 0);
  ASSERT_EQ(dt::CurrentView(), detail);
  EXPECT_EQ(dt::LayerState(3), 0) << "a new view starts with the document's states";
  EXPECT_EQ(dt::LayerState(4), 1);
  ASSERT_TRUE(dt::SetLayerState(3, 1));
  ASSERT_TRUE(dt::SetLayerState(4, 0));
  ASSERT_TRUE(dt::MakeViewCurrent(drawing));
  EXPECT_EQ(dt::LayerState(3), 0);
  EXPECT_EQ(dt::LayerState(4), 1);
  ASSERT_TRUE(dt::SetLayerState(4, 3));

  const auto file = (std::filesystem::temp_directory_path() / ("view_layer_states_test-" + std::to_string(::getpid()) + ".hdw")).string();
  ASSERT_TRUE(dt::SaveDocument(dt::ActiveDocument(), file));
  host::inspect::Reset();
  ASSERT_NE(dt::OpenDocument(file, false), 0);
  std::filesystem::remove(file);
  EXPECT_EQ(dt::LayerState(4), 3);
  ASSERT_TRUE(dt::MakeViewCurrent(dt::ViewByNumber(1)));
  EXPECT_EQ(dt::LayerState(3), 1);
  EXPECT_EQ(dt::LayerState(4), 0);
}

TEST_F(ViewLayerStates, ALayerMadeAgainForgetsTheStatesViewsGaveTheOldOne) {
  dt::CreateLayer(5, "Временный", 0);
  ASSERT_NE(NewView(), 0);
  ASSERT_TRUE(dt::SetLayerState(5, 2));
  ASSERT_TRUE(dt::DeleteLayer(5));
  EXPECT_EQ(dt::LayerState(5), -1);
  EXPECT_FALSE(dt::SetLayerState(5, 1));
  dt::CreateLayer(5, "Новый", 0);
  EXPECT_EQ(dt::LayerState(5), 0);
  // Renaming a layer there is sets its state in the current view only.
  dt::CreateLayer(5, "Новый", 1);
  EXPECT_EQ(dt::LayerState(5), 1);
  ASSERT_TRUE(dt::MakeViewCurrent(dt::ViewByNumber(0)));
  EXPECT_EQ(dt::LayerState(5), 0);
}

}  // namespace
