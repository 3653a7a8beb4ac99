// Building an element's drawing and feature points from its catalogue fragment in the temporary
// document, and the tap-point axis.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "utilnet/elements/element.h"
#include "host/inspect.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/group_transfer.h"
#include "hostapi/layers.h"
#include "hostapi/macro_parts.h"
#include "hostapi/object_extent.h"
#include "hostapi/objects.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

// Two documents are kept: the user's sheet, which has to stay the current one, and a hidden
// temporary one in which Build works. SetUp makes the sheet current again after creating the
// second, and the tests switch to temp_ just to look into it.
class ElementBuild : public testing::UtilnetTest {
 protected:
  void SetUp() override {
    UtilnetTest::SetUp();
    NewSheet();
    ASSERT_TRUE(utilnet::Settings().Load());
    user_ = dt::ActiveDocument();
    dt::DocumentRecord record{};
    record.hidden = 1;
    record.type = 3;
    temp_ = dt::CreateDocument(record);
    dt::SetActiveDocument(user_);
  }
  void TearDown() override {
    dt::SetActiveDocument(temp_);
    dt::CloseDocument(temp_);
    UtilnetTest::TearDown();
  }
  // An element of the kind on fragment `name` of the library file, with DN1, DN2 and L.
  std::unique_ptr<CElement> Element(int kind, const std::string& library, const std::string& name, double dn1 = 0,
                                    double dn2 = 0, double l = 0) {
    auto e = std::make_unique<CElement>(kind, 0);
    e->tempDocument = temp_;
    // The library path and the fragment name are joined by '|'. The path starts with the element
    // folder, so it is marked as not relative.
    e->elemPar.paramMap.libPath = (ElementFolder() / library).string() + "|" + name;
    e->elemPar.paramMap.relative = false;
    // A size of 0 is left out of the map rather than stored as 0, so an element can be built with
    // no sizes given.
    if (dn1 != 0) e->elemPar.paramMap.params[ShortText("DN1")].value = dn1;
    if (dn2 != 0) e->elemPar.paramMap.params[ShortText("DN2")].value = dn2;
    if (l != 0) e->elemPar.paramMap.params[ShortText("L")].value = l;
    e->elemPar.ReadDisplayName();
    return e;
  }
  // A fragment library of its own in the test's folder.
  std::string Library(const std::string& json) {
    const auto path = ElementFolder() / "test.lfr";
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before Build reads it. A second call in one test would replace the first library.
    std::ofstream(path) << json;
    return "test.lfr";
  }
  // The element group's segments, as (a, b) pairs.
  static std::vector<std::pair<host::Pt, host::Pt>> Segments(dt::reference group) {
    std::vector<std::pair<host::Pt, host::Pt>> out;
    for (const dt::reference o : dt::GroupObjects(group)) {
      dt::LineSegParam p{};
      if (dt::GetObjParam(o, &p, sizeof p, 0) == dt::LINESEG_OBJ) out.push_back({{p.x1, p.y1}, {p.x2, p.y2}});
    }
    return out;
  }
  dt::reference user_ = 0, temp_ = 0;
};

constexpr const char* kValves = "02 Трубопроводная арматура/Задвижки.lfr";

