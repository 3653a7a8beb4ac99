/*
 * Runs the bar length updater over groups of bar macros in a live drawing document and checks
 * which bars it removes, which it gives a new length, and what it leaves in the specification. The
 * fixture draws a bar as a macro, the test adds it to a group, and the updater compares that group
 * with the lengths held in the mesh record. One test also reads the placement log of a module
 * loaded from the installed folder, so that log is cleared before the updater runs. The last test
 * checks the coordinate lookup on plain points and needs no document.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "appbase/binding/dtobject_lib.h"
#include "dtobject/dtobject.h"
#include "zavizadu/drawing/bar_lengths.h"
#include "platform/paths.h"
#include "platform/module.h"
#include "host/inspect.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

class BarLengthsTest : public testing::ZavizaduDrawingTest {
 protected:
  // The line lies along the macro's own x axis and only the placement turns it, so a bar at 90
  // degrees keeps its length in local coordinates.
  dt::reference Bar(double length, double angle) {
    document_->BeginMacro(1);
    document_->DrawLine(0, 0, length, 0, 1);
    const dt::reference macro = document_->EndText();
    document_->SetMacroPlacement(macro, 0, 0, angle, 0);
    return macro;
  }
  int SpecObjects() const {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += std::holds_alternative<host::SpcObjectData>(o.data);
    return n;
  }
};

TEST_F(BarLengthsTest, ShortBarsGoAndCutBarsGetTheirLength) {
  CGridParam mesh;
  mesh.arm1.strClass = mesh.arm2.strClass = "А-III";
  mesh.arm1.nDiameter = mesh.arm2.nDiameter = 12;
  mesh.arm1.dLength = 3000;
  mesh.arm1.nCount = 16;
  mesh.arm2.dLength = 2000;
  document_->BeginGroup(0);
  const dt::reference group = document_->EndGroup();
  const dt::reference tiny = Bar(0.5, 0);
  const dt::reference cut = Bar(1500, 0);
  const dt::reference whole = Bar(3001, 0);   // within 1 of its group's length
  const dt::reference across = Bar(2000, 90);  // the second group's length
  for (dt::reference bar : {tiny, cut, whole, across}) document_->AddToGroup(group, bar);

  CSpecItemList items;
  CArmItem earlier;
  items.Add(&earlier, false);
  CBarLengthUpdater updater;
  updater.Run(document_, group, &mesh, true, &items);
  // The entry added before the run must be gone: a full update empties the list it is handed.
  EXPECT_TRUE(items.Items().empty());
  // Of the four bars, 0.5 is the one removed and 1500 the one updated; 3001 and 2000 fit a group
  // length and enter neither total.
  EXPECT_EQ(updater.removed, 1);
  EXPECT_EQ(updater.updated, 1);
  EXPECT_FALSE(document_->Exists(tiny));
  EXPECT_TRUE(document_->Exists(cut));
  EXPECT_EQ(SpecObjects(), 1);
  EXPECT_EQ(mesh.arm1.nCount, 16) << "the group's values are given back";
  EXPECT_DOUBLE_EQ(mesh.arm1.dLength, 3000);

  CBarLengthUpdater quiet;
  // With the fourth argument false nothing is updated, although the bar of 1500 is still in the
  // group.
  quiet.Run(document_, group, &mesh, false);
  EXPECT_EQ(quiet.updated, 0);
}

TEST_F(BarLengthsTest, ACutCatalogueBarGetsItsLengthAndPlacementValues) {
  platform::SetFolder(platform::kRootFolder, testing::InstalledRoot());
  platform::Module dtobject(testing::InstalledRoot() + "/libs/plandir/dtobject.dtw");
  ASSERT_TRUE(dtobject.IsOpen());
  dtobject.Function<dtobject::ClearLogFn>("DtObjectClearLog")();
  CGridParam mesh;
  mesh.arm1.strClass = "А-III";
  mesh.arm1.nDiameter = 12;
  mesh.arm1.dLength = 3000;
  document_->BeginGroup(0);
  const dt::reference group = document_->EndGroup();
  const dt::reference cut = Bar(1500, 0);
  document_->AddToGroup(group, cut);
  // The bar must carry its catalogue object before the run, since the values checked below are the
  // ones logged for that object.
  ASSERT_NE(appbase::SetDtobjectObject(cut, "Стержень", "bars.qvb", 0, 0, 0, 0, 0, 0, "", "", "", 0, 0), 0);

  CBarLengthUpdater updater;
  updater.Run(document_, group, &mesh, true);
  EXPECT_EQ(updater.updated, 1);
  const dtobject::Log* log = dtobject.Function<dtobject::LogFn>("DtObjectLog")();
  ASSERT_EQ(log->objects.count(cut), 1u);
  const dtobject::PlacedObject& placed = log->objects.at(cut);
  ASSERT_GE(placed.params.size(), 5u);
  // Parameters are logged as text, and the value is the drawn 1500, not the 3000 of the mesh
  // record.
  EXPECT_EQ(placed.params[4], "1500");
  EXPECT_EQ(placed.placement, (std::array<double, 4>{1500, 12, 12, 0}));
  platform::SetFolder(platform::kRootFolder, "");
}

TEST(FindCoordinate, NearestWithinATenthByTheView) {
  const std::vector<OutlinePoint> points = {{10, 50, 1}, {20.05, 60, 1}};
  bool notFound = false;
  EXPECT_EQ(FindCoordinate(points, 20, 0, 1, notFound), 1);
  EXPECT_FALSE(notFound);
  EXPECT_EQ(FindCoordinate(points, 0, 60.09, 2, notFound), 1);
  // In view 1 only x counts: y = 50 equals the first point's, but x = 30 is about 10 from the
  // nearest point, so the result is -1.
  EXPECT_EQ(FindCoordinate(points, 30, 50, 1, notFound), -1);
  EXPECT_TRUE(notFound);
}

}  // namespace
}  // namespace zavizadu
