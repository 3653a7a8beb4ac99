#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "zavizadu/forms/frame_pages.h"

#include "zavizadu/forms/value_combos.h"
#include "ui/driver.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using ui::mfc::Kind;

constexpr int kIdStep = 1101, kIdSave = 1102, kIdPlainStep = 1103;

class ValuePage final : public IArmValuePage {
 public:
  void ReadBack() override { ++readBacks; }
  void OnLinkedStepChanged() override { ++linkedChanges; }
  int readBacks = 0, linkedChanges = 0;
};

class StepDlg : public appbase::CDlgBase {
 public:
  explicit StepDlg(ValuePage& page)
      : CDlgBase({9002,
                  "Арматура",
                  300,
                  110,
                  {
                      {kIdStep, Kind::ComboDropDown, ui::Rect(10, 10, 140, 31), "", 0},
                      {kIdSave, Kind::Button, ui::Rect(150, 10, 180, 31), "", 0},
                      {kIdPlainStep, Kind::ComboDropDown, ui::Rect(10, 40, 140, 61), "", 0},
                      {ui::mfc::IDOK, Kind::Button, ui::Rect(10, 75, 90, 100), "OK", 0},
                  }}) {
    step = Subclass(kIdStep, new CArmValueComboBox(this));
    step->SetRange("10", "1000", 0, false);
    step->Items().Add("100");
    step->Items().Add("200");
    step->page = &page;
    step->buttonDialog = this;
    step->saveButton = kIdSave;
    step->iconFlag = 1;
    step->linked = 1;
    plain = Subclass(kIdPlainStep, new CArmValueComboBox(this));
    plain->page = &page;
  }
  CArmValueComboBox* step;
  CArmValueComboBox* plain;
};

class ValueCombosTest : public testing::ZavizaduTest {};

TEST_F(ValueCombosTest, TypingWaitsForTheSaveButtonAndAPickClearsIt) {
  ValuePage page;
  StepDlg dialog(page);
  // Typed before the dialog runs: as a person would, through the box's own reactions.
  dialog.step->SetText("130");
  dialog.step->OnEditChange();
  EXPECT_EQ(dialog.step->pending, 1);
  EXPECT_EQ(dialog.step->typedText, "130");
  EXPECT_EQ(dialog.ButtonIcon(kIdSave), CArmValueComboBox::kIconPending);
  EXPECT_GE(page.readBacks, 1);
  EXPECT_GE(page.linkedChanges, 1);

  dialog.step->SetItemIndex(1);
  dialog.step->OnSelect(dialog.step);
  EXPECT_EQ(dialog.step->Text(), "200");
  EXPECT_EQ(dialog.step->pending, 0);
  EXPECT_EQ(dialog.ButtonIcon(kIdSave), CArmValueComboBox::kIconSaved);

  // Without a save button the values are written back but no typed text is kept.
  const int before = page.readBacks;
  dialog.plain->SetText("150");
  dialog.plain->OnEditChange();
  EXPECT_EQ(page.readBacks, before + 1);
  EXPECT_TRUE(dialog.plain->typedText.empty());
  EXPECT_EQ(dialog.plain->pending, 0);
}

class CoverPage final : public IFormworkPage {
 public:
  CoverPage() { CurrentFormworkPage() = this; }
  ~CoverPage() override { CurrentFormworkPage() = nullptr; }
  bool RebuildEditedInPlace() override { return false; }
  bool HasTopViewOrRectangular() const override { return true; }
  void PlaceViews(double, double, double, dt::reference, bool, bool) override {}
  void HighlightViews() override {}
  const CFormworkEntry* CurrentEntry() const override { return nullptr; }
  void OnCoverChanged(bool first, bool refresh) override { calls.push_back({first, refresh}); }
  std::vector<std::pair<bool, bool>> calls;
};

TEST_F(ValueCombosTest, AChosenCoverReachesTheFormworkPageWithItsIndex) {
  CoverPage formwork;
  ValuePage unused;
  StepDlg dialog(unused);
  CCoverComboBox first(&dialog), second(&dialog);
  first.index = 1;
  for (CCoverComboBox* box : {&first, &second}) {
    box->Items().Add("20");
    box->Items().Add("25");
  }
  first.SetText("22");
  first.OnEditChange();
  EXPECT_TRUE(formwork.calls.empty()) << "typing only marks the preview";
  first.SetItemIndex(1);
  first.OnSelect(&first);
  second.SetItemIndex(0);
  second.OnSelect(&second);
  EXPECT_EQ(first.Text(), "25");
  EXPECT_EQ(formwork.calls, (std::vector<std::pair<bool, bool>>{{true, true}, {false, true}}));
}

}  // namespace
}  // namespace zavizadu
