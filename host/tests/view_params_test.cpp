// Views a library makes with a number of its own, and their state, colour and name.
#include <gtest/gtest.h>

#include <cstring>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/documents.h"
#include "hostapi/view_params.h"
#include "host/persist/document_json.h"
#include "sheet_fixture.h"

namespace {

class ViewParams : public SheetFixture {};

TEST_F(ViewParams, AViewTakesTheWantedNumberOnceAndKeepsStateColourAndName) {
  const dt::reference view = dt::CreateViewNumbered(5, "Этаж 1");
  ASSERT_NE(view, 0);
  EXPECT_EQ(dt::ViewNumber(dt::CurrentView()), 5);
  EXPECT_EQ(dt::CreateViewNumbered(5, "again"), 0);
  EXPECT_EQ(dt::CreateViewNumbered(0, "system view"), 0);
  ASSERT_EQ(dt::ViewCount(), 2);
  EXPECT_EQ(dt::ViewNumberAt(0), 0);
  EXPECT_EQ(dt::ViewNumberAt(1), 5);
  EXPECT_EQ(dt::ViewNumberAt(2), -1);

  dt::ViewStateParam p{};
  ASSERT_TRUE(dt::GetViewStateParam(view, p));
  EXPECT_STREQ(p.name, "\xDD\xF2\xE0\xE6 1");  // Windows-1251
  p.state = 3;
  p.colour = 0x0000FF;
  ASSERT_TRUE(dt::SetViewStateParam(view, p));
  // The sheet view's own parameters leave the colour alone.
  dt::ViewRecord record;
  ASSERT_TRUE(dt::GetViewParam(view, record));
  ASSERT_TRUE(dt::SetViewParam(view, record));
  const auto json = host::DocumentToJson(*host::inspect::ActiveDocument());
  EXPECT_EQ(json["views"][1]["colour"], 0x0000FF);
  EXPECT_EQ(json["views"][1]["state"], 3);
  EXPECT_FALSE(json["views"][0].contains("colour"));
  EXPECT_FALSE(dt::SetViewStateParam(12345, p));
}

}  // namespace

namespace {

TEST_F(ViewParams, MakingAMissingViewNumberCurrentCreatesThatViewAndAViewCanBeDeleted) {
  dt::LineSeg(0, 0, 1, 0, 1);
  const dt::reference view = dt::MakeViewNumberCurrent(4);
  ASSERT_NE(view, 0);
  EXPECT_EQ(dt::ViewNumber(dt::CurrentView()), 4);
  EXPECT_EQ(dt::ViewCount(), 2);
  const dt::reference line = dt::LineSeg(0, 0, 10, 0, 1);
  const dt::reference system = dt::MakeViewNumberCurrent(0);
  EXPECT_NE(system, 0);
  EXPECT_EQ(dt::MakeViewNumberCurrent(4), view);  // an existing one is only made current
  EXPECT_EQ(dt::ViewCount(), 2);
  ASSERT_TRUE(dt::DeleteObj(view));
  EXPECT_EQ(dt::ViewCount(), 1);
  EXPECT_FALSE(dt::ExistObj(line));  // a view goes with what is drawn in it
  EXPECT_EQ(dt::ViewNumber(dt::CurrentView()), 0);
}

}  // namespace
