// Commands 5 to 8 as the installed library runs them: the catalogue choice, the panel and the
// placement process, free or cutting the element into a communication. The file's name keeps it after
// the other files that load the library: a loaded library keeps its settings and choices for the
// process.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "host/inspect.h"
#include "host/macro_editing.h"
#include "host/selection_editing.h"
#include "hostapi/documents.h"
#include "hostapi/object_extent.h"
#include "hostapi/specification.h"
#include "host/testing/library_run.h"
#include "utilnet/items/elem_par.h"
#include "utilnet/items/segment_par.h"
#include "platform/host_executable.h"
#include "ui/driver.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

// Driver steps without their outer brackets, so that a test can put them between "[" and its own
// steps. The click comes first because the catalogue request that the second step answers is
// raised by it.
constexpr const char* kPipe =
    R"({"panel": 9101, "click": true}, {"request": "dtobject", "value": "Трубы ГОСТ 10704-91.lfr|Труба01|57х3,5"})";
// The numbers in the tests below rest on this valve being 50 long with its origin in the middle:
// an inlet at x = 200 puts the origin at 225 and the outlet at 250.
constexpr const char* kValve =
    R"({"panel": 9101, "click": true}, {"request": "dtobject", "value": "Задвижки.lfr|Задвижка01|Ду50"})";

// Shared ground of the fixtures below: the library is loaded anew for each test, commands are
// driven by scripts, and results are read from the document rather than from the library.
class ElementCommandBase : public testing::UtilnetTest {
 protected:
  // The installed host and a sheet are in place before the library is loaded. A failed load is
  // fatal here, and gtest then skips the test's body, so the helpers use library_ without a check.
  void SetUp() override {
    UtilnetTest::SetUp();
    UseInstalledHost();
    NewSheet();
    library_ = host::testing::Library::Load(InstalledRoot() + "/libs/Utilnet/Utilnet.dtw");
    ASSERT_TRUE(library_);
  }
  // Undoes SetUp in reverse: the library goes first, while the host path and the base fixture
  // still stand. The path is then emptied so that the next test in the process does not inherit
  // it.
  void TearDown() override {
    library_.reset();
    platform::SetHostExecutablePath("");
    UtilnetTest::TearDown();
  }
  // The steps must be a complete JSON array, or the parse throws. They are loaded before the
  // command starts, because the command takes its answers from the driver while it runs.
  void Run(int command, const std::string& steps) {
    ui::TheDriver().Load(nlohmann::json::parse(steps));
    library_->Run(command);
  }
  // The stored macros of a command, with their placements.
  struct Stored {
    // The macro's stored parameters, in the form CElemPar::Load and CSegmentPar::Load read back.
    std::vector<std::uint8_t> block;
    double x, y, angle;
  };
  // Returns copies in the document's order, so a result stays usable after further commands. Tests
  // rely on the order: back() is the macro placed last, and copies follow their originals.
  static std::vector<Stored> Macros(int command) {
    std::vector<Stored> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* m = std::get_if<host::MacroData>(&o.data);
      if (m && m->command == command) out.push_back({m->params, m->placement.x, m->placement.y, m->angle});
    }
    return out;
  }
  // The host object of the command's last macro.
  static dt::reference LastMacro(int command) {
    // Stays 0 when the command has no macro in the document; otherwise each match overwrites the
    // one before, leaving the last.
    dt::reference last = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* m = std::get_if<host::MacroData>(&o.data);
      if (m && m->command == command) last = static_cast<dt::reference>(o.ref.value());
    }
    return last;
  }
  // A horizontal pipe from (40, 150) to (380, 150).
  void Pipe() {
    // The two picks are the ends, and the closing "cancel" leaves the command. The run is 340 long
    // on the axis y = 150, which the cuts and moves below count from.
    Run(2, std::string("[") + kPipe + R"(, {"request": "cursor", "value": {"pick": [40, 150]}},
        {"request": "cursor", "value": {"pick": [380, 150]}}, {"panel": "ok"}, {"panel": "cancel"}])");
  }
  // Held by the fixture so that one loaded library serves all the commands of a test, with the
  // choices it remembers between them.
  std::unique_ptr<host::testing::Library> library_;
};

