/*
 * Checks the collector that gathers the drawing's recorded library objects into one group.
 * Preparation takes in the objects that have a record and marks the group with an attribute;
 * adding and removing then change its members, and completion dissolves it but keeps the objects.
 * The collector is reached through a global accessor that is null after completion, so TearDown
 * completes it before the next test.
 */
#include "dadezuvo/boards/library_objects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dadezuvo_host_test.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "appbase/host/lib_attr.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "dadezuvo/records/attr_handles.h"

namespace dadezuvo {
namespace {

class LibraryObjectsTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
    App().settings.latPath = std::string(DADEZUVO_DATA) + "/Sys/dovozoze.lat";
  }
  void TearDown() override {
    CompleteLibraryObjects();
    AttrHandles().FreeCommandObjects();
    DadezuvoHostTest::TearDown();
  }
  static dt::reference Object(double x) {
    dt::Macro(0);
    dt::LineSeg(x, 0, x + 10, 0, 1);
    return dt::EndObj();
  }
  // With number 0 the record stays as GetOrCreateObjectRecord leaves it. A positive number is
  // written over row 0, which lets a test give two objects the same number, as copying does.
  static dt::reference Recorded(double x, double number) {
    const dt::reference object = Object(x);
    ObjectRecord record{0, 1, 0, 0, 0, 0};
    EXPECT_TRUE(GetOrCreateObjectRecord(object, record, true));
    if (number > 0) {
      appbase::CLibAttr attr;
      for (const double v : {number, 1.0, 0.0, 0.0, 0.0, 0.0}) attr.SetDouble(v, -1);
      EXPECT_NE(attr.WriteRow(attr.Find(object, attrtype::kObjectRecord, 0, 0, 0), 0, ""), 0);
    }
    return object;
  }
  static bool Marked(dt::reference object) {
    appbase::CLibAttr attr(attrtype::kLibraryGroup, appbase::kAttrDouble);
    return attr.Find(object, attrtype::kLibraryGroup, 0, 0, 0) != 0;
  }
  static bool Holds(dt::reference group, dt::reference object) {
    const auto members = dt::GroupObjects(group);
    return std::find(members.begin(), members.end(), object) != members.end();
  }
};

TEST_F(LibraryObjectsTest, PreparationGathersTheRecordedObjectsAndUnmarksACopy) {
  const dt::reference first = Recorded(0, 1234.0);
  const dt::reference copy = Recorded(20, 1234.05);  // the same number: a copied object
  const dt::reference plain = Object(40);
  appbase::CLibAttr marker(attrtype::kLibraryGroup, appbase::kAttrDouble);
  // Puts on the copy the marker that otherwise tells the group, so preparation has to take it off
  // rather than adopt the object.
  ASSERT_TRUE(marker.SetValueOf(copy, 7.0, App().settings.latPath.c_str(), 0, false, ""));

  bool asked = false;
  // The lambda assigns and returns true in one expression, so `asked` shows whether it was called
  // at all.
  PrepareLibraryObjects([&] { return asked = true; });
  ASSERT_NE(LibraryObjects(), nullptr);
  const dt::reference group = LibraryObjects()->Group();
  EXPECT_NE(group, copy);  // a copy's marker never makes it the group
  EXPECT_FALSE(Marked(copy));
  EXPECT_TRUE(Marked(group));
  EXPECT_TRUE(Holds(group, first));
  EXPECT_TRUE(Holds(group, copy));
  EXPECT_FALSE(Holds(group, plain));
  EXPECT_FALSE(asked);  // the group of cables outside the calculation is empty

  PrepareLibraryObjects();  // a second preparation changes nothing
  EXPECT_EQ(LibraryObjects()->Group(), group);

  CompleteLibraryObjects();
  EXPECT_EQ(LibraryObjects(), nullptr);
  EXPECT_TRUE(dt::ExistObj(first));  // dissolving keeps the objects
  EXPECT_TRUE(dt::ExistObj(copy));
}

TEST_F(LibraryObjectsTest, AddAndRemoveKeepTheGroupAndRemakeItWhenGone) {
  const dt::reference recorded = Recorded(0, 0);
  const dt::reference placed = Object(20);
  AddLibraryObject(placed);  // makes and fills the collector first
  ASSERT_NE(LibraryObjects(), nullptr);
  dt::reference group = LibraryObjects()->Group();
  EXPECT_TRUE(Holds(group, recorded));
  EXPECT_TRUE(Holds(group, placed));
  EXPECT_TRUE(Marked(group));

  RemoveLibraryObject(placed);
  EXPECT_FALSE(Holds(group, placed));
  EXPECT_TRUE(dt::ExistObj(placed));
  RemoveLibraryObject(Object(60));  // not a member: nothing happens
  EXPECT_TRUE(Holds(group, recorded));

  // The collector still has its old reference after this, so adding must notice that the group is
  // gone and make and mark a new one; the test therefore fetches the group again.
  dt::ClearGroup(group);  // the user's deletion of the group
  AddLibraryObject(placed);
  group = LibraryObjects()->Group();
  EXPECT_TRUE(dt::ExistObj(group));
  EXPECT_TRUE(Holds(group, placed));
  EXPECT_TRUE(Marked(group));
}

}  // namespace
}  // namespace dadezuvo
