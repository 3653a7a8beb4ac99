/*
 * Checks the formwork functions directly on a drawing, without a dialog: names and identities kept
 * as attributes, view numbers on macros, sizes read back from views, and the drawing, placing and
 * outlining of views. A formwork here is a group whose members are view macros, each tagged with
 * its view number, and the fixture's helpers build such groups from plain lines. CFormworkEntry
 * carries the record together with the source and drawn views from one function to the next. The
 * outline tests at the end reuse the fixture and compare shapes by corners and area.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>
#include <set>

#include "zavizadu/formwork/formwork_attrs.h"
#include "zavizadu/formwork/formwork_names.h"
#include "zavizadu/formwork/formwork_sizes.h"
#include "zavizadu/formwork/outline_redraw.h"
#include "zavizadu/forms/commands/formwork/outline_search.h"
#include "zavizadu/formwork/view_drawing.h"
#include "zavizadu/formwork/view_geometry.h"
#include "appbase/geometry/object_frames.h"
#include "appbase/host/lib_attr.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

// Gives each test a new sheet, attached as the active document, and the installed library folder,
// from which the attribute types are taken.
class FormworkAttrsTest : public testing::ZavizaduTest {
 protected:
  void SetUp() override {
    ZavizaduTest::SetUp();
    app_.libDir = testing::InstalledRoot() + "/libs/Zavizadu/";
    Cfg();
    NewSheet();
    // Comes after NewSheet, as there is no active document to attach before it; doc_ is fetched
    // last for the same reason.
    ASSERT_TRUE(appbase::AttachActiveDocument());
    doc_ = appbase::GetDocument2D();
  }
  // A view macro: one rectangle side, tagged with its view number.
  dt::reference ViewMacro(int view, double x) {
    doc_->BeginMacro(0);
    doc_->DrawLine(x, 0, x + 100, 0, 1);
    const dt::reference macro = doc_->EndText();
    // A negative number leaves the macro untagged, which gives the tests an object that doesn't
    // count as a view.
    if (view >= 0) {
      EXPECT_TRUE(WriteViewNumber(macro, view));
    }
    return macro;
  }
  // The group is closed empty and filled afterwards, so members may be objects drawn earlier. An
  // empty list gives a valid group without members.
  dt::reference Group(std::initializer_list<dt::reference> members) {
    doc_->BeginGroup(0);
    const dt::reference group = doc_->EndGroup();
    for (dt::reference m : members) doc_->AddToGroup(group, m);
    return group;
  }
  appbase::DocumentDriver doc_;
};

TEST_F(FormworkAttrsTest, AFormworkIsFoundAgainByItsNameAndViews) {
  const dt::reference top = ViewMacro(0, 0), front = ViewMacro(1, 200);
  const dt::reference formwork = Group({top, front});
  std::string name = "С-1";
  // The name is passed by reference and comes back longer: "С-1" gains an identity part, which
  // StripIdentity cuts off and IdentityOf returns.
  StampFormworkName(formwork, name, kDrawingFormworkTypes);
  EXPECT_EQ(StripIdentity(name), "С-1");
  EXPECT_EQ(ReadFormworkName(formwork, kDrawingFormworkTypes.name), name);
  EXPECT_EQ(ReadFormworkName(formwork, kMeshFormworkTypes.name), "");  // another page kind's type
  // The identity attribute holds the same whole number the name ends with.
  appbase::CLibAttr identity(kDrawingFormworkTypes.identity, appbase::kAttrDouble);
  char text[32];
  // "%.0f" prints the double without exponent or decimals, so it can be compared with the name's
  // ending as text.
  std::snprintf(text, sizeof text, "%.0f", identity.GetRealOf(formwork, 0));
  EXPECT_EQ(IdentityOf(name), text);

  ViewRefs views{};
  ASSERT_TRUE(CollectViewGroups(doc_, formwork, views));
  EXPECT_NE(views[kViewTop], 0);
  EXPECT_NE(views[kViewFront], 0);
  // A view that the group doesn't hold leaves its slot at 0.
  EXPECT_EQ(views[kViewSide], 0);
  EXPECT_EQ(ReadViewNumber(front), 1);
  // The number belongs to the macro; asking the group that contains it gives -1, as for an
  // untagged object.
  EXPECT_EQ(ReadViewNumber(formwork), -1);

  // A formwork without views is none.
  const dt::reference untagged = Group({ViewMacro(-1, 400)});
  EXPECT_FALSE(CollectViewGroups(doc_, untagged, views));
}

TEST_F(FormworkAttrsTest, ACopiedFormworkGetsAnIdentityOfItsOwn) {
  const dt::reference first = Group({ViewMacro(0, 0)});
  std::string name = "С-1";
  StampFormworkName(first, name, kDrawingFormworkTypes);
  // A copy of the drawing's formwork carries the same name.
  const dt::reference copy = Group({ViewMacro(0, 500)});
  appbase::CLibAttr nameAttr(kDrawingFormworkTypes.name);
  int a = 0;
  // Written straight to the attribute, because StampFormworkName would give the copy a new
  // identity and there would be no duplicate to resolve.
  nameAttr.SetTextAt(copy, a, name.c_str(), GetLatPath().c_str(), 0, true, "");

  CFormworkFinder finder;
  finder.Collect(kDrawingFormworkTypes);
  ASSERT_EQ(finder.Names().size(), 2u);
  // A set drops equal texts, so its size of two proves that Collect gave the objects different
  // full names, although both still strip to "С-1".
  const std::set<std::string> names{finder.Names()[0].first, finder.Names()[1].first};
  EXPECT_EQ(names.size(), 2u);
  for (const auto& [text, object] : finder.Names()) {
    EXPECT_EQ(StripIdentity(text), "С-1");
    EXPECT_EQ(ReadFormworkName(object, kDrawingFormworkTypes.name), text);  // stored, not only listed
  }

  // With false only the attributes go, and both the object and the caller's reference remain. With
  // true the object is deleted and the reference set to 0, which is why the later case keeps its
  // number in "was".
  dt::reference gone = first;
  RemoveLibraryAttributes(doc_, gone, false);
  EXPECT_EQ(ReadFormworkName(first, kDrawingFormworkTypes.name), "");
  EXPECT_EQ(gone, first);
  dt::reference view = ViewMacro(2, 900);
  const dt::reference was = view;
  RemoveLibraryAttributes(doc_, view, true);
  EXPECT_EQ(view, 0);
  EXPECT_FALSE(doc_->Exists(was));
}

TEST_F(FormworkAttrsTest, GroupingViewsMakesOneNamedFormwork) {
  CFormworkEntry entry;
  entry.EnsureRecord().strName = "С-3~111";
  const dt::reference top = Group({ViewMacro(0, 0)}), side = Group({ViewMacro(2, 300)});
  std::string viewName = "С-3~111";
  StampFormworkName(top, viewName, kDrawingFormworkTypes);  // a view that still carries a name
  // Slots run top, front, side. The 0 in the middle is a missing front view, which the grouping
  // has to pass over.
  entry.sourceViews = {top, 0, side};
  entry.formwork = Group({});
  const dt::reference old = entry.formwork;
  GroupFormworkViews(doc_, entry, kDrawingFormworkTypes);
  ASSERT_NE(entry.formwork, 0);
  EXPECT_NE(entry.formwork, old);
  EXPECT_EQ(StripIdentity(entry.Record()->strName), "С-3");
  EXPECT_NE(entry.Record()->strName, "С-3~111");  // a fresh identity
  EXPECT_EQ(ReadFormworkName(entry.formwork, kDrawingFormworkTypes.name), entry.Record()->strName);
  // The view loses its own name when it joins the formwork; otherwise two objects would carry one.
  EXPECT_EQ(ReadFormworkName(top, kDrawingFormworkTypes.name), "");
  ViewRefs views{};
  ASSERT_TRUE(CollectViewGroups(doc_, entry.formwork, views));
  EXPECT_NE(views[kViewSide], 0);

  // An entry with neither record nor views is accepted and gets no group.
  CFormworkEntry empty;
  GroupFormworkViews(doc_, empty, kDrawingFormworkTypes);
  EXPECT_EQ(empty.formwork, 0);
}

TEST_F(FormworkAttrsTest, SizesWithoutAStoredRecordComeFromTheViews) {
  // A top view 1000 x 500 of plain lines.
  doc_->BeginMacro(0);
  doc_->DrawLine(0, 0, 1000, 0, 1);
  doc_->DrawLine(1000, 0, 1000, 500, 1);
  const dt::reference macro = doc_->EndText();
  const dt::reference top = Group({macro});

  CFormworkEntry entry;
  entry.EnsureRecord();
  entry.sourceViews[kViewTop] = top;
  FillRecordFromViews(doc_, entry);
  // The extent along x becomes nWxf and the extent along y nHyf. A top view can't show the height,
  // so that falls back to the default.
  EXPECT_EQ(entry.Record()->nWxf, 1000);
  EXPECT_EQ(entry.Record()->nHyf, 500);
  EXPECT_EQ(entry.Record()->nHzf, kDefaultFormworkHeight);

  appbase::CLibAttr height(kHeightAttr, appbase::kAttrDouble);
  // A stored height is used only if it isn't too low: 1.0 is replaced by a fixed value, not by the
  // default checked above.
  ASSERT_TRUE(height.SetValueOf(top, 1.0, GetLatPath().c_str(), 0, true, ""));
  FillRecordFromViews(doc_, entry);
  EXPECT_EQ(entry.Record()->nHzf, kLowHeightReplacement);

  // A side view gives the height by its extent, whatever the attribute says.
  doc_->BeginMacro(0);
  doc_->DrawLine(0, 0, 0, 300, 1);
  const dt::reference sideMacro = doc_->EndText();
  entry.sourceViews[kViewSide] = Group({sideMacro});
  FillRecordFromViews(doc_, entry);
  EXPECT_EQ(entry.Record()->nHzf, 300);
}

TEST_F(FormworkAttrsTest, DrawnViewsAreTheViewsRectangleAndItsCornerPoints) {
  CFormworkEntry entry;
  CFormworkRecord& record = entry.EnsureRecord();
  // nRect starts at 0 so that the check below can show that drawing the top view sets it.
  record.nWxf = 1000, record.nHyf = 500, record.nHzf = 300, record.nRect = 0, record.nLineStyle = 1;
  const dt::reference rectangle = DrawFormworkView(doc_, entry, kViewTop);
  ASSERT_NE(rectangle, 0);
  EXPECT_EQ(record.nRect, 1);
  double x1, y1, x2, y2, w, h;
  appbase::GetObjectGabarit(doc_, entry.drawnViews[kViewTop], x1, y1, x2, y2, w, h, false);
  EXPECT_EQ(w, 1000);
  EXPECT_EQ(h, 500);
  appbase::GetObjectGabarit(doc_, entry.pointGroups[kViewTop], x1, y1, x2, y2, w, h, false);
  // The points reach the same far corner as the rectangle, (1000, 500).
  EXPECT_EQ(x2, 1000);
  EXPECT_EQ(y2, 500);

  // Drawn again: the earlier groups and their objects go.
  const dt::reference old = entry.drawnViews[kViewTop];
  DrawFormworkView(doc_, entry, kViewTop);
  EXPECT_FALSE(doc_->Exists(rectangle));
  EXPECT_NE(entry.drawnViews[kViewTop], old);

  // The result is 0 even though the front view is drawn; its group in the entry is what tells. The
  // front view is length by height, 1000 x 300.
  EXPECT_EQ(DrawFormworkView(doc_, entry, kViewFront), 0);
  appbase::GetObjectGabarit(doc_, entry.drawnViews[kViewFront], x1, y1, x2, y2, w, h, false);
  EXPECT_EQ(w, 1000);
  EXPECT_EQ(h, 300);
  // The side view has number 2, so 3 is no view and nothing is returned.
  EXPECT_EQ(DrawFormworkView(doc_, entry, 3), 0);
}

TEST_F(FormworkAttrsTest, ViewsArePlacedByTheirLowerLeftCornerAndTinyAnglesDoNotTurn) {
  // Draws a new 100 x 50 view with its lower-left corner at (10, 20) for each call, so that one
  // placement can't affect the next.
  const auto placed = [this](double angle, double box[4]) {
    doc_->BeginMacro(0);
    doc_->DrawLine(10, 20, 110, 20, 1);
    doc_->DrawLine(110, 20, 110, 70, 1);
    const dt::reference view = Group({doc_->EndText()});
    EXPECT_TRUE(PlaceViewObject(doc_, view, 500, 600, angle));
    double w, h;
    appbase::GetObjectGabarit(doc_, view, box[0], box[1], box[2], box[3], w, h, false);
  };
  double box[4];
  // Were 0.0005 degrees applied, the upper edge would rise by about 0.0009 over a length of 100,
  // well beyond the 1e-6 allowed below.
  placed(0.0005, box);
  EXPECT_NEAR(box[0], 500, 1e-6);
  EXPECT_NEAR(box[1], 600, 1e-6);
  EXPECT_NEAR(box[2], 600, 1e-6);
  EXPECT_NEAR(box[3], 650, 1e-6);
  // A quarter turn sends (100, 50), measured from the corner, to (-50, 100), so the box becomes
  // 450 to 500 by 600 to 700.
  placed(90, box);  // turned about the corner it was put at
  EXPECT_NEAR(box[0], 450, 1e-6);
  EXPECT_NEAR(box[1], 600, 1e-6);
  EXPECT_NEAR(box[2], 500, 1e-6);
  EXPECT_NEAR(box[3], 700, 1e-6);
  EXPECT_FALSE(PlaceViewObject(doc_, 0, 0, 0, 0));
}

// A top view macro of the closed polygon's segments, placed at (x, y) and turned by the angle, in a
// formwork group.
struct DrawnTopView {
  dt::reference macro = 0, formwork = 0;
};

// Adds polygons as top views and two measures of a shape that depend on neither the order nor the
// direction of its segments.
class OutlineSearchTest : public FormworkAttrsTest {
 protected:
  DrawnTopView TopView(const std::vector<std::pair<double, double>>& corners, double x, double y, double angle) {
    doc_->BeginMacro(0);
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const auto& [x1, y1] = corners[i];
      // The remainder joins the last corner to the first, so callers list each corner once.
      const auto& [x2, y2] = corners[(i + 1) % corners.size()];
      doc_->DrawLine(x1, y1, x2, y2, 1);
    }
    DrawnTopView v;
    v.macro = doc_->EndText();
    // Set after the lines are drawn, so the corners stay in the macro's own coordinates and only
    // the placement moves and turns them.
    doc_->SetMacroPlacement(v.macro, x, y, angle, 0);
    EXPECT_TRUE(WriteViewNumber(v.macro, kViewTop));
    v.formwork = Group({v.macro});
    return v;
  }
  // The segments' end points, rounded to whole millimetres.
  static std::set<std::pair<long, long>> Corners(const std::vector<OutlinePiece>& pieces) {
    // Neighbouring segments share end points and the set merges them: six segments with twelve
    // ends give six corners. Rounding absorbs the small errors of turning.
    std::set<std::pair<long, long>> out;
    for (const OutlinePiece& p : pieces) {
      out.insert({std::lround(p.x1), std::lround(p.y1)});
      out.insert({std::lround(p.x2), std::lround(p.y2)});
    }
    return out;
  }
  // The area the segments enclose, each taken in the direction that continues the one before it.
  static double Area(std::vector<OutlinePiece> pieces) {
    if (pieces.empty()) return 0;
    double twice = 0;
    double x = pieces.front().x1, y = pieces.front().y1;
    while (!pieces.empty()) {
      auto next = std::find_if(pieces.begin(), pieces.end(), [&](const OutlinePiece& p) {
        return (std::hypot(p.x1 - x, p.y1 - y) < 0.01) || (std::hypot(p.x2 - x, p.y2 - y) < 0.01);
      });
      if (next == pieces.end()) return 0;  // not one closed chain
      const bool forward = std::hypot(next->x1 - x, next->y1 - y) < 0.01;
      const double ex = forward ? next->x2 : next->x1, ey = forward ? next->y2 : next->y1;
      // Cross products of successive points add up to twice the area. The sign depends on the
      // direction taken round, so the result is made positive at the end.
      twice += x * ey - ex * y;
      x = ex, y = ey;
      // Each segment is used once, which also ends the loop. Its end point has been copied out
      // before, as erasing invalidates "next".
      pieces.erase(next);
    }
    return std::fabs(twice) / 2;
  }
};

TEST_F(OutlineSearchTest, AnLShapedTopViewYieldsItsContourThoughItsMiddleLiesOutside) {
  // The box's middle (1500, 1500) lies outside the L: the contour is found past the nearest element.
  const DrawnTopView v = TopView({{0, 0}, {3000, 0}, {3000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}}, 5000, 2000, 30);
  ViewRefs views{};
  dt::reference top = 0, outline = 0;
  ASSERT_EQ(CaptureOutline(false, doc_, v.formwork, top, outline, views), OutlineSearch::kOutline);
  ASSERT_NE(views[kViewTop], 0);
  ASSERT_NE(top, 0);
  ASSERT_NE(outline, 0);
  // Both the gathered view and its contour are the L at the origin (a 3000 x 3000 square would have
  // the same box): its six corners, 5,000,000 mm².
  const std::set<std::pair<long, long>> corners{{0, 0}, {3000, 0}, {3000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}};
  for (const dt::reference shape : {top, outline}) {
    const std::vector<OutlinePiece> pieces = ReadOutlinePieces(doc_, shape);
    EXPECT_EQ(Corners(pieces), corners) << shape;
    // The L is 3000 x 1000 plus 1000 x 2000, which makes 5,000,000. Corners alone wouldn't show
    // that the segments form one chain, because Area gives 0 at a gap.
    EXPECT_NEAR(Area(pieces), 5000000.0, 1.0) << shape;
  }
  // The user's view stays where it was, and the scratch document is gone again.
  EXPECT_TRUE(ObjectExists(doc_, v.macro));
  double x, y, angle;
  ASSERT_TRUE(doc_->ReadPlacement(v.macro, x, y, angle));
  EXPECT_DOUBLE_EQ(x, 5000);
  EXPECT_DOUBLE_EQ(angle, 30);
  EXPECT_EQ(appbase::GetDraftonObject()->ActiveDocument2D()->Reference(), doc_->Reference());
}

TEST_F(OutlineSearchTest, ARectangleOrAViewTakenAsItIsNeedsNoOutline) {
  const DrawnTopView rectangle = TopView({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}}, 0, 0, 0);
  const DrawnTopView free = TopView({{0, 0}, {2000, 0}, {1000, 1000}}, 4000, 0, 0);
  // The triangle isn't a rectangle and needs no outline only because it is taken as it is. A
  // formwork of 0 gives a different answer, kNothing, and in all three cases both references stay
  // 0.
  for (const auto& [formwork, asIs, expected] :
       {std::tuple{rectangle.formwork, false, OutlineSearch::kNoOutlineNeeded},
        std::tuple{free.formwork, true, OutlineSearch::kNoOutlineNeeded},
        std::tuple{dt::reference{0}, false, OutlineSearch::kNothing}}) {
    ViewRefs views{};
    dt::reference top = 0, outline = 0;
    EXPECT_EQ(CaptureOutline(asIs, doc_, formwork, top, outline, views), expected) << formwork;
    EXPECT_EQ(top, 0);
    EXPECT_EQ(outline, 0);
  }
}

}  // namespace
}  // namespace zavizadu
