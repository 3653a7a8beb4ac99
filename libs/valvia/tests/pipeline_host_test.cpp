// The pipeline's use of host services: its free points kept in a host array that releases them
// through the library's routine, the view a continued pipeline is built on, and the request menu's
// popups.
#include <cstdlib>
#include <cstring>

#include "valvia/base/command_table.h"
#include "valvia/base/lib_files.h"
#include "valvia/base/resource_ids.h"
#include "hostapi/arrays.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "valvia/pipe/pipe.h"
#include "valvia/pipeline/pipeline.h"
#include "platform/codepage.h"
#include "test_support.h"

namespace valvia::testing {
namespace {

class PipeLineHost : public ConfiguredTest {
 protected:
  void SetUp() override {
    ConfiguredTest::SetUp();
    NewSheet();
  }
  static DockPoint PointAt(double x, double y) {
    DockPoint p;
    p.x = x;
    p.y = y;
    p.marker = DockPointHolder::MakeMarker(x, y);
    return p;
  }
};

TEST_F(PipeLineHost, FreePointsLiveInAHostArrayThatReleasesThemWithTheirMarkers) {
  dt::reference array = 0, first = 0, second = 0, third = 0;
  {
    DockPointHolder holder;
    array = holder.Array();
    ASSERT_NE(array, 0);
    EXPECT_EQ(dt::ArrayItemSize(array), static_cast<int>(sizeof(DockPoint)));
    holder.Add(PointAt(0, 0));
    holder.Add(PointAt(100, 0));
    holder.Add(PointAt(200, 0));
    first = holder[0].marker, second = holder[1].marker, third = holder[2].marker;
    EXPECT_EQ(dt::ArrayCount(array), 3);
    // Joining at a point: the host hands the point to the library's routine, which takes its marker.
    EXPECT_TRUE(holder.RemoveNear(100.00005, 0, kJoin));
    EXPECT_FALSE(dt::ExistObj(second));
    EXPECT_TRUE(dt::ExistObj(first));
    ASSERT_EQ(holder.Count(), 2u);
    EXPECT_EQ(holder[1].x, 200);
  }
  // The holder's end deletes the array, and the array every point with its marker.
  EXPECT_EQ(dt::ArrayCount(array), 0);
  EXPECT_FALSE(dt::ExistObj(first));
  EXPECT_FALSE(dt::ExistObj(third));
}

TEST_F(PipeLineHost, TheExportedReleaseRoutineTakesTheMarkerAndIgnoresNull) {
  DockPointHolder_Delete(nullptr);
  const DockPoint p = PointAt(5, 5);
  auto* copy = static_cast<DockPoint*>(std::malloc(sizeof p));
  std::memcpy(copy, &p, sizeof p);
  DockPointHolder_Delete(copy);  // frees the copy: the sanitizer sees no leak
  EXPECT_FALSE(dt::ExistObj(p.marker));
  // The host's own array of user records releases through it too.
  const dt::reference array = dt::CreateUserArray(sizeof(DockPoint), &DockPointHolder_Delete);
  const DockPoint q = PointAt(7, 7);
  ASSERT_TRUE(dt::AddArrayItem(array, -1, &q, sizeof q));
  EXPECT_TRUE(dt::DeleteArrayItem(array, 0));
  EXPECT_FALSE(dt::ExistObj(q.marker));
  EXPECT_FALSE(dt::DeleteArrayItem(array, 0));
  dt::DeleteArray(array);
}

TEST_F(PipeLineHost, AContinuedPipeLineIsBuiltOnInTheViewOfItsFirstElement) {
  dt::ViewRecord record{};
  record.scale = 1;
  record.state = 1;
  platform::PutFixedCp1251(record.name, sizeof record.name, "Трубопровод");
  const dt::reference pipes = dt::CreateSheetView(record);
  const dt::reference group = dt::NewGroup(0);
  dt::LineSeg(0, 0, 0.0001, 0, 0);
  dt::EndGroup();
  {
    CPipeLine line;
    ASSERT_EQ(line.AddElement(12), 1);
    const dt::reference macro = line.Element()->Place(0, 0, 0);
    dt::AddObjGroup(group, macro);
    line.Element()->StoreInObject();
  }
  PipeLineRecord stored = DefaultPipeLineRecord();
  ASSERT_NE(dt::CreateRecordAttr(group, static_cast<dt::attr_key>(kPipeLineAttrType), FindLibFile(kAttrFileName), 1, 5,
                                 &stored, sizeof stored, AttrPassword()),
            0);
  // Another view is current when the pipeline is continued.
  dt::ViewRecord other = record;
  platform::PutFixedCp1251(other.name, sizeof other.name, "Другой");
  ASSERT_NE(dt::CreateSheetView(other), 0);
  ASSERT_NE(dt::CurrentView(), pipes);
  CPipeLine line;
  ASSERT_TRUE(line.ReadStored(group));
  EXPECT_EQ(dt::CurrentView(), pipes);
}

TEST_F(PipeLineHost, ContextMenusKeepTheirPopupsAndLevels) {
  const auto menu = ContextMenu(ids::kPipeMenuBent);
  ASSERT_FALSE(menu.empty());
  int popups = 0;
  for (std::size_t i = 0; i < menu.size(); ++i) {
    if (menu[i].command != 0) continue;
    ++popups;
    EXPECT_EQ(menu[i].level, 0) << menu[i].caption;
    ASSERT_LT(i + 1, menu.size());
    EXPECT_EQ(menu[i + 1].level, 1) << "the popup's items follow it one level deeper";
  }
  EXPECT_GE(popups, 1);
  EXPECT_EQ(menu.front().level, 0);
}

}  // namespace
}  // namespace valvia::testing
