// The formwork drawing dialog made in the test's process: its pages laid out without faults, and the
// formwork page's designations, new formworks and typed names.
#include <gtest/gtest.h>

#include <string>

#include "zavizadu/forms/commands/formwork_command.h"
#include "zavizadu/forms/preview_page.h"
#include "zavizadu/forms/insert_mode_page.h"
#include "zavizadu/formwork/formwork_attrs.h"
#include "zavizadu/forms/commands/formwork/formwork_page.h"
#include "host/macro_editing.h"
#include "appbase/host/obj_walkers.h"
#include "appbase/geometry/object_frames.h"
#include "ui/driver.h"
#include "ui/layout_check.h"
#include <nlohmann/json.hpp>
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

class FormworkPageTest : public testing::ZavizaduTest {
 protected:
  void SetUp() override {
    ZavizaduTest::SetUp();
    // The library's attribute types as installed: the formwork's names and view numbers need them.
    Cfg().LatPath() = testing::InstalledRoot() + "/libs/Zavizadu/Sys/zavizadu.lat";
    NewFragment();
    ASSERT_TRUE(appbase::AttachActiveDocument());
    ASSERT_TRUE(appbase::BindMath2D());
  }
  static std::vector<std::string> Designations(const CDlgChPrmForm& page) {
    std::vector<std::string> out;
    const auto* box = page.Item<ui::TComboBox>(CDlgChPrmForm::kDesignation);
    for (int i = 0; box && i < box->Items().Count(); ++i) out.push_back(box->Items()[i]);
    return out;
  }
};

TEST_F(FormworkPageTest, TheDialogsPagesAreLaidOutWithoutFaults) {
  CDlgForm dialog;
  ASSERT_TRUE(dialog.Create());
  const auto faults = ui::LayoutFaults(dialog);
  EXPECT_TRUE(faults.empty()) << faults.front();
  ASSERT_NE(dialog.FormworkPage(), nullptr);
  const auto pageFaults = ui::LayoutFaults(*dialog.FormworkPage()->ChildWindow());
  EXPECT_TRUE(pageFaults.empty()) << pageFaults.front();
  dialog.EndDialog(ui::mfc::IDCANCEL);
}

TEST_F(FormworkPageTest, ANewFormworkReusesAnEntryWithoutViewsAndTypedTildesBecomeDashes) {
  CDlgForm dialog;
  ASSERT_TRUE(dialog.Create());
  CDlgChPrmFormDlgForm& page = *dialog.FormworkPage();
  EXPECT_EQ(Designations(page).back(), "Опалубка-1");
  ASSERT_EQ(page.List().Size(), 1u);
  const CFormworkEntry* entry = page.CurrentEntry();
  ASSERT_TRUE(entry && entry->Record());
  // The settings' formwork drawn in the preview's sheet, not in the user's drawing.
  EXPECT_NE(entry->drawnViews[kViewTop], 0);
  EXPECT_FALSE(appbase::GetDocument2D()->Exists(entry->drawnViews[kViewTop]));
  EXPECT_NE(dialog.Preview()->Slide(), 0);

  // No entry has views: "Новая опалубка" takes the same entry again instead of appending one.
  page.Command(CDlgChPrmForm::kNewFormwork);
  EXPECT_EQ(page.List().Size(), 1u);

  // A typed "~" stays while typing; the record read from the controls has "-" instead.
  auto* names = page.Item<ui::TComboBox>(CDlgChPrmForm::kDesignation);
  names->SetText("Ф~2");
  page.OnDesignationTyped(names->Text());
  EXPECT_EQ(page.CurrentEntry()->Record()->strName, "Ф~2");
  CFormworkRecord read;
  page.ReadRecordFromControls(read);
  EXPECT_EQ(read.strName, "Ф-2");
  EXPECT_EQ(read.nWxf, page.CurrentEntry()->Record()->nWxf);
  dialog.EndDialog(ui::mfc::IDCANCEL);
}

