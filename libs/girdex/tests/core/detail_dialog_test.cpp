// The member's detail-mode dialog 249 and the sortament pictures of the size dialog.
#include <gtest/gtest.h>

#include "girdex/base/records.h"
#include "girdex/forms/profile_dialog.h"
#include "girdex/forms/size_dialog.h"
#include "girdex_fixture.h"
#include "hostapi/draw.h"
#include "girdex/members/profile.h"
#include "girdex/members/sortament.h"

namespace girdex::testing {
namespace {

// Runs the profile dialog on members built in memory with the detail-mode bit set, feeds it
// scripted input and compares the member's block afterwards. An accepted run has to store the
// typed sizes and leave a drawn group behind; a cancelled one has to return false and leave the
// mark offset alone. The slide lookup is checked apart, with no sheet or script.
class DetailDialog : public GirdexTest {};

TEST_F(DetailDialog, StoresTheDrawnSizesAndRedrawsTheCopyOnOk) {
  NewSheet();
  struct Case {
    std::uint16_t gost;
    std::uint8_t flags;
    // Pointers to members let one script serve both cases: the 75 typed into #250 lands in height
    // for kGost8509, but in width for kGost8239 seen from the top.
    float ProfileStruct::*width;
    float ProfileStruct::*flange;
  };
  const Case cases[] = {
      {kGost8509, 0, &ProfileStruct::height, &ProfileStruct::thickness},
      {kGost8239, profile_flag::kTopView, &ProfileStruct::width, &ProfileStruct::webThickness},
  };
  for (const Case& c : cases) {
    Profile member;
    member.block.gost = c.gost;
    member.block.flags = c.flags;
    member.block.x2 = 1000;
    member.state |= 0x10;  // detail mode
    Play(R"([{"form": "Параметры профиля", "type": "#250", "text": "75"},
             {"type": "#251", "text": "6"},
             {"type": "#252", "text": "22"},
             {"type": "#2125", "text": "30"},
             {"click": "#1"}])");
    ASSERT_TRUE(RunProfileDialog(member, nullptr, false)) << c.gost;
    EXPECT_FLOAT_EQ(member.block.*c.width, 75) << c.gost;
    EXPECT_FLOAT_EQ(member.block.*c.flange, 6) << c.gost;
    EXPECT_FLOAT_EQ(member.block.holeDiameter, 22);
    EXPECT_FLOAT_EQ(member.block.markOffset, 30);
    EXPECT_NE(member.outlineGroup, 0u);
    // The member still holds the group after OK, so it is deleted here to keep the next case's
    // sheet empty of it.
    dt::DeleteGroup(member.outlineGroup);
  }
  Profile kept;
  kept.state |= 0x10;
  const float offset = kept.block.markOffset;
  // The 33 is typed before the cancel, so an edit written straight to the block would show up
  // against the saved offset.
  Play(R"([{"form": "Параметры профиля", "type": "#2125", "text": "33"}, {"click": "#2"}])");
  EXPECT_FALSE(RunProfileDialog(kept, nullptr, false));
  EXPECT_FLOAT_EQ(kept.block.markOffset, offset);
}

TEST(SortamentPicture, EachStandardHasItsSlide) {
  EXPECT_EQ(SortamentSlide(kGost8509, false), 138);
  EXPECT_EQ(SortamentSlide(kGost8510, false), 139);
  EXPECT_EQ(SortamentSlide(kGost8240, false), 144);
  EXPECT_EQ(SortamentSlide(kGost8240, true), 145);
  EXPECT_EQ(SortamentSlide(kGost8278, false), 146);
  EXPECT_EQ(SortamentSlide(1234, false), 0);
}

}  // namespace
}  // namespace girdex::testing