// From above, DN1 = 100 sets the width and DN2 = 200 the height, so the taps stand at -50 and 50;
// L = 230 has no part in this view.
TEST_F(ElementBuild, TopViewScalesByTheDiametersAndFindsTheTapAxis) {
  auto e = Element(6, kValves, "Задвижка01", 100, 200, 230);
  EXPECT_EQ(e->Build(), static_cast<int>(temp_));
  ASSERT_EQ(e->elemPar.featurePoints.size(), 2u);
  EXPECT_NEAR(e->elemPar.featurePoints[0].pos.x, -50, 1e-9);
  EXPECT_NEAR(e->elemPar.featurePoints[1].pos.x, 50, 1e-9);
  EXPECT_EQ(e->elemPar.featurePoints[0].kind, kFeatureTap);
  EXPECT_EQ(e->firstTap, 0);
  EXPECT_EQ(e->secondTap, 1);
  EXPECT_DOUBLE_EQ(e->elemPar.axisAngle, 0);  // directions 180 and 0 on one line
  double x0, y0, x1, y1;
  ASSERT_TRUE(dt::GetObjGabaritRect(e->elementGroup, x0, y0, x1, y1));
  EXPECT_NEAR(x1 - x0, 100, 1e-9);  // DN1 along x
  EXPECT_NEAR(y1 - y0, 200, 1e-9);  // DN2 along y
  // Nothing of the fragment is left in the temporary document; the marks left the drawing.
  dt::SetActiveDocument(temp_);
  EXPECT_EQ(dt::MoveIterator(dt::CreateIterator(0, 0), dt::kFirstObject), 0);
  dt::SetActiveDocument(user_);
  // Point objects in a fragment are the marks that become featurePoints, so none may remain as
  // something drawn.
  for (const dt::reference o : dt::GroupObjects(e->elementGroup)) EXPECT_NE(dt::ObjectType(o), dt::POINT_OBJ);
}

TEST_F(ElementBuild, ScalingFollowsTheProjection) {
  struct Case {
    const char* view;
    bool simplified;
    double w, h;
  } const cases[] = {
      {"Задвижка02", false, 100, 230},  // front: DN1 and L
      {"Задвижка03", false, 100, 230},  // back
      {"Задвижка04", false, 200, 230},  // sides: DN2 and L
      {"Задвижка06", true, 10, 5},      // simplified: the fragment's own size
  };
  for (const Case& c : cases) {
    auto e = Element(6, kValves, c.view, 100, 200, 230);
    e->elemPar.simplified = c.simplified;
    e->Build();
    double x0, y0, x1, y1;
    ASSERT_TRUE(dt::GetObjGabaritRect(e->elementGroup, x0, y0, x1, y1)) << c.view;
    EXPECT_NEAR(x1 - x0, c.w, 1e-6) << c.view;
    EXPECT_NEAR(y1 - y0, c.h, 1e-6) << c.view;
  }
}

// The fragment is 20 by 10, so DN1 = 40 and DN2 = 30 give factors 2 and 3. The mirror turns y
// over: the mark at (10, 5) goes to (20, -15), and the line's far end from y = 10 to -30.
TEST_F(ElementBuild, SymmetryAboutXMirrorsTheMarkedPoints) {
  const auto lib = Library(R"({"fragments": {"E01": {"objects": [
      {"kind": "segment", "a": [0, 0], "b": [20, 10]},
      {"kind": "point", "p": [10, 5], "feature": {"kind": 1, "order": 1}}]}}})");
  auto e = Element(5, lib, "E01", 40, 30);
  e->elemPar.symmetryX = 1;
  e->Build();
  ASSERT_EQ(e->elemPar.featurePoints.size(), 1u);
  EXPECT_NEAR(e->elemPar.featurePoints[0].pos.x, 10 * 2, 1e-9);   // kx = 40 / 20
  EXPECT_NEAR(e->elemPar.featurePoints[0].pos.y, -5 * 3, 1e-9);   // ky = 30 / 10
  const auto segments = Segments(e->elementGroup);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_NEAR(segments[0].second.y, -30, 1e-9);  // the drawing mirrored too
}

TEST_F(ElementBuild, AParametricFragmentTakesItsVariablesAndIsNeverScaled) {
  auto e = Element(7, "04 Детали трубопроводов/Отводы ГОСТ 17375-2001.lfr", "Отвод01", 100, 100, 152);
  // propRef names the fragment's variable that takes the value, while the map keys are other
  // names; so 108 goes to Dn and 152 to R.
  CQvbParam dn, r;
  dn.value = 108.0;
  dn.propRef = "Dn";
  r.value = 152.0;
  r.propRef = "R";
  e->elemPar.paramMap.params[ShortText("Наружный диаметр")] = dn;
  e->elemPar.paramMap.params[ShortText("Радиус")] = r;
  e->Build();
  ASSERT_EQ(e->elemPar.featurePoints.size(), 2u);
  EXPECT_NEAR(e->elemPar.featurePoints[1].pos.x, 152, 1e-9);  // the end of the bend at (R, R)
  EXPECT_NEAR(e->elemPar.featurePoints[1].pos.y, 152, 1e-9);
  EXPECT_DOUBLE_EQ(e->elemPar.axisAngle, kNoAxis);  // connection points, no taps
  double x0, y0, x1, y1;
  ASSERT_TRUE(dt::GetObjGabaritRect(e->elementGroup, x0, y0, x1, y1));
  EXPECT_NEAR(x1, 152 + 54, 1e-6);  // R + Dn / 2
}

