#include <gtest/gtest.h>

#include <cmath>

#include "host/inspect.h"
#include "host/macro_editing.h"
#include "hostapi/api2d.h"

namespace {

class MacroEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    ASSERT_NE(dt::CreateDocument(r), 0);
  }

  // A library macro drawn at the origin (a segment from (0, 0) to (10, 0)) and stored.
  static dt::reference StoredMacro(int command = 4002) {
    const dt::reference group = dt::NewGroup(1);
    dt::Macro(0);
    dt::LineSeg(0, 0, 10, 0, 1);
    const dt::reference macro = dt::EndObj();
    dt::EndGroup();
    const std::uint8_t block[4] = {1, 2, 3, 4};
    dt::SetMacroParam(macro, block, 4, "/libs/Boltset/Boltset.dtw", "", command);
    dt::StoreTmpGroup(group);
    return macro;
  }

  static dt::LineSegParam Segment(dt::reference macro) {
    return dt::SegmentsOf(macro).at(0).param;
  }
};

TEST_F(MacroEditing, ObjectZeroIsTheMacroUnderEditAndOnlyDuringTheEdit) {
  const dt::reference macro = StoredMacro();
  double x = 0, y = 0, angle = 0;
  EXPECT_EQ(dt::EditMacroMode(), 0);
  EXPECT_EQ(dt::GetMacroParamSize(0), 0);
  EXPECT_FALSE(dt::GetMacroPlacement(0, x, y, angle));
  host::EditMacro(macro, [&] {
    EXPECT_NE(dt::EditMacroMode(), 0);
    EXPECT_EQ(dt::GetMacroParamSize(0), 4);
    std::uint8_t block[4] = {};
    EXPECT_EQ(dt::GetMacroParam(0, block, 4), 4);
    EXPECT_EQ(block[3], 4);
    EXPECT_TRUE(dt::GetMacroPlacement(0, x, y, angle));
  });
  EXPECT_EQ(dt::EditMacroMode(), 0);
  EXPECT_EQ(host::LibraryMacros(), std::vector<dt::reference>{macro});
}

TEST_F(MacroEditing, PlacementMovesTheMacroWithItsPartsAbsolutelyOrInItsOwnFrame) {
  const dt::reference macro = StoredMacro();
  ASSERT_TRUE(dt::SetMacroPlacement(macro, 100, 50, 90));  // absolute
  double x = 0, y = 0, angle = 0;
  dt::GetMacroPlacement(macro, x, y, angle);
  EXPECT_EQ(std::make_tuple(x, y, angle), std::make_tuple(100.0, 50.0, 90.0));
  dt::LineSegParam s = Segment(macro);
  EXPECT_NEAR(s.x2, 100, 1e-9);
  EXPECT_NEAR(s.y2, 60, 1e-9);

  // Relative: 5 along its own x axis (now pointing up), then a quarter turn more about its point.
  host::EditMacro(macro, [] { EXPECT_TRUE(dt::SetMacroPlacement(0, 5, 0, 90, dt::kPlaceRelative)); });
  dt::GetMacroPlacement(macro, x, y, angle);
  EXPECT_NEAR(x, 100, 1e-9);
  EXPECT_NEAR(y, 55, 1e-9);
  EXPECT_EQ(angle, 180);
  s = Segment(macro);
  EXPECT_NEAR(s.x2, 90, 1e-9);
  EXPECT_NEAR(s.y2, 55, 1e-9);
  EXPECT_FALSE(dt::SetMacroPlacement(macro, 0, 0, 0, 7)) << "no such mode";
  EXPECT_FALSE(dt::SetMacroPlacement(0, 0, 0, 0)) << "no edit";
}

TEST_F(MacroEditing, AMacroStoredDuringTheEditReplacesTheEditedOne) {
  const dt::reference keep = StoredMacro();
  const dt::reference edited = StoredMacro();
  dt::reference replacement = 0;
  host::EditMacro(edited, [&] {
    replacement = StoredMacro();
    EXPECT_EQ(dt::GetMacroParamSize(0), 4) << "object 0 follows the replacement";
    EXPECT_TRUE(dt::SetMacroPlacement(0, 1, 2, 0));
  });
  EXPECT_FALSE(dt::ExistObj(edited));
  EXPECT_TRUE(dt::ExistObj(replacement));
  EXPECT_TRUE(dt::ExistObj(keep));
  EXPECT_EQ(host::LibraryMacros(), (std::vector<dt::reference>{keep, replacement}));
  // Outside an edit a stored macro replaces nothing.
  StoredMacro();
  EXPECT_EQ(host::LibraryMacros().size(), 3u);
}

}  // namespace
