// Edge cases of the dispatcher, the drawing base and the dialog base, run through the host.

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "rizizi/base/command_table.h"
#include "rizizi/base/resource_ids.h"
#include "rizizi/cylinder/cut_cyl.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "rizizi/base/library_config.h"
#include "host/testing/library_run.h"
#include "platform/files.h"
#include "platform/help.h"
#include "test_support.h"

namespace rizizi {
namespace {

using nlohmann::json;

// Runs library commands against the host with scripted form answers. Each test gets its own
// library instance, loaded after the base set-up and released before the base tear-down, so it
// never outlives the host state it works on.
class Dispatch : public testing::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    library_ = host::testing::Library::Load("Rizizi");
  }
  void TearDown() override {
    library_.reset();
    HostTest::TearDown();
  }
  void Run(unsigned command, const json& steps) {
    // The steps must be loaded before the command starts, because its forms and requests consume
    // them while it runs. Run checks nothing itself: a test that cares about a step that did not
    // match has to ask the driver's Failed() afterwards.
    ui::TheDriver().Load(steps);
    library_->Run(command);
  }
  // There is no null check, so a document must be open when this is called. It is looked up anew
  // at each call and therefore follows the active document when a command creates another one.
  static const host::Document& Doc() { return *host::inspect::ActiveDocument(); }
  // Counts exact name matches: 0 means nothing was drawn, 1 means drawn once, and 2 would show
  // that a redraw left the earlier view behind.
  static int ViewsNamed(const std::string& name) {
    int n = 0;
    for (const auto& v : Doc().views) n += v.name == name ? 1 : 0;
    return n;
  }
  // A settings file whose command 3 record is given, the rest the defaults.
  void WriteConfig(const std::function<void(LibraryConfig&)>& change) {
    // Starts from the defaults each time and replaces the whole file, so nothing set by an earlier
    // call carries over. A failed ASSERT below leaves only this helper; the calling test goes on.
    LibraryConfig config;
    change(config);
    const auto bytes = config.Write();
    ASSERT_TRUE(platform::WriteFileAtomic(Sys("Rizizi.cfg"), std::string(bytes.begin(), bytes.end())));
  }
  // The stored record of a pipe with the given fields, as the library stores it.
  static std::vector<std::uint8_t> PipeRecord(const std::function<void(CCutCyl&)>& change) {
    // The fields are not checked here, so a test can build a record that the form itself would
    // refuse.
    CCutCyl pipe;
    change(pipe);
    return pipe.StoredRecord();
  }
  std::unique_ptr<host::testing::Library> library_;
};

