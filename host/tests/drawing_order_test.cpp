// The drawing-order call and the fill in the paper's colour: members moved beneath an object keep
// their own order, and a paper fill survives the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>
#include <vector>

#include "hostapi/drawing_order.h"
#include "hostapi/objects.h"
#include "sheet_fixture.h"

namespace {

class DrawingOrder : public SheetFixture {
 protected:
  // Lists the references in the order the active document stores its objects, which the tests take
  // as the drawing order.
  static std::vector<dt::reference> Order() {
    std::vector<dt::reference> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects) out.push_back(o.ref.value());
    return out;
  }
  // Draws a filled outline at x and returns its reference. The segments drawn between ColourFill
  // and EndObj become its boundary. The third runs back along the diagonal, so x = 0 gives the
  // closed triangle (0,0), (10,0), (10,10), and the file test therefore expects three boundary
  // items.
  static dt::reference PaperSquare(double x) {
    EXPECT_TRUE(dt::ColourFill(dt::kPaperColour));
    dt::LineSeg(x, 0, x + 10, 0, 2);
    dt::LineSeg(x + 10, 0, x + 10, 10, 2);
    dt::LineSeg(x + 10, 10, x, 0, 2);
    return dt::EndObj();
  }
};

TEST_F(DrawingOrder, GroupMembersGoBeneathTheObjectInTheirOwnOrder) {
  const dt::reference a = dt::LineSeg(0, 0, 10, 0, 1);
  const dt::reference b = dt::LineSeg(0, 5, 10, 5, 1);
  const dt::reference f1 = PaperSquare(0);
  const dt::reference c = dt::LineSeg(0, 9, 10, 9, 1);
  const dt::reference f2 = PaperSquare(20);
  const dt::reference group = dt::NewGroup(1);
  dt::EndGroup();
  // Added in reverse on purpose: f1 still comes before f2 below, so the order in the document
  // counts and not the order of joining the group.
  ASSERT_TRUE(dt::AddObjGroup(group, f2));
  ASSERT_TRUE(dt::AddObjGroup(group, f1));

  EXPECT_FALSE(dt::SetDrawingOrder(group, b, 1));           // no such order code
  EXPECT_FALSE(dt::SetDrawingOrder(group, 999999, dt::kOrderBeneathObject));
  EXPECT_FALSE(dt::SetDrawingOrder(999999, b, dt::kOrderBeneathObject));
  // A refused call must leave the order untouched.
  EXPECT_EQ(Order(), (std::vector{a, b, f1, c, f2}));

  ASSERT_TRUE(dt::SetDrawingOrder(group, b, dt::kOrderBeneathObject));
  // Without the group the list is a, b, c; f1 and f2 then go in just before b.
  EXPECT_EQ(Order(), (std::vector{a, f1, f2, b, c}));
  ASSERT_TRUE(dt::SetDrawingOrder(group, a, dt::kOrderBeneathObject));  // the first place too
  EXPECT_EQ(Order(), (std::vector{f1, f2, a, b, c}));
  // The moved objects are still found by their references.
  EXPECT_TRUE(dt::ExistObj(f2));
  EXPECT_TRUE(dt::DeleteObj(f1));
  EXPECT_EQ(Order(), (std::vector{f2, a, b, c}));
}

TEST_F(DrawingOrder, APaperFillIsKeptInTheFileAndOtherNegativeColoursAreRefused) {
  EXPECT_FALSE(dt::ColourFill(-2));
  const dt::reference fill = PaperSquare(0);
  ASSERT_NE(fill, 0);
  const auto file = (std::filesystem::temp_directory_path() / ("drawing_order_paper-" + std::to_string(::getpid()) + ".hdw")).string();
  ASSERT_TRUE(dt::SaveDocument(dt::ActiveDocument(), file));
  // Drops the document in memory, so the objects inspected below can come only from the file.
  host::inspect::Reset();
  ASSERT_NE(dt::OpenDocument(file, false), 0);
  std::filesystem::remove(file);
  int fills = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (const auto* h = std::get_if<host::HatchData>(&o.data)) {
      ++fills;
      EXPECT_TRUE(h->paper);
      EXPECT_EQ(h->fill, -1);
      EXPECT_EQ(h->boundary.size(), 3u);
    }
  }
  EXPECT_EQ(fills, 1);
}

}  // namespace
