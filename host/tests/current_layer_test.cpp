// The current layer by number: made current, created with its state, colour and name when missing,
// and kept with the document's file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "hostapi/draw.h"
#include "hostapi/layers.h"
#include "sheet_fixture.h"

namespace {

// Before each test the fixture leaves an active document whose current layer is 0, which the first
// check relies on.
class CurrentLayer : public SheetFixture {};

TEST_F(CurrentLayer, MakingALayerCurrentCreatesItOnceAndNewObjectsGoOnIt) {
  EXPECT_EQ(dt::CurrentLayerNumber(), 0);
  EXPECT_FALSE(dt::MakeLayerCurrent(-1, 0, 0, "Т5"));
  dt::CreateLayer(7, "Оси", 2);
  // Layer 7 already exists, so this call only makes it current. The colour 0x0000FF and the new
  // name are dropped, which the checks after reopening confirm: still "Оси", colour still -1.
  ASSERT_TRUE(dt::MakeLayerCurrent(7, 0, 0x0000FF, "другое имя"));  // one there keeps its own
  ASSERT_TRUE(dt::MakeLayerCurrent(225, 1, 0x00FF00, "Т5-трубы"));
  EXPECT_EQ(dt::CurrentLayerNumber(), 225);
  // The state and name differ from the call that created 225, yet the saved layer shows the first
  // values, state 1 and "Т5-трубы".
  ASSERT_TRUE(dt::MakeLayerCurrent(225, 3, 0, "Т5-другое"));
  const dt::reference line = dt::LineSeg(0, 0, 10, 0, 1);
  ASSERT_NE(host::inspect::FindObject(line), nullptr);
  EXPECT_EQ(host::inspect::FindObject(line)->layer, 225);

  const auto file = (std::filesystem::temp_directory_path() / ("current_layer_test-" + std::to_string(::getpid()) + ".hdw")).string();
  ASSERT_TRUE(dt::SaveDocument(dt::ActiveDocument(), file));
  // Dropping the host's state here means the number, names and colours checked next can come only
  // from the file.
  host::inspect::Reset();
  ASSERT_NE(dt::OpenDocument(file, false), 0);
  std::filesystem::remove(file);
  EXPECT_EQ(dt::CurrentLayerNumber(), 225);
  const auto& layers = host::inspect::ActiveDocument()->layers;
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0].name, "Оси");
  EXPECT_EQ(layers[0].colour, -1);
  EXPECT_EQ(layers[1].number, 225);
  EXPECT_EQ(layers[1].name, "Т5-трубы");
  EXPECT_EQ(layers[1].state, 1);
  EXPECT_EQ(layers[1].colour, 0x00FF00);

  // With no document open the current layer is -1, distinct from the valid layer 0, and no layer
  // can be made current.
  host::inspect::Reset();
  EXPECT_EQ(dt::CurrentLayerNumber(), -1);
  EXPECT_FALSE(dt::MakeLayerCurrent(1, 0, 0, "x"));
}

}  // namespace
