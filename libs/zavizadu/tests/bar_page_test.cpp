/*
 * Runs the bar parameter pages without a person at the screen: each test binds one or more bar
 * records to pages, picks or types values in their boxes, and checks boxes and records against
 * each other. The two are not always in step. A picked class or diameter reaches the record at
 * once, while a typed step or outlet waits for ReadBack or a save. The fixture supplies the parent
 * frame and the bar catalogue that the pages need, so a changed catalogue changes the expected
 * lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zavizadu/forms/bar_page.h"
#include "zavizadu/forms/dlg_base_lib.h"
#include "zavizadu/base/element_records.h"
#include "zavizadu/base/lib_strings.h"
#include "ui/layout_check.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using ui::mfc::Kind;

// The frame holds nothing but a cancel button, since it serves only as the parent that the pages
// are created in.
ui::mfc::DialogTemplate BarFrame() {
  return {9035, "Арматура", 700, 400, {{ui::mfc::IDCANCEL, Kind::Button, ui::Rect(10, 360, 90, 385), "Выход", 0}}};
}

std::vector<std::string> ItemsOf(const ui::TComboBox& box) {
  std::vector<std::string> out;
  for (int i = 0; i < box.Items().Count(); ++i) out.push_back(box.Items()[i]);
  return out;
}

// A person's pick from a box's list, with the box's own reactions.
void Pick(ui::TComboBox& box, const std::string& item) {
  // The index is set before the handler runs, so that a handler reading the box finds the new
  // choice.
  box.SetItemIndex(box.Items().IndexOf(item));
  if (box.OnSelect) box.OnSelect(&box);
}

class BarPageTest : public testing::ZavizaduTest {
 protected:
  void SetUp() override {
    ZavizaduTest::SetUp();
    // The installed bar library: classes А-I, А-II (from 10), А-III (6 to 40), Вр-I (3, 4, 5).
    app_.libDir = testing::InstalledRoot() + "/libs/Zavizadu/";
    // The result is dropped. The configuration is touched here only after libDir points at the
    // installed library.
    Cfg();
  }
  // The page gets the record by address and writes into it, so the record must outlive the page.
  // The tests therefore declare their records before their pages.
  ArmPageArgs Args(CArmParam& bar, bool working, int word) {
    ArmPageArgs args;
    args.parent = &frame_;
    args.record = &bar;
    args.working = working;
    args.captionWord = word;
    return args;
  }
  // Built with the fixture, before SetUp runs, and destroyed after the pages, which are locals of
  // the test bodies.
  CDlgBaseLib frame_{BarFrame()};
};

TEST_F(BarPageTest, AnUnfilledRecordTakesTheDefaultsAndAFilledOneKeepsItsValues) {
  // The file is written before SetIniPath, so that the defaults the page takes are these four
  // values.
  WriteIni("[DTA_ARM]\nstrClassArmOther=А-I\nnDarmOther=8\nnStepArmOther=200\nnOutPutArmOther=30\n");
  Cfg().SetIniPath();
  CArmParam unfilled;
  unfilled.Reset();
  CDlgChSetArm first;
  // Creating the page is enough to fill the reset record; no ReadBack is needed for the values
  // checked below.
  ASSERT_TRUE(first.Create(Args(unfilled, false, kStrWordTransverse)));
  EXPECT_TRUE(ui::LayoutFaults(first).empty());
  EXPECT_EQ(unfilled.strClass, "А-I");
  EXPECT_EQ(unfilled.nDiameter, 8);
  EXPECT_EQ(unfilled.nStep, 200);
  EXPECT_EQ(unfilled.nOutPut, 30);
  EXPECT_EQ(first.GetDlgItemText(CDlgChSetArm::kGroup), "Параметры поперечной арматуры");
  EXPECT_EQ(first.StepBox()->Items()[first.StepBox()->ItemIndex()], "200");

  CArmParam own;
  own.strClass = "А-III";
  own.nDiameter = 12;
  own.nStep = 130;
  own.nOutPut = 33;
  CDlgChSetArm second;
  ASSERT_TRUE(second.Create(Args(own, true, 0)));
  EXPECT_EQ(second.GetDlgItemText(CDlgChSetArm::kGroup), "Параметры  арматуры") << "no word: two spaces";
  EXPECT_EQ(own.nDiameter, 12);
  // 130 is not among the listed steps, so no item is selected and the value stands only as the
  // box's text. The 200 of the first page is listed and has an index.
  EXPECT_EQ(second.StepBox()->ItemIndex(), -1);
  EXPECT_EQ(second.StepBox()->Text(), "130");
  EXPECT_EQ(second.OutletBox()->Text(), "33");
  EXPECT_EQ(second.GetDlgItemText(CDlgChSetArm::kDiameter), "12");
  // Typed values read back clamped, the record only through ReadBack; a non-number reads 0.
  second.StepBox()->SetText("30000");
  EXPECT_EQ(second.GetStep(), 20000);
  EXPECT_EQ(own.nStep, 130);
  second.OutletBox()->SetText("");
  second.ReadBack();
  // ReadBack stores the typed number as it stands: the record gets 30000 where GetStep gave 20000.
  EXPECT_EQ(own.nStep, 30000);
  EXPECT_EQ(own.nOutPut, 0);
}

TEST_F(BarPageTest, AClassOrDiameterOutsideTheCatalogueFallsBackToTheFirst) {
  CArmParam bar;
  // Neither the class nor the diameter 7 is in the catalogue, so both have to fall back; the step
  // of 100 plays no part in that.
  bar.strClass = "Б-XX";
  bar.nDiameter = 7;
  bar.nStep = 100;
  CDlgChSetArm page;
  ASSERT_TRUE(page.Create(Args(bar, true, kStrWordLongitudinal)));
  auto* classes = page.Item<ui::TComboBox>(CDlgChSetArm::kClass);
  auto* diameters = page.Item<ui::TComboBox>(CDlgChSetArm::kDiameter);
  ASSERT_TRUE(classes && diameters);
  EXPECT_EQ(ItemsOf(*classes), (std::vector<std::string>{"А-I", "А-II", "А-III", "Вр-I"}));
  EXPECT_EQ(classes->Text(), "А-I");
  page.ReadBack();
  EXPECT_EQ(bar.strClass, "А-I");
  // The expected value is read from the box's own first item, so the check does not depend on
  // which diameter the catalogue lists first for А-I.
  EXPECT_EQ(bar.nDiameter, std::stoi(diameters->Items()[0]));

  // А-III with 6, then А-II, which starts at 10: its first diameter is taken and stored.
  Pick(*classes, "А-III");
  Pick(*diameters, "6");
  EXPECT_EQ(bar.nDiameter, 6);
  // Вр-I offers 3, 4 and 5, so the chosen 6 cannot stay and the first diameter, 3, goes to the
  // record without a further pick.
  Pick(*classes, "Вр-I");
  EXPECT_EQ(ItemsOf(*diameters), (std::vector<std::string>{"3", "4", "5"}));
  EXPECT_EQ(bar.strClass, "Вр-I");
  EXPECT_EQ(bar.nDiameter, 3);
  Pick(*diameters, "5");
  Pick(*classes, "А-III");
  EXPECT_EQ(bar.nDiameter, 6) << "А-III has no 5";
}

TEST_F(BarPageTest, TheSidePageListsTheSevenMultiplesOfTheBindingStep) {
  CAmbrasureParam opening;
  CArmParam binding, side;
  binding.strClass = side.strClass = "А-III";
  binding.nDiameter = side.nDiameter = 10;
  binding.nStep = 150;
  side.nStep = 300;
  CDlgChSetArmBinder binder;
  CDlgChSetArmSide sidePage;
  ASSERT_TRUE(binder.CreateShown(Args(binding, false, kStrWordBinding)));
  sidePage.opening = &opening;
  // The opening and the link from the binding page are set before the side page is created,
  // because creation already lists the multiples of the binding step: 1 × 150 = 150 up to 7 × 150
  // = 1050.
  binder.SetFollower(&sidePage);
  ArmPageArgs sideArgs = Args(side, false, kStrWordSide);
  sideArgs.noStepIcons = true;
  ASSERT_TRUE(sidePage.CreateHidden(sideArgs));
  EXPECT_FALSE(sidePage.ChildWindow()->Visible());
  EXPECT_EQ(ItemsOf(*sidePage.StepBox()),
            (std::vector<std::string>{"150", "300", "450", "600", "750", "900", "1050"}));
  EXPECT_EQ(sidePage.StepBox()->Text(), "300");

  // A new binding step refills the list; the choice stays while it is still a multiple.
  Pick(*binder.StepBox(), "100");
  EXPECT_EQ(sidePage.StepBox()->Items().Count(), CDlgChSetArmSide::kMultiples);
  // 300 is 3 × 100, so it outlives the refill although its place in the list has changed from
  // second to third.
  EXPECT_EQ(sidePage.StepBox()->Text(), "300");
  Pick(*binder.StepBox(), "200");
  EXPECT_EQ(sidePage.StepBox()->Items()[6], "1400");
  // The multiples of 200 are 200, 400 and so on to 1400. 300 is not one of them, so the choice
  // falls to the first item.
  EXPECT_EQ(sidePage.StepBox()->Text(), "200");

  // Usable only while binding bars are on and side bars remembered on.
  opening.nAddArmSide = 0;
  sidePage.EnableBySettings(true, true);
  EXPECT_EQ(opening.nAddArmSideKept, 0);
  EXPECT_FALSE(sidePage.StepBox()->Enabled());
  opening.nAddArmSideKept = 1;
  // nAddArmSide is still 0 here, so it is the kept flag that enables the box when the second
  // argument is false.
  sidePage.EnableBySettings(true, false);
  EXPECT_TRUE(sidePage.StepBox()->Enabled());
  // The kept flag is still 1, yet switching the binding bars off is enough to disable the box.
  sidePage.EnableBySettings(false, false);
  EXPECT_FALSE(sidePage.StepBox()->Enabled());
}

TEST_F(BarPageTest, ASavedTypedStepJoinsTheSortedListAndIsSelected) {
  CArmParam bar = Cfg().GetArmWork();
  CDlgChSetArmMdl_2 page;
  ASSERT_TRUE(page.CreateWithSaveButtons(Args(bar, true, kStrWordWorking)));
  EXPECT_TRUE(ui::LayoutFaults(page).empty());
  EXPECT_EQ(page.ButtonIcon(CDlgChSetArm::kSaveStep), CArmValueComboBox::kIconSaved);
  CArmValueComboBox& step = *page.StepBox();
  step.SetText("130");
  // The handler is called by hand after SetText, standing in for a person's typing; it is what
  // moves the button to the pending icon and enables it.
  step.OnEditChange();
  EXPECT_EQ(page.ButtonIcon(CDlgChSetArm::kSaveStep), CArmValueComboBox::kIconPending);
  EXPECT_TRUE(page.Item<ui::TControl>(CDlgChSetArm::kSaveStep)->Enabled());
  page.OnSaveValue(CDlgChSetArm::kSaveStep);
  const std::vector<std::int32_t>& steps = Cfg().GetArmLists().lstStepArm.values;
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
  EXPECT_EQ(std::count(steps.begin(), steps.end(), 130), 1);
  // The position is looked up and not written as a number, since it depends on which other steps
  // the list holds.
  EXPECT_EQ(step.ItemIndex(), step.Items().IndexOf("130"));
  EXPECT_EQ(bar.nStep, 130);
  EXPECT_FALSE(page.Item<ui::TControl>(CDlgChSetArm::kSaveStep)->Enabled());
  EXPECT_EQ(step.pending, 0);

  // A value already listed is only selected; a pending outlet is kept by OK's commit.
  const std::size_t size = steps.size();
  step.SetText("200");
  step.OnEditChange();
  page.OnSaveValue(CDlgChSetArm::kSaveStep);
  EXPECT_EQ(steps.size(), size);
  EXPECT_EQ(step.Items()[step.ItemIndex()], "200");
  page.OutletBox()->SetText("37");
  page.OutletBox()->OnEditChange();
  // No save button is pressed for the outlet. The commit itself puts 37 into the list and clears
  // the pending state.
  page.CommitTypedValues();
  const std::vector<std::int32_t>& outlets = Cfg().GetArmLists().lstOutPutArm.values;
  EXPECT_EQ(std::count(outlets.begin(), outlets.end(), 37), 1);
  EXPECT_EQ(page.OutletBox()->pending, 0);
}

}  // namespace
}  // namespace zavizadu
