// The placement driver: copies placed until Esc, context commands, defaults kept, refused sizes.

#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ziru/base/element_block.h"
#include "ziru/base/resource_ids.h"
#include "ziru/config/library_config.h"
#include "ziru/forms/heads/bottom6533_dlg.h"
#include "ziru/frame/element_builder.h"
#include "ziru/frame/library_command.h"
#include "ziru/heads/bottom6533.h"
#include "host/model/document.h"
#include "test_support.h"

namespace ziru {
namespace {

using nlohmann::json;

// Each helper builds one scripted answer to a placement request: a point, a context command or a
// cancel. A test appends them in the order the placement is meant to ask for them.
json Pick(double x, double y) { return {{"request", "placement"}, {"value", {{"pick", {x, y}}}}}; }
json Menu(int command) { return {{"request", "placement"}, {"value", {{"menu", command}}}}; }
json Esc() { return {{"request", "placement"}, {"cancel", true}}; }
// The steps that accept the dialog with its values untouched. Tests copy this constant into a
// local array and append their placement answers after it.
const json kDialogOk = json::array({{{"form", "Tbottom6533Dlg"}}, {{"click", "pButtonOk"}}});

class Placement : public testing::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    NewFragment();
  }
  // Returns pointers into the document's own object list, in list order, so index 0 is the first
  // copy placed. Call it once the command has ended, and do not keep the result across another
  // placement.
  static std::vector<const host::Object*> Macros() {
    std::vector<const host::Object*> out;
    for (const host::Object& o : host::inspect::ActiveDocument()->objects)
      if (std::holds_alternative<host::MacroData>(o.data)) out.push_back(&o);
    return out;
  }
  // The header is the first part of the stored block, so it is copied from the start of params.
  // The bytes must number at least sizeof(BlockHeader), as nothing here checks that.
  static BlockHeader HeaderOf(const host::Object& macro) {
    const auto& params = std::get<host::MacroData>(macro.data).params;
    BlockHeader h{};
    std::memcpy(&h, params.data(), sizeof h);
    return h;
  }
};

TEST_F(Placement, CopiesUntilEscapeWithContextCommands) {
  json steps = kDialogOk;
  // Both commands come after the first pick, so the first copy is already stored with view 0.
  // Together they bring the element to view 14 and base point 1, which only the second copy shows.
  for (const json& step : {Pick(100, 50), Menu(16), Menu(22), Pick(300, 50), Esc()}) steps.push_back(step);
  ui::TheDriver().Load(steps);
  LibraryCommand(cmd::kEllipticHead);
  const auto macros = Macros();
  ASSERT_EQ(macros.size(), 2u);
  EXPECT_EQ(HeaderOf(*macros[0]).view, 0);
  EXPECT_EQ(HeaderOf(*macros[1]).view, 14);
  EXPECT_EQ(HeaderOf(*macros[1]).basePoint, 1);
  EXPECT_EQ(std::get<host::MacroData>(macros[1]->data).command, cmd::kEllipticHead);
  // The last placement's block is the command's default next time.
  LibraryConfig back(Sys("Ziru.cfg"));
  Bottom6533 next;
  // The command is set before loading because the defaults are kept per command.
  next.SetCommand(cmd::kEllipticHead);
  next.LoadDefaults(back);
  EXPECT_EQ(next.GetView(), 14);
  EXPECT_EQ(next.GetBasePoint(), 1);
}

TEST_F(Placement, CallbackWithoutBuilderOrWhileMovingChangesNothing) {
  dt::RequestInfo request;
  dt::PhantomRecord phantom = dt::PlacedGroupPhantom(0);
  double x = 1, y = 2, angle = 0;
  // The request has no libraryObject yet, so the handler has no builder to work on and returns 0.
  EXPECT_EQ(CElementBuilder::CallBackHandler(dt::kCommandPick, &x, &y, &angle, &request, &phantom, 0), 0);
  Bottom6533 head;
  CElementBuilder builder(head);
  request.libraryObject = &builder;
  // The last argument is 1 while the phantom is being moved: the call is answered with 1, but the
  // section command must not switch the view. The same call with 0 below does switch it, from 0 to
  // 1.
  EXPECT_EQ(CElementBuilder::CallBackHandler(ctx::kSection, &x, &y, &angle, &request, &phantom, 1), 1);
  EXPECT_EQ(head.GetView(), 0);
  EXPECT_EQ(CElementBuilder::CallBackHandler(ctx::kSection, &x, &y, &angle, &request, &phantom, 0), 1);
  EXPECT_EQ(head.GetView(), 1);
  EXPECT_EQ(request.menu.size(), 6u);
  EXPECT_EQ(request.menu[2].caption, "Pазрез");
  EXPECT_NE(dt::PhantomGroup(phantom), 0);
  // A view the head lacks: views 0 and 1 stay, any other goes back to 0.
  EXPECT_EQ(CElementBuilder::CallBackHandler(7, &x, &y, &angle, &request, &phantom, 0), 1);
  EXPECT_EQ(head.GetView(), 1);
  // Repeats command 7 from view 14 to show the other half of the rule: from view 1 it changed
  // nothing, from 14 it ends at 0.
  head.SetView(14);
  CElementBuilder::CallBackHandler(7, &x, &y, &angle, &request, &phantom, 0);
  EXPECT_EQ(head.GetView(), 0);
}

