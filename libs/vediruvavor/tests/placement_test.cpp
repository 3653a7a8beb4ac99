/*
 * Runs placement and command code on the reference host, with the driver supplying scripted dialog
 * input, messages and cursor picks. Whole commands go through RunLibraryCommand and are judged by
 * the macros left in the active document and by the lines the driver traces. Other cases call a
 * CConstRect directly for its menu commands, phantom and height rules. Frame, driver, host and
 * folder setting are shared by the whole process, so the fixture sets them up before each test and
 * resets them afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/base/doc_kind.h"
#include "vediruvavor/base/host_attributes.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/frame/commands.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/boundary.h"
#include "platform/paths.h"
#include "vediruvavor/base/resource_ids.h"
#include "ui/driver.h"

namespace {

// The library on the reference host itself: a sheet, the installed attribute library and a
// settings folder of the test's own.
class PlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep the folders of parallel runs and of different tests
    // apart.
    folder_ = std::filesystem::temp_directory_path() / ("vent-place-" + std::to_string(::getpid()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    platform::SetFolder(3, folder_.string());
    host::inspect::Reset();
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
    ui::TheDriver().SetTraceSink([this](const std::string& line) { trace_.push_back(line); });
    // The record is zeroed before the few fields that matter are filled in. The sheet it creates
    // becomes the active document that Macros() later reads.
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
    ASSERT_NE(dt::CreateDocument(r), 0);
  }
  void TearDown() override {
    // The frame is unloaded first, while the document, the driver and the settings folder are
    // still there for it. The sink goes next, since it points into this fixture, and the folder is
    // deleted only after setting 3 has let go of it.
    vent::Frame::Unload();
    ui::TheDriver().SetTraceSink(nullptr);
    ui::TheDriver().Reset();
    host::inspect::Reset();
    platform::SetFolder(3, "");
    std::filesystem::remove_all(folder_);
  }
  void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  int Count(const std::string& text) const {
    int n = 0;
    // Counts the lines that contain the text, not its occurrences: a line holding it twice adds 1.
    for (const auto& line : trace_) n += line.find(text) != std::string::npos;
    return n;
  }
  // Macros with an owner are parts of other objects and are left out. The rest keep the order of
  // the document's object list, so the test below can take index 1 as the second duct.
  static std::vector<dt::reference> Macros() {
    std::vector<dt::reference> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (o.type == dt::MACRO_OBJ && !o.owner) out.push_back(o.ref.value());
    return out;
  }

  std::filesystem::path folder_;
  std::vector<std::string> trace_;
};

TEST_F(PlacementTest, TheFirstDuctTakesTwoPicksAndTheNextOnesSnapToItsFreeEnd) {
  // The steps are used up in order. The first duct runs from (50, 100) to (150, 100). Menu item 1
  // then opens the parameters again, where the length becomes 50. The pick at (300, 250) leaves no
  // duct behind; the one at (151, 101), a unit off in both directions, snaps to the free end at
  // (150, 100).
  Steps(R"([{"form": "TProjektCfgDlg"}, {"click": "pButtonOk"},
            {"form": "TConRectDlg"}, {"type": "pEditL", "text": "100"}, {"click": "pButtonOk"},
            {"request": "placement", "value": {"pick": [50, 100]}},
            {"request": "placement", "value": {"move": [150, 120]}},
            {"request": "placement", "value": {"pick": [150, 100]}},
            {"request": "cursor", "value": {"menu": 1}},
            {"form": "TConRectDlg"}, {"type": "pEditL", "text": "50"}, {"click": "pButtonOk"},
            {"request": "cursor", "value": {"pick": [300, 250]}},
            {"request": "cursor", "value": {"move": [151, 101]}},
            {"request": "cursor", "value": {"pick": [151, 101]}},
            {"request": "cursor", "cancel": true}])");
  vent::RunLibraryCommand(1);
  EXPECT_TRUE(ui::TheDriver().Failure().empty()) << ui::TheDriver().Failure();
  const auto macros = Macros();
  ASSERT_EQ(macros.size(), 2u);
  vent::CElemData second = vent::EmptyElemData();
  ASSERT_EQ(vent::ElementParamsOfObject(1, macros[1], second, 1), 1);
  EXPECT_NEAR(second.conn1.x, 150, 1e-6);
  EXPECT_NEAR(second.conn1.y, 100, 1e-6);
  // The snapped start at 150 plus the new length of 50 gives 200.
  EXPECT_NEAR(second.conn2.x, 200, 1e-6);
  EXPECT_EQ(second.conn1.width, 400);  // no database here: the fallback section stays
  // A placement process first, then cursor processes: one after "Параметры" was accepted.
  EXPECT_EQ(Count("request placement"), 3);
  // Pick, move and pick make the three placement requests; menu, pick, move, pick and cancel make
  // the five cursor requests.
  EXPECT_EQ(Count("request cursor"), 5);
  EXPECT_EQ(Count("end of command"), 1);
}

TEST_F(PlacementTest, AnchorsCycleAndTheAxisToggles) {
  vent::CConstRect duct;
  duct.data.anchor = 1;
  // Command 2 steps the anchor from 1 to 2 and back to 1, and command 5 flips the axis between 0
  // and 1. No command is running here; the duct's own data is all that changes.
  duct.OnMenuCommand(2);
  EXPECT_EQ(duct.data.anchor, 2);
  duct.OnMenuCommand(2);
  EXPECT_EQ(duct.data.anchor, 1);
  duct.OnMenuCommand(5);
  EXPECT_EQ(duct.data.axis, 1);
  duct.OnMenuCommand(5);
  EXPECT_EQ(duct.data.axis, 0);
  duct.data.conn1.width = 500;
  duct.data.conn1.height = 400;
  // Command 6 turns the section on its side: 500 by 400 becomes 400 wide, and orientation records
  // the turn.
  duct.OnMenuCommand(6);
  EXPECT_EQ(duct.data.conn1.width, 400);
  EXPECT_EQ(duct.data.orientation, 1);
}

TEST_F(PlacementTest, NewSystemOnAPlanIsRefusedAsNoModel) {
  // A plan's document-kind row makes every model check fail with 675.
  vent::Frame::Instance().EnsureObjects();
  // The expected message is loaded before the command runs, because RunLibraryCommand needs the
  // answer while it is under way.
  Steps(R"([{"message": true, "button": "OK", "text": "не модель системы вентиляции"}])");
  vent::DocKindRow row{};
  row.kind = 1;
  ASSERT_TRUE(vent::CreateDocKindAttr(dt::ActiveDocument(), vent::Frame::Instance().Dic()));
  // The project's settings are there: the check passes to the operation.
  vent::HostAttributes attrs;
  ASSERT_TRUE(attrs.Create(vent::kProjectSettingsAttr, platform::FullPath(1, "Vediruvavor\\Vediruvavor.lat")));
  // The attribute made by CreateDocKindAttr has to exist before the row of kind 1 can be stored in
  // the document.
  vent::DocKindAttr(row, false, vent::Frame::Instance().Dic());
  vent::RunLibraryCommand(vent::cmd::kNewSystem);
  EXPECT_TRUE(ui::TheDriver().Failure().empty()) << ui::TheDriver().Failure();
  // One "не модель" and no "не план" show that the model check itself refused the command.
  EXPECT_EQ(Count("не модель"), 1);
  EXPECT_EQ(Count("не план"), 0);
}

TEST_F(PlacementTest, APhantomIsMovedWhileTheParametersStayAndRedrawnWhenTheyChange) {
  vent::CConstRect duct;
  duct.data.conn1.width = duct.data.conn2.width = 40;
  duct.data.conn1.height = duct.data.conn2.height = 30;
  duct.data.length = 100;
  duct.data.anchor = 1;
  // As a movement does: the parameters backed up when changed, the phantom drawn, the mark cleared.
  const auto move = [&duct] {
    // The order matters: the backup compares the parameters first, so DrawPhantom knows whether to
    // draw or just to move, and the mark is cleared last so that the next call starts without a
    // pending redraw.
    duct.BackupIfChanged();
    duct.DrawPhantom();
    duct.rebuild = 0;
  };
  move();
  const dt::reference first = duct.phantomObject;
  ASSERT_NE(first, 0);
  // Position and angle do not count as changed parameters, so the same macro is only placed anew.
  duct.data.x = 50, duct.data.y = 20, duct.data.angle = 90;
  move();
  EXPECT_EQ(duct.phantomObject, first);  // moved, not drawn again
  double x = 0, y = 0, angle = 0;
  ASSERT_TRUE(dt::GetMacroPlacement(first, x, y, angle));
  EXPECT_NEAR(x, 50, 1e-9);
  EXPECT_NEAR(y, 20, 1e-9);
  EXPECT_NEAR(angle, 90, 1e-9);
  duct.data.length = 200;  // a changed parameter draws it anew
  move();
  // A redraw makes a new macro and deletes the old one, so a reference kept from before no longer
  // names an object.
  EXPECT_NE(duct.phantomObject, first);
  EXPECT_FALSE(dt::ExistObj(first));
}

TEST_F(PlacementTest, ARectangularDuctOnItsSystemsLevelIsStoredWithItsAxisHalfTheHeightAbove) {
  vent::Frame& frame = vent::Frame::Instance();
  frame.EnsureObjects();
  // The rule compares the duct's z with the picked height and looks at the snap mark, both kept in
  // the shared frame, so they are set before any duct is checked.
  frame.pickedHeight = 2700;
  frame.snap = 0;
  vent::CConstRect rect;
  rect.data.conn1.height = 300;
  rect.data.z = 2700;
  // The axis rises by half the height: 2700 + 300 / 2 = 2850. The result is returned and also
  // stored in data.z.
  EXPECT_DOUBLE_EQ(rect.ApplyHeightRules(), 2850);
  EXPECT_DOUBLE_EQ(rect.data.z, 2850);
  EXPECT_DOUBLE_EQ(rect.ApplyHeightRules(), 2850);  // no longer on the level: not raised twice
  vent::CConstRect vertical;
  vertical.data.conn1.height = 300;
  vertical.data.z = 2700;
  // With axis 1 the duct is vertical and stays at 2700, although its z equals the picked height.
  vertical.data.axis = 1;
  EXPECT_DOUBLE_EQ(vertical.ApplyHeightRules(), 2700);
  // Attached at a connection found on the level (the mark set) the height stays.
  frame.snap = 1;
  vent::CConstRect attached;
  attached.data.conn1.height = 300;
  attached.data.z = 2700;
  EXPECT_DOUBLE_EQ(attached.ApplyHeightRules(), 2700);
}

}  // namespace
