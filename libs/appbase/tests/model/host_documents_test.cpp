/*
 * Exercises the calls that draw into host documents and manage them: grids of copies, views, new
 * documents, texts, rectangles and selections. The drawing calls work on the driver from
 * GetDocument2D, so a test opens a sheet and attaches it before it draws. Results are then read
 * back from the host through dt and host::inspect, which shows what the document really holds.
 * Counts of segments and groups add up within a test, so a later expectation builds on the earlier
 * ones.
 */
#include "appbase/host/host_documents.h"

#include <filesystem>
#include <tuple>

#include <gtest/gtest.h>

#include "appbase_test_support.h"
#include "host/inspect.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/object_extent.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"

namespace appbase {
namespace {

using DocumentsTest = testing::AppbaseTest;

// Looks at the kind of data each object holds, so groups and other objects in the document do not
// disturb the count of copies.
std::size_t Segments(const host::Document* doc) {
  std::size_t n = 0;
  for (const auto& o : doc->objects) n += std::holds_alternative<host::SegmentData>(o.data) ? 1 : 0;
  return n;
}

TEST_F(DocumentsTest, CopiesAreLaidOutInRowsAndColumnsAndGroupedByRow) {
  NewSheet();
  ASSERT_TRUE(AttachActiveDocument());
  const dt::reference source = dt::LineSeg(0, 0, 5, 0, 1);
  // The sheet's own count is the base, so the checks below do not depend on how many groups a new
  // sheet starts with.
  const std::size_t groups = host::inspect::Groups().size();
  // Both counts 1: no copies, the result holds only the row group with the source.
  const dt::reference single = CopyObjectArray(GetDocument2D(), source, 0, 0, 0, 30, 1, 20, 1, false);
  ASSERT_NE(single, 0);
  const std::vector<dt::reference> alone = dt::GroupMembers(single);
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(dt::GroupMembers(alone[0]), std::vector<dt::reference>{source});
  EXPECT_EQ(dt::GroupObjects(single), std::vector<dt::reference>{source}) << "a walk of the result is unchanged";
  EXPECT_EQ(Segments(host::inspect::ActiveDocument()), 1u);

  // 4 x 3: the row group with the source and three copies, then two copied rows of four.
  const dt::reference grid = CopyObjectArray(GetDocument2D(), source, 0, 0, 0, 30, 4, 20, 3, false);
  ASSERT_NE(grid, 0);
  // The source is one of the twelve places, so the grid adds 4 * 3 - 1 = 11 segments to the one
  // already there.
  EXPECT_EQ(Segments(host::inspect::ActiveDocument()), 1u + 11u);
  EXPECT_EQ(dt::GroupObjects(grid).size(), 12u);
  // GroupMembers lists direct members, here the three row groups, while GroupObjects goes down
  // through them to the twelve segments.
  const std::vector<dt::reference> rows = dt::GroupMembers(grid);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(dt::GroupMembers(rows[0]).front(), source);
  // Filled row by row, so index i is row i / 4, column i % 4: 3 is the end of the first row, 7 the
  // end of the second, 8 the start of the third. The distances given are whole spans, not steps:
  // 30 over four columns is 30 / 3 = 10 each, and 20 over three rows is 20 / 2 = 10.
  std::vector<std::pair<double, double>> starts;
  for (const dt::reference row : rows) {
    const std::vector<dt::reference> members = dt::GroupMembers(row);
    EXPECT_EQ(members.size(), 4u) << "a row of four";
    for (const dt::reference o : members) {
      dt::LineSegParam seg;
      ASSERT_EQ(dt::GetObjParam(o, &seg, sizeof seg, 0), dt::LINESEG_OBJ);
      starts.emplace_back(seg.x1, seg.y1);
    }
  }
  // The columns run across the angle (at 90 degrees, so x may carry a rounding remainder).
  for (const auto& [i, x, y] : {std::tuple{3, 30.0, 0.0}, std::tuple{7, 30.0, 10.0}, std::tuple{8, 0.0, 20.0}}) {
    EXPECT_NEAR(starts[i].first, x, 1e-9) << i;
    EXPECT_NEAR(starts[i].second, y, 1e-9) << i;
  }
  // Each result with its row group, and the two copied rows of the second.
  EXPECT_EQ(host::inspect::Groups().size(), groups + 2 + 4);

  // Left ungrouped: the copies stand alone and no working group is left behind.
  EXPECT_EQ(CopyObjectArray(GetDocument2D(), source, 0, 0, 90, 10, 2, 0, 1, true), 0);
  EXPECT_EQ(Segments(host::inspect::ActiveDocument()), 13u);
  EXPECT_EQ(host::inspect::Groups().size(), groups + 2 + 4);

  // A row group that goes is no longer told as a member.
  ASSERT_TRUE(dt::ClearGroup(rows[1]));
  // The four segments of the cleared row move up to be direct members of the grid, next to the two
  // row groups that remain. The walk over objects still finds all twelve.
  EXPECT_EQ(dt::GroupMembers(grid).size(), 2u + 4u);
  EXPECT_EQ(dt::GroupObjects(grid).size(), 12u);
}

// A placer that lists what its hooks are handed.
class ListingPlacer final : public CArrayPlacer {
 public:
  // The true asks for the hooks to be called; Silent below leaves it at the default and gets no
  // calls.
  ListingPlacer() : CArrayPlacer(true) {}
  // Counts the copied rows and still calls the base version, so that its own handling of the group
  // goes on.
  void GroupHook(const DocumentDriver& document, dt::reference group) override {
    ++groups;
    CArrayPlacer::GroupHook(document, group);
  }
  // Keeps the order of arrival, since the test expects the source to come first.
  void ObjectHook(const DocumentDriver&, dt::reference object) override { objects.push_back(object); }
  int groups = 0;
  std::vector<dt::reference> objects;
};

TEST_F(DocumentsTest, ThePlacersHooksSeeTheSourceEachRowCopyAndEachObjectOfACopiedRow) {
  NewSheet();
  ASSERT_TRUE(AttachActiveDocument());
  const dt::reference source = dt::LineSeg(0, 0, 5, 0, 1);
  ListingPlacer placer;
  const dt::reference result = placer.Place(GetDocument2D(), source, 0, 0, 0, 20, 3, 10, 2, false);
  ASSERT_NE(result, 0);
  EXPECT_EQ(placer.groups, 1) << "one copied row";
  ASSERT_EQ(placer.objects.size(), 6u) << "the source, two copies in its row, the three of the copied row";
  EXPECT_EQ(placer.objects[0], source);
  const std::vector<dt::reference> all = dt::GroupObjects(result);
  for (const dt::reference object : placer.objects)
    EXPECT_NE(std::find(all.begin(), all.end(), object), all.end()) << object;
  // Without hooks, as CopyObjectArray places, nothing is handed on.
  class Silent final : public CArrayPlacer {
   public:
    void ObjectHook(const DocumentDriver&, dt::reference) override { ++calls; }
    int calls = 0;
  } silent;
  silent.Place(GetDocument2D(), source, 0, 0, 0, 20, 3, 10, 2, true);
  EXPECT_EQ(silent.calls, 0);
}

TEST_F(DocumentsTest, ViewsAndTheSheetScale) {
  NewSheet();
  ASSERT_TRUE(AttachActiveDocument());
  const int number = NewHostView(GetDocument2D(), "Вид А", 0.5, 0, 100, 100, 0, 0);
  ASSERT_GT(number, 0);
  EXPECT_NE(GetDocument2D()->ViewOfNumber(number), 0);
  // The same scale and origin still give a view of its own with a new number.
  EXPECT_NE(NewHostView(GetDocument2D(), "Вид Б", 0.5, 0, 10, 10, 0, 0), number);

  NewFragment();
  ASSERT_TRUE(AttachActiveDocument());
  EXPECT_EQ(GetDocumentKind(), 3);
  EXPECT_DOUBLE_EQ(GetSheetScale(), 1.0);
  // A driver with no document in it gives -1, so a caller must test for a positive number and not
  // just for nonzero.
  DocumentDriver none;
  EXPECT_EQ(NewHostView(none, "x", 1, 0, 0, 0, 0, 0), -1);
}

TEST_F(DocumentsTest, NewDocumentsAreSavedClosedAndFoundByTheirExactName) {
  ASSERT_TRUE(BindHost());
  const dt::reference sheet = NewSheet();
  ASSERT_TRUE(AttachActiveDocument());
  DocumentDriver made;
  const std::string file = (folder_ / "Result.hfr").string();
  ASSERT_TRUE(CreateHostDocument(made, "Автор", "Комментарий", file, false, true, false));
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(GetDocumentKind(made), 3);
  EXPECT_NE(dt::ActiveDocument(), sheet);
  EXPECT_EQ(FindOpenDocument(file, false), made->Reference());
  std::string otherCase = file;
  // "Result.hfr" has 10 characters, so counting back from the end replaces just the six letters of
  // the name, whatever folder the test runs in.
  otherCase.replace(otherCase.size() - 10, 6, "RESULT");
  EXPECT_EQ(FindOpenDocument(otherCase, false), 0);
  // GetDocument2D still refers to the sheet attached at the start, although the new document has
  // become the active one, so it can be used to go back.
  EXPECT_EQ(ReactivateDocument(GetDocument2D()), sheet);
  EXPECT_EQ(dt::ActiveDocument(), sheet);
  // With true the document found is closed and the result is 2, a status and not a reference. The
  // lookup after it finds nothing.
  EXPECT_EQ(FindOpenDocument(file, true), 2);
  EXPECT_EQ(FindOpenDocument(file, false), 0);

  DocumentDriver sheetDoc;
  ASSERT_TRUE(CreateHostSheetDocument(sheetDoc, "", "", (folder_ / "S.hdw").string(), true, false, true, "graphic.lyt",
                                      1, 4, 1, true));
  EXPECT_EQ(host::inspect::OpenDocuments().size(), 1u);
}

TEST_F(DocumentsTest, TextsRectanglesAndSelections) {
  NewSheet();
  ASSERT_TRUE(AttachActiveDocument());
  const dt::reference text = InsertTextAt(GetDocument2D(), 10, 20, 0, "Текст", 0, 1, 0.0005, 0);
  ASSERT_NE(text, 0);
  const dt::reference lines = InsertTextLines(GetDocument2D(), 10, 40, 0, {"Первая", "Вторая"}, 1, 0, 0);
  ASSERT_NE(lines, 0);
  const dt::reference rect = DrawRectangle(GetDocument2D(), 100, 100, 0, 40, 20, 1);
  ASSERT_NE(rect, 0);
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  ASSERT_TRUE(dt::GetObjGabaritRect(rect, xmin, ymin, xmax, ymax));
  EXPECT_NEAR(xmax - xmin, 40, 1e-9);
  EXPECT_NEAR(ymax - ymin, 20, 1e-9);

  // Nothing is selected yet, so there is nothing to group and the result is 0.
  EXPECT_EQ(SaveSelectionAsGroup(GetDocument2D(), kNamedSelectionGroup), 0);
  // The frame from (90, 90) to (150, 130) encloses the rectangle, which spans 100 to 140 by 100 to
  // 120. The texts start at (10, 20) and (10, 40), outside it.
  ASSERT_TRUE(GetDocument2D()->SelectByRectangle(0, 1, 90, 90, 150, 130));
  EXPECT_EQ(dt::SelectedObjects(), std::vector<dt::reference>{rect});
  const dt::reference group = SaveSelectionAsGroup(GetDocument2D(), kNamedSelectionGroup);
  ASSERT_NE(group, 0);
  EXPECT_EQ(dt::GroupObjects(group), std::vector<dt::reference>{rect});
  // Removes the group but not its members, so the rectangle must still exist.
  DeleteNamedSelGroup(GetDocument2D());
  EXPECT_TRUE(dt::ExistObj(rect));

  // The point (100, 110) lies on the rectangle's left edge, halfway up, so a search close around
  // it finds that object and no text.
  const dt::reference near = NewRectGroup(GetDocument2D(), 100, 110, 1, false);
  EXPECT_EQ(dt::GroupObjects(near), std::vector<dt::reference>{rect});
  // Touching an object must leave its geometry alone: the left edge is still at 100.
  TouchObject(rect);
  ASSERT_TRUE(dt::GetObjGabaritRect(rect, xmin, ymin, xmax, ymax));
  EXPECT_NEAR(xmin, 100, 1e-9);
}

}  // namespace
}  // namespace appbase
