#include <memory>

#include "symdoc/forms/cut_line_dialog.h"
#include "symdoc/forms/dim_chain_dialog.h"
#include "symdoc/forms/leader_line_dialogs.h"
#include "symdoc/forms/font_dialog.h"
#include "symdoc/forms/marker_ee_dialog.h"
#include "symdoc/forms/messages.h"
#include "symdoc/forms/section_dialog.h"
#include "symdoc/forms/uni_marker_dialog.h"
#include "symdoc/symbols/chain_leader.h"
#include "symdoc/symbols/comb_leader.h"
#include "symdoc/symbols/cut_line.h"
#include "symdoc/symbols/dim_chain.h"
#include "symdoc/symbols/section_line.h"
#include "symdoc/symbols/marker_ee.h"
#include "symdoc/symbols/uni_marker.h"
#include "symdoc_test_support.h"
#include "ui/driver.h"
#include "ui/layout_check.h"
#include "ui/messagebox.h"

#include <nlohmann/json.hpp>

namespace symdoc {
namespace {

class DialogConventionsTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
  }
};

TEST_F(DialogConventionsTest, NoControlCoversAnotherOrLeavesItsDialog) {
  CCutLine line;
  CUniMarker marker;
  CMarkerEE markerEe;
  CDimensionChain chain;
  CSection section;
  CChainLine chainLine;
  CCombLine comb;
  std::vector<std::unique_ptr<ui::mfc::CDialog>> dialogs;
  dialogs.push_back(std::make_unique<CDialogCutLine>(line, true));
  dialogs.push_back(std::make_unique<CDialogCutLineSettings>(line.Line()));
  dialogs.push_back(std::make_unique<CDialogFont>());
  dialogs.push_back(std::make_unique<CDialogUniMarker>(marker, true));
  dialogs.push_back(std::make_unique<CDialogUniMarkerSettings>(marker.Marker()));
  dialogs.push_back(std::make_unique<CDialogMarkerEE>(markerEe, true));
  dialogs.push_back(std::make_unique<CDialogSettingsMarker>(markerEe));
  dialogs.push_back(std::make_unique<CatMessageBox>("?"));
  dialogs.push_back(std::make_unique<CDialogDimensionChain>(chain, true));
  dialogs.push_back(std::make_unique<CDialogDCSettings>(chain.Chain()));
  dialogs.push_back(std::make_unique<CDialogDimChainEdit>(chain));
  dialogs.push_back(std::make_unique<CDialogSection>(section, true));
  dialogs.push_back(std::make_unique<CDialogChainLine>(chainLine, true));
  dialogs.push_back(std::make_unique<CDialogCombLine>(comb, true));
  dialogs.push_back(std::make_unique<CDialogCombLineSettings>(comb));
  for (const auto& dialog : dialogs) {
    const std::vector<std::string> faults = ui::LayoutFaults(*dialog);
    EXPECT_TRUE(faults.empty()) << dialog->Caption() << ": " << (faults.empty() ? "" : faults.front());
  }
}

TEST_F(DialogConventionsTest, TheLibraryMessagesAnswerAsTheirButtonsSay) {
  const struct {
    const char* button;
    int answer;
  } cases[] = {{"#1101", kAnswerYes}, {"#1104", kAnswerYesToAll}, {"#1102", kAnswerNo}, {"#1106", kAnswerCancel}};
  for (const auto& c : cases) {
    CatMessageBox box("Заменить стиль?");
    ui::TheDriver().Load(nlohmann::json::parse(std::string(R"([{"form": "CatMessageBox"}, {"click": ")") + c.button +
                                               R"("}])"));
    EXPECT_EQ(box.DoModal(), c.answer) << c.button;
  }
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"message": "Yes", "text": "Сообщение библиотеки Стиль?"},
      {"message": "OK", "text": "Значение Параметры должно лежать в диапазоне 1 ... 1000"}])"));
  EXPECT_EQ(AskYesNoBox("Стиль", kStrCaption), ui::IDYES);
  RangeMessage(kStrParameters, 1, 1000);
  EXPECT_TRUE(Traced("Значение Параметры должно лежать в диапазоне 1 ... 1000"));
}

}  // namespace
}  // namespace symdoc
