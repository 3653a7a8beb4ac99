/*
 * Runs the luminaire choice dialog through scripted user steps on the shipped catalogue and checks
 * what the caller gets back. A test first loads a JSON list of drags and clicks into the UI
 * driver, and the dialog opened next is worked by those steps, so a script has to be loaded before
 * ChooseLamps or DoModal and has to end with the click that closes the dialog. The fixture points
 * settings slot 0 at the catalogue and puts the old slot back, because the settings are reached
 * through App() and are not part of the test object.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "dadezuvo/forms/catalog/lamp_choice_dlg.h"
#include "dadezuvo_host_test.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "hostapi/objects.h"
#include "ui/driver.h"

namespace dadezuvo {
namespace {

const std::string kShippedLfr = std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Светильники.lfr";

class LampChoiceDlgTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    // A reference into the application settings, so the old slot has to be copied before the lines
    // below overwrite it.
    LibrarySlot& slot = App().settings.slots[0];
    saved_ = slot;
    slot.libraries = {kShippedLfr};
    slot.current = kShippedLfr;
    slot.dataSection = "DATA_1";
  }
  void TearDown() override {
    App().settings.slots[0] = saved_;
    DadezuvoHostTest::TearDown();
  }
  static void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  LibrarySlot saved_;
};

TEST_F(LampChoiceDlgTest, DraggedLuminairesComeBackOnOkWithTheirPlaceInTheCatalogue) {
  std::vector<CLampTypeData> lamps;
  std::string chosen;
  // Control #9021 is the database list and #9020 the project list; #1 is OK and #2 is Cancel.
  Steps(R"([{"drag": "#9021", "item": "ЛСП 02-2х58", "to": "#9020"},
            {"drag": "#9021", "item": "ГСП 17-250", "to": "#9020"}, {"click": "#1"}])");
  ASSERT_TRUE(ChooseLamps(0, 0, lamps, chosen));
  ASSERT_EQ(lamps.size(), 2u);
  EXPECT_EQ(chosen, "ГСП 17-250");
  for (const CLampTypeData& lamp : lamps) {
    EXPECT_EQ(lamp.library, kShippedLfr);
    EXPECT_EQ(lamp.section, "DATA_1");
    EXPECT_EQ(lamp.treePath, "|01 ЭО Электроосвещение|0101 Светильники внутреннего освещения|010101 Светильники общего назначения|");
    EXPECT_EQ(lamp.standardSymbol, "ЭО_ОБЩ00");
    EXPECT_EQ(lamp.scaledSymbol, "ЭО_ОБЩ_М01");
    EXPECT_GT(lamp.Flux(), 0);
  }
  EXPECT_EQ(App().settings.slots[0].dataSection, "DATA_1");
}

TEST_F(LampChoiceDlgTest, CancelChangesNothingEvenAfterMovesAndTheCallersTypesAreTheProject) {
  std::vector<CLampTypeData> lamps;
  std::string chosen;
  Steps(R"([{"drag": "#9021", "item": "ЛСП 02-2х58", "to": "#9020"}, {"click": "#1"}])");
  ASSERT_TRUE(ChooseLamps(0, 0, lamps, chosen));
  // The vector is both input and output of the next call, so its state is copied for the
  // comparison.
  const std::vector<CLampTypeData> before = lamps;
  // The script takes the one type out and puts another in. The list would hold one entry either
  // way, so the name has to be compared as well as the size.
  Steps(R"([{"drag": "#9020", "item": "ЛСП 02-2х58", "to": "#9021"},
            {"drag": "#9021", "item": "ЛПО 01-2х36", "to": "#9020"}, {"click": "#2"}])");
  EXPECT_FALSE(ChooseLamps(0, 0, lamps, chosen));
  ASSERT_EQ(lamps.size(), 1u);
  EXPECT_EQ(lamps[0].name, before[0].name);
  EXPECT_EQ(chosen, "ЛСП 02-2х58");

  // The caller's type is listed in the project and held back from the database list.
  CDlgChoiceLamp dialog(&lamps);
  Steps(R"([{"click": "#2"}])");
  dialog.DoModal();
  EXPECT_EQ(dialog.ProjectList()->Items().Count(), 1);
  EXPECT_LT(dialog.DbList()->Items().IndexOf("ЛСП 02-2х58"), 0);
  EXPECT_EQ(dialog.DbList()->heldBack.size(), 1u);
}

TEST_F(LampChoiceDlgTest, OkWithAnEmptyProjectAnswersTrueWithNoName) {
  std::vector<CLampTypeData> lamps;
  // Starts with a text so that the empty result shows the call clearing it.
  std::string chosen = "old";
  Steps(R"([{"click": "#1"}])");
  EXPECT_TRUE(ChooseLamps(0, 0, lamps, chosen));
  EXPECT_TRUE(chosen.empty());
  EXPECT_TRUE(lamps.empty());
}

TEST_F(LampChoiceDlgTest, TheCurveRadioWithoutRecordsFallsBackToThePicture) {
  // No catalogue exists at this path, so there are no records to take a curve from. TearDown
  // restores the whole slot.
  App().settings.slots[0].current = kShippedLfr + ".missing.lfr";
  std::vector<CLampTypeData> lamps;
  CDlgChoiceLamp dialog(&lamps);
  Steps(R"([{"click": "#9018"}, {"click": "#2"}])");
  dialog.DoModal();
  EXPECT_TRUE(dialog.IsDlgButtonChecked(CDlgChoiceLamp::kPictureRadio));
  EXPECT_FALSE(dialog.CurveView().visible);
}

TEST_F(LampChoiceDlgTest, TheCurveRadioShowsTheRecordsCurveAtItsScale) {
  // The curve diagram is drawn into a drawing, so a sheet has to be open before the dialog runs.
  NewSheet();
  std::vector<CLampTypeData> lamps;
  CDlgChoiceLamp dialog(&lamps);
  Steps(R"([{"click": "#9018"}, {"click": "#2"}])");
  dialog.DoModal();
  EXPECT_TRUE(dialog.CurveView().visible);
  EXPECT_TRUE(dialog.CurveView().transverseShown);
  EXPECT_GE(dialog.CurveView().scale.maximum, 100);
  // The diagram is a temporary group of the drawing: rings, rays, axes, the curves and their legend.
  const dt::reference group = dialog.CurveView().group;
  ASSERT_NE(group, 0);
  EXPECT_TRUE(dt::ExistObj(group));
}

}  // namespace
}  // namespace dadezuvo
