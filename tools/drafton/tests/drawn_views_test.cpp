#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "example_runs.h"
#include "host/render/render.h"
#include "hostapi/view_params.h"

// Every line an example's drawing holds is in its picture, whatever state the libraries left its view
// in (the current one, the views beside it, those set aside): the PNG, SVG and PDF are all drawn from
// this display list. A line wholly off the page is not looked for.

namespace {

constexpr double kShortestLine = 0.01;  // shorter shows nothing (a seed keeping a group from being empty)

bool OnPage(const host::render::DisplayList& list, host::Pt p) {
  return p.x >= list.x0 && p.x <= list.x1 && p.y >= list.y0 && p.y <= list.y1;
}

// Where a view puts a point of its own on the sheet (the system view, number 0, where it stands).
host::Pt OnSheet(const host::View* view, host::Pt p) {
  if (!view || view->number == 0) return p;
  const double turn = view->angle * M_PI / 180, c = std::cos(turn) * view->scale, s = std::sin(turn) * view->scale;
  return {view->x + p.x * c - p.y * s, view->y + p.x * s + p.y * c};
}

struct Seen {
  int lines = 0;                 // lines of the drawing on the page
  std::map<int, int> byState;    // of them, in views of each state
  std::vector<std::string> missing;
};

Seen LinesInThePicture(const host::Document& doc) {
  const host::render::DisplayList list = host::render::BuildDisplayList(doc, {});
  std::set<dt::reference> stroked;
  for (const auto& item : list.items)
    if (std::holds_alternative<host::render::Stroke>(item.shape)) stroked.insert(item.object);
  Seen seen;
  for (const host::Object& o : doc.objects) {
    const auto* s = std::get_if<host::SegmentData>(&o.data);
    if (!s) continue;
    const host::View* view = doc.FindView(o.view);
    const host::Pt a = OnSheet(view, s->a), b = OnSheet(view, s->b);
    if (std::hypot(b.x - a.x, b.y - a.y) < kShortestLine || !OnPage(list, a) || !OnPage(list, b)) continue;
    ++seen.lines;
    ++seen.byState[view ? view->state : dt::kViewBeside];
    if (!stroked.count(o.ref.value()))
      seen.missing.push_back("object " + std::to_string(o.ref.value()) + " of view " +
                             std::to_string(view ? view->number : -1));
  }
  return seen;
}

class DrawnViews : public testing::TestWithParam<drafton_examples::Example> {};

TEST_P(DrawnViews, EveryLineOfEveryViewIsInThePicture) {
  std::string error;
  const std::optional<host::Document> doc = drafton_examples::SavedDocument(GetParam(), &error);
  ASSERT_TRUE(doc) << error;
  const Seen seen = LinesInThePicture(*doc);
  EXPECT_TRUE(seen.missing.empty()) << GetParam().name << ": " << seen.missing.size() << " of " << seen.lines
                                    << " lines undrawn, the first " << seen.missing.front();
}

INSTANTIATE_TEST_SUITE_P(Examples, DrawnViews, testing::ValuesIn(drafton_examples::SavingExamples()),
                         drafton_examples::TestNameOf);

// A ventilation system drawn in its system view, which the library marks current: the lines are there
// to be seen (and the test above sees them all).
TEST(DrawnViews, TheCurrentSystemViewOfAVentilationDrawingIsDrawn) {
  for (const char* name : {"vediruvavor-103-system-duct", "vediruvavor-105-heights", "vediruvavor-116-estimate"}) {
    const std::optional<host::Document> doc = drafton_examples::SavedByName(name);
    ASSERT_TRUE(doc);
    Seen seen = LinesInThePicture(*doc);
    EXPECT_GT(seen.byState[dt::kViewCurrent], 0) << name << ": no line in a view marked current";
    EXPECT_TRUE(seen.missing.empty()) << name;
  }
}

}  // namespace
