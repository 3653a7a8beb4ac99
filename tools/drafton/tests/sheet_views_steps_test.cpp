#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "example_runs.h"
#include "host/persist/document_json.h"

// A sheet of a 1:1 main view and a 2:1 detail of it beside (the detail reference of the symbols
// library): the host's tools on the whole drawing change the sheet as one, its numbers where a user
// picks them in the current (main) view; the library's rebuild of a detail puts it back at its view.

// Named, since the unity build puts this file beside other example tests.
namespace sheet_views_steps {
namespace {

constexpr const char* kDetail = "Выносной элемент 1";

struct Box {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  void Take(host::Pt p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
};

std::optional<host::Document> Saved(const std::string& example, const std::string& file) {
  for (const drafton_examples::Example& e : drafton_examples::Examples()) {
    if (e.name != example) continue;
    std::string error;
    auto doc = host::LoadDocumentFile(e.document.parent_path() / file, &error);
    if (!doc) ADD_FAILURE() << example << "/" << file << ": " << error;
    return doc;
  }
  ADD_FAILURE() << "no example " << example;
  return std::nullopt;
}

// The box on the sheet of each view's lines, arcs and circles, by the view's name; of the macros of
// one command alone where one is given.
std::map<std::string, Box> Boxes(const host::Document& doc, int command = -1) {
  std::map<host::ObjectRef, const host::Object*> byRef;
  for (const auto& o : doc.objects) byRef[o.ref] = &o;
  std::map<std::string, Box> boxes;
  for (const auto& o : doc.objects) {
    const host::Object* top = &o;
    while (top->owner && byRef.contains(top->owner)) top = byRef.at(top->owner);
    const auto* macro = std::get_if<host::MacroData>(&top->data);
    if (command >= 0 && (!macro || macro->command != command)) continue;
    const host::View* view = nullptr;
    for (const host::View& v : doc.views)
      if (v.ref == o.view) view = &v;
    if (!view) continue;
    const double scale = view->number != 0 ? view->scale : 1;
    const host::Pt origin = view->number != 0 ? host::Pt{view->x, view->y} : host::Pt{};
    const auto take = [&](host::Pt p) { boxes[view->name].Take({origin.x + p.x * scale, origin.y + p.y * scale}); };
    if (const auto* s = std::get_if<host::SegmentData>(&o.data)) take(s->a), take(s->b);
    if (const auto* c = std::get_if<host::CircleData>(&o.data))
      take({c->c.x - c->r, c->c.y - c->r}), take({c->c.x + c->r, c->c.y + c->r});
    if (const auto* a = std::get_if<host::ArcData>(&o.data))
      take({a->c.x - a->r, a->c.y - a->r}), take({a->c.x + a->r, a->c.y + a->r});
  }
  return boxes;
}

void ExpectBox(const Box& got, const Box& want, const std::string& what) {
  constexpr double kNear = 1e-6;
  EXPECT_NEAR(got.x0, want.x0, kNear) << what;
  EXPECT_NEAR(got.y0, want.y0, kNear) << what;
  EXPECT_NEAR(got.x1, want.x1, kNear) << what;
  EXPECT_NEAR(got.y1, want.y1, kNear) << what;
}

Box Moved(Box b, double dx, double dy) { return {b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy}; }

TEST(SheetViewsSteps, AMoveAndAMirrorOfTheWholeDrawingChangeTheSheetAsOne) {
  const char* example = "symdoc-5-detailref-sheet-steps";
  struct Stage {
    const char* from;
    const char* to;
    std::function<Box(const Box&)> sheet;  // what the step does to a box on the sheet
  };
  const Stage stages[] = {
      {"dragged.hdw", "moved.hdw", [](const Box& b) { return Moved(b, 10, 0); }},
      {"moved.hdw", "mirrored.hdw", [](const Box& b) { return Box{430 - b.x1, b.y0, 430 - b.x0, b.y1}; }},
  };
  for (const Stage& s : stages) {
    const auto before = Saved(example, s.from), after = Saved(example, s.to);
    ASSERT_TRUE(before && after);
    const auto from = Boxes(*before), to = Boxes(*after);
    ASSERT_EQ(from.size(), 2u) << s.from << ": the main view and the detail";
    ASSERT_EQ(to.size(), 2u) << s.to;
    for (const auto& [view, box] : from) ExpectBox(to.at(view), s.sheet(box), std::string(s.to) + ", " + view);
  }
}

TEST(SheetViewsSteps, AHotPointOfTheDetailGoesWhereItIsDragged) {
  // The detail's marker (command 8) dragged by its middle 10 mm along the sheet.
  const auto placed = Saved("symdoc-5-detailref-sheet-steps", "placed.hdw");
  const auto dragged = Saved("symdoc-5-detailref-sheet-steps", "dragged.hdw");
  ASSERT_TRUE(placed && dragged);
  ExpectBox(Boxes(*dragged, 8).at(kDetail), Moved(Boxes(*placed, 8).at(kDetail), 10, 0), "the detail's marker");
  ExpectBox(Boxes(*dragged, 8).at("Системный вид"), Boxes(*placed, 8).at("Системный вид"), "the main view's marker stays");
}

TEST(SheetViewsSteps, TheLibrarysRebuildPutsAMirroredDetailBackAtItsView) {
  const char* example = "symdoc-5-detailref-mirror-rebuild-detail";
  const auto placed = Saved(example, "placed.hdw"), mirrored = Saved(example, "mirrored.hdw");
  const auto rebuilt = Saved(example, std::string(example) + ".hdw");
  ASSERT_TRUE(placed && mirrored && rebuilt);
  // Mirrored in y = 200 on the sheet, the detail with the main view.
  for (const auto& [view, box] : Boxes(*placed))
    ExpectBox(Boxes(*mirrored).at(view), Box{box.x0, 400 - box.y1, box.x1, 400 - box.y0}, "mirrored, " + view);
  ExpectBox(Boxes(*rebuilt).at(kDetail), Boxes(*placed).at(kDetail), "the detail rebuilt at its view's origin");
}

}  // namespace
}  // namespace sheet_views_steps
