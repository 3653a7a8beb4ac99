/*
 * Checks how a bar and a rectangle are exposed to the host as objects edited by hot points, and
 * how a bar is stored in its macro. A bar is drawn into a macro whose parameter block holds its
 * points; MakeLibObject then gives an object by type, whose hot points are read, moved and finally
 * released. The fixture attaches the active document first, since drawing goes through it.
 */
#include <gtest/gtest.h>

#include <variant>

#include "zavizadu/objects/bar_model.h"
#include "host/inspect.h"
#include "zavizadu/objects/lib_objects.h"
#include "host/macro_editing.h"
#include "hostapi/lib_object.h"
#include "hostapi/objects.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

class LibObjectsTest : public testing::ZavizaduTest {
 protected:
  // The order matters: the sheet must exist before AttachActiveDocument can find an active
  // document.
  void SetUp() override {
    ZavizaduTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
    ASSERT_TRUE(appbase::BindMath2D());
    app_.libDir = testing::InstalledRoot() + "/libs/Zavizadu/";
  }
  // A bar from (100, 50) through three more points.
  dt::reference DrawBar() {
    // Points are given in drawing coordinates, but the model keeps the later ones relative to the
    // first: (500, 250) becomes (400, 200).
    CBarModel bar;
    bar.AddPoint(100, 50);
    bar.AddPoint(300, 50);
    bar.AddPoint(300, 250);
    bar.AddPoint(500, 250);
    return bar.Draw(false, false, false);
  }
  std::size_t Lines(dt::reference macro) const {
    std::size_t n = 0;
    // Counts only segments whose direct owner is the macro; other objects on the sheet do not
    // affect the result.
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (o.owner.value() == macro && std::holds_alternative<host::SegmentData>(o.data)) ++n;
    }
    return n;
  }
};

TEST_F(LibObjectsTest, BarIsStoredAsItsRecordAndServedByItsHotPoints) {
  const dt::reference macro = DrawBar();
  ASSERT_NE(macro, 0);
  const auto& stored = std::get<host::MacroData>(host::inspect::FindObject(macro)->data).userParams;
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->command, kBarObjectType);
  // Three leading values, then an x and a y for each of the three points after the origin.
  ASSERT_EQ(stored->values.size(), 3u + 6u);
  EXPECT_EQ(stored->values[1].integer, 3);
  EXPECT_EQ(stored->values[2].real, 100.0);
  // The third point's x sits at index 3 + 2 × 2 = 7 and is relative: 500 - 100 = 400.
  EXPECT_EQ(stored->values[7].real, 400.0);
  EXPECT_EQ(Lines(macro), 3u);

  // The host's edit of the macro by its hot points.
  host::EditMacro(macro, [&] {
    dt::ILibHPObject* object = nullptr;
    MakeLibObject(dt::kLibObjectHotPoints, kBarObjectType, &object);
    // Inside the lambda a failed ASSERT leaves only the lambda; the test body goes on after
    // EditMacro.
    ASSERT_NE(object, nullptr);
    dt::LibHotPoint p;
    std::vector<dt::LibHotPoint> points;
    for (int i = 0; object->GetHotPoint(&p, i) != 0; ++i) points.push_back(p);
    ASSERT_EQ(points.size(), 4u);
    // Hints count from 1 while indices count from 0, and the origin is hot point 0.
    EXPECT_EQ(points[0].hint, "1");
    EXPECT_EQ(points[3].hint, "4");
    EXPECT_EQ(points[3].x, 400.0);
    EXPECT_EQ(points[3].y, 200.0);
    char hint[dt::kHotPointHintSize] = {};
    EXPECT_EQ(object->GetHotPointHint(3, hint), 1);
    EXPECT_EQ(object->GetHotPointHint(4, hint), 0);

    // The origin moved by (5, 0): the other points keep their place in the drawing.
    dt::LibHotPoint origin;
    origin.x = 5;
    // The new position is read relative to the present origin, so the origin's x becomes 100 + 5 =
    // 105. Each later point loses 5 to stay in place: 200 becomes 195, and 105 + 195 is still 300.
    EXPECT_EQ(object->SetHotPoint(&origin, 0), 1);
    const CBarModel& model = static_cast<CLibObjBar*>(object)->Model();
    EXPECT_EQ(model.dOriginX, 105.0);
    EXPECT_EQ(model.points[0].first, 195.0);
    EXPECT_EQ(model.points[2].first, 395.0);
    // Four points give indices 0 to 3, so 4 is refused.
    EXPECT_EQ(object->SetHotPoint(&origin, 4), 0);
    object->Release();
  });
}

