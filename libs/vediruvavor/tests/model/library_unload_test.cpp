#include <gtest/gtest.h>

#include "fake_host.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/transitions.h"
#include "vediruvavor/moves/move_vent.h"

namespace {

// What the floors above the frame keep for the library's life goes with the frame, so the next run
// starts without the last one's series of edits or table rows.
TEST(VentLibraryUnload, DropsTheEditSeriesAndTheRoundTransitionsRows) {
  FakeHost host;
  vent::Frame::Instance().EnsureObjects();
  vent::MoveState().axis = 45;
  vent::MoveState().objects = 3;
  EXPECT_FALSE(vent::GetCirCirTable(vent::types::kCirCirTransition));  // no command, no database: no rows
  ASSERT_NE(vent::CirCirTable(), nullptr);
  vent::Frame::Unload();
  EXPECT_EQ(vent::LoadedFrame(), nullptr);
  EXPECT_EQ(vent::CirCirTable(), nullptr);
  EXPECT_EQ(vent::MoveState().axis, vent::CMoveVent::kNoAxis);
  EXPECT_EQ(vent::MoveState().objects, 0);
}

}  // namespace