TEST_F(ElementBuild, WithoutMarksOnePointAtTheOriginAndAMissingFragmentDrawsNothing) {
  const auto lib = Library(R"({"fragments": {"E01": {"objects": [{"kind": "circle", "c": [5, 5], "r": 2}]}}})");
  auto plain = Element(8, lib, "E01");
  plain->Build();
  ASSERT_EQ(plain->elemPar.featurePoints.size(), 1u);
  EXPECT_EQ(plain->elemPar.featurePoints[0].pos, coord(0, 0));
  EXPECT_DOUBLE_EQ(plain->elemPar.axisAngle, kNoAxis);
  EXPECT_FALSE(dt::GroupObjects(plain->elementGroup).empty());

  auto missing = Element(8, lib, "E02");
  // Points are put in beforehand, so that one still there shows that a fragment the library lacks
  // does not clear the list.
  missing->elemPar.featurePoints = plain->elemPar.featurePoints;
  missing->Build();
  EXPECT_EQ(missing->elemPar.featurePoints.size(), 1u);  // left as they were
  for (const dt::reference o : dt::GroupObjects(missing->elementGroup))
    EXPECT_TRUE(dt::MacroParts(o).empty()) << "only the buffer's empty macro";
}

// Layer 5 is in state 2, so it goes together with its line, which leaves one segment of two in
// both cases. The fill is on layer 6, which stays, so its presence depends on backgroundFill
// alone.
TEST_F(ElementBuild, LayersOfTheFragmentGoAndFillsComeOnlyWithTheBackgroundFill) {
  const auto lib = Library(R"({"fragments": {"E01": {
      "layers": [{"number": 5, "name": "construction", "state": 2}, {"number": 6, "name": "body"}],
      "objects": [
        {"kind": "segment", "a": [0, 0], "b": [20, 0]},
        {"kind": "segment", "a": [0, 5], "b": [20, 5], "layer": 5},
        {"kind": "fill", "colour": 255, "points": [[0, 0], [20, 0], [20, 10], [0, 10]], "layer": 6}]}}})");
  struct Case {
    std::uint8_t fill;
    std::size_t segments, fills;
  } const cases[] = {{1, 1, 1}, {0, 1, 0}};
  for (const Case& c : cases) {
    auto e = Element(8, lib, "E01");
    e->elemPar.backgroundFill = c.fill;
    e->Build();
    EXPECT_EQ(Segments(e->elementGroup).size(), c.segments) << "the left-out layer's line stays out";
    std::size_t fills = 0;
    for (const dt::reference o : dt::GroupObjects(e->elementGroup)) fills += dt::IsColourFill(o) ? 1 : 0;
    EXPECT_EQ(fills, c.fills) << int{c.fill};
    // LayerState answers for the current document, so the temporary one is made current for the
    // check and the user's sheet is put back before the next round builds.
    dt::SetActiveDocument(temp_);
    EXPECT_EQ(dt::LayerState(5), -1) << "a layer in state 2 is deleted";
    EXPECT_EQ(dt::LayerState(6), 0) << "the fragment's other layers stay until the next build";
    dt::SetActiveDocument(user_);
    EXPECT_EQ(dt::UpdateLockDepth(), 0);
  }
  // The next build starts from a temporary document with layer 0 alone.
  auto plain = Element(8, lib, "E02");
  // The library has no E02, so this build brings no layers of its own; a layer 6 left by the
  // earlier builds would show up below.
  plain->Build();
  dt::SetActiveDocument(temp_);
  for (const int layer : dt::LayerNumbers()) EXPECT_EQ(layer, 0);
  dt::SetActiveDocument(user_);
}