TEST_F(FormworkPageTest, AnOutOfRangeLengthIsNotStored) {
  CDlgForm dialog;
  ASSERT_TRUE(dialog.Create());
  CDlgChPrmFormDlgForm& page = *dialog.FormworkPage();
  const int before = page.CurrentEntry()->Record()->nWxf;
  auto* length = page.Item<appbase::CNumberComboBox>(CDlgChPrmForm::kLength);
  ASSERT_NE(length, nullptr);
  // As typed: the text, then its edit change.
  length->SetText("50");
  length->OnEditChange();
  EXPECT_EQ(page.CurrentEntry()->Record()->nWxf, before);
  length->SetText("2500");
  length->OnEditChange();
  EXPECT_EQ(page.CurrentEntry()->Record()->nWxf, 2500);
  EXPECT_TRUE(dialog.Preview()->Pending());
  dialog.EndDialog(ui::mfc::IDCANCEL);
}

TEST_F(FormworkPageTest, TheSlideShowsFourMarkersAndAPickedOneIsTheCornerInsertedBy) {
  {
    // Nothing shown: the frame only, no marker.
    CSldPreview empty(nullptr);
    empty.Attach(appbase::GetDocument2D());
    empty.PaintSlide();
    EXPECT_TRUE(empty.Painted().empty());
  }
  CDlgForm dialog;
  ASSERT_TRUE(dialog.Create());
  CSldPreview* slide = dialog.Preview()->SlideWindow();
  ASSERT_NE(slide, nullptr);
  slide->PaintSlide();
  ASSERT_EQ(slide->Painted().size(), 4u);
  EXPECT_TRUE(slide->Painted()[0].selected);
  // The markers follow the corner points (0, 0), (L, 0), (L, W), (0, W): marker 2 is the far corner.
  const PaintedMarker far = slide->Painted()[2];
  EXPECT_GT(far.x, slide->Painted()[0].x);
  EXPECT_LT(far.y, slide->Painted()[0].y);
  slide->MouseUp(ui::mbLeft, {}, far.x + 6, far.y);
  EXPECT_EQ(slide->Markers().Selected(), 0);
  slide->MouseUp(ui::mbLeft, {}, far.x + 5, far.y + 5);
  EXPECT_EQ(slide->Markers().Selected(), 2);

  // Inserted by that corner: given at (5000, 5000), the formwork lies below and left of it.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"request": "cursor", "value": {"pick": [5000, 5000]}}])"));
  EXPECT_EQ(dialog.PlaceObject(-1), PlaceOutcome::kInserted);
  const CFormworkEntry* entry = dialog.FormworkPage()->CurrentEntry();
  double x1, y1, x2, y2, w, h;
  appbase::GetObjectGabarit(appbase::GetDocument2D(), entry->sourceViews[kViewTop], x1, y1, x2, y2, w, h, false);
  EXPECT_NEAR(x2, 5000, 1e-6);
  EXPECT_NEAR(y2, 5000, 1e-6);
  EXPECT_NEAR(x1, 5000 - entry->Record()->nWxf, 1e-6);
  dialog.EndDialog(ui::mfc::IDCANCEL);
}

TEST_F(FormworkPageTest, EditingAFormworkLocksTheInsertionModeAndTheNewFormworkButton) {
  dt::reference macro = 0;
  {
    CDlgForm dialog;
    ASSERT_TRUE(dialog.Create());
    ui::TheDriver().Load(nlohmann::json::parse(R"([{"request": "cursor", "value": {"pick": [0, 0]}}])"));
    ASSERT_EQ(dialog.PlaceObject(-1), PlaceOutcome::kInserted);
    macro = appbase::FindFirstMacro(appbase::GetDocument2D(), dialog.FormworkPage()->CurrentEntry()->sourceViews[kViewTop]);
    dialog.EndDialog(ui::mfc::IDCANCEL);
  }
  ASSERT_NE(macro, 0);
  host::EditMacro(macro, [&] {
    CDlgForm dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_TRUE(dialog.editMode);
    CDlgChPrmFormDlgForm& page = *dialog.FormworkPage();
    EXPECT_FALSE(page.GetDlgItem(CDlgChPrmForm::kNewFormwork)->Enabled());
    auto* modes = dynamic_cast<CDlgChSldToCad*>(CurrentInsertModePage());
    ASSERT_NE(modes, nullptr);
    EXPECT_FALSE(modes->GetDlgItem(CDlgChSldToCad::kModeCombo)->Enabled());
    // The edited formwork's designation is the one listed.
    EXPECT_EQ(Designations(page), std::vector<std::string>{"Опалубка-1"});
    dialog.EndDialog(ui::mfc::IDCANCEL);
  });
}

