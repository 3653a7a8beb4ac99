// Command 103 as the installed library runs it: each OK inserts the shown view of the current
// formwork as a macro that stores the formwork's record, the views grouped under the formwork's name;
// an edit without a change inserts nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "zavizadu/base/commands.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "zavizadu/formwork/formwork_names.h"
#include "host/inspect.h"
#include "host/macro_editing.h"
#include "host/testing/library_run.h"
#include "ui/driver.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using nlohmann::json;

// The extents start inside out, so the first point sets both ends of each range. A macro without
// curve points keeps these huge values, and comparisons with it fail plainly.
struct Macro {
  dt::reference ref = 0;
  double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
};

class FormworkCommandTest : public testing::ZavizaduTest {
 protected:
  void SetUp() override {
    ZavizaduTest::SetUp();
    NewFragment();
    library_ = host::testing::Library::Load("Zavizadu");
    ASSERT_TRUE(library_);
  }
  // Takes the dialogue as JSON text. The command must use up every step, so a dialog that ends too
  // early is caught here, before the test looks at the drawing.
  void Run(const char* steps) {
    ui::TheDriver().Load(json::parse(steps));
    library_->Run(kCmdFormwork);
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  }
  // The formwork view macros and the extents of their parts.
  std::vector<Macro> Macros() const {
    // The result follows the order of the document's objects, and the tests rely on it: after two
    // insertions the first entry is the earlier view.
    std::vector<Macro> out;
    const auto& objects = host::inspect::ActiveDocument()->objects;
    for (const auto& o : objects) {
      const auto* m = std::get_if<host::MacroData>(&o.data);
      if (!m || m->command != static_cast<int>(kCmdFormwork)) continue;
      Macro macro{o.ref.value()};
      for (const auto& part : objects) {
        // Only direct parts count, and of those only curves. Points, dimensions and whatever lies
        // in a nested macro do not widen the extents; SegmentsOf is the helper that descends.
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

// Two placements in one run of the dialog, at (0, 0) and (3000, 500), followed by the click that
// closes it.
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

  // The test now calls the application layer itself, so it binds the host and attaches the
  // document before it reads view numbers or groups.
  appbase::BindHost();
  ASSERT_TRUE(appbase::AttachActiveDocument());
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  // Inserting the second view takes the formwork over: the last macro reads as the top view, while
  // the first one now gives -1.
  EXPECT_EQ(ReadViewNumber(macros[1].ref), kViewTop);
  // The first copy stays as geometry; the formwork is the view inserted last.
  EXPECT_EQ(ReadViewNumber(macros[0].ref), -1);
  CFormworkFinder finder;
  finder.Collect(kDrawingFormworkTypes);
  // Both insertions must end in one named formwork, not two; the size is asserted because the
  // lines below index the list.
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
  // A quarter turn about the origin takes (1000, 0) to (0, 1000) and (0, 1000) to (-1000, 0), so
  // the square ends up left of the point, from -1000 to 0 in x, and still from 0 to 1000 in y.
  EXPECT_NEAR(macros[0].minX, -1000, 1e-6);
  EXPECT_NEAR(macros[0].maxX, 0, 1e-6);
  EXPECT_NEAR(macros[0].minY, 0, 1e-6);
  EXPECT_NEAR(macros[0].maxY, 1000, 1e-6);
}

TEST_F(FormworkCommandTest, AViewTurnedAtItsPlaceIsEditedWhereItStandsTurnedAsItIs) {
  Run(R"([{"form": "Формирование опалубки"}, {"choose": "#8044/#8038", "item": "Создать по точке и углу"},
      {"click": "#9002"}, {"request": "placement", "value": {"pick": [3000, 0], "angle": 30}}, {"click": "#2"}])");
  ASSERT_EQ(Macros().size(), 1u);
  // Lengthened to 1500; the point the edit asks for does not move it.
  ui::TheDriver().Load(json::parse(R"([{"form": "Формирование опалубки"}, {"type": "#8043/#9038", "text": "1500"},
      {"click": "#9002"}, {"request": "cursor", "value": {"pick": [0, 3000]}}, {"click": "#2"}])"));
  host::EditMacro(Macros()[0].ref, [&] { library_->Run(kCmdFormwork); });
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  ASSERT_EQ(Macros().size(), 1u);
  // The corners are worked out from the original placement, a turn of 30 degrees about (3000, 0),
  // and not from the point (0, 3000) picked during the edit. For 1500 by 1000 they are about
  // (3000, 0), (4299, 750), (3799, 1616) and (2500, 866).
  const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
  std::vector<host::Pt> corners;
  // The view's corners are point objects. They are collected from the whole document, so the size
  // check below also fails if points of the old view remain.
  for (const auto& o : host::inspect::ActiveDocument()->objects)
    if (const auto* p = std::get_if<host::PointData>(&o.data)) corners.push_back(p->p);
  const std::vector<host::Pt> expected{{3000, 0}, {3000 + 1500 * c, 1500 * s}, {3000 + 1500 * c - 1000 * s, 1500 * s + 1000 * c},
                                       {3000 - 1000 * s, 1000 * c}};
  ASSERT_EQ(corners.size(), expected.size());
  // Each expected corner may match any point found, so the order in which the view draws its
  // corners does not matter.
  for (const host::Pt e : expected)
    EXPECT_TRUE(std::any_of(corners.begin(), corners.end(), [&](host::Pt p) { return std::hypot(p.x - e.x, p.y - e.y) < 1e-6; }))
        << e.x << ", " << e.y;
  EXPECT_NEAR(Macros()[0].minX, 3000 - 1000 * s, 1e-6);
  EXPECT_NEAR(Macros()[0].maxX, 3000 + 1500 * c, 1e-6);
  EXPECT_NEAR(Macros()[0].minY, 0, 1e-6);
}

TEST_F(FormworkCommandTest, ACancelledPointLeavesTheDialogOpenAndTheDrawingUnchanged) {
  // The form appears again after the cancelled request. If the command ended on the cancellation,
  // the last two steps would stay pending and Run would report it.
  Run(R"([{"form": "Формирование опалубки"}, {"click": "#9002"}, {"request": "cursor", "cancel": true},
      {"form": "Формирование опалубки"}, {"click": "#2"}])");
  EXPECT_TRUE(Macros().empty());
  // The whole document is checked and not just the macros, so loose geometry drawn before the
  // cancellation would be noticed too.
  EXPECT_TRUE(host::inspect::ActiveDocument()->objects.empty());
}

TEST_F(FormworkCommandTest, EditingWithoutAChangeClosesTheDialogAndInsertsNothing) {
  Run(R"([{"form": "Формирование опалубки"}, {"click": "#9002"}, {"request": "cursor", "value": {"pick": [0, 0]}},
      {"click": "#2"}])");
  const std::vector<Macro> before = Macros();
  ASSERT_EQ(before.size(), 1u);
  const std::size_t objects = host::inspect::ActiveDocument()->objects.size();
  // No cursor step follows the click, so a command that still asked for a point would find nothing
  // in the script to answer it.
  ui::TheDriver().Load(json::parse(R"([{"form": "Формирование опалубки"}, {"click": "#9002"}])"));
  host::EditMacro(before[0].ref, [&] { library_->Run(kCmdFormwork); });
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_EQ(Macros().size(), 1u);
  // The macro count alone could hide parts that were added or dropped, so the total number of
  // objects is compared as well.
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), objects);
}

