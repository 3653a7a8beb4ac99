#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "symdoc/base/ids.h"
#include "symdoc/forms/font_dialog.h"
#include "symdoc/forms/marker_ee_dialog.h"
#include "symdoc/forms/uni_marker_dialog.h"
#include "symdoc/symbols/marker_ee.h"
#include "symdoc/symbols/uni_marker.h"
#include "symdoc_test_support.h"
#include "ui/canvas.h"
#include "ui/driver.h"
#include "ui/mfc/dialog.h"

namespace symdoc {
namespace {

// What the preview box of the dialogs shows, read off its canvas after every step, as a snapshot paints it.
class DialogPreviewsTest : public testing::SymdocTest {
 protected:
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
    ui::TheDriver().SetFormWatcher([this](ui::TForm& form) { shown_ = dynamic_cast<ui::mfc::CDialog*>(&form); });
    ui::TheDriver().SetTraceSink([this](const std::string&) { Look(); });
  }
  void TearDown() override {
    ui::TheDriver().SetFormWatcher({});
    ui::TheDriver().SetTraceSink({});
    SymdocTest::TearDown();
  }
  static void Steps(const std::string& json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  void Look() {
    if (!shown_) return;
    ui::TControl* box = shown_->GetDlgItem(kPicPreview);
    ui::TCanvas* canvas = box ? box->GetCanvas() : nullptr;
    if (!canvas) return;
    for (const ui::CanvasOp& op : canvas->Ops()) {
      if (op.kind == ui::CanvasOp::Text) texts.insert(op.text);
      strokes += op.kind == ui::CanvasOp::Line || op.kind == ui::CanvasOp::Ellipse || op.kind == ui::CanvasOp::Polyline;
    }
  }
  static constexpr int kPicPreview = 1081;
  ui::mfc::CDialog* shown_ = nullptr;
  std::set<std::string> texts;
  int strokes = 0;
};

TEST_F(DialogPreviewsTest, TheMarkerPreviewShowsTheTypedNumber) {
  CMarkerEE marker;
  Steps(R"([{"form": "CDialogMarkerEE"}, {"type": "#1057", "text": "5"}, {"click": "#2"}])");
  CDialogMarkerEE(marker, true).DoModal();
  EXPECT_TRUE(texts.count("5"));
  EXPECT_GT(strokes, 0) << "the circle and its line";
}

TEST_F(DialogPreviewsTest, TheUniversalMarkerPreviewShowsTheFirstLetterOfTheChosenAlphabet) {
  CUniMarker marker;
  Steps(R"([{"form": "CDialogUniMarker"}, {"choose": "#6002", "item": "А, Б, В, ..."},
            {"click": "#2"}])");
  CDialogUniMarker(marker, true).DoModal();
  EXPECT_TRUE(texts.count("А"));
  EXPECT_GT(strokes, 0);
}

TEST_F(DialogPreviewsTest, TheFontDialogShowsItsSample) {
  CFontParams font;
  Steps(R"([{"form": "CDialogFont"}, {"click": "#2"}])");
  EditFont(font);
  EXPECT_TRUE(texts.count("AaBbЮюЯя"));
}

}  // namespace
}  // namespace symdoc