class ElementCommand : public ElementCommandBase {};

TEST_F(ElementCommand, AValveInsertedIntoAPipeCutsItAtItsTaps) {
  Pipe();
  // The pick is 2 off the axis on purpose: only snapping can bring the base point back to y = 150.
  // Control 15040 is clicked in the tests that try to cut a pipe and left alone in those of free
  // placement.
  Run(6, std::string("[") + kValve + R"(, {"panel": 15040, "click": true},
      {"request": "placement", "value": {"move": [200, 150]}},
      {"request": "placement", "value": {"pick": [200, 152]}}, {"panel": "cancel"}])");
  const auto valves = Macros(6);
  ASSERT_EQ(valves.size(), 1u);
  CElemPar valve;
  ASSERT_TRUE(valve.Load(valves[0].block));
  EXPECT_NEAR(valve.basePoint.pos.y, 150, 1e-9) << "snapped onto the pipe's axis";
  EXPECT_NEAR(valves[0].x, 225, 1e-9);  // the inlet on the cursor, the origin half a valve on
  std::vector<std::pair<double, double>> parts;
  for (const auto& s : Macros(2)) {
    CSegmentPar p;
    ASSERT_TRUE(p.Load(s.block));
    ASSERT_EQ(p.pieces.size(), 1u);
    // The direction of a part after the cut is not taken for granted, so its ends are stored as
    // left and right.
    parts.push_back({std::min(p.pieces[0].start.pos.x, p.pieces[0].end.pos.x),
                     std::max(p.pieces[0].start.pos.x, p.pieces[0].end.pos.x)});
  }
  // Nor is the order of the two parts in the document, so they are sorted from left to right
  // before they are compared.
  std::sort(parts.begin(), parts.end());
  ASSERT_EQ(parts.size(), 2u) << "the middle between the taps is gone";
  // The parts are 160 and 130 long, together 290: the pipe's 340 less the valve's 50.
  EXPECT_NEAR(parts[0].first, 40, 1e-6);
  EXPECT_NEAR(parts[0].second, 200, 1e-6);
  EXPECT_NEAR(parts[1].first, 250, 1e-6);
  EXPECT_NEAR(parts[1].second, 380, 1e-6);
  EXPECT_EQ(dt::UpdateLockDepth(), 0) << "the screen follows again after the cut";
}

