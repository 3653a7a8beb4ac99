// Command 103 as the installed library runs it: each OK inserts the shown view of the current
// formwork as a macro that stores the formwork's record, the views grouped under the formwork's name;
// an edit without a change inserts nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "entry/commands.h"
#include "formwork/formwork_attrs.h"
#include "formwork/formwork_names.h"
#include "host/inspect.h"
#include "host/macro_editing.h"
#include "host/testing/library_run.h"
#include "ui/driver.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using nlohmann::json;

// The bounds start inverted so that the first point replaces them. A macro without curve parts
// keeps them, and a position check on it fails plainly.
struct Macro {
  dt::reference ref = 0;
  double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
};

class FormworkCommandTest : public testing::ZavizaduTest {
 protected:
  // The fragment is made before the library is loaded, so every command run finds an active
  // document.
  void SetUp() override {
    ZavizaduTest::SetUp();
    NewFragment();
    library_ = host::testing::Library::Load("Zavizadu");
    ASSERT_TRUE(library_);
  }
  // Loads the user's answers before the command runs, as its dialog is served from that queue. A
  // step left over means that the dialog ended early or never asked for it.
  void Run(const char* steps) {
    ui::TheDriver().Load(json::parse(steps));
    library_->Run(kCmdFormwork);
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  }
  // The formwork view macros and the extents of their parts.
  std::vector<Macro> Macros() const {
    std::vector<Macro> out;
    const auto& objects = host::inspect::ActiveDocument()->objects;
    for (const auto& o : objects) {
      const auto* m = std::get_if<host::MacroData>(&o.data);
      // Passes over objects that aren't macros and macros stored by another command, so the counts
      // below are of formwork views alone.
      if (!m || m->command != static_cast<int>(kCmdFormwork)) continue;
      Macro macro{o.ref.value()};
      for (const auto& part : objects) {
        // Parts are separate objects that name the macro as their owner. Only direct parts are
        // measured, and only the curves among them.
        if (part.owner != o.ref) continue;
        if (const auto* c = std::get_if<host::CurveData>(&part.data)) {
          for (const auto& p : c->points) {
            macro.minX = std::min(macro.minX, p.x), macro.maxX = std::max(macro.maxX, p.x);
            macro.minY = std::min(macro.minY, p.y), macro.maxY = std::max(macro.maxY, p.y);
          }
        }
      }
      out.push_back(macro);
    }
    return out;
  }
  std::unique_ptr<host::testing::Library> library_;
};

// Button 9002 is the dialog's OK, which asks for a point and leaves the dialog open, so it can be
// pressed twice. Button 2 then closes it.
constexpr const char* kTwoByPoint = R"([{"form": "Формирование опалубки"},
    {"click": "#9002"}, {"request": "cursor", "value": {"pick": [0, 0]}},
    {"click": "#9002"}, {"request": "cursor", "value": {"pick": [3000, 500]}},
    {"click": "#2"}])";

TEST_F(FormworkCommandTest, EachOkInsertsTheTopViewAndTheLastOneIsTheNamedFormwork) {
  Run(kTwoByPoint);
  const std::vector<Macro> macros = Macros();
  ASSERT_EQ(macros.size(), 2u);
  // The settings' formwork, 1000 by 1000, its lower-left corner at the point given.
  EXPECT_NEAR(macros[0].minX, 0, 1e-6);
  EXPECT_NEAR(macros[0].maxX, 1000, 1e-6);
  EXPECT_NEAR(macros[1].minX, 3000, 1e-6);
  EXPECT_NEAR(macros[1].minY, 500, 1e-6);
  EXPECT_NEAR(macros[1].maxY, 1500, 1e-6);

  // The functions used from here on run in the test itself, so the host and the drawing are bound
  // here, after the library's command has finished.
  appbase::BindHost();
  ASSERT_TRUE(appbase::AttachActiveDocument());
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  EXPECT_EQ(ReadViewNumber(macros[1].ref), kViewTop);
  // The first copy stays as geometry; the formwork is the view inserted last.
  EXPECT_EQ(ReadViewNumber(macros[0].ref), -1);
  CFormworkFinder finder;
  finder.Collect(kDrawingFormworkTypes);
  // Two views were inserted but only one formwork is listed, so the second OK moved the name on
  // and didn't add another.
  ASSERT_EQ(finder.Names().size(), 1u);
  EXPECT_EQ(StripIdentity(finder.Names()[0].first), "Опалубка-1");
  EXPECT_FALSE(IdentityOf(finder.Names()[0].first).empty());
  EXPECT_TRUE(appbase::GroupContains(document, macros[1].ref, finder.Names()[0].second, appbase::kMacroObject));
}

