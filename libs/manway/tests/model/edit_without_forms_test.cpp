#include <cstdint>
#include <vector>

#include "manway/cover/lid.h"
#include "manway/part/part_factory.h"
#include "manway/part/thing.h"
#include "test_support.h"

namespace manway {
namespace {

using testing::ManwayTest;
using EditWithoutFormsTest = ManwayTest;

std::vector<std::uint8_t> Stored(boltset::TabstractThing& thing) {
  const auto* data = static_cast<const std::uint8_t*>(thing.GetParamData());
  return {data, data + thing.GetParamSize()};
}

// The model alone has no dialog to show: an edit answers as Cancel does and changes nothing.
TEST_F(EditWithoutFormsTest, AnEditWithNoDialogInstalledChangesNothing) {
  const auto cover = CreateLid(kLidKind2008);
  const auto coverBefore = Stored(*cover);
  EXPECT_FALSE(cover->Edit());
  EXPECT_EQ(Stored(*cover), coverBefore);

  auto made = CreatePart(1009, nullptr, 450, 0.6, 200);
  ASSERT_NE(made, nullptr);
  const auto partBefore = Stored(*made);
  EXPECT_FALSE(made->Edit());
  EXPECT_EQ(Stored(*made), partBefore);
}

}  // namespace
}  // namespace manway