// The front, back and side views of the shipped valves and strainers cut the pipe they are inserted
// into by their catalogue length L, and are drawn L long along it: every such view in the smallest
// size, and the front view in the largest.
TEST_F(ElementCommand, EveryShippedViewAlongThePipeCutsItsLength) {
  // The four strings make up the catalogue name, for example "Задвижки.lfr|Задвижка" + "02" + "|"
  // + "Ду50". The view is kept apart because it is also checked against the placed element.
  struct Case {
    int command;
    const char* fragment;  // without the view number
    const char* view;
    const char* size;
  };
  std::vector<Case> cases;
  // Four views of two kinds give eight cases, and the two large sizes after the loop make ten.
  for (const char* view : {"02", "03", "04", "05"}) {
    cases.push_back({6, "Задвижки.lfr|Задвижка", view, "Ду50"});
    cases.push_back({5, "Фильтры.lfr|Фильтр", view, "ФС-50"});
  }
  cases.push_back({6, "Задвижки.lfr|Задвижка", "02", "Ду200"});
  cases.push_back({5, "Фильтры.lfr|Фильтр", "02", "ФС-150"});
  const auto point = [](double x, double y) { return "[" + std::to_string(x) + ", " + std::to_string(y) + "]"; };
  // With the inlet at 100, 700 of the pipe remain beyond it, for the element and for the second
  // part that must be left over.
  constexpr double kPipeStart = 20, kPipeEnd = 800, kAt = 100;
  double y = 0;
  for (const Case& c : cases) {
    // All cases share one sheet, so each gets its own pipe 40 above the last. The y also serves to
    // tell this case's parts from the earlier ones.
    y += 40;
    const std::string name = std::string(c.fragment) + c.view + "|" + c.size;
    SCOPED_TRACE(name);
    Run(2, std::string("[") + kPipe + R"(, {"request": "cursor", "value": {"pick": )" + point(kPipeStart, y) +
               R"(}}, {"request": "cursor", "value": {"pick": )" + point(kPipeEnd, y) +
               R"(}}, {"panel": "ok"}, {"panel": "cancel"}])");
    Run(c.command, R"([{"panel": 9101, "click": true}, {"request": "dtobject", "value": ")" + name +
                       R"("}, {"panel": 15040, "click": true}, {"request": "placement", "value": {"move": )" +
                       point(kAt, y) + R"(}}, {"request": "placement", "value": {"pick": )" + point(kAt, y) +
                       R"(}}, {"panel": "cancel"}])");
    const auto placed = Macros(c.command);
    // Elements of earlier cases are still in the list; the one just placed is the last.
    ASSERT_FALSE(placed.empty());
    CElemPar element;
    ASSERT_TRUE(element.Load(placed.back().block));
    // Checked before the length is used: an element of another view could have another L and still
    // cut the pipe consistently.
    ASSERT_TRUE(element.elementRef.ends_with(c.view)) << element.elementRef;
    // The expected length is read from the placed element's own parameters, so the test holds no
    // table of lengths. L must be stored as a double, or std::get throws.
    const auto l = element.paramMap.params.find(ShortText("L"));
    ASSERT_NE(l, element.paramMap.params.end());
    const double length = std::get<double>(l->second.value);
    std::vector<std::pair<double, double>> parts;
    for (const auto& s : Macros(2)) {
      CSegmentPar p;
      ASSERT_TRUE(p.Load(s.block));
      // Skips the pipes of the other cases, which lie at least 40 away.
      if (p.pieces.size() != 1 || std::fabs(p.pieces[0].start.pos.y - y) > 1e-6) continue;
      parts.push_back({std::min(p.pieces[0].start.pos.x, p.pieces[0].end.pos.x),
                       std::max(p.pieces[0].start.pos.x, p.pieces[0].end.pos.x)});
    }
    std::sort(parts.begin(), parts.end());
    ASSERT_EQ(parts.size(), 2u) << "the pipe on both sides of the element";
    EXPECT_NEAR(parts[0].second, kAt, 1e-6) << "the inlet on the point";
    EXPECT_NEAR(parts[1].first - parts[0].second, length, 1e-6) << "the gap is the element's L";
    double x0, y0, x1, y1;
    // The width of the bounding rectangle is the length along the pipe only because the pipe is
    // horizontal.
    ASSERT_TRUE(dt::GetObjGabaritRect(LastMacro(c.command), x0, y0, x1, y1));
    EXPECT_NEAR(x1 - x0, length, 1e-6) << "the element drawn L long along the pipe";
  }
}

TEST_F(ElementCommand, BesideAPipeTheElementIsPlacedWithoutCutting) {
  Pipe();
  // The same clicks as for a cut, but the pick is 100 away from the pipe's axis, so there is no
  // pipe to snap to.
  Run(6, std::string("[") + kValve + R"(, {"panel": 15040, "click": true},
      {"request": "placement", "value": {"pick": [200, 250]}}, {"panel": "cancel"}])");
  EXPECT_EQ(Macros(6).size(), 1u);
  EXPECT_EQ(Macros(2).size(), 1u);
}

TEST_F(ElementCommand, FreePlacementMakesOneElementPerPointAtTheProcessAngle) {
  Run(5, R"([{"panel": 9101, "click": true}, {"request": "dtobject", "value": "Фильтры.lfr|Фильтр01|ФС-50"},
             {"request": "placement", "value": {"pick": [100, 100], "angle": 0}},
             {"request": "placement", "value": {"pick": [200, 100], "angle": 90}}, {"panel": "cancel"}])");
  const auto filters = Macros(5);
  ASSERT_EQ(filters.size(), 2u);
  EXPECT_NEAR(filters[0].x, 125, 1e-9);  // the inlet (-25, 0) on the point
  // Turned by 90 degrees, the inlet (-25, 0) becomes (0, -25). For it to lie on (200, 100) the
  // origin must be at (200, 125).
  EXPECT_NEAR(filters[1].angle, 90, 1e-9);
  EXPECT_NEAR(filters[1].y, 125, 1e-9);
  CElemPar block;
  ASSERT_TRUE(block.Load(filters[0].block));
  EXPECT_EQ(block.featurePoints.size(), 2u);
  EXPECT_EQ(block.displayName, "ФС-50");
  EXPECT_EQ(dt::UpdateLockDepth(), 0);
}

