// The owner of a property panel: the panel made through the host's process, the panel's events
// turned into the owner's calls, and its sinks gone with it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "utilnet/elements/element.h"
#include "utilnet/host/host_application.h"
#include "host/inspect.h"
#include "utilnet/host/panel_object.h"
#include "hostapi/automation.h"
#include "platform/host_executable.h"
#include "ui/driver.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

namespace app7 = dt::app7;

// Shows how a property panel's events reach the object that owns it. Owner builds a small panel
// and writes each call it receives into a list. Run then plays scripted steps through the
// document's cursor process bound to that panel, and the tests compare the list and the result.
// The scripts address controls by the ids below, so these must match the ones FillPanel sets up.
// The host's panel driver is shared between tests, which is why TearDown resets it.
constexpr int kPointField = 9246;
constexpr int kFillCheck = 15365;
constexpr int kModeGroup = 9100;
constexpr int kTypeButton = 9101;

class Owner final : public PropertyManagerObject {
 public:
  std::vector<std::string> calls;
  // The answer given to OnControlChange. True makes a refresh follow the change, false suppresses
  // it.
  bool refreshOnChange = true;

  bool OnControlClick(int id) override {
    calls.push_back("click " + std::to_string(id));
    return false;
  }
  bool OnControlChange(int id, const app7::Variant& value) override {
    // Only a 32-bit integer is written out and any other type shows as a question mark, so the
    // expected text also checks the type in which the value arrives.
    const auto* n = std::get_if<std::int32_t>(&value);
    calls.push_back("change " + std::to_string(id) + " " + (n ? std::to_string(*n) : "?"));
    return refreshOnChange;
  }
  void ShowHelp() override { calls.push_back("help"); }
  bool CreatePanel() override { return MakePanel(15359, {{{9003, true, true}, {9000, false, true}}}); }
  void RefreshPhantom() override { calls.push_back("refresh"); }
  void FillPanel() override {
    auto field = AddControlKind3Set(3, 0, 1, 7);
    SetupControl(field.get(), kPointField, 9248, 9249, true, 0, true);
    auto fill = AddControlKind8(true);
    SetupControl(fill.get(), kFillCheck, 0, 0, true, 2, true);
    auto group = AddButtonGroup(2);
    SetupControl(group.get(), kModeGroup, 0, 0, true, 2, true);
    AddGroupButton(group.get(), kTypeButton, 9102, 9103, true, true);
  }
};

class PanelObject : public testing::UtilnetTest {
 protected:
  void SetUp() override {
    UtilnetTest::SetUp();
    UseInstalledHost();
    libkit::ReleaseApplication7();
    NewSheet();
  }
  void TearDown() override {
    // The sinks are disconnected while the application still exists, and only then is it released.
    DisconnectPanelSinks();
    libkit::ReleaseApplication7();
    platform::SetHostExecutablePath("");
    ui::TheDriver().Reset();
    UtilnetTest::TearDown();
  }

  // Runs the document's cursor process bound to the owner's panel over the script's steps.
  static int Run(Owner& owner, const char* steps) {
    // The steps are loaded before the process starts, because it takes its input from the driver
    // as it runs.
    ui::TheDriver().Load(nlohmann::json::parse(steps));
    auto root = dt::automation::CreateDraftonObject();
    auto document = root->ActiveDocument2D();
    auto request = root->NewParamStruct(dt::automation::param::kCursorRequest);
    // Both parameter structures are initialised before the call, which receives them by reference.
    auto phantom = root->NewParamStruct(dt::automation::param::kPhantom);
    request->Init();
    phantom->Init();
    double x = 0, y = 0;
    return document->RunBoundCursor(*request, x, y, *phantom, owner.panel.get());
  }
};

TEST_F(PanelObject, ThePanelsEventsBecomeTheOwnersCalls) {
  Owner owner;
  ASSERT_TRUE(owner.CreatePanel());
  ASSERT_TRUE(owner.panel && owner.pages && owner.controls);
  // With this false, OK is recorded but does not end the process. The script goes on to the cancel
  // step, and the result is 0.
  owner.mayFinish = false;
  EXPECT_EQ(Run(owner, R"([{"panel": 9246, "value": 1250}, {"panel": 9101, "click": true}, {"panel": "help"},
                           {"panel": "ok"}, {"panel": "cancel"}])"),
            0);
  // The refresh follows the change directly, while the click brings none because OnControlClick
  // answers false. OK and cancel leave no entry here, as they only set the flags checked below.
  const std::vector<std::string> expected{"change 9246 1250", "refresh", "click 9101", "help"};
  EXPECT_EQ(owner.calls, expected);
  EXPECT_TRUE(owner.okPressed) << "OK is recorded even while the owner does not let the panel finish";
  EXPECT_TRUE(owner.cancelPressed);

  // A change the owner does not ask to refresh for brings no refresh; OK ends once it may finish.
  owner.Init();
  owner.calls.clear();
  owner.refreshOnChange = false;
  EXPECT_EQ(Run(owner, R"([{"panel": 9246, "value": 7}, {"panel": "ok"}])"), 1);
  EXPECT_EQ(owner.calls, std::vector<std::string>{"change 9246 7"});
}

TEST_F(PanelObject, AnElementsPanelTellsTheHostWhetherItPlacesANewElement) {
  ASSERT_TRUE(utilnet::Settings().Load());
  for (const bool editing : {false, true}) {
    CElement e(6, 0);
    // The flag has to be set before CreatePanel, which derives the panel's option from it: 1 for a
    // new element, 0 for an edited one.
    e.IsEditing = editing;
    ASSERT_TRUE(e.CreatePanel());
    host::inspect::PanelOptions options;
    ASSERT_TRUE(host::inspect::PanelOptionsOf(e.panel.get(), options));
    EXPECT_EQ(options.layout, 3);
    EXPECT_EQ(options.option, editing ? 0 : 1) << editing;
    EXPECT_EQ(options.caption, "Арматура");
    EXPECT_EQ(e.processVariant == kVariantEditing, editing);
    e.DropPanelSinks();
  }
  // Other owners keep the common option.
  Owner owner;
  ASSERT_TRUE(owner.CreatePanel());
  host::inspect::PanelOptions options;
  ASSERT_TRUE(host::inspect::PanelOptionsOf(owner.panel.get(), options));
  EXPECT_EQ(options.option, 1);
}

TEST_F(PanelObject, SinksGoWithTheOwnerAndNoApplicationMakesNoPanel) {
  {
    // The inner scope destroys the owner before the sinks are counted, so the 0 below means its
    // destructor had already removed them.
    Owner owner;
    ASSERT_TRUE(owner.CreatePanel());
    EXPECT_FALSE(owner.AddPage(0, true, true));
  }
  EXPECT_EQ(DisconnectPanelSinks(), 0) << "the owner took its sinks along";

  // Both steps are needed: the held application is dropped, and the empty path keeps a new one
  // from being found. CreatePanel must then fail cleanly and leave the panel null.
  libkit::ReleaseApplication7();
  platform::SetHostExecutablePath("");
  Owner without;
  EXPECT_FALSE(without.CreatePanel());
  EXPECT_FALSE(without.panel);
  EXPECT_FALSE(without.AddControlKind3());  // no page: no control
}

}  // namespace
}  // namespace utilnet
