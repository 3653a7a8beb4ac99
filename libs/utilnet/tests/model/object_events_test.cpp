// The 2D object sink's handler: every notification type on a stored communication, copies, and the
// one rebuild request.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "utilnet/host/host_application.h"
#include "utilnet/host/library_state.h"
#include "utilnet/host/notify_sinks.h"
#include "host/object_notices.h"
#include "utilnet/host/object_events.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/object_moves.h"
#include "hostapi/object_notify.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "utilnet/items/segment.h"
#include "platform/host_executable.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

// Feeds hand-made notices to HandleObjectNotice and reads the stored segment back to see what
// changed. It then connects the real sinks and counts them as documents open and close. Both
// halves depend on the global Library() state, which holds the settings, the changed-object count
// and the flag that a rebuild was asked for. The fixture therefore loads the settings after the
// sheet exists and disconnects the sinks before the application is released.
constexpr double kEvPi = 3.141592653589793;

class ObjectEvents : public testing::UtilnetTest {
 protected:
  void SetUp() override {
    UtilnetTest::SetUp();
    UseInstalledHost();
    libkit::ReleaseApplication7();
    NewSheet();
    ASSERT_TRUE(utilnet::Settings().Load());
  }
  void TearDown() override {
    UnadviseNotifySinks();
    libkit::ReleaseApplication7();
    platform::SetHostExecutablePath("");
    UtilnetTest::TearDown();
  }
  // Builds a segment of one piece and writes it to the sheet as a macro. The joints are recomputed
  // from the pieces before the macro is created. The result is the reference that notices are sent
  // for.
  static dt::reference Stored(coord a, coord b) {
    CSegment s(0);
    CElementLine piece;
    piece.start.pos = a;
    piece.end.pos = b;
    s.segPar.pieces = {piece};
    s.segPar.RecomputeJoints();
    return s.CreateMacro(false);
  }
  // An object counts as marked when an iterator over the library's attribute key finds at least
  // one attribute. The iterator may be null, and it is deleted here in either case.
  static bool Marked(dt::reference object) {
    const dt::AttrKeys keys{};
    const dt::reference it = dt::CreateAttrIteratorByKeys(object, keys, kLibObjectAttrKey);
    const bool any = it && dt::MoveAttrIterator(it, dt::kFirstObject) != 0;
    if (it) dt::DeleteAttrIterator(it);
    return any;
  }
};

TEST_F(ObjectEvents, EachTypeTakesItsTransformationIntoTheStoredPoints) {
  // A view at (100, 0) of scale 2: the notification's points are the sheet's.
  dt::ViewRecord view{};
  view.x = 100;
  view.scale = 2;
  view.state = 1;
  ASSERT_NE(dt::CreateSheetView(view), 0);
  struct Case {
    int type;
    // With the view at x 100 and scale 2, sheet point (100, 0) is (0, 0) in the view and (300,
    // 100) is (100, 50). That is why type 5 moves the line from (0, 0) to (100, 50).
    coord point1, point0, pair;
    // For type 7 a quarter turn about the view's (0, 0) carries the end from (1000, 0) to (0,
    // 1000).
    double radians;
    // For type 15 both points have sheet x 100, so the axis is the vertical through the view's
    // zero and the end goes from 1000 to -1000. Types 3, 11 and 20 leave the points alone, even
    // though type 11 carries the pair (2, 3).
    coord start, end;
    // Only types 9 and 13 mark the object. Moving, turning and mirroring rewrite the points
    // without a mark.
    bool marked;
  } const cases[] = {
      {3, {100, 0}, {300, 100}, {1, 1}, 0, {0, 0}, {1000, 0}, false},
      {5, {100, 0}, {300, 100}, {1, 1}, 0, {100, 50}, {1100, 50}, false},
      {7, {100, 0}, {300, 100}, {1, 1}, kEvPi / 2, {0, 0}, {0, 1000}, false},
      {9, {100, 0}, {300, 100}, {2, 3}, 0, {0, 0}, {2000, 0}, true},
      {11, {100, 0}, {300, 100}, {2, 3}, 0, {0, 0}, {1000, 0}, false},
      // Its own formula: the points less origin x scale, the offset and centre at the view's scale.
      {13, {200, 0}, {400, 0}, {1, 1}, 0, {200, 0}, {1200, 0}, true},
      {15, {100, 0}, {100, 100}, {1, 1}, 0, {0, 0}, {-1000, 0}, false},
      {20, {100, 0}, {300, 100}, {1, 1}, 0, {0, 0}, {1000, 0}, false},
  };
  for (const Case& c : cases) {
    const dt::reference object = Stored({0, 0}, {1000, 0});
    // The state is replaced for each case so that the changed-object count starts again from its
    // initial value. The settings are carried over because they were loaded only once, in SetUp.
    LibraryState fresh;
    fresh.settings = Library().settings;
    Library() = fresh;
    ObjectNotice n;
    n.type = c.type;
    n.point1 = c.point1;
    n.point0 = c.point0;
    n.pair = c.pair;
    n.angle = c.radians;
    HandleObjectNotice(object, n);
    // The segment is built anew from the reference, so the checks see what was stored and not a
    // value left in memory.
    const CSegment after(object);
    ASSERT_EQ(after.segPar.pieces.size(), 1u);
    EXPECT_EQ(after.segPar.pieces[0].start.pos, c.start) << "t = " << c.type;
    EXPECT_EQ(after.segPar.pieces[0].end.pos, c.end) << "t = " << c.type;
    EXPECT_EQ(Marked(object), c.marked) << "t = " << c.type;
    EXPECT_EQ(Library().changedObjectCount, c.marked ? 1 : 0) << "t = " << c.type;
    dt::DeleteObj(object);
  }
}

