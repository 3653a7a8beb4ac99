// Support blocks from elsewhere: any bytes over a support's block are refused or drawn in every view
// without harm (the sanitizers of the test build watch the drawing).

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "ziru/frame/library_command.h"
#include "test_support.h"

namespace ziru {
namespace {

class SupportBlocks : public testing::HostTest {};

TEST_F(SupportBlocks, AnyBytesAreRefusedOrDrawn) {
  std::mt19937 random(2091);
  for (int command : {27, 28, 29, 30, 42}) {
    int drawn = 0;
    for (int round = 0; round < 150; ++round) {
      auto element = CreateElement(command);
      ASSERT_TRUE(element);
      std::vector<std::uint8_t> block = element->GetBlock();
      // Half the rounds keep the defaults and change a few bytes; the others are noise throughout.
      const bool noise = round % 2 == 1;
      for (std::size_t i = 9; i < block.size(); ++i)
        if (noise || random() % 16 == 0) block[i] = static_cast<std::uint8_t>(random());
      element->SetBlock(block);
      for (int view = 0; view <= 14; ++view) {
        if (!element->CanView(view) || !element->SetView(view) || !element->SizesDrawable()) continue;
        testing::RecordingCanvas canvas;
        element->Draw(canvas, view);
        BasePos pos;
        element->GetBasePos(1, pos);
        ++drawn;
      }
    }
    EXPECT_GT(drawn, 0) << command;
  }
}

}  // namespace
}  // namespace ziru