TEST_F(FormworkPageTest, AnEditedViewOpensInTheViewItsObjectWasInsertedAs) {
  dt::reference macro = 0;
  {
    CDlgForm dialog;
    ASSERT_TRUE(dialog.Create());
    ui::TheDriver().Load(nlohmann::json::parse(R"([{"request": "cursor", "value": {"pick": [0, 0]}}])"));
    ASSERT_EQ(dialog.PlaceObject(-1), PlaceOutcome::kInserted);
    macro = appbase::FindFirstMacro(appbase::GetDocument2D(), dialog.FormworkPage()->CurrentEntry()->sourceViews[kViewTop]);
    dialog.EndDialog(ui::mfc::IDCANCEL);
  }
  ASSERT_NE(macro, 0);
  // The record says top view; the object's view number is what counts. A number that is no view
  // opens the top view.
  for (const auto& views : {std::pair{kViewSide, kViewSide}, {kViewFront, kViewFront}, {kViewCount, kViewTop}}) {
    const auto stored = views.first;
    const auto opened = views.second;
    SCOPED_TRACE(stored);
    ASSERT_TRUE(WriteViewNumber(macro, stored));
    host::EditMacro(macro, [&] {
      CDlgForm dialog;
      ASSERT_TRUE(dialog.Create());
      EXPECT_EQ(dialog.Preview()->GetView(), opened);
      dialog.EndDialog(ui::mfc::IDCANCEL);
    });
  }
}

TEST_F(FormworkPageTest, ANewLengthStretchesTheDrawnTopViewAboutItsLowerLeftCorner) {
  CDlgForm dialog;
  ASSERT_TRUE(dialog.Create());
  CDlgChPrmFormDlgForm& page = *dialog.FormworkPage();
  CFormworkEntry* entry = page.GetCurrentEntry();
  ASSERT_NE(entry, nullptr);
  const appbase::DocumentDriver preview = dialog.Preview()->PreviewDocument();
  ASSERT_TRUE(preview);
  const dt::reference top = entry->drawnViews[kViewTop];
  double x1, y1, x2, y2, w, h;
  appbase::GetObjectGabarit(preview, top, x1, y1, x2, y2, w, h, false);
  ASSERT_GT(w, 0);
  const double width = h;
  auto* length = page.Item<appbase::CNumberComboBox>(CDlgChPrmForm::kLength);
  ASSERT_NE(length, nullptr);
  length->SetText(std::to_string(static_cast<int>(w * 1.5)));
  length->OnEditChange();
  page.ApplyDimensions();
  // The same view, stretched along x only; its corner points with it.
  EXPECT_EQ(entry->drawnViews[kViewTop], top);
  appbase::GetObjectGabarit(preview, top, x1, y1, x2, y2, w, h, false);
  EXPECT_NEAR(x1, 0, 1e-6);
  EXPECT_NEAR(y1, 0, 1e-6);
  EXPECT_NEAR(w, entry->Record()->nWxf, 1e-6);
  EXPECT_NEAR(h, width, 1e-6);
  appbase::GetObjectGabarit(preview, entry->pointGroups[kViewTop], x1, y1, x2, y2, w, h, false);
  EXPECT_NEAR(x2, entry->Record()->nWxf, 1e-6);
  EXPECT_NEAR(y2, width, 1e-6);
  dialog.EndDialog(ui::mfc::IDCANCEL);
}

}  // namespace
}  // namespace zavizadu