TEST_F(FormworkCommandTest, ByPointAndAngleTheViewTurnsAboutThePoint) {
  Run(R"([{"form": "Формирование опалубки"}, {"choose": "#8044/#8038", "item": "Создать по точке и углу"},
      {"click": "#9002"}, {"request": "placement", "value": {"pick": [0, 0], "angle": 90}},
      {"click": "#2"}])");
  const std::vector<Macro> macros = Macros();
  ASSERT_EQ(macros.size(), 1u);
  // The 1000 x 1000 view lies right of and above the point; a quarter turn about it sends x from
  // 0..1000 to -1000..0 and leaves y at 0..1000.
  EXPECT_NEAR(macros[0].minX, -1000, 1e-6);
  EXPECT_NEAR(macros[0].maxX, 0, 1e-6);
  EXPECT_NEAR(macros[0].minY, 0, 1e-6);
  EXPECT_NEAR(macros[0].maxY, 1000, 1e-6);
}

TEST_F(FormworkCommandTest, ACancelledPointLeavesTheDialogOpenAndTheDrawingUnchanged) {
  // The form is named a second time after the cancelled request, which succeeds only if the dialog
  // is still there to be closed.
  Run(R"([{"form": "Формирование опалубки"}, {"click": "#9002"}, {"request": "cursor", "cancel": true},
      {"form": "Формирование опалубки"}, {"click": "#2"}])");
  EXPECT_TRUE(Macros().empty());
  // Stricter than the line before: no loose lines or empty groups remain either.
  EXPECT_TRUE(host::inspect::ActiveDocument()->objects.empty());
}

TEST_F(FormworkCommandTest, EditingWithoutAChangeClosesTheDialogAndInsertsNothing) {
  Run(R"([{"form": "Формирование опалубки"}, {"click": "#9002"}, {"request": "cursor", "value": {"pick": [0, 0]}},
      {"click": "#2"}])");
  const std::vector<Macro> before = Macros();
  ASSERT_EQ(before.size(), 1u);
  const std::size_t objects = host::inspect::ActiveDocument()->objects.size();
  // Loaded directly, as the command has to run inside EditMacro. No cursor answer and no closing
  // click are queued, so OK alone must end the dialog without asking for a point.
  ui::TheDriver().Load(json::parse(R"([{"form": "Формирование опалубки"}, {"click": "#9002"}])"));
  host::EditMacro(before[0].ref, [&] { library_->Run(kCmdFormwork); });
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_EQ(Macros().size(), 1u);
  // Compares all objects, so a view deleted and drawn again with extra parts would show as well.
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), objects);
}

TEST_F(FormworkCommandTest, AnEditedViewThatIsNoFormworkEndsTheDialogWithTheMessage) {
  Run(kTwoByPoint);
  const std::vector<Macro> macros = Macros();
  ASSERT_EQ(macros.size(), 2u);
  // The first view lost its view number when the second was inserted, so the message is expected
  // in place of the form. The "js" delimiter is needed because the text holds a bracket followed
  // by a quote, which would end a plain raw string.
  ui::TheDriver().Load(json::parse(R"js([{"message": "OK", "text": "Группа объектов не существует (1)"}])js"));
  host::EditMacro(macros[0].ref, [&] { library_->Run(kCmdFormwork); });
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  // The refused edit leaves both views in the drawing.
  EXPECT_EQ(Macros().size(), 2u);
}

}  // namespace
}  // namespace zavizadu