TEST_F(FormworkCommandTest, AnEditedViewLeavesNothingOfTheOldOneBehind) {
  Run(R"([{"form": "Формирование опалубки"}, {"click": "#9002"}, {"request": "cursor", "value": {"pick": [0, 0]}},
      {"click": "#2"}])");
  const auto points = [] {
    std::size_t n = 0;
    // The test for the point type yields true or false, added as 1 or 0. Every object in the
    // drawing is counted whatever its owner, so points that outlive their macro are included.
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += std::holds_alternative<host::PointData>(o.data);
    return n;
  };
  // Sets the baseline of one point per corner; without it the same count after the edit would
  // prove little.
  ASSERT_EQ(points(), 4u);
  ui::TheDriver().Load(json::parse(R"([{"form": "Формирование опалубки"}, {"type": "#8043/#9038", "text": "1500"},
      {"click": "#9002"}, {"request": "cursor", "value": {"pick": [0, 0]}}])"));
  host::EditMacro(Macros()[0].ref, [&] { library_->Run(kCmdFormwork); });
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  ASSERT_EQ(Macros().size(), 1u);
  // The difference is checked rather than the position: the default length of 1000 has to become
  // the typed 1500.
  EXPECT_NEAR(Macros()[0].maxX - Macros()[0].minX, 1500, 1e-6);
  EXPECT_EQ(points(), 4u) << "the old view's corner points go with it";
}

TEST_F(FormworkCommandTest, AnEditedViewThatIsNoFormworkEndsTheDialogWithTheMessage) {
  Run(kTwoByPoint);
  const std::vector<Macro> macros = Macros();
  ASSERT_EQ(macros.size(), 2u);
  // The first of the two views no longer belongs to the formwork, so the script expects only the
  // message and no form. A dialog that opened all the same would not match the step.
  ui::TheDriver().Load(json::parse(R"js([{"message": "OK", "text": "Группа объектов не существует (1)"}])js"));
  host::EditMacro(macros[0].ref, [&] { library_->Run(kCmdFormwork); });
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  EXPECT_EQ(Macros().size(), 2u);
}

// The segments of a macro's parts in the user's drawing, macros inside it descended.
std::vector<host::SegmentData> SegmentsOf(dt::reference macro) {
  std::vector<host::SegmentData> out;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (o.owner.value() != macro || o.owner.value() == 0) continue;
    if (const auto* seg = std::get_if<host::SegmentData>(&o.data)) out.push_back(*seg);
    if (std::holds_alternative<host::MacroData>(o.data)) {
      const std::vector<host::SegmentData> inner = SegmentsOf(o.ref.value());
      out.insert(out.end(), inner.begin(), inner.end());
    }
  }
  return out;
}