TEST_F(ElementCommand, AMissingFragmentPlacesNothingAndClosesTheTemporaryDocument) {
  // This run places nothing: it only makes the library remember the choice before the file is
  // removed.
  Run(5, R"([{"panel": 9101, "click": true}, {"request": "dtobject", "value": "Фильтры.lfr|Фильтр01|ФС-50"},
             {"panel": "cancel"}])");
  // The library's remembered choice now names a fragment the library no longer has.
  std::filesystem::remove(ElementFolder() / "03 Оборудование" / "Фильтры.lfr");
  // Counted after the first run, so that only a document left open by the failing run can change
  // the number.
  const auto before = host::inspect::OpenDocuments().size();
  // The message is the only answer prepared: the command reports the missing fragment and ends
  // without a placement.
  Run(5, R"([{"message": "OK"}])");
  EXPECT_TRUE(Macros(5).empty());
  EXPECT_EQ(host::inspect::OpenDocuments().size(), before);
}

}  // namespace
}  // namespace utilnet

namespace utilnet {
namespace {

class HostTools : public ElementCommandBase {};

TEST_F(HostTools, AHostMoveOfThePipeAndTheValveMovesTheirStoredPoints) {
  Pipe();
  Run(6, std::string("[") + kValve + R"(, {"panel": 15040, "click": true},
      {"request": "placement", "value": {"pick": [200, 150]}}, {"panel": "cancel"}])");
  // The cut left three macros, two parts of the pipe and the valve. They are numbered from 1, and
  // all three are selected.
  ASSERT_TRUE(host::SelectLibraryMacros({1, 2, 3}));
  host::MoveSelection(0, 60);
  // The check reads the stored blocks, not the placements: the library's own points must follow
  // the host's move, from 150 to 210.
  for (const auto& s : Macros(2)) {
    CSegmentPar p;
    ASSERT_TRUE(p.Load(s.block));
    EXPECT_NEAR(p.pieces[0].start.pos.y, 210, 1e-9);
  }
  CElemPar valve;
  ASSERT_TRUE(valve.Load(Macros(6)[0].block));
  EXPECT_NEAR(valve.basePoint.pos.y, 210, 1e-9);
}

TEST_F(HostTools, ACopyIsReMarkedWithNewIdentitiesAndAsksForOneRebuild) {
  Pipe();
  Pipe();
  ASSERT_TRUE(host::SelectLibraryMacros({1, 2}));
  EXPECT_EQ(host::CopySelection(0, 100), 2);
  const auto all = Macros(2);
  ASSERT_EQ(all.size(), 4u);
  CSegmentPar original, copy;
  ASSERT_TRUE(original.Load(all[0].block));
  // The two originals come first in the document, so index 2 is the first copy.
  ASSERT_TRUE(copy.Load(all[2].block));
  EXPECT_NE(copy.id, original.id);
  EXPECT_NEAR(copy.pieces[0].start.pos.y, 250, 1e-9);
  // Two macros were copied, yet the rebuild is posted once for the whole copy.
  EXPECT_EQ(CountTraced("post: command 50"), 1);
}

TEST_F(HostTools, F6PutsTheNextFeaturePointOnTheCursor) {
  // The key step stands before the placement step, so it is pressed while the element is still on
  // the cursor. Without it the inlet would take the point and the origin would be at 225.
  Run(6, std::string("[") + kValve + R"(, {"hostkey": "F6"},
      {"request": "placement", "value": {"pick": [200, 100], "angle": 0}}, {"panel": "cancel"}])");
  const auto valves = Macros(6);
  ASSERT_EQ(valves.size(), 1u);
  EXPECT_NEAR(valves[0].x, 175, 1e-9) << "the outlet (25, 0) on the point";
}

