/*
 * Checks which drawing objects IsTempLibMacro accepts, using macros that carry differently filled
 * parameter blocks, a macro without a block and a bare line.
 */
#include "dadezuvo/app/temp_lib_param.h"

#include <gtest/gtest.h>

#include "dadezuvo_host_test.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace dadezuvo {
namespace {

class TempLibParamTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
  }
  static dt::reference NewMacro() {
    dt::Macro(0);
    dt::LineSeg(0, 0, 10, 0, 1);
    return dt::EndObj();
  }
};

TEST_F(TempLibParamTest, OnlyMacrosMarkedTemporaryMatch) {
  const dt::reference marked = NewMacro();
  ASSERT_TRUE(WriteTempLibBlock(marked));
  EXPECT_TRUE(IsTempLibMacro(marked));

  // An empty name in the block still counts as temporary, so a match must not insist on the name
  // being there.
  const dt::reference unnamed = NewMacro();
  CTempLibParam block;
  ASSERT_TRUE(block.WriteToMacroDoc(unnamed, kTempLibCommand, "Dadezuvo TMP_LIB", "", true, false, false));
  EXPECT_TRUE(IsTempLibMacro(unnamed));

  // Command and text are the library's own constants here; the foreign name alone makes the match
  // fail.
  const dt::reference otherName = NewMacro();
  ASSERT_TRUE(block.WriteToMacroDoc(otherName, kTempLibCommand, kTempLibText, "Светильник", true, false, false));
  EXPECT_FALSE(IsTempLibMacro(otherName));

  EXPECT_FALSE(IsTempLibMacro(NewMacro()));  // no block at all
  EXPECT_FALSE(IsTempLibMacro(dt::LineSeg(0, 0, 1, 1, 1)));  // no macro
}

}  // namespace
}  // namespace dadezuvo