TEST_F(Dispatch, UnknownCommandGoesThroughTheDocumentStepAndDrawsNothing) {
  // With no document open the command creates one without asking, hence the empty step list. The
  // second run finds that document active, so the question appears and ButtonNo keeps the count at
  // one.
  Run(55, json::array());
  ASSERT_EQ(host::inspect::OpenDocuments().size(), 1u);  // a document was created
  EXPECT_TRUE(Doc().objects.empty());
  EXPECT_FALSE(platform::FileExists(Sys("Rizizi.cfg")));
  Run(55, json::array({{{"form", "TDialCreateDoc"}}, {{"click", "ButtonNo"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_EQ(host::inspect::OpenDocuments().size(), 1u);
}

TEST_F(Dispatch, NewDocumentFromTheConfiguredFormatOrFromTheHostSettings) {
  WriteConfig([](LibraryConfig& c) {
    c.format.sheet.format.standard = {4, 1, 0};  // A4 portrait
  });
  Run(55, json::array());
  {
    const auto f = Doc().sheet.format.standard;
    EXPECT_EQ(f.format, 4);
    EXPECT_EQ(f.orientation, 0);
    EXPECT_EQ(Doc().type, 1);
  }
  // With the configured format off, the host's current sheet settings decide.
  WriteConfig([](LibraryConfig& c) {
    c.format.sheet.format.standard = {4, 1, 0};
    c.formatInUse = 0;
  });
  // Makes a 500 x 300 user sheet with style 2 the active document, so the host has current
  // settings that differ from the A4 in the configuration.
  dt::DocumentRecord user;
  dt::ZeroRecord(user);
  user.type = dt::kDocSheetUser;
  user.sheet.styleNumber = 2;
  user.sheet.format.user = {500, 300};
  dt::CreateDocument(user);
  // A document is active now, so the question is asked; ButtonYes requests a new document, whose
  // format is the thing under test.
  Run(55, json::array({{{"click", "ButtonYes"}}}));
  EXPECT_EQ(Doc().type, dt::kDocSheetUser);
  // Copied into a local first because gtest binds its arguments by reference, which a packed field
  // does not allow.
  const double w = Doc().sheet.format.user.width;
  EXPECT_EQ(w, 500);
  const std::int32_t style = Doc().sheet.styleNumber;
  EXPECT_EQ(style, 2);
  // Without sheet settings of the host (a fragment is active): A3, style 1, orientation 1.
  host::inspect::Reset();
  dt::DocumentRecord fragment;
  dt::ZeroRecord(fragment);
  fragment.type = dt::kDocFragment;
  dt::CreateDocument(fragment);
  Run(55, json::array({{{"click", "ButtonYes"}}}));
  EXPECT_EQ(Doc().type, 1);
  // Format 3 differs from the 4 in the configuration, so the result cannot come from there.
  EXPECT_EQ(Doc().sheet.format.standard.format, 3);
  EXPECT_EQ(Doc().sheet.format.standard.orientation, 1);
  const std::int32_t firstStyle = Doc().sheet.styleNumber;
  EXPECT_EQ(firstStyle, 1);
}

TEST_F(Dispatch, StoredParametersOfTheRightLengthOnlyAreLoaded) {
  const auto record = PipeRecord([](CCutCyl& p) {
    p.p.D = 300;
    p.p.H = 200;
    p.p.h = 100;
    p.p.method = 0;
  });
  // 1861 bytes of common block, one flag byte and 81 bytes of the pipe's own fields make 1943.
  ASSERT_EQ(record.size(), 1943u);
  WriteConfig([&](LibraryConfig& c) { c.SetBlock(3, static_cast<int>(record.size()), record.data()); });
  NewSheet();
  // Reads D back from the saved file: the own fields start at byte 1862 and D lies 4 bytes into
  // them. A missing record or one of another length gives 0, which matches neither 300 nor 1220,
  // so such a case cannot pass as a success.
  auto storedD = [&] {
    LibraryConfig saved(Sys("Rizizi.cfg"));
    const CFG* stored = saved.Find(3);
    float D = 0;
    if (stored && stored->data.size() == 1943u) std::memcpy(&D, stored->data.data() + 1862 + 4, 4);
    return D;
  };
  Run(3, json::array({{{"click", "ButtonNo"}}, {{"click", "pButtonOk"}}}));
  EXPECT_FLOAT_EQ(storedD(), 300);
  // A record one byte short (another development's layout) is ignored: the defaults show.
  WriteConfig([&](LibraryConfig& c) { c.SetBlock(3, static_cast<int>(record.size()) - 1, record.data()); });
  // The short record was in the file before this run. Reading 1220 afterwards shows both that the
  // defaults were used and that OK replaced the record with one of full length, since storedD
  // would return 0 for the short one.
  Run(3, json::array({{{"click", "ButtonNo"}}, {{"click", "pButtonOk"}}}));
  EXPECT_FLOAT_EQ(storedD(), 1220);
}

// Stored values the form would refuse (a file is outside input) give the defaults: never a crash, a
// hang or gigabytes. Before, Qn = 10^8 or Sn = 2·10^9 hung and a huge diameter drew no view.
TEST_F(Dispatch, StoredParametersOutOfTheFormsRangesGiveTheDefaults) {
  // Each case spoils one group of values. Most keep D at 300, a diameter the previous test shows
  // to be accepted, so finding 1220 afterwards proves that the whole record was dropped and not
  // just the bad field. NaN needs its own case: every ordered comparison with it is false, so a
  // check that only looks for too small or too large would let it through.
  const std::function<void(CCutCyl&)> cases[] = {
      [](CCutCyl& c) { c.p.D = 5e7f; c.p.d = 5e7f - 10; c.p.H = 5e7f; c.p.h = 4e7f; },
      [](CCutCyl& c) { c.p.D = 300; c.p.Qn = 100000000; },
      [](CCutCyl& c) { c.p.D = 300; c.p.Sn = 2000000000; },
      [](CCutCyl& c) { c.p.D = 300; c.p.Qn = -2; },
      [](CCutCyl& c) { c.p.D = 300; c.p.A = 1e30f; },
      [](CCutCyl& c) { c.p.D = std::numeric_limits<float>::quiet_NaN(); },
      [](CCutCyl& c) { c.p.D = 300; c.block.material.density = 1e9f; },
  };
  for (const auto& change : cases) {
    const auto record = PipeRecord(change);
    WriteConfig([&](LibraryConfig& c) { c.SetBlock(3, static_cast<int>(record.size()), record.data()); });
    // A new sheet for each case keeps the view count below from including the drawing of the case
    // before.
    NewSheet();
    Run(3, json::array({{{"click", "ButtonNo"}}, {{"click", "pButtonOk"}}}));
    LibraryConfig saved(Sys("Rizizi.cfg"));
    const CFG* stored = saved.Find(3);
    // Has to stop the test here, because the copy below reads at a fixed offset and needs a record
    // of full length.
    ASSERT_TRUE(stored && stored->data.size() == 1943u);
    float D = 0;
    std::memcpy(&D, stored->data.data() + 1862 + 4, 4);
    EXPECT_FLOAT_EQ(D, 1220) << "the default diameter was drawn and stored";
    EXPECT_EQ(ViewsNamed("Развертка"), 1);
  }
  // Every development's defaults pass its own check.
  for (int command = cmd::kCutCylinder; command <= cmd::kCone; ++command) {
    // The loop steps through consecutive command numbers, so each number between the two ends must
    // have a development; a gap would stop the test at the next line.
    const auto draft = CommandFactory(command);
    ASSERT_TRUE(draft) << command;
    EXPECT_TRUE(draft->ParamsInRange()) << command;
  }
}

TEST_F(Dispatch, DensityZeroLeavesTheMassCellAlone) {
  NewSheet();
  // Puts a known text into the mass cell beforehand. If it is still there after drawing, the cell
  // was skipped and not blanked; the scale in cell 6 shows that the rest of the title block was
  // filled.
  ASSERT_TRUE(dt::OpenStamp() && dt::StampColumn(5) && dt::StampText("old") && dt::CloseStamp());
  Run(3, json::array({{{"click", "ButtonNo"}},
                      {{"choose", "pPageControl"}, {"item", "Материал"}},
                      {{"type", "pEdit_g"}, {"text", "0"}},
                      {{"click", "pButtonOk"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_EQ(Stamp(5), "old");
  EXPECT_EQ(Stamp(6), "1:20");
}

TEST_F(Dispatch, EnterMovesToOkAndNeverCloses) {
  NewSheet();
  std::vector<std::string> trace;
  ui::TheDriver().SetTraceSink([&](const std::string& line) { trace.push_back(line); });
  // With "leave" false the focus stays in the diameter field after typing, so the first Enter
  // arrives there and not at a button.
  Run(3, json::array({{{"click", "ButtonNo"}},
                      {{"type", "pEdit_D"}, {"text", "600"}, {"leave", false}},
                      {{"key", "Enter"}},
                      {{"key", "Enter"}},
                      {{"close", true}}}));
  // The sink captures the local trace by reference, so it must be detached before the test
  // returns.
  ui::TheDriver().SetTraceSink(nullptr);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  // The first Enter took the focus to OK, the second pressed it there: the form closed with OK.
  bool closedOk = false;
  for (const auto& line : trace) closedOk = closedOk || line.find("TCutCylDlg closed: OK") != std::string::npos;
  EXPECT_TRUE(closedOk);
  EXPECT_EQ(ViewsNamed("Развертка"), 1);
}

TEST_F(Dispatch, ApplyThenCloseBoxKeepsTheDrawingAndSavesNothing) {
  NewSheet();
  // Apply draws, but only OK stores the parameters. The close box therefore leaves one development
  // on the sheet and no settings file.
  Run(3, json::array({{{"click", "ButtonNo"}}, {{"click", "pButtonApply"}}, {{"close", true}}}));
  EXPECT_EQ(ViewsNamed("Развертка"), 1);
  EXPECT_FALSE(platform::FileExists(Sys("Rizizi.cfg")));
}

TEST_F(Dispatch, TypedDesignationSurvivesARepaintWithTheDefaultMaterialInUse) {
  WriteConfig([](LibraryConfig& c) { SetDesignation(c.material, "Сталь по умолчанию"); });
  NewSheet();
  // Going to another page and back makes the material page show itself again. If that refilled the
  // designation from the configured default, the typed text would be lost before OK.
  Run(3, json::array({{{"click", "ButtonNo"}},
                      {{"popup", "pPreviewBox"}, {"item", "N11"}},
                      {{"request", "text"}, {"value", "Сталь 45"}},
                      {{"choose", "pPageControl"}, {"item", "Геометрия"}},
                      {{"choose", "pPageControl"}, {"item", "Материал"}},
                      {{"click", "pButtonOk"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_EQ(Stamp(3), "Сталь 45");
  // No materials-server reference: no attribute is written.
  EXPECT_TRUE(Doc().attributes.empty());
}

TEST_F(Dispatch, DefaultDesignationFollowsTheConfiguration) {
  WriteConfig([](LibraryConfig& c) { SetDesignation(c.material, "Сталь по умолчанию"); });
  NewSheet();
  // Nothing is typed here, so the configured text itself must reach cell 3, the counterpart of the
  // test above.
  Run(3, json::array({{{"click", "ButtonNo"}}, {{"click", "pButtonOk"}}}));
  EXPECT_EQ(Stamp(3), "Сталь по умолчанию");
}

TEST_F(Dispatch, ChecksKeepTheFormOpen) {
  NewSheet();
  // h would fall below zero by the method of H and A.
  Run(3, json::array({{{"click", "ButtonNo"}},
                      {{"check", "pRadioButton_HA"}, {"value", true}},
                      {{"type", "pEdit_A"}, {"text", "60"}},
                      {{"click", "pButtonOk"}},
                      {{"message", "OK"}, {"text", "Значение размера h должно быть положительным"}},
                      {{"form", "TCutCylDlg"}},
                      {{"click", "pButtonCancel"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_EQ(ViewsNamed("Развертка"), 0);
}

TEST_F(Dispatch, ExportAsksNoQuestionAndNeedsAnObject) {
  NewSheet();
  std::vector<std::string> trace;
  ui::TheDriver().SetTraceSink([&](const std::string& line) { trace.push_back(line); });
  Run(2, json::array({{{"request", "cursor"}, {"value", {{"menu", 1}}}},
                      {{"message", "OK"}, {"text", "Не выбрано ни одного объекта"}}}));
  // The picked point yields an object that cannot be exported. After the message the command asks
  // for the cursor again, so the last step has to cancel it.
  Run(2, json::array({{{"request", "cursor"}, {"value", {{"pick", {5.0, 5.0}}}}},
                      {{"message", "OK"}, {"text", "Указанный объект не обрабатывается"}},
                      {{"request", "cursor"}, {"cancel", true}}}));
  ui::TheDriver().SetTraceSink(nullptr);
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  // The question would appear in the trace under its form name, so every line is searched for it.
  for (const auto& line : trace) EXPECT_EQ(line.find("TDialCreateDoc"), std::string::npos) << line;
  EXPECT_FALSE(platform::FileExists(Sys("Rizizi.cfg")));
}

TEST_F(Dispatch, FormatButtonChangesTheSheetAndHelpFollowsThePage) {
  NewSheet();
  // The log is emptied so that the size of 2 below counts only the two F1 presses of this test.
  platform::ClearHelpLog();
  Run(3, json::array({{{"click", "ButtonNo"}},
                      {{"key", "F1"}},
                      {{"choose", "pPageControl"}, {"item", "Оформление"}},
                      {{"click", "pButFormat"}},
                      {{"request", "sheet-format"}, {"value", {{"format", "A2"}}}},
                      {{"key", "F1"}},
                      {{"click", "pButtonOk"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_EQ(Doc().sheet.format.standard.format, 2);
  ASSERT_EQ(platform::HelpLog().size(), 2u);
  EXPECT_EQ(platform::HelpLog()[0].topic, "40");
  EXPECT_EQ(platform::HelpLog()[1].topic, "60");
  // On A2 the views fit at the next larger standard scale.
  EXPECT_EQ(Stamp(6), "1:15");
}

TEST_F(Dispatch, SettingsFormTakesATypedDesignationAndTheFormat) {
  NewSheet();
  // The first step names the settings form directly: this command asks no document question.
  Run(200, json::array({{{"form", "TConfigDlg"}},
                        {{"popup", "pPreviewBox"}, {"item", "N11"}},
                        {{"request", "text"}, {"value", "Сталь 10"}},
                        {{"choose", "pPageControl"}, {"item", "Формат"}},
                        {{"click", "pSelectFormat"}},
                        {{"request", "sheet-format"}, {"value", {{"width", 500}, {"height", 300}}}},
                        {{"click", "pButtonOk"}}}));
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  LibraryConfig saved(Sys("Rizizi.cfg"));
  EXPECT_EQ(Designation(saved.material), "Сталь 10");
  // A format given as width and height switches the saved type to a user sheet.
  EXPECT_EQ(saved.format.type, dt::kDocSheetUser);
  EXPECT_EQ(host::inspect::OpenDocuments().size(), 1u);  // the active sheet stays, no document was made
}

}  // namespace
}  // namespace rizizi
