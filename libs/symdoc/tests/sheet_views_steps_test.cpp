/*
 * Runs an example drawing with extra steps through the script runner and compares where its lines,
 * circles and arcs land on the sheet. Run writes a changed copy of the example and starts from an
 * empty host, so no case builds on the result of another. Boxes then turns the objects of the
 * active document into one sheet box per view, and the tests work out the expected boxes from
 * those of an unchanged run. Boxes reads whatever Run left last, so a result has to be taken
 * before the next Run.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "symdoc_test_support.h"

namespace symdoc {
namespace {

// A sheet of a 1:1 main view and a 2:1 detail of it beside (the detail-reference example): every host
// tool on the whole drawing changes the sheet as one, its numbers where a user picks them.
class SheetViewsStepsTest : public testing::SymdocTest {
 protected:
  struct Box {
    // The limits start inverted, so the first point taken sets all four. A box that took no point
    // still has x0 > x1, which Boxes uses to drop it.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    void Take(host::Pt p) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
  };

  // The example's drawing with `steps` after its commands.
  void Run(const std::string& name, const nlohmann::json& steps, const nlohmann::json& input = nlohmann::json::array()) {
    std::ifstream in(std::string(SYMDOC_EXAMPLES_DIR) + "/symdoc-5-detailref.json");
    nlohmann::json script = nlohmann::json::parse(in);
    // The drawing's own commands stay in front, so the added steps find it finished; the added
    // input likewise follows the example's own.
    script.erase("render");
    for (const auto& s : steps) script["commands"].push_back(s);
    for (const auto& i : input) script["input"].push_back(i);
    const auto folder = Settings().parent_path();
    std::ofstream(folder / (name + ".json")) << script.dump();
    host::inspect::Reset();
    std::ostringstream log;
    const auto run = host::testing::RunScript((folder / (name + ".json")).string(), (folder / ("run-" + name)).string(),
                                              true, log);
    ASSERT_TRUE(run.ok) << name << ": " << run.error << "\n" << log.str();
  }

  // The box on the sheet of each view's lines and arcs, by the view's name; the macros of a
  // command alone where one is given.
  static std::map<std::string, Box> Boxes(int command = -1) {
    const host::Document& doc = *host::inspect::ActiveDocument();
    std::map<std::string, Box> boxes;
    for (const auto& o : doc.objects) {
      // Climbs to the outermost owner, so a line deep inside a marker is filtered by the command
      // of the macro that holds it.
      const host::Object* top = &o;
      while (top->owner) top = host::inspect::FindObject(top->owner.value());
      const auto* macro = std::get_if<host::MacroData>(&top->data);
      if (command >= 0 && (!macro || macro->command != command)) continue;
      const host::View* view = nullptr;
      for (const host::View& v : doc.views)
        if (v.ref == o.view) view = &v;
      // View number 0, or no view at all, is taken as sheet coordinates. Elsewhere a point is
      // scaled and then shifted: 5 from the origin of a 2:1 view lies 10 from it on the sheet.
      const double scale = view && view->number != 0 ? view->scale : 1;
      const host::Pt origin = view && view->number != 0 ? host::Pt{view->x, view->y} : host::Pt{};
      Box& box = boxes[view ? view->name : ""];
      const auto take = [&](host::Pt p) { box.Take({origin.x + p.x * scale, origin.y + p.y * scale}); };
      if (const auto* s = std::get_if<host::SegmentData>(&o.data)) take(s->a), take(s->b);
      if (const auto* c = std::get_if<host::CircleData>(&o.data))
        take({c->c.x - c->r, c->c.y - c->r}), take({c->c.x + c->r, c->c.y + c->r});
      // An arc counts as its full circle, so a box can reach past the drawn curve. Both runs are
      // measured alike, and the box mirrors and turns together with the centre.
      if (const auto* a = std::get_if<host::ArcData>(&o.data))
        take({a->c.x - a->r, a->c.y - a->r}), take({a->c.x + a->r, a->c.y + a->r});
    }
    // A view that holds just texts, for example, has an entry but no extent, and would upset the
    // count of boxes.
    std::erase_if(boxes, [](const auto& b) { return b.second.x0 > b.second.x1; });
    return boxes;
  }

  static void ExpectBoxes(const std::map<std::string, Box>& got, const std::map<std::string, Box>& want,
                          const std::string& what) {
    // Equal sizes together with finding each expected name below mean that no unexpected view
    // slips through.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (const auto& [view, w] : want) {
      ASSERT_TRUE(got.contains(view)) << what << ": " << view;
      const Box& g = got.at(view);
      constexpr double kNear = 1e-6;
      EXPECT_NEAR(g.x0, w.x0, kNear) << what << ": " << view;
      EXPECT_NEAR(g.y0, w.y0, kNear) << what << ": " << view;
      EXPECT_NEAR(g.x1, w.x1, kNear) << what << ": " << view;
      EXPECT_NEAR(g.y1, w.y1, kNear) << what << ": " << view;
    }
  }
};

TEST_F(SheetViewsStepsTest, EveryToolOnTheWholeDrawingChangesTheSheetAsOne) {
  Run("unchanged", nlohmann::json::array());
  const std::map<std::string, Box> before = Boxes();
  ASSERT_EQ(before.size(), 2u) << "the main view and the detail";
  struct Case {
    const char* name;
    nlohmann::json steps;
    std::function<Box(const Box&)> sheet;  // what the step does to a box on the sheet
  };
  const Case cases[] = {
      {"move", {{{"move", {20, 0}}}}, [](Box b) { return Box{b.x0 + 20, b.y0, b.x1 + 20, b.y1}; }},
      {"mirror", {{{"mirror", {210, 0, 210, 1}}}}, [](Box b) { return Box{420 - b.x1, b.y0, 420 - b.x0, b.y1}; }},
      {"scale", {{{"scale", {0.5, 0.5}}, {"about", {100, 150}}}},
       [](Box b) { return Box{100 + (b.x0 - 100) / 2, 150 + (b.y0 - 150) / 2, 100 + (b.x1 - 100) / 2, 150 + (b.y1 - 150) / 2}; }},
      {"turn", {{{"rotate", "selection"}, {"about", {210, 150}}, {"angle", 90}}},
       [](Box b) { return Box{210 - (b.y1 - 150), 150 + (b.x0 - 210), 210 - (b.y0 - 150), 150 + (b.x1 - 210)}; }},
  };
  for (const Case& c : cases) {
    nlohmann::json steps = {{{"select", "all"}}};
    for (const auto& s : c.steps) steps.push_back(s);
    Run(c.name, steps);
    std::map<std::string, Box> want;
    for (const auto& [view, box] : before) want[view] = c.sheet(box);
    ExpectBoxes(Boxes(), want, c.name);
  }
}

TEST_F(SheetViewsStepsTest, ACopyAndADragOfTheDetailsMarkerGoWhereTheyArePicked) {
  // The marker (command 8) in the detail stands on the sheet at 294..306 x 275.
  Run("unchanged", nlohmann::json::array());
  const Box marker = Boxes(8).at("Выносной элемент 1");
  Run("copy", {{{"select", "all"}}, {{"copy", {0, -100}}}});
  const std::map<std::string, Box> copied = Boxes(8);
  // Original and copy lie in the same view and share one box, so it keeps its top and reaches 100
  // further down.
  const Box copiedMarker = copied.at("Выносной элемент 1");
  ExpectBoxes({{"detail", copiedMarker}}, {{"detail", Box{marker.x0, marker.y0 - 100, marker.x1, marker.y1}}},
              "the marker and its copy 100 mm below");
  Run("drag", {{{"drag", 4}, {"point", 0}, {"to", {320, 275}}}});
  // The middle is at 300, so dragging it to 320 shifts both ends by 20. The target's y is the
  // marker's own, so the height stays.
  const double middle = (marker.x0 + marker.x1) / 2;
  ExpectBoxes({{"detail", Boxes(8).at("Выносной элемент 1")}},
              {{"detail", Box{marker.x0 + 320 - middle, marker.y0, marker.x1 + 320 - middle, marker.y1}}},
              "the marker dragged by its middle to (320, 275)");
}

// Mirrored with the sheet, edited with OK, the detail is put back at its view's origin by the
// library's rebuild of details, its own 2:1 drawing as before.
TEST_F(SheetViewsStepsTest, TheRebuildPutsAMirroredDetailBackAtItsOrigin) {
  Run("unchanged", nlohmann::json::array());
  const std::map<std::string, Box> before = Boxes();
  const nlohmann::json enter = {{"key", "Enter"}};
  Run("mirrored", {{{"select", "all"}}, {{"mirror", {100, 0, 100, 1}}}});
  const std::map<std::string, Box> mirrored = Boxes();
  const Box& detail = mirrored.at("Выносной элемент 1");
  // Shows that the mirroring really moved the detail; otherwise the last comparison would hold
  // even if the rebuild did nothing. The old right edge x1 becomes the left one at 200 - x1.
  EXPECT_NEAR(detail.x0, 200 - before.at("Выносной элемент 1").x1, 1e-6) << "mirrored on the sheet in x = 100";
  // Run starts from the example again, so the mirroring is repeated here. The four edits take one
  // Enter apiece from the input, and the bare 4 at the end is a command number, run after them.
  Run("rebuilt", {{{"select", "all"}}, {{"mirror", {100, 0, 100, 1}}}, {{"edit", 1}}, {{"edit", 2}}, {{"edit", 3}},
                  {{"edit", 4}}, 4},
      {enter, enter, enter, enter});
  ExpectBoxes({{"detail", Boxes().at("Выносной элемент 1")}}, {{"detail", before.at("Выносной элемент 1")}},
              "the detail at its origin again");
}

}  // namespace
}  // namespace symdoc