TEST_F(LibObjectsTest, OneSegmentIsDrawnAsABand) {
  CBarModel bar;
  bar.AddPoint(0, 0);
  bar.AddPoint(1000, 0);
  const dt::reference macro = bar.Draw(false, false, false);
  // A single segment gives four lines, where the three-segment bar above gives just one line per
  // segment.
  EXPECT_EQ(Lines(macro), 4u);
}

TEST_F(LibObjectsTest, DamagedBarBlockKeepsTheRecord) {
  // A stored count far beyond the points the block holds.
  class HugeBar : public appbase::CMacroParam {
   public:
    void Exchange() override {
      // The values go out in the order a bar's block uses: version, count, origin x, then point
      // coordinates. The count claims 50,000,000 points, but one pair follows.
      std::int32_t version = 1, count = 50000000;
      double stored = 100, x = 1;
      ExchangeInt(version);
      ExchangeInt(count);
      ExchangeReal(stored);
      ExchangeReal(x);
      ExchangeReal(x);
    }
  } huge;
  dt::Macro(0);
  dt::LineSeg(0, 0, 10, 0, 1);
  const dt::reference macro = dt::EndObj();
  ASSERT_TRUE(huge.WriteToMacroDoc(macro, kBarObjectType, "zavizadu.dtw", "", true, true, false));
  CBarModel bar;
  EXPECT_FALSE(bar.LoadFromMacro(macro));
  // A failed load must leave the model empty, without the stored count, so that nothing later
  // loops over points that were never read.
  EXPECT_EQ(bar.nCount, 0);
  EXPECT_TRUE(bar.points.empty());
}

TEST_F(LibObjectsTest, ElementTypesGetNoObjectOthersARectangle) {
  for (const int type : {101, 102, 103, 108, 111}) {
    dt::ILibHPObject* object = nullptr;
    MakeLibObject(dt::kLibObjectHotPoints, type, &object);
    EXPECT_EQ(object, nullptr) << type;
  }
  // Any other kind makes nothing and leaves the host's pointer as it was.
  int marker = 0;
  // The address of a local int serves as a recognisable non-null value. It is compared but never
  // dereferenced.
  dt::ILibHPObject* const untouched = reinterpret_cast<dt::ILibHPObject*>(&marker);
  dt::ILibHPObject* kept = untouched;
  EXPECT_EQ(MakeLibObject(2, kBarObjectType, &kept), appbase::GetDocument2D()->Reference());
  EXPECT_EQ(kept, untouched);
  dt::ILibHPObject* object = nullptr;
  MakeLibObject(dt::kLibObjectHotPoints, 7, &object);
  ASSERT_NE(object, nullptr);
  dt::LibHotPoint p;
  // Type 7 is not among the element types above, so it gets the rectangle, with hot points 0 to 5.
  EXPECT_EQ(object->GetHotPoint(&p, 5), 1);
  EXPECT_EQ(p.x, 100.0);
  EXPECT_EQ(p.y, 50.0);
  EXPECT_EQ(object->GetHotPoint(&p, 6), 0);
  char hint[dt::kHotPointHintSize] = {};
  EXPECT_EQ(object->GetHotPointHint(5, hint), 1);
  EXPECT_STREQ(hint, "Тяни за точку");
  EXPECT_EQ(object->GetHotPointHint(6, hint), 0);
  // Starts non-null, so the check below shows that a refused interface also clears the caller's
  // pointer.
  void* other = &p;
  EXPECT_EQ(object->QueryInterface("{00000000-0000-0000-0000-000000000001}", &other), dt::com::E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);

  // Hot point 3 moved to y = -7.5: width 15.
  dt::LibHotPoint moved;
  moved.y = -7.5;
  // The drag distance counts for both sides and its sign is dropped: 2 × 7.5 = 15.
  EXPECT_EQ(object->SetHotPoint(&moved, 3), 1);
  EXPECT_EQ(static_cast<CLibObjRect*>(object)->Params().width, 15.0);
  object->Release();
}

}  // namespace
}  // namespace zavizadu
