#include "symdoc/forms/external_element_dialog.h"

#include <nlohmann/json.hpp>

#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/symbols/external_element.h"
#include "symdoc/symbols/marker_ee.h"
#include "symdoc_test_support.h"
#include "ui/driver.h"

namespace symdoc {
namespace {

class ExternalElementDialogTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
  }
  static void Steps(const char* json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  static double NextNumber() {
    return ReadAttrDouble(appbase::GetDocument2D()->Reference(), kNextDetailNumberKey);
  }
};

TEST_F(ExternalElementDialogTest, NumbersFollowOnEveryCloseAndAnEditNeverLowersThem) {
  {
    CExternalElement e;
    CDialogExternalElement dialog(e, true);
    Steps(R"([{"form": "CDialogExternalElement"}, {"click": "#1"}])");
    ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
    EXPECT_EQ(e.Ref().number, 1) << "the first of the document";
  }
  EXPECT_EQ(NextNumber(), 2);
  {
    CExternalElement e;
    CDialogExternalElement dialog(e, true);
    Steps(R"([{"form": "CDialogExternalElement"}, {"type": "#1057", "text": "5"}, {"click": "#2"}])");
    ASSERT_EQ(dialog.DoModal(), ui::mfc::IDCANCEL);
    EXPECT_EQ(e.Ref().number, 0) << "Cancel leaves the reference";
  }
  EXPECT_EQ(NextNumber(), 2) << "the number the dialog showed is written back, not the one typed";
  WriteAttrDouble(appbase::GetDocument2D()->Reference(), kNextDetailNumberKey, 12, kAttributeFile);
  {
    CExternalElement e;
    e.Ref().number = 7, e.Ref().viewNumber = -1;
    CDialogExternalElement dialog(e, false);
    Steps(R"([{"form": "CDialogExternalElement"}, {"click": "#1"}])");
    ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
    EXPECT_FALSE(dialog.changed);
  }
  EXPECT_EQ(NextNumber(), 12) << "an edited reference 7 leaves the next number: 8 .. 11 are given";
  {
    CExternalElement e;
    e.Ref().number = 20, e.Ref().viewNumber = -1;
    CDialogExternalElement dialog(e, false);
    Steps(R"([{"form": "CDialogExternalElement"}, {"click": "#1"}])");
    ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  }
  EXPECT_EQ(NextNumber(), 21) << "one numbered beyond it moves it on";
}

TEST_F(ExternalElementDialogTest, TheLabelTextsTypedJoinTheHistoriesTheNextReferenceOffers) {
  {
    CExternalElement e;
    CDialogExternalElement dialog(e, true);
    Steps(R"([{"form": "CDialogExternalElement"}, {"click": "#1054"}, {"type": "#1079", "text": "А"},
              {"type": "#1080", "text": "Узел"}, {"focus": "#1057"}, {"click": "#1"}])");
    ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
    EXPECT_EQ(dialog.ReadSetting("EELabel"), "А$");
    EXPECT_EQ(dialog.ReadSetting("EENumDesign"), "Узел$");
    EXPECT_EQ(dialog.ReadSetting("EENumDesignLast"), "Узел");
  }
  CExternalElement e;
  CDialogExternalElement dialog(e, true);
  Steps(R"([{"form": "CDialogExternalElement"}, {"click": "#1054"}, {"type": "#1079", "text": "Б"},
            {"focus": "#1080"}, {"choose": "#1079", "item": "А"}, {"choose": "#1080", "item": "Узел"},
            {"click": "#1"}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_EQ(e.Ref().designation, "А") << "chosen from the first reference's list";
  EXPECT_EQ(e.Ref().lowerText, "Узел");
  EXPECT_EQ(dialog.ReadSetting("EELabel"), "А$Б$") << "the new text joins the list";
}

TEST_F(ExternalElementDialogTest, HiddenLabelsAutoSheetsAndAScaleThatDoesNotParse) {
  CExternalElement e;
  e.Ref().designation = "$А", e.Ref().sheet = -kAnySheet, e.Ref().lowerSheet = 4, e.Ref().outsideRebuild = true;
  CDialogExternalElement dialog(e, false);
  Steps(R"([{"form": "CDialogExternalElement"}, {"type": "#1057", "text": "3"}, {"click": "#1063"}, {"click": "#1"}])");
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_EQ(dialog.hideDesignation, 1) << "shown without the mark, with the box on";
  EXPECT_EQ(e.Ref().designation, "$А");
  EXPECT_EQ(e.Ref().sheet, -kAnySheet) << "auto and hidden";
  EXPECT_EQ(e.Ref().lowerSheet, -4);
  EXPECT_EQ(e.Ref().number, 3);
  EXPECT_TRUE(dialog.changed);
  EXPECT_FALSE(e.Ref().outsideRebuild);
  // The scale box of an edited reference is disabled and shows nothing here: 0 becomes 0.01.
  EXPECT_DOUBLE_EQ(e.Ref().detailScale, 0.01);
}

}  // namespace
}  // namespace symdoc
