/*
 * Draws objects through the dt calls, runs the restyling and group-walking helpers on them, and
 * reads the outcome back through host::inspect. The dt calls draw into the active document while
 * the helpers take a DocumentDriver, so a fragment must be opened and attached before the driver
 * is fetched. The first tests cover single objects, nested macros, layers and the selection; the
 * later ones follow CGroupWalker as it redirects objects into a target, copies through the buffer
 * and inserts fragment files. Styles and owners serve as the evidence of what a walk touched.
 */
#include <gtest/gtest.h>

#include "appbase_test_support.h"
#include "appbase/geometry/object_frames.h"
#include "appbase/host/group_walker.h"
#include "host/inspect.h"
#include "appbase/host/object_styles.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/layers.h"
#include "hostapi/macro_parts.h"
#include "hostapi/object_layer.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"

namespace appbase {
namespace {

// Gives -1 for an object that no longer exists, so a deleted object cannot pass for one with an
// expected style.
int StyleOf(dt::reference ref) {
  const host::Object* o = host::inspect::FindObject(ref);
  return o ? o->style : -1;
}

// An object directly in the document has owner 0; -1 means that the object was not found.
dt::reference OwnerOf(dt::reference ref) {
  const host::Object* o = host::inspect::FindObject(ref);
  return o ? o->owner.value() : -1;
}

// Polyline opens a composite object, the points that follow become its vertices, and EndObj closes
// it and returns its reference.
dt::reference PolylineOf(std::initializer_list<std::pair<double, double>> points) {
  dt::Polyline(0, 1);
  for (const auto& [x, y] : points) dt::Point(x, y, 0);
  return dt::EndObj();
}

// A macro of a line, a text and a macro holding a circle.
struct NestedMacro {
  // EndObj closes the innermost open macro, so the first call yields inner and the second outer.
  // The constructor draws into the active document, so an instance needs one to be open.
  NestedMacro() {
    dt::Macro(0);
    line = dt::LineSeg(0, 0, 10, 0, 1);
    text = dt::Text(0, 5, 0, 3.5, 1, 0, "A");
    dt::Macro(0);
    circle = dt::Circle(0, 0, 2, 1);
    inner = dt::EndObj();
    outer = dt::EndObj();
  }
  dt::reference line, text, circle, inner, outer;
};

class RestyleWalkersTest : public testing::AppbaseTest {
 protected:
  // The order matters: the new fragment becomes the active document, attaching binds to it, and
  // GetDocument2D then returns its driver.
  void SetUp() override {
    AppbaseTest::SetUp();
    NewFragment();
    ASSERT_TRUE(AttachActiveDocument());
    doc_ = GetDocument2D();
  }
  DocumentDriver doc_;
};

// Vetoes each restyle and records the old styles it was told, which shows both that it was asked
// and what it was asked about.
class Refuser final : public CRestyleCallback {
 public:
  bool BeforeRestyle(const DocumentDriver&, dt::reference, int oldStyle) override {
    seen.push_back(oldStyle);
    return false;
  }
  std::vector<int> seen;
};

TEST_F(RestyleWalkersTest, ObjectsAreClassifiedAndPrimitivesRestyledThroughTheirTypesStructure) {
  struct Case {
    dt::reference object;
    ObjectKind kind;
    bool restyled;
  };
  // The hatch and the macro take several calls to draw, so they are finished before the table,
  // where the other objects are drawn inside the initialisers.
  dt::Hatch(1, 45, 3, 0, 0, 0);
  dt::LineSeg(0, 0, 1, 0, 1);
  dt::LineSeg(1, 0, 1, 1, 1);
  dt::LineSeg(1, 1, 0, 0, 1);
  const dt::reference hatch = dt::EndObj();
  dt::Macro(0);
  dt::LineSeg(0, 0, 1, 1, 1);
  const dt::reference macro = dt::EndObj();
  const Case cases[] = {
      {dt::LineSeg(0, 0, 10, 0, 1), ObjectKind::kPrimitive, true},
      {dt::Circle(0, 0, 5, 1), ObjectKind::kPrimitive, true},
      {dt::ArcByAngle(0, 0, 5, 0, 90, 1, 1), ObjectKind::kPrimitive, true},
      {PolylineOf({{0, 0}, {5, 5}, {10, 0}}), ObjectKind::kPrimitive, true},
      {dt::Ellipse(0, 0, 5, 3, 0, 1), ObjectKind::kPrimitive, true},
      {dt::Line(0, 0, 30), ObjectKind::kPrimitive, true},
      {dt::Point(1, 2, 1), ObjectKind::kPoint, false},
      {hatch, ObjectKind::kFill, false},
      {macro, ObjectKind::kMacro, false},
      {dt::Text(0, 0, 0, 3.5, 1, 0, "T"), ObjectKind::kOther, false},
  };
  for (const Case& c : cases) {
    // Read before the call, since an object of a kind that is not restyled must keep this very
    // style while RestyleObject answers false.
    const int before = StyleOf(c.object);
    EXPECT_EQ(ClassifyObject(doc_, c.object), c.kind) << host::inspect::FindObject(c.object)->type;
    EXPECT_EQ(RestyleObject(doc_, c.object, 3, nullptr), c.restyled) << host::inspect::FindObject(c.object)->type;
    EXPECT_EQ(StyleOf(c.object), c.restyled ? 3 : before);
  }
  // The callback hears the old style first; its no keeps the object as it was.
  Refuser refuser;
  const dt::reference line = dt::LineSeg(0, 0, 10, 0, 2);
  // The result is true although nothing changed: it says that the object is of a kind that can be
  // restyled, not that the callback agreed.
  EXPECT_TRUE(RestyleObject(doc_, line, 4, &refuser));
  EXPECT_EQ(refuser.seen, std::vector<int>{2});
  EXPECT_EQ(StyleOf(line), 2);
  const auto* segment = std::get_if<host::SegmentData>(&host::inspect::FindObject(line)->data);
  ASSERT_NE(segment, nullptr);
  // The geometry must survive as well, because restyling goes through the object's whole parameter
  // structure.
  EXPECT_EQ(segment->b, (host::Pt{10, 0}));
}

TEST_F(RestyleWalkersTest, AStyledWalkDescendsMacrosInsideMacros) {
  const NestedMacro m;
  const dt::reference outside = dt::Circle(50, 0, 1, 1);
  // The circle lies two macros deep, so reaching it takes a descent through inner as well as
  // outer.
  EXPECT_TRUE(WalkStyled(doc_, m.outer, 4, nullptr));
  EXPECT_EQ(StyleOf(m.line), 4);
  EXPECT_EQ(StyleOf(m.circle), 4);
  EXPECT_EQ(StyleOf(outside), 1);
}

TEST_F(RestyleWalkersTest, AGroupMovesToTheCurrentLayer) {
  dt::CreateLayer(5, "Hidden", 0);
  const dt::reference a = dt::LineSeg(0, 0, 1, 0, 1), b = dt::Circle(0, 0, 1, 1);
  dt::SetObjectLayer(a, 5);
  dt::SetObjectLayer(b, 5);
  // The group is opened and closed empty and filled by reference afterwards, so that b, drawn on
  // the same layer 5, stays outside it and shows that the move follows membership, not layer.
  dt::reference group = dt::NewGroup(0);
  dt::EndGroup();
  dt::AddObjGroup(group, a);
  EXPECT_TRUE(MoveGroupToCurrentLayer(doc_, group, kAnyObject));
  EXPECT_EQ(dt::ObjectLayer(a), 0);
  EXPECT_EQ(dt::ObjectLayer(b), 5);
  // The current layer the document was given (its 20), not the default one.
  ASSERT_TRUE(doc_->SetCurrentLayer(7));
  EXPECT_TRUE(MoveGroupToCurrentLayer(doc_, group, kAnyObject));
  EXPECT_EQ(dt::ObjectLayer(a), 7);
  EXPECT_EQ(dt::ObjectLayer(b), 5);
}

TEST_F(RestyleWalkersTest, TheSelectionGoesIntoANewMacroUnderTheReusedSelectionGroupName) {
  dt::reference group = 0, target = 0;
  // An empty selection is reported as a count of 0.
  EXPECT_EQ(WalkSelectionGroup(doc_, group, true, target, false, false, 0, ""), 0);  // nothing selected

  const dt::reference a = dt::LineSeg(0, 0, 1, 0, 1), b = dt::Circle(0, 0, 1, 1), c = dt::Circle(5, 0, 1, 1);
  dt::SelectObject(a, true);
  dt::SelectObject(b, true);
  // A target of 0 asks the walk to create one and hand it back through the argument.
  target = 0;
  EXPECT_EQ(WalkSelectionGroup(doc_, group, true, target, false, false, 2, ""), 2);
  ASSERT_NE(target, 0);
  EXPECT_EQ(dt::MacroParts(target), (std::vector<dt::reference>{a, b}));
  EXPECT_EQ(StyleOf(a), 2);
  const dt::reference first = group;
  // The empty name in the call falls back to kNamedSelectionGroup, under which the document can
  // find the group again.
  EXPECT_EQ(doc_->NamedGroup(kNamedSelectionGroup), first);

  // Again with the name empty: the group left under it is dissolved and the new selection stored there.
  dt::ClearSelection();
  dt::SelectObject(c, true);
  group = 0;
  dt::reference grouped = 0;
  // With the fifth argument true the new target is a group instead of a macro, which is why its
  // content is read with GroupObjects. Style 0 leaves the circle at its style 1.
  EXPECT_EQ(WalkSelectionGroup(doc_, group, true, grouped, true, true, 0, ""), 1);
  EXPECT_NE(group, first);
  EXPECT_EQ(dt::GroupObjects(grouped), std::vector<dt::reference>{c});
  EXPECT_EQ(StyleOf(c), 1);
}

TEST_F(RestyleWalkersTest, AGroupWalkerDrawsIntoItsTargetAndSendsTheRestAway) {
  const NestedMacro m;
  const dt::reference point = dt::Point(7, 8, 1), text = dt::Text(0, 20, 0, 3.5, 1, 0, "B");
  // The target is an empty macro in the same document, so the walk meets it among the objects and
  // must not put it into itself.
  dt::Macro(0);
  const dt::reference target = dt::EndObj();
  const dt::reference destination = dt::NewGroup(0);
  dt::EndGroup();

  CGroupWalker walker;
  walker.target = target;
  walker.destination = destination;
  // Group 0 stands for the objects of the document itself rather than the members of a group.
  walker.Walk(doc_, 0, kAnyObject);
  // The macro goes in whole (its parts stay its own); the target is not descended into itself.
  EXPECT_EQ(OwnerOf(m.outer), target);
  EXPECT_EQ(OwnerOf(m.circle), m.inner);
  EXPECT_EQ(StyleOf(m.line), 1);  // a negative style leaves styles alone
  EXPECT_EQ(OwnerOf(target), 0);
  // A point adds its x and y to the gathered values, here 7 and 8, and goes to the destination
  // like the texts.
  EXPECT_EQ(walker.GatheredValues(), (std::vector<double>{7, 8}));
  // Texts are not drawn into the macro, not even those met inside a macro descended.
  EXPECT_EQ(dt::GroupObjects(destination), (std::vector<dt::reference>{m.text, point, text}));

  // Without a destination the rest is deleted; with a style, primitives take it.
  CGroupWalker restyling;
  // Drawn after the first walk, so these two are new to the document and show what the second
  // walker does with a primitive and a text.
  const dt::reference line = dt::LineSeg(0, 0, 1, 1, 1);
  const dt::reference other = dt::Text(0, 30, 0, 3.5, 1, 0, "C");
  restyling.style = 3;
  restyling.target = target;
  restyling.Walk(doc_, 0, kAnyObject);
  EXPECT_EQ(OwnerOf(line), target);
  EXPECT_EQ(StyleOf(line), 3);
  EXPECT_FALSE(dt::ExistObj(other));
}

TEST_F(RestyleWalkersTest, AMacroCopiedThroughTheBufferIsPastedAndPlaced) {
  dt::Macro(0);
  dt::LineSeg(0, 0, 10, 0, 1);
  const dt::reference macro = dt::EndObj();
  CGroupWalker walker;
  dt::reference group = 0;
  // The copy fills in group, which was passed as 0.
  ASSERT_TRUE(walker.CopyToBuffer(doc_, group, macro));
  ASSERT_NE(group, 0);
  // From here the new fragment is active and doc_ still refers to the first one; the paste goes
  // into the new one through its own driver.
  NewFragment();
  ASSERT_TRUE(AttachActiveDocument());
  const DocumentDriver other = GetDocument2D();
  dt::reference pasted = 0;
  const dt::reference placed = walker.PasteMacro(other, pasted, 100, 50, 90, true);
  ASSERT_NE(placed, 0);
  EXPECT_NE(placed, macro);
  double x = 0, y = 0, angle = 0;
  // The macro was made at the origin, so its placement equals the x, y and angle given to
  // PasteMacro.
  ASSERT_TRUE(other->ReadPlacement(placed, x, y, angle));
  EXPECT_DOUBLE_EQ(x, 100);
  EXPECT_DOUBLE_EQ(y, 50);
  EXPECT_DOUBLE_EQ(angle, 90);
  // The buffer keeps what was put on it: a second paste is a second copy.
  const dt::reference again = walker.PasteMacro(other, pasted, 0, 0, 0, true);
  EXPECT_NE(again, 0);
  EXPECT_NE(again, placed);
}

TEST_F(RestyleWalkersTest, AFragmentIsBuiltAsOneMacroInTheTemporaryFragmentAndPastedWhereAsked) {
  // The fragment: two lines and a circle, 22 by 12.
  NewFragment();
  dt::LineSeg(0, 0, 20, 0, 1);
  dt::LineSeg(0, 0, 0, 10, 1);
  // The circle of radius 2 around (20, 10) reaches x = 22 and y = 12, and the lines start at 0,
  // which gives the 22 by 12 measured below.
  dt::Circle(20, 10, 2, 1);
  const std::string fragment = (folder_ / "part.hfr").string();
  ASSERT_TRUE(dt::SaveDocument(dt::ActiveDocument(), fragment));
  dt::CloseDocument(dt::ActiveDocument());
  // Counted once the source fragment is saved and closed, so a temporary document left open by any
  // later call would show as a difference.
  const std::size_t open = host::inspect::OpenDocuments().size();

  CGroupWalker walker;
  const dt::reference macro = walker.InsertViaTempFragment(doc_, fragment, 100, 50, 90, 1, true, 3);
  ASSERT_NE(macro, 0);
  EXPECT_EQ(host::inspect::OpenDocuments().size(), open);  // the temporary fragment is closed
  const auto parts = dt::MacroParts(macro);
  ASSERT_EQ(parts.size(), 3u);
  // The requested style 3 must reach each part inside the macro; the fragment was drawn in style
  // 1.
  for (const dt::reference part : parts) EXPECT_EQ(StyleOf(part), 3);
  const auto* line = std::get_if<host::SegmentData>(&host::inspect::FindObject(parts[0])->data);
  ASSERT_NE(line, nullptr);
  EXPECT_NEAR(line->b.x, 100, 1e-9);  // (20, 0) turned by 90 about the insertion point
  EXPECT_NEAR(line->b.y, 70, 1e-9);

  CGroupWalker measuring;
  double width = 0, height = 0;
  dt::reference pasted = 0;
  ASSERT_NE(measuring.MeasureViaTempFragment(doc_, pasted, fragment, 0, 0, 0, 2, width, height, true, true, -1), 0);
  // The argument after the angle is 2, yet the width is 22 and not 44: the size reported is that
  // of the unscaled fragment.
  EXPECT_NEAR(width, 22, 1e-9);
  EXPECT_NEAR(height, 12, 1e-9);
  EXPECT_EQ(host::inspect::OpenDocuments().size(), open);
  // A missing fragment places nothing (not an empty macro) and leaves no temporary document open.
  const std::size_t objects = host::inspect::ActiveDocument()->objects.size();
  EXPECT_EQ(walker.InsertViaTempFragment(doc_, (folder_ / "none.hfr").string(), 0, 0, 0, 1, true, 3), 0);
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), objects);
  EXPECT_EQ(host::inspect::OpenDocuments().size(), open);
}

