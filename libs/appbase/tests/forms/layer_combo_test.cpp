/*
 * Checks the layer list box in two settings: without Orvane, where it shows just the current layer
 * and is disabled, and with the Orvane module loaded, where it lists the layers and activates the
 * one chosen. The fixture makes a sheet with three layers and attaches the document before any box
 * is filled. In the second setting the test sets the answers that Orvane gives and reads back the
 * calls made to it.
 */
#include "appbase/forms/layer_combo.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "../model/appbase_test_support.h"
#include "appbase/binding/host_binding.h"
#include "hostapi/layers.h"
#include "orvane/orvane.h"
#include "platform/module.h"
#include "ui/form.h"

namespace appbase {
namespace {

std::string OrvaneBuild() { return testing::InstalledRoot() + "/outside/Orvane/orvane.dtw"; }

class LayerComboTest : public testing::AppbaseTest {
 protected:
  // The base set-up and the new sheet come first, because the layers are created in that sheet.
  void SetUp() override {
    AppbaseTest::SetUp();
    NewSheet();
    dt::CreateLayer(0, "Основной", 0);
    dt::CreateLayer(1, "Светильники", 3);
    dt::CreateLayer(2, "Кабели", 0);
    ASSERT_TRUE(AttachActiveDocument());
  }
  ui::TForm form{nullptr};
};

// Matches by the start of the call, so "ovActivateLayer(Кабели" counts whatever arguments follow
// the layer's name.
int Count(const std::vector<std::string>& calls, const std::string& name) {
  return static_cast<int>(std::ranges::count_if(calls, [&](const std::string& c) { return c.starts_with(name); }));
}

TEST_F(LayerComboTest, WithoutOrvaneOnlyTheCurrentLayerShowsDisabled) {
  auto* box = new CLayerComboBox(&form);
  EXPECT_EQ(CurrentLayerName(), "Светильники");
  EXPECT_FALSE(FillLayerComboBox(box, true));
  EXPECT_FALSE(FillLayerComboBox(box, true));
  ASSERT_EQ(box->Items().Count(), 1);  // not twice
  EXPECT_EQ(box->Text(), "Светильники");
  EXPECT_FALSE(box->Enabled());
  EXPECT_TRUE(box->ActivateLayer());  // disabled: nothing to do
  EXPECT_FALSE(FillLayerComboBox(nullptr, true));
}

TEST_F(LayerComboTest, UnderOrvaneEveryLayerItKnowsIsListedOnceAndAChoiceActivatesIt) {
  // Both functions used below are looked up in this module, so it is kept for the whole test.
  platform::Module orvane(OrvaneBuild());
  ASSERT_TRUE(orvane);
  const auto calls = orvane.Function<orvane::CallsFn>("OrvaneCalls");
  const auto answer = orvane.Function<orvane::SetAnswerFn>("OrvaneSetAnswer");
  answer("ovGetLayerState", 1);
  answer("ovGetLayerState:visible", 0);
  {
    auto* box = new CLayerComboBox(&form);
    box->SetParent(&form);
    ASSERT_TRUE(FillLayerComboBox(box, true));
    ASSERT_TRUE(FillLayerComboBox(box, true));
    EXPECT_EQ(box->Items().Text(), "Основной\r\nСветильники\r\nКабели\r\n");
    // With both state flags answered as 0, the layer counts as shown and unlocked.
    EXPECT_EQ(box->Items().Objects(1), kLayerShown | kLayerUnlocked);
    box->SelectByUser(2);
    EXPECT_EQ(Count(*calls(), "ovActivateLayer(Кабели"), 1);

    ui::TCanvas canvas;
    box->DrawItem(canvas, 1, ui::Rect(0, 16, 200, 32), ui::odSelected);
    ASSERT_FALSE(canvas.Ops().empty());
    EXPECT_EQ(canvas.Ops().back().text, "Светильники");
    EXPECT_EQ(canvas.Ops().back().points[0].X, 39);  // after both pictures and the gap
    box->DrawItem(canvas, 3, ui::Rect(0, 48, 200, 64), 0);  // past the items: nothing
    // The last text drawn is still that of item 1, so the call for item 3 drew none.
    EXPECT_EQ(canvas.Ops().back().text, "Светильники");

    box->Destroy();
    delete box;  // the window, then the object: restored once
  }
  EXPECT_EQ(Count(*calls(), "ovRestoreLayers"), 1);
  // The first flag leaves a layer out; the second gives it the locked picture.
  answer("ovGetLayerState:active", 1);
  CLayerComboBox box(&form);
  ASSERT_TRUE(FillLayerComboBox(&box, true));
  // The active flag is now 1, which takes away kLayerUnlocked and leaves the layer listed.
  EXPECT_EQ(box.Items().Objects(0), kLayerShown);
  answer("ovGetLayerState:visible", 1);
  ASSERT_TRUE(FillLayerComboBox(&box, true));
  // Every layer gets the same answer, so all three are left out, and refilling also clears the
  // earlier items.
  EXPECT_EQ(box.Items().Count(), 0);
  // Sets the answers again so that those used above do not carry on after the test.
  answer("ovGetLayerState", 0);
  answer("ovGetLayerState:visible", 1);
  answer("ovGetLayerState:active", 0);
}

}  // namespace
}  // namespace appbase
