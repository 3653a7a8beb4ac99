#include <memory>

#include "dialogs/cut_line_dialog.h"
#include "dialogs/font_dialog.h"
#include "dialogs/marker_ee_dialog.h"
#include "dialogs/uni_marker_dialog.h"
#include "symbols/cut_line.h"
#include "symbols/marker_ee.h"
#include "symbols/uni_marker.h"
#include "symdoc_test_support.h"
#include "ui/layout_check.h"

namespace symdoc {
namespace {

class DialogLayoutTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
  }
};

TEST_F(DialogLayoutTest, NoControlCoversAnotherOrLeavesItsDialog) {
  CCutLine line;
  CUniMarker marker;
  CMarkerEE markerEe;
  std::vector<std::unique_ptr<ui::mfc::CDialog>> dialogs;
  dialogs.push_back(std::make_unique<CDialogCutLine>(line, true));
  dialogs.push_back(std::make_unique<CDialogCutLineSettings>(line.Line()));
  dialogs.push_back(std::make_unique<CDialogFont>());
  dialogs.push_back(std::make_unique<CDialogUniMarker>(marker, true));
  dialogs.push_back(std::make_unique<CDialogUniMarkerSettings>(marker.Marker()));
  dialogs.push_back(std::make_unique<CDialogMarkerEE>(markerEe, true));
  dialogs.push_back(std::make_unique<CDialogSettingsMarker>(markerEe));
  for (const auto& dialog : dialogs) {
    const std::vector<std::string> faults = ui::LayoutFaults(*dialog);
    EXPECT_TRUE(faults.empty()) << dialog->Caption() << ": " << (faults.empty() ? "" : faults.front());
  }
}

}  // namespace
}  // namespace symdoc
