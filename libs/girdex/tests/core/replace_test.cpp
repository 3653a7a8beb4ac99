// Command 51: the sections a construction uses and their replacement.
#include <gtest/gtest.h>

#include "girdex/base/ids.h"
#include "girdex/base/records.h"
#include "girdex_fixture.h"
#include "hostapi/draw.h"
#include "hostapi/macro_edit.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/sortament.h"
#include "girdex/forms/change_profile_dialog.h"
#include "girdex/replace/replacement.h"
#include "girdex/replace/profile_types.h"

namespace girdex::testing {
namespace {

// Covers section replacement at two levels: the lookup of old and new section pairs, and the whole
// command played through its dialogs. The fixture draws members on a fresh sheet and reads back
// the parameter block stored in each member's macro. A test compares that block before and after
// the command, so it sees what the drawing holds and not what the dialog shows. The dialog steps
// are queued with Play before the command runs, because the run consumes them.
ProfileStruct Section(int gost, float h, float w, float t, float radius = 0) {
  ProfileStruct b{};
  b.gost = static_cast<std::uint16_t>(gost);
  b.height = h, b.width = w, b.thickness = t, b.radius = radius;
  return b;
}

// Two sections are the same type when standard, height, width and thickness agree. With duplicate
// sources the later pair wins: 50x50x5 is mapped first to 63x63x5 and then to itself, so index 1
// is found. Once the identity pair is dropped, the same lookup gives index 0, and a section of
// another standard gives no index at all.
TEST(ProfileTypes, SectionsAreStandardAndSizesOnly) {
  std::vector<ProfileType> used{TypeOf(Section(kGost8509, 50, 50, 5, 5.5f))};
  EXPECT_FALSE(IsNewType(used, Section(kGost8509, 50, 50, 5, 7)));  // radius travels with it
  EXPECT_TRUE(IsNewType(used, Section(kGost19771, 50, 50, 5)));
  std::vector<TypeProf> pairs{{TypeOf(Section(kGost8509, 50, 50, 5)), TypeOf(Section(kGost8509, 63, 63, 5))},
                              {TypeOf(Section(kGost8509, 50, 50, 5)), TypeOf(Section(kGost8509, 50, 50, 5))}};
  EXPECT_EQ(FindPairForType(pairs, Section(kGost8509, 50, 50, 5)), 1u);  // the last pair
  DropIdentityPairs(pairs);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(FindPairForType(pairs, Section(kGost8509, 50, 50, 5)), 0u);
  EXPECT_EQ(FindPairForType(pairs, Section(kGost8510, 50, 50, 5)), std::nullopt);
  EXPECT_EQ(TypeText(TypeOf(Section(kGost8509, 50, 50, 5))),
            "50x5      ГОСТ 8509-86   Сталь прокатная угловая равнополочная");
}

class Replace : public GirdexTest {
 protected:
  void SetUp() override {
    GirdexTest::SetUp();
    NewSheet();
  }
  dt::reference Member(double y) {
    dt::LineSeg(0, y, 1000, y, dt::kStyleMain);
    Play((R"([{"request": "cursor", "value": {"pick": [500, )" + std::to_string(y) +
          R"(]}}, {"form": "Профиль", "click": "#1"}, {"request": "cursor", "cancel": true}])")
             .c_str());
    library->Run(ids::kCmdNewProfile);
    dt::reference macro = 0;
    const dt::reference it = dt::CreateIterator(dt::MACRO_OBJ, 0);
    // The loop runs to the end on purpose: the last macro met is taken as the member just made, so
    // the result depends on new macros coming last in the iteration.
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
      macro = o;
    dt::DeleteIterator(it);
    return macro;
  }
  static ProfileStruct Block(dt::reference macro) {
    ProfileStruct b{};
    dt::GetMacroParam(macro, &b, sizeof b);
    return b;
  }
};

TEST_F(Replace, WithoutMembersTheDialogClosesWithTheError) {
  library->Run(ids::kCmdReplaceProfiles);
  EXPECT_TRUE(Traced("В документе не найдено ни одного профиля"));
}

TEST_F(Replace, AReplacedSectionRebuildsItsMembersWithTheNewTableValues) {
  // Both members come from the same form defaults and so share one section; a single replacement
  // has to reach both.
  const dt::reference a = Member(0), b = Member(200);
  const ProfileStruct before = Block(a);
  Play(R"([{"form": "Замена профилей", "click": "#2218"},
           {"form": "Выбор профиля", "choose": "#129", "index": 1},
           {"type": "#132", "text": "63"}, {"type": "#131", "text": "40"}, {"type": "#128", "text": "5"},
           {"click": "#1"},
           {"form": "Замена профилей", "click": "#1"}])");
  library->Run(ids::kCmdReplaceProfiles);
  // A dialog step that fails shows up only in the trace, so without this check a broken script
  // could pass for a wrong replacement.
  EXPECT_FALSE(Traced("error: step"));
  for (dt::reference m : {a, b}) {
    const ProfileStruct after = Block(m);
    EXPECT_EQ(after.gost, kGost8510);
    EXPECT_EQ(after.height, 63);
    EXPECT_EQ(after.width, 40);
    EXPECT_EQ(after.thickness, 5);
    EXPECT_NE(after.massPerMetre, before.massPerMetre);  // the new size's row
    // Marking and quantity belong to the member, not to its section, and must survive the rebuild.
    EXPECT_EQ(FieldText(after.marking), FieldText(before.marking));
    EXPECT_EQ(after.quantity, before.quantity);
  }
}

// The replacement is set up as in the test above, then its row is selected and excluded before OK.
// The section must be the old one again, although the dialog was accepted and not cancelled.
TEST_F(Replace, ReplaceThenExcludeReturnsTheSectionAndChangesNothing) {
  const dt::reference a = Member(0);
  const ProfileStruct before = Block(a);
  Play(R"([{"form": "Замена профилей", "click": "#2218"},
           {"form": "Выбор профиля", "choose": "#129", "index": 1},
           {"type": "#132", "text": "63"}, {"type": "#131", "text": "40"}, {"type": "#128", "text": "5"},
           {"click": "#1"},
           {"form": "Замена профилей", "choose": "#2214", "index": 0},
           {"click": "#2217"},
           {"click": "#1"}])");
  library->Run(ids::kCmdReplaceProfiles);
  EXPECT_FALSE(Traced("error: step"));
  EXPECT_EQ(Block(a).gost, before.gost);
  EXPECT_EQ(Block(a).height, before.height);
}

}  // namespace
}  // namespace girdex::testing