TEST_F(HostTools, F6WithoutAnElementBeingPlacedDoesNothing) {
  Pipe();
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"hostkey": "F6"}])"));
  EXPECT_TRUE(ui::TheDriver().HostKeyDown("none") == false);
  EXPECT_EQ(Macros(2).size(), 1u);
}

TEST_F(ElementCommand, TheSimplifiedBoxTurnsTheDisplayOnAndOffAgain) {
  // Front view 02 of the second valve: the box on places view 07, off again view 02.
  Run(6, R"([{"panel": 9101, "click": true}, {"request": "dtobject", "value": "Задвижки.lfr|Задвижка02|Ду50"},
             {"panel": 15365, "value": 1}, {"request": "placement", "value": {"pick": [100, 100], "angle": 0}},
             {"panel": 15365, "value": 0}, {"request": "placement", "value": {"pick": [250, 180], "angle": 0}},
             {"panel": "cancel"}])");
  const auto valves = Macros(6);
  ASSERT_EQ(valves.size(), 2u);
  // Each tuple holds the valve's index, the view expected and the state of the box.
  for (const auto& [at, view, simplified] : {std::tuple{0, "07", 1}, std::tuple{1, "02", 0}}) {
    CElemPar valve;
    ASSERT_TRUE(valve.Load(valves[static_cast<std::size_t>(at)].block));
    EXPECT_TRUE(valve.elementRef.ends_with(view)) << valve.elementRef;
    EXPECT_EQ(valve.simplified, simplified);
    // The projection stays 2 even while view 07 is drawn, so the chosen view is not lost when the
    // box is on.
    EXPECT_EQ(valve.projection, 2);
  }
}

}  // namespace
}  // namespace utilnet

namespace utilnet {
namespace {

class ElementEdit : public ElementCommandBase {};

TEST_F(ElementEdit, PlacedAgainTheElementKeepsItsSpecificationObjects) {
  Run(5, R"([{"panel": 9101, "click": true}, {"request": "dtobject", "value": "Фильтры.lfr|Фильтр01|ФС-50"},
             {"request": "placement", "value": {"pick": [100, 100], "angle": 0}}, {"panel": "cancel"}])");
  const auto macros = host::LibraryMacros();
  ASSERT_EQ(macros.size(), 1u);
  CElemPar block;
  ASSERT_TRUE(block.Load(Macros(5)[0].block));
  // Fatal when empty, because the next line dereferences begin().
  ASSERT_FALSE(block.specMap.bySpecStyle.empty());
  const int style = block.specMap.bySpecStyle.begin()->first;
  const std::string styles = InstalledRoot() + "/libs/Utilnet/Utilnet.lyt";
  ASSERT_TRUE(dt::SpcObjectCreate(styles, style, 0, 0, 0, 0));
  // The macro has to be included between SpcObjectCreate and SpcObjectEnd, which ends the object
  // and gives its reference.
  ASSERT_TRUE(dt::SpcIncludeReference(macros[0], dt::kSpcGeometry));
  const dt::reference spc = dt::SpcObjectEnd();
  ASSERT_NE(spc, 0);
  // Loaded directly rather than through Run, since the command is started inside EditMacro's
  // callback. The point alone is enough: no catalogue choice is answered.
  ui::TheDriver().Load(nlohmann::json::parse(
      R"([{"request": "placement", "value": {"pick": [200, 100], "angle": 0}}])"));
  host::EditMacro(macros[0], [&] { library_->Run(5); });
  const auto after = host::LibraryMacros();
  ASSERT_EQ(after.size(), 1u) << "the placed element replaced the edited one";
  EXPECT_NE(after[0], macros[0]);
  // The reference of the geometry has changed, so finding the same specification object through
  // the new one shows that the link was carried over.
  EXPECT_EQ(dt::GetSpcObjForGeom(styles, style, after[0], 1, 1), spc);
}

}  // namespace
}  // namespace utilnet