TEST_F(ObjectEvents, CopiesAreReMarkedWithNewIdentitiesAndAskForOneRebuild) {
  const dt::reference original = Stored({0, 0}, {1000, 0});
  const CSegment before(original);
  // The group is closed while still empty. The copies join it afterwards by reference, as the
  // notice expects them in newObjects.
  const dt::reference group = dt::NewGroup(1);
  dt::EndGroup();
  const dt::reference a = dt::CopyObj(original, 0, 0, 0, 0, 500);
  const dt::reference b = dt::CopyObj(original, 0, 0, 0, 0, 900);
  ASSERT_TRUE(dt::AddObjGroup(group, a));
  ASSERT_TRUE(dt::AddObjGroup(group, b));
  dt::DeleteObj(original);  // the copies' stored points still lie where it was
  ObjectNotice n;
  n.copy = true;
  n.newObjects = group;
  n.type = 2;  // not a changing type: nothing is visited
  HandleObjectNotice(original, n);
  EXPECT_FALSE(Marked(a));

  n.type = kNoticeScale;
  // A factor of 1 leaves the geometry as it was, so the mark and the new identities come from the
  // copy handling alone.
  n.pair = {1, 1};
  HandleObjectNotice(original, n);
  EXPECT_TRUE(Marked(a));
  EXPECT_TRUE(Marked(b));
  // A copied macro starts with the same parameters as its original. Both the segment's id and the
  // ids of its points must be replaced, or two communications would share them.
  EXPECT_NE(CSegment(a).segPar.id, before.segPar.id);
  EXPECT_NE(CSegment(a).segPar.pieces[0].start.id, before.segPar.pieces[0].start.id);
  EXPECT_EQ(Library().changedObjectCount, 2);
  // Two objects were counted as changed, yet the rebuild command was posted only once.
  EXPECT_EQ(CountTraced("post: command 50"), 1);

  // While the library itself draws, nothing is handled.
  Library().eventsEnabled = 0;
  HandleObjectNotice(original, n);
  EXPECT_EQ(Library().changedObjectCount, 2);
}

TEST_F(ObjectEvents, AFailedRequestIsShownAndAskedAgainAtTheNextChange) {
  const dt::reference object = Stored({0, 0}, {1000, 0});
  platform::SetHostExecutablePath((folder_ / "bare" / "drafton").string());  // no dtAPI7.dll
  ObjectNotice n;
  n.type = kNoticeScale;
  n.pair = {2, 2};
  HandleObjectNotice(object, n);
  // The flag must stay false after a failed post. If it were set, the second notice would take the
  // request as already made and no command would follow.
  EXPECT_FALSE(Library().rebuildAsked);
  UseInstalledHost();
  HandleObjectNotice(object, n);
  EXPECT_TRUE(Library().rebuildAsked);
  EXPECT_EQ(CountTraced("post: command 50"), 1);
}

TEST_F(ObjectEvents, TheSinksAreAdvisedOnceAndTheDocumentSinkAnswersItsEvents) {
  ASSERT_TRUE(AdviseNotifySinks());
  // The second call succeeds without connecting again, which the answer of exactly one sink for
  // each event below confirms.
  ASSERT_TRUE(AdviseNotifySinks());
  for (int type = 1; type <= 5; ++type)
    EXPECT_EQ(host::NotifyDocument2D(type, dt::ActiveDocument()), 1) << "one 2D document sink, event " << type;
  UnadviseNotifySinks();
  EXPECT_EQ(host::NotifyDocument2D(dt::kDocument2DRebuilt, dt::ActiveDocument()), 0);
}

TEST_F(ObjectEvents, EveryOpen2DDocumentHasItsSinksUntilItCloses) {
  const dt::reference first = dt::ActiveDocument();
  ASSERT_TRUE(AdviseNotifySinks());
  // Zero as the first argument counts sinks of every type, which gives the three named here.
  EXPECT_EQ(CountSinks(0, first, -1), 3) << "file, 2D document and 2D object sinks";
  // Documents made later connect through the application sink; a specification is not served.
  NewSheet();
  const dt::reference second = dt::ActiveDocument();
  EXPECT_EQ(CountSinks(dt::kNotifyObject2D, second, 0), 1);
  dt::DocumentRecord record{};
  record.type = dt::kDocSpecification;
  const dt::reference specification = dt::CreateDocument(record);
  ASSERT_NE(specification, 0);
  EXPECT_EQ(CountSinks(0, specification, -1), 0);
  // A second hand-over connects nothing more.
  ASSERT_TRUE(AdviseNotifySinks());
  EXPECT_EQ(CountSinks(dt::kNotifyApplication, 0, -1), 1);
  EXPECT_EQ(CountSinks(0, first, -1), 3);
  // Closing a document takes its sinks along and leaves the others'.
  ASSERT_TRUE(dt::CloseDocument(second));
  EXPECT_EQ(CountSinks(0, second, -1), 0);
  EXPECT_EQ(CountSinks(0, first, -1), 3);
  // The first document is made active again, since the second one was active until it closed.
  dt::SetActiveDocument(first);
  EXPECT_EQ(host::NotifyDocument2D(dt::kDocument2DRebuilt, first), 1);
  // The end of the session drops every sink.
  host::NotifyApplication(dt::kAppNotifyClosing, 0);
  EXPECT_EQ(CountSinks(0, 0, -1), 0);
  EXPECT_EQ(host::NotifyDocument2D(dt::kDocument2DRebuilt, first), 0);
}

}  // namespace
}  // namespace utilnet