// Build hands the fragment, inserted as one macro at the origin with the scale, to the symbol hook and
// answers what the finish hook makes of the group; a fragment that cannot be inserted calls neither.
TEST_F(RestyleWalkersTest, BuildHandsTheInsertedFragmentToTheSymbolAndFinishHooks) {
  NewFragment();
  dt::LineSeg(0, 0, 20, 0, 1);
  dt::Circle(20, 10, 2, 1);
  const std::string fragment = (folder_ / "symbol.hfr").string();
  ASSERT_TRUE(dt::SaveDocument(dt::ActiveDocument(), fragment));
  dt::CloseDocument(dt::ActiveDocument());

  // Records what each hook receives. The group reference links them: OnSymbol stores the symbol in
  // it, and OnFinish returns it as the answer of Build.
  class Hooks final : public CGroupWalker {
   public:
    bool OnSymbol(const DocumentDriver& document, dt::reference& group, dt::reference symbol) override {
      inserted = symbol;
      double x1 = 0, y1 = 0, x2 = 0, y2 = 0, w = 0, h = 0;
      // Measured while the hook runs, which proves that the scale is already applied when the
      // symbol arrives.
      GetObjectGabarit(document, symbol, x1, y1, x2, y2, w, h, false);
      width = w;
      group = symbol;
      return true;
    }
    dt::reference OnFinish(const DocumentDriver&, dt::reference& group, double x, double, double, int flag) override {
      // Keeps x and the flag, enough to show that the caller's position reaches this hook although
      // the symbol itself was inserted at the origin.
      finished = {x, static_cast<double>(flag)};
      return group;
    }
    dt::reference inserted = 0;
    double width = 0;
    std::pair<double, double> finished{};
  };
  Hooks walker;
  const dt::reference built = walker.Build(doc_, fragment, 7, 8, 0, 2, 5);
  ASSERT_NE(built, 0);
  EXPECT_EQ(built, walker.inserted);
  EXPECT_EQ(dt::ObjectType(built), dt::MACRO_OBJ);
  // The fragment spans 0 to 22 in x, the circle's right edge being 20 + 2, and twice that is 44.
  EXPECT_NEAR(walker.width, 44, 1e-9) << "scaled by 2";
  EXPECT_EQ(walker.finished, (std::pair<double, double>{7, 5}));

  Hooks missing;
  EXPECT_EQ(missing.Build(doc_, (folder_ / "none.hfr").string(), 0, 0, 0, 1, 0), 0);
  // Both records still hold their initial zeros, so neither hook ran.
  EXPECT_EQ(missing.inserted, 0);
  EXPECT_EQ(missing.finished, (std::pair<double, double>{}));
}

}  // namespace
}  // namespace appbase