TEST_F(Placement, UndrawableDefaultsAreRefused) {
  {
    // The inner scope destroys this config before the command runs, so the command starts from the
    // saved defaults with s = 0 and no second config object is alive beside it.
    LibraryConfig config(Sys("Ziru.cfg"));
    Bottom6533 bad;
    bad.SetCommand(cmd::kEllipticHead);
    bad.p.s = 0;
    bad.SaveDefaults(config);
  }
  json steps = kDialogOk;
  for (const json& step : {Pick(100, 50), Esc()}) steps.push_back(step);
  ui::TheDriver().Load(steps);
  LibraryCommand(cmd::kEllipticHead);
  // A refusal leaves no macro in the document and traces its message once for the whole run.
  EXPECT_TRUE(Macros().empty());
  EXPECT_EQ(CountTraced("Построение с заданными параметрами невозможно"), 1);
}

}  // namespace
}  // namespace ziru

namespace ziru {
namespace {

class HeadDialog : public testing::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    head.SetCommand(cmd::kEllipticHead);
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on open
    // tables.
    ASSERT_TRUE(head.OpenTables());
  }
  // Puts the form step in front of the given steps and runs the dialog on head. The steps must end
  // with a button that closes the form: OK makes Edit return true, Cancel false.
  bool Edit(const json& steps) {
    json all = json::array({{{"form", "Tbottom6533Dlg"}}});
    for (const json& s : steps) all.push_back(s);
    ui::TheDriver().Load(all);
    return head.Edit();
  }
  Bottom6533 head;
};

// Only the diameter and the thickness are chosen. The height hv = 125 comes from the table row
// found for 500, and secCheck is what moves the view from 0 to 1.
TEST_F(HeadDialog, ChoosingSizesReadsTableRows) {
  ASSERT_TRUE(Edit(json::array({{{"choose", "internalDiamCombo"}, {"item", "500"}},
                                {{"choose", "thicknCombo"}, {"item", "8"}},
                                {{"click", "secCheck"}},
                                {{"type", "stepEdit"}, {"text", "3"}},
                                {{"click", "pButtonOk"}}})));
  EXPECT_FLOAT_EQ(head.p.Din, 500);
  EXPECT_FLOAT_EQ(head.p.hv, 125);
  EXPECT_FLOAT_EQ(head.p.s, 8);
  EXPECT_EQ(head.GetView(), 1);
  EXPECT_FLOAT_EQ(head.p.HatchStep, 3);
}

TEST_F(HeadDialog, SwitchingKindClearsTheOtherDiameter) {
  ASSERT_TRUE(Edit(json::array({{{"click", "outerDiamRadio"}}, {{"click", "pButtonOk"}}})));
  EXPECT_FLOAT_EQ(head.p.Din, 0);
  EXPECT_FLOAT_EQ(head.p.Dout, 133);  // the first outer diameter, 250 not being one
  // rfind with position 0 tests for a prefix: the designation must begin with the outer diameter
  // now that Din is 0.
  EXPECT_EQ(head.SpcName().rfind("Днище 133-", 0), 0u);
}

TEST_F(HeadDialog, CancelKeepsTheElementAndGridShowsTheRow) {
  ui::TheDriver().Load(json::array({{{"form", "Tbottom6533Dlg"}}}));
  Bottom6533 copy;
  copy.Assign(head);
  // The dialog is built directly on a copy, so its controls can be read without running Edit and
  // whatever it writes stays out of head.
  Tbottom6533Dlg dialog(nullptr, copy);
  ASSERT_EQ(dialog.pStringGridParam->ColCount(), 8);
  EXPECT_EQ(dialog.pStringGridParam->Cell(0, 0), "Dв внутренний диаметр, мм");
  EXPECT_EQ(dialog.pStringGridParam->Cell(3, 1), "62");
  EXPECT_EQ(dialog.PreviewCount(), 1);
  EXPECT_FALSE(dialog.sizeCheck->Enabled());
  EXPECT_FALSE(dialog.anglEdit->Enabled());
  // Only the list of the diameter kind in use is filled, here the inner one.
  EXPECT_EQ(dialog.outerDiamCombo->Items().Count(), 0);
  EXPECT_GT(dialog.internalDiamCombo->Items().Count(), 10);
  EXPECT_FALSE(Edit(json::array({{{"choose", "thicknCombo"}, {"item", "8"}}, {{"click", "pButtonCancel"}}})));
  EXPECT_FLOAT_EQ(head.p.s, 4);
}

}  // namespace
}  // namespace ziru