TEST_F(FormworkCommandTest, AnEditedOutlineIsRebuiltAsItsOutlineAndTheUsersViewIsOnlyRead) {
  // The outline is drawn by the test and not by the library, so the host is bound and the document
  // attached before the command runs.
  appbase::BindHost();
  ASSERT_TRUE(appbase::AttachActiveDocument());
  // An L of six corners: 3000 wide and 1000 high at the bottom, with an upright 1200 wide that
  // reaches 2500. The modulo below joins the last corner to the first, which closes the contour.
  const std::vector<std::pair<double, double>> l{{0, 0}, {3000, 0}, {3000, 1000}, {1200, 1000}, {1200, 2500}, {0, 2500}};
  for (std::size_t i = 0; i < l.size(); ++i) {
    const auto& [x1, y1] = l[i];
    const auto& [x2, y2] = l[(i + 1) % l.size()];
    appbase::GetDocument2D()->DrawLine(x1, y1, x2, y2, 1);
  }
  // The point (500, 500) lies inside the L, since 500 is less than both 1200 and 1000, so the
  // contour drawn above surrounds it.
  Run(R"([{"form": "Формирование опалубки"}, {"click": "#8037/#8054"},
      {"request": "cursor", "value": {"move": [500, 500]}}, {"request": "cursor", "value": {"pick": [500, 500]}},
      {"click": "#9002"}, {"request": "cursor", "value": {"pick": [5000, 0]}}, {"click": "#2"}])");
  std::vector<Macro> macros = Macros();
  ASSERT_EQ(macros.size(), 1u);
  // Six segments show that the outline was taken as drawn; a plain rectangle would have four.
  ASSERT_EQ(SegmentsOf(macros[0].ref).size(), l.size());

  // A new height and OK at the point it was inserted at: the view is drawn again from the outline, where it
  // stood (the library places it there itself; the host moves it no further).
  ui::TheDriver().Load(json::parse(R"([{"form": "Формирование опалубки"}, {"type": "#8043/#8005", "text": "300"},
      {"click": "#9002"}, {"request": "cursor", "value": {"pick": [5000, 0]}}])"));
  // Only the height is changed, which a top view does not show, so the edited view must have the
  // same outline in the same place.
  host::EditMacro(macros[0].ref, [&] { library_->Run(kCmdFormwork); });
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  macros = Macros();
  ASSERT_EQ(macros.size(), 1u);
  const std::vector<host::SegmentData> segments = SegmentsOf(macros[0].ref);
  ASSERT_EQ(segments.size(), l.size());
  double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
  bool step = false;
  for (const auto& s : segments) {
    for (const auto& p : {s.a, s.b}) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // The L's inner vertical edge lies at x 1200 and moves to 5000 + 1200 = 6200. Both ends have
    // to lie there; the extents alone could not tell the L from its enclosing rectangle.
    step = step || (std::abs(s.a.x - 6200) < 1e-6 && std::abs(s.b.x - 6200) < 1e-6);
  }
  EXPECT_NEAR(minX, 5000, 1e-6);
  EXPECT_NEAR(maxX, 8000, 1e-6);
  EXPECT_NEAR(minY, 0, 1e-6);
  EXPECT_NEAR(maxY, 2500, 1e-6);
  EXPECT_TRUE(step);
}

TEST_F(FormworkCommandTest, AnInsertedViewCarriesItsOverallDimensions) {
  Run(R"([{"form": "Формирование опалубки"}, {"click": "#9002"}, {"request": "cursor", "value": {"pick": [3000, 500]}},
      {"click": "#2"}])");
  const std::vector<Macro> macros = Macros();
  ASSERT_EQ(macros.size(), 1u);
  // Its length along its bottom and its width along its right side, in the view's macro.
  std::vector<std::pair<host::Pt, host::Pt>> measured;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    const auto* d = std::get_if<host::DimensionData>(&o.data);
    // The owner has to be the view itself, so a dimension placed loose in the drawing would not be
    // counted.
    if (d && o.owner.value() == macros[0].ref) measured.push_back({d->p1, d->p2});
  }
  // Exactly two are expected, the length before the width. From the point (3000, 500), the 1000 by
  // 1000 view gives a length from x 3000 to 4000 at y 500 and a width that ends at y 1500.
  ASSERT_EQ(measured.size(), 2u);
  EXPECT_NEAR(measured[0].first.x, 3000, 1e-6);
  EXPECT_NEAR(measured[0].first.y, 500, 1e-6);
  EXPECT_NEAR(measured[0].second.x, 4000, 1e-6);
  EXPECT_NEAR(measured[0].second.y, 500, 1e-6);
  EXPECT_NEAR(measured[1].first.x, 4000, 1e-6);
  EXPECT_NEAR(measured[1].second.y, 1500, 1e-6);
}

}  // namespace
}  // namespace zavizadu
