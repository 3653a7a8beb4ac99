// The contour-based joints' base: which contours qualify, the pick among several, the mark and the
// members' crossings of the contour.
#include <gtest/gtest.h>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex/base/records.h"
#include "girdex_fixture.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/point_geometry.h"
#include "hostapi/record_shapes.h"
#include "girdex/joints/contour/intermediate_unit.h"

namespace girdex::testing {
namespace {

// Checks how a contour-based joint finds, marks, changes and carries its contour. ContourJoint
// gives IntermediateUnit a header of its own so that it can be used without a concrete joint. The
// tests draw closed and open contours around the attach point, which is at the origin unless a
// test moves it, and answer the picks from a script. A joint owns a contour through a mark on the
// drawn object that goes with its header id, so tests with several joints give them different ids.
struct ContourJoint : IntermediateUnit {
  // The base is constructed before the header member, so it receives a reference to an object not
  // yet initialised. Init has to wait for the body, as header{} would clear anything set earlier.
  ContourJoint() : IntermediateUnit(header) { header.Init(); }
  UnitBaseStruct header{};
};

class ContourBase : public GirdexTest {
 protected:
  // A closed square contour of side 2a centred on the origin; `open` leaves its last side out.
  static dt::reference Square(double a, bool open = false) {
    // Segments drawn between Contour and EndObj go into the contour, and EndObj returns its
    // reference.
    dt::Contour(1);
    dt::LineSeg(-a, -a, a, -a, 1);
    dt::LineSeg(a, -a, a, a, 1);
    dt::LineSeg(a, a, -a, a, 1);
    if (!open) dt::LineSeg(-a, a, -a, -a, 1);
    return dt::EndObj();
  }
};

TEST_F(ContourBase, OnlyClosedContoursHoldingThePointQualify) {
  NewSheet();
  const dt::reference closed = Square(100);
  const dt::reference open = Square(200, true);
  EXPECT_TRUE(ContourClosed(closed));
  EXPECT_FALSE(ContourClosed(open));
  EXPECT_TRUE(ContourHolds(closed, 0, 0, 0, false));
  EXPECT_TRUE(ContourHolds(closed, 100, 0, 0, false));  // on the line counts as inside
  EXPECT_FALSE(ContourHolds(closed, 150, 0, 0, false));
  // The point is within the three sides, but an open contour never qualifies.
  EXPECT_FALSE(ContourHolds(open, 0, 0, 0, false));
}

TEST_F(ContourBase, OneContourIsTakenAndLosesOlderMarksSeveralArePickedNoneIsAnError) {
  NewSheet();
  ContourJoint none;
  Play(R"([{"message": "OK"}])");  // "Контур не найден"
  EXPECT_FALSE(none.FindContour());

  const dt::reference inner = Square(100);
  ContourJoint older;
  older.header.id = 5;
  older.contour = inner;
  // Leaves a mark of joint 5 on the contour. FindContour of joint 9 clears it, which is why the
  // older joint no longer finds its own contour at the end.
  older.MarkContour();
  ContourJoint joint;
  joint.header.id = 9;
  ASSERT_TRUE(joint.FindContour());
  EXPECT_EQ(joint.contour, inner);
  EXPECT_TRUE(Attrs(inner, kContourMarkKey).empty());
  joint.MarkContour();
  EXPECT_TRUE(joint.FindOwnContour());
  EXPECT_FALSE(older.FindOwnContour());

  // Two nested contours: a pick of something else says so and repeats until a contour is taken.
  const dt::reference outer = Square(300);
  // Something to pick that is not a contour: the first pick hits it, gets a message and is asked
  // again.
  dt::LineSeg(5000, 5000, 5100, 5000, 1);
  ContourJoint nested;
  Play(R"([{"request": "cursor", "value": {"pick": [5050, 5000]}},
           {"message": "OK"},
           {"request": "cursor", "value": {"pick": [300, 0]}}])");
  ASSERT_TRUE(nested.FindContour());
  EXPECT_EQ(nested.contour, outer);
  Play(R"([{"request": "cursor", "cancel": true}])");
  EXPECT_FALSE(nested.FindContour());
}

TEST_F(ContourBase, AMarkingLineEndingInsideCrossesOnceThroughTwiceOutsideNever) {
  NewSheet();
  ContourJoint joint;
  joint.contour = Square(100);
  // From the centre the line leaves through the side at x = 100. The next one passes through both
  // sides, at −100 and 100, and the last, at x = 200, runs clear of the square.
  EXPECT_EQ(joint.CountContourCrossings(dt::LineSeg(0, 0, 300, 0, 1)), 1);
  EXPECT_EQ(joint.CountContourCrossings(dt::LineSeg(-300, 10, 300, 10, 1)), 2);
  EXPECT_EQ(joint.CountContourCrossings(dt::LineSeg(200, -300, 200, 300, 1)), 0);
}

TEST_F(ContourBase, ANewContourIsPickedUntilOneHoldsThePointAndTakesTheMark) {
  NewSheet();
  ContourJoint joint;
  joint.header.id = 7;
  joint.contour = Square(100);
  joint.MarkContour();
  const dt::reference old = joint.contour;
  dt::LineSeg(5000, 5000, 5100, 5000, 1);
  dt::reference far = 0;
  {
    // A closed triangle away from the origin: it is a contour, but does not hold the attach point,
    // so picking it is refused like the plain line.
    dt::Contour(1);
    dt::LineSeg(3000, 3000, 3100, 3000, 1);
    dt::LineSeg(3100, 3000, 3100, 3100, 1);
    dt::LineSeg(3100, 3100, 3000, 3000, 1);
    far = dt::EndObj();
  }
  const dt::reference wider = Square(300);
  Play(R"([{"request": "cursor", "value": {"pick": [5050, 5000]}},
           {"message": "OK"},
           {"request": "cursor", "value": {"pick": [3100, 3050]}},
           {"message": "OK"},
           {"request": "cursor", "value": {"pick": [300, 0]}}])");
  ASSERT_TRUE(joint.RepickContour());
  EXPECT_EQ(joint.contour, wider);
  // The mark moves with the choice: gone from the old contour, once on the new one, and never put
  // on the refused one.
  EXPECT_TRUE(Attrs(old, kContourMarkKey).empty());
  EXPECT_EQ(Attrs(wider, kContourMarkKey).size(), 1u);
  EXPECT_TRUE(Attrs(far, kContourMarkKey).empty());
  Play(R"([{"request": "cursor", "cancel": true}])");
  // A cancelled pick leaves the joint with the contour it had.
  EXPECT_FALSE(joint.RepickContour());
  EXPECT_EQ(joint.contour, wider);
}

TEST_F(ContourBase, TheContourTravelsToAnotherDocumentWithTheAttachPointAtItsOrigin) {
  NewSheet();
  ContourJoint joint;
  joint.header.attachX = 50;
  joint.header.attachY = 20;
  joint.contour = Square(100);
  joint.CopyContourToClipboard();
  EXPECT_TRUE(dt::ExistObj(joint.contour));  // the drawing keeps it
  // The new sheet becomes the document that is pasted into; the contour reaches it through the
  // clipboard.
  NewSheet();
  ContourJoint detail;
  detail.header.attachX = 50;
  detail.header.attachY = 20;
  ASSERT_TRUE(detail.PasteContour());
  ASSERT_NE(detail.contour, 0u);
  // Moving the attach point (50, 20) to the origin shifts the square by (−50, −20): its corner
  // (−100, −100) lands on (−150, −120) and its centre on (−50, −20).
  EXPECT_EQ(dt::PointInContour(detail.contour, -150, -120), dt::kPointOnContour);
  EXPECT_EQ(dt::PointInContour(detail.contour, -50, -20), dt::kPointInside);
}

}  // namespace
}  // namespace girdex::testing
