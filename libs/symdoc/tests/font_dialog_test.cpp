#include "symdoc/forms/font_dialog.h"

#include <nlohmann/json.hpp>

#include "symdoc_test_support.h"
#include "ui/driver.h"

namespace symdoc {
namespace {

class FontDialogTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
  }
  static void Steps(const std::string& json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
};

TEST_F(FontDialogTest, TheLibraryDefaultComesBackUnchangedAndLeavesNoSampleBehind) {
  CFontParams font;
  Steps(R"([{"form": "CDialogFont"}, {"click": "#1"}])");
  ASSERT_TRUE(EditFont(font));
  EXPECT_EQ(font.flags, 2624);
  EXPECT_EQ(font.fontName, "GOST type A");
  EXPECT_EQ(font.height, 3.5);
  EXPECT_EQ(font.narrowing, 1.0);
  // The samples were temporary: nothing of them stays in the drawing.
  EXPECT_TRUE(host::inspect::ActiveDocument()->objects.empty());
}

TEST_F(FontDialogTest, TheStyleWordFollowsTheBoxesAndCancelKeepsTheFont) {
  CFontParams font;
  font.flags = kFontNotUnderlined + kFontNormal + kFontUpright;
  Steps(R"([{"form": "CDialogFont"}, {"click": "#1088"}, {"click": "#1089"}, {"click": "#1"}])");
  ASSERT_TRUE(EditFont(font));
  EXPECT_EQ(font.flags, 1024 + 256 + 128);
  const CFontParams before = font;
  Steps(R"([{"form": "CDialogFont"}, {"click": "#1087"}, {"choose": "#1083", "item": "Arial"}, {"click": "#2"}])");
  EXPECT_FALSE(EditFont(font));
  EXPECT_EQ(font.flags, before.flags);
  EXPECT_EQ(font.fontName, before.fontName);
}

TEST_F(FontDialogTest, ACommaHeightAndValuesOutsideTheListsKeepTheirMeaning) {
  CFontParams font;
  font.fontName = "Нет такого";
  font.narrowing = 0.9;
  Steps(R"([{"form": "CDialogFont"}, {"type": "#1085", "text": "3,5"}, {"click": "#1"}])");
  ASSERT_TRUE(EditFont(font));
  EXPECT_EQ(font.height, 3.5);
  EXPECT_EQ(font.fontName, "Нет такого");
  EXPECT_EQ(font.narrowing, 0.9);
  Steps(R"([{"form": "CDialogFont"}, {"choose": "#1086", "item": "1.50"}, {"type": "#1085", "text": "7.00"},
            {"click": "#1"}])");
  ASSERT_TRUE(EditFont(font));
  EXPECT_EQ(font.narrowing, 1.5);
  EXPECT_EQ(font.height, 7);
}

}  // namespace
}  // namespace symdoc