TEST_F(ElementBuild, AFragmentThatDoesNotLoadLeavesTheUserDocumentCurrentAndTheLockReleased) {
  const auto lib = Library(R"({"fragments": {"E01": {"objects": [{"kind": "segment", "a": [0, 0], "b": [1, 0]}],
                                                      "variables": [{"name": "R"}]}}})");
  auto e = Element(8, lib, "E01");
  // E01 is in the library but does not load, with a variable R that is given no value. Build then
  // returns 0 instead of the temporary document, and this early way out must still restore the
  // current document and release the lock.
  EXPECT_EQ(e->Build(), 0);
  EXPECT_EQ(dt::ActiveDocument(), user_);
  EXPECT_EQ(dt::UpdateLockDepth(), 0);
}

TEST_F(ElementBuild, TheSimplifiedDisplayReturnsToTheSameProjection) {
  auto e = Element(6, kValves, "Задвижка02", 100, 200, 230);
  // What a catalogue choice leaves with the current system, which the panel's changes take again.
  utilnet::Settings().CurrentSystem()->GetParamMap(6) = e->elemPar.paramMap;
  e->UpdateProjectionChoices();
  EXPECT_EQ(e->elemPar.ViewNumber(), 2);
  // Control 15365 switches the simplified display. On, the view number goes from 2 to 7, five
  // higher, while projection stays 2; that kept value leads back to view 2 when the display is
  // switched off.
  ASSERT_TRUE(e->OnControlChange(15365, dt::app7::Variant(std::int32_t{1})));
  EXPECT_EQ(e->elemPar.ViewNumber(), 7);
  EXPECT_EQ(e->elemPar.projection, 2);
  ASSERT_TRUE(e->OnControlChange(15365, dt::app7::Variant(std::int32_t{0})));
  EXPECT_EQ(e->elemPar.ViewNumber(), 2);
  for (int v = 1; v <= 10; ++v) EXPECT_TRUE(e->ViewUsable(v)) << v;
  EXPECT_EQ(ProjectionControlId(7), ProjectionControlId(2));
  EXPECT_EQ(ProjectionControlId(11), 0);
}

// An axis exists when the directions are opposite and both points lie on one line along them. It
// is given modulo 180, between -90 and 90: for 120 and -60 the answer is -60, for -150 and 30 it
// is 30. Directions 0 and 90 fail the first condition, the offset of 3 fails the second.
TEST(ElementAxis, TapDirectionsGiveTheAxis) {
  struct Case {
    coord p1;
    double d1;
    coord p2;
    double d2;
    double axis;
  } const cases[] = {
      {{-10, 0}, 0, {10, 0}, 180, 0},
      {{-10, 0}, 180, {10, 0}, 0, 0},
      {{0, 0}, 120, {-5, 5 * std::sqrt(3.0)}, -60, -60},
      {{0, 0}, -150, {-10 * std::cos(M_PI / 6), -5}, 30, 30},
      {{0, 0}, 0, {10, 0}, 90, kNoAxis},
      {{0, 0}, 0, {10, 3}, 180, kNoAxis},  // parallel, not on one line
  };
  for (const Case& c : cases) {
    CFeaturePt a, b;
    a.pos = c.p1;
    a.direction = c.d1;
    b.pos = c.p2;
    b.direction = c.d2;
    EXPECT_NEAR(ConnectionAxis(a, b), c.axis, 1e-9) << c.d1 << " " << c.d2;
  }
  // The turn is brought into the range above -90 and up to 90 by adding or taking 180: 135 becomes
  // -45 and -135 becomes 45, while 90 stays.
  EXPECT_DOUBLE_EQ(RotationToPiece(135, 0), -45);
  EXPECT_DOUBLE_EQ(RotationToPiece(90, 0), 90);
  EXPECT_DOUBLE_EQ(RotationToPiece(-135, 0), 45);
  EXPECT_DOUBLE_EQ(RotationToPiece(0, 0), 0);
}

}  // namespace
}  // namespace utilnet
