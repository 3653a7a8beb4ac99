// The lintel dialog's editing rules, the dialog shown beside the test and driven through its
// operations; lintels come from the catalogue chooser of the catalogue library.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "zavizadu/forms/commands/lintel_dialog.h"
#include "hostapi/objects.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "ui/driver.h"
#include "ui/input.h"
#include "ui/text_metrics.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using nlohmann::json;

std::string LintelLibrary() { return testing::InstalledRoot() + "/libs/Zavizadu/КЖ/07 Перемычки/Перемычки брусковые.lfr"; }

class LintelDialogTest : public testing::ZavizaduTest {
 protected:
  // The order counts: the root folder and the catalogue library come first, then the document and
  // its binding, and the dialog last, as it works with all of them.
  void SetUp() override {
    ZavizaduTest::SetUp();
    // The installed tree is the host's root, so the catalogues lie below it.
    platform::SetFolder(platform::kRootFolder, testing::InstalledRoot());
    // The host holds the catalogue library, as it does when its catalogues are installed.
    dtobject_ = platform::Module(testing::InstalledRoot() + "/libs/plandir/dtobject.dtw");
    ASSERT_TRUE(dtobject_.IsOpen());
    NewFragment();
    ASSERT_TRUE(appbase::BindHost());
    ASSERT_TRUE(appbase::AttachActiveDocument());
    dialog_ = std::make_unique<CDlgPerem>();
    ASSERT_TRUE(dialog_->Create());
  }
  // Runs even when SetUp stopped early, hence the check for a dialog that was never made. The
  // dialog goes before the root folder is reset, so it never outlives the settings it was created
  // under.
  void TearDown() override {
    if (dialog_) dialog_->EndDialog(2);
    dialog_.reset();
    platform::SetFolder(platform::kRootFolder, "");
    ZavizaduTest::TearDown();
  }
  // Chooses the row of that mark of a catalogue; false when the dialog took no lintel.
  bool Add(const std::string& mark, const std::string& library = LintelLibrary()) {
    const std::size_t before = dialog_->CurrentGroup()->lintels.size();
    // The braces make an array holding one object: a list made only of pairs that start with a
    // string becomes a JSON object. The answer joins library, object type and mark with bars.
    ui::TheDriver().Load(json::array({{{"request", "dtobject"}, {"value", library + "|Перемычка|" + mark}}}));
    dialog_->OnAddLintel();
    return dialog_->CurrentGroup()->lintels.size() > before;
  }
  bool Enabled(int id) const { return dialog_->GetDlgItem(id)->Enabled(); }
  // A catalogue of one object beside the test, with or without its library file.
  std::string WriteCatalogue(const std::string& code, bool withLibrary) {
    // The counter gives each call a new name, so two catalogues of one test never share files.
    const std::string name = "probe" + std::to_string(++catalogues_);
    const auto folder = folder_ / "cat" / name;
    std::filesystem::create_directories(folder);
    // The row has twelve values to match the twelve letters of TYPES, with the three plain numbers
    // under the three F letters; the code comes last. The text is written as Windows-1251 with
    // CRLF line ends. The temporary stream closes at the end of the statement, so the file is
    // complete before the dialog reads it.
    std::ofstream(folder / (name + ".qvb"), std::ios::binary)
        << platform::ToCp1251("[DATA_1]\r\nTYPES=SSSSSFFFSSSS\r\nCONTROL_PARAM=A8\r\n"
                              "\"x\" \"x\" \" \" \" \" \" \" 1000 120 140 \"ПР\" \"x\" \"x\" \"" + code + "\"\r\n[END]\r\n");
    const auto library = folder_ / "cat" / (name + ".lfr");
    // The path is returned either way, so without the file the caller gets a library name that
    // leads to nothing.
    if (withLibrary) std::ofstream(library) << "{}";
    return library.string();
  }

  // Declared before the dialog, so the library is still loaded when the dialog is destroyed.
  platform::Module dtobject_;
  std::unique_ptr<CDlgPerem> dialog_;
  int catalogues_ = 0;
};

TEST_F(LintelDialogTest, ANewScheduleIsOneEmptyGroupWithBothBoxesOn) {
  ASSERT_EQ(dialog_->schedule.groups.size(), 1u);
  const CLintelGroup& g = dialog_->schedule.groups[0];
  EXPECT_EQ(g.mark, "Пр-1");
  EXPECT_EQ(g.thickness, 510);
  EXPECT_EQ(dialog_->IsDlgButtonChecked(CDlgPerem::kOffset), 1);
  EXPECT_EQ(dialog_->IsDlgButtonChecked(CDlgPerem::kSpecification), 1);
  EXPECT_EQ(dialog_->GetDlgItemText(CDlgPerem::kThicknessBox), "510");
  // Adding is off because the current group is still empty, and deleting is off because it is the
  // only group.
  EXPECT_FALSE(Enabled(CDlgPerem::kAddGroup));
  EXPECT_FALSE(Enabled(CDlgPerem::kDeleteGroup));
  EXPECT_EQ(dialog_->PreviewObject(), 0);
}

TEST_F(LintelDialogTest, EveryListHeaderIsReadWholeAndTheColumnsStayInTheList) {
  auto* list = dialog_->List();
  ASSERT_NE(list, nullptr);
  int total = 0;
  for (int col = 0; col < 3; ++col) {
    const std::string header = list->GetValue(0, col);
    // The grid keeps 2 pixels each side of a cell's text.
    EXPECT_LE(ui::MeasuredTextWidth(list->Font(), header) + 4, list->ColWidth(col)) << header;
    total += list->ColWidth(col);
  }
  // The columns are wide enough for their headers and yet together no wider than the list.
  EXPECT_LE(total, list->Width());
  EXPECT_EQ(list->GetValue(0, 0), "N позиции");
}

TEST_F(LintelDialogTest, GroupsTakeTheSmallestFreeMarkAndTheOnlyGroupStays) {
  // Called directly, past the disabled button, so the operation itself has to refuse to delete the
  // only group.
  dialog_->OnDeleteGroup();
  EXPECT_EQ(dialog_->schedule.groups.size(), 1u);
  EXPECT_FALSE(Enabled(CDlgPerem::kDeleteGroup));

  ASSERT_TRUE(Add("2ПБ13-1"));
  EXPECT_TRUE(Enabled(CDlgPerem::kAddGroup));
  dialog_->OnAddGroup();
  EXPECT_EQ(dialog_->CurrentGroup()->mark, "Пр-2");
  EXPECT_FALSE(Enabled(CDlgPerem::kAddGroup));  // the new group is empty
  EXPECT_TRUE(Enabled(CDlgPerem::kDeleteGroup));
  EXPECT_EQ(dialog_->List()->RowCountWithHeader(), 1u);
  ASSERT_TRUE(Add("5ПБ18-27"));

  dialog_->SelectGroup(0);
  dialog_->OnDeleteGroup();
  ASSERT_EQ(dialog_->schedule.groups.size(), 1u);
  EXPECT_EQ(dialog_->schedule.groups[0].mark, "Пр-2");
  // The remaining group keeps the mark Пр-2 after the first was deleted, so the smallest free
  // number is 1 again.
  dialog_->OnAddGroup();
  EXPECT_EQ(dialog_->CurrentGroup()->mark, "Пр-1");
}

TEST_F(LintelDialogTest, LintelsOfOneObjectShareAPositionAndCarryTheCatalogueData) {
  ASSERT_TRUE(Add("2ПБ13-1"));
  ASSERT_TRUE(Add("5ПБ18-27"));
  dialog_->OnAddGroup();
  ASSERT_TRUE(Add("2ПБ13-1"));
  // The references are taken after the last Add, as adding could move the elements of the lists.
  const CLintel& first = dialog_->schedule.groups[0].lintels[0];
  const CLintel& wide = dialog_->schedule.groups[0].lintels[1];
  const CLintel& again = dialog_->schedule.groups[1].lintels[0];
  EXPECT_EQ(first.width, 120);
  EXPECT_EQ(first.height, 140);
  EXPECT_EQ(first.mark, "2ПБ13-1");
  EXPECT_EQ(first.code, "КЖ#007#ПБ#2ПБ13-1");
  // The path is kept relative to the host's root, lower-cased.
  EXPECT_EQ(first.path, "libs/zavizadu/кж/07 перемычки/перемычки брусковые.lfr");
  EXPECT_EQ(first.position, 1);
  EXPECT_EQ(wide.width, 250);
  EXPECT_EQ(wide.position, 2);
  // Positions are counted over the whole schedule, not within a group: the same object in the
  // second group takes number 1 again, and only two positions exist for three lintels.
  EXPECT_EQ(again.position, 1);
  ASSERT_EQ(dialog_->schedule.positions.size(), 2u);
  const CLintelPosition& p = dialog_->schedule.positions[0];
  // rfind with start 0 returning 0 is a test for the beginning of the text.
  EXPECT_EQ(p.itemTexts.rfind("2ПБ13-1|Перемычка|", 0), 0u);
  // The catalogue's specification row, its formulas filled from the object's items.
  ASSERT_EQ(p.rows.size(), 1u);
  EXPECT_EQ(p.rows[0].firstPart, 3);
  ASSERT_EQ(p.rows[0].columns.size(), 3u);
  // The extra brackets keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_EQ(p.rows[0].columns[0], (std::pair<std::int32_t, std::string>{4, "Серия 1.038.1-1"}));
  EXPECT_EQ(p.rows[0].columns[1], (std::pair<std::int32_t, std::string>{5, "Перемычка брусковая 2ПБ13-1"}));
  EXPECT_EQ(p.rows[0].columns[2].first, 7);
  EXPECT_EQ(dialog_->List()->GetValue(1, 1), "2ПБ13-1");
  EXPECT_EQ(dialog_->List()->GetValue(1, 0), "1");
}

TEST_F(LintelDialogTest, ObjectsThatAreNoLintelOrDoNotFitAreRefused) {
  // The three refusals differ: here the number in the code is wrong, next the right pieces stand
  // in the wrong order, and last the code fits but the library file does not exist. Each adds one
  // message, and none may leave a position behind.
  EXPECT_FALSE(Add("2ПБ13-1", WriteCatalogue("КЖ#008#ПБ#", true)));
  EXPECT_EQ(CountTraced("Данный объект не является перемычкой"), 1);
  EXPECT_FALSE(Add("2ПБ13-1", WriteCatalogue("ПБ#КЖ#007#", true)));
  EXPECT_FALSE(Add("2ПБ13-1", WriteCatalogue("КЖ#007#ПБ#", false)));
  EXPECT_EQ(CountTraced("Данный объект не является перемычкой"), 3);
  EXPECT_TRUE(dialog_->schedule.positions.empty());

  // 250 in a wall of 250, then 120 more: 370 is not below 350.
  dialog_->SetGroupThickness(250);
  ASSERT_TRUE(Add("5ПБ18-27"));
  EXPECT_FALSE(Add("2ПБ13-1"));
  EXPECT_TRUE(Traced("Суммарная толщина перемычек превышает толщину стены"));
  // Nothing chosen: nothing changes.
  ui::TheDriver().Load(json::array({{{"request", "dtobject"}, {"cancel", true}}}));
  dialog_->OnAddLintel();
  EXPECT_EQ(dialog_->CurrentGroup()->lintels.size(), 1u);
}

TEST_F(LintelDialogTest, ALintelOfACatalogueWithoutSpecificationRowsIsTakenWithoutThem) {
  // The piece after 007 differs from the ПБ of the installed catalogue, and the object is still
  // accepted as a lintel.
  ASSERT_TRUE(Add("ПР", WriteCatalogue("КЖ#007#ПР#", true)));
  ASSERT_EQ(dialog_->schedule.positions.size(), 1u);
  EXPECT_TRUE(dialog_->schedule.positions[0].rows.empty());
  const CLintel lintel = dialog_->CurrentGroup()->lintels[0];
  // A lintel whose position has no rows produces no specification object, and the call returns 0
  // for it.
  EXPECT_EQ(dialog_->catalog.CreateLintelSpecObjects(dialog_->schedule, 0, lintel), 0);
}

TEST_F(LintelDialogTest, ThicknessCannotGoBelowWhatTheLintelsOccupy) {
  ASSERT_TRUE(Add("2ПБ13-1"));
  ASSERT_TRUE(Add("5ПБ18-27"));  // 120 + 10 + 250 = 380
  // The minimum is the occupied width less 100, so 380 gives 280. A request for 250 leaves the 510
  // in place, while 280 itself is still accepted.
  dialog_->SetGroupThickness(250);
  EXPECT_EQ(dialog_->CurrentGroup()->thickness, 510);
  dialog_->SetGroupThickness(280);
  EXPECT_EQ(dialog_->CurrentGroup()->thickness, 280);
}

TEST_F(LintelDialogTest, AChosenOrTypedThicknessBelowTheMinimumIsRefusedAndOkWaits) {
  ASSERT_TRUE(Add("2ПБ13-1"));
  ASSERT_TRUE(Add("5ПБ18-27"));  // the minimum is 280
  auto* box = dialog_->Item<CLintelThicknessBox>(CDlgPerem::kThicknessBox);
  ASSERT_NE(box, nullptr);
  box->SelectByUser(box->Items().IndexOf("150"));
  EXPECT_EQ(CountTraced("Значение выходит за границы диапазона"), 1);
  EXPECT_EQ(dialog_->CurrentGroup()->thickness, 510);
  box->SelectByUser(box->Items().IndexOf("300"));
  EXPECT_EQ(dialog_->CurrentGroup()->thickness, 300);

  // Text put into the box is not judged until OK, which then reports it and keeps the dialog open.
  // The group's thickness changes only with an accepted value.
  box->SetText("100");
  dialog_->Command(ui::mfc::IDOK);
  EXPECT_TRUE(dialog_->IsWindow());
  EXPECT_EQ(CountTraced("Значение выходит за границы диапазона"), 2);
  box->SetText("290");
  dialog_->Command(ui::mfc::IDOK);
  EXPECT_FALSE(dialog_->IsWindow());
  // The schedule belongs to the dialog object and can still be read after its window has closed.
  EXPECT_EQ(dialog_->schedule.groups[0].thickness, 290);
}

TEST_F(LintelDialogTest, ClickingDeleteFromATooSmallThicknessDeletesOnceAndTakesTheThickness) {
  ASSERT_TRUE(Add("2ПБ13-1"));
  ASSERT_TRUE(Add("5ПБ18-27"));  // 380: the minimum is 280
  auto* box = dialog_->Item<CLintelThicknessBox>(CDlgPerem::kThicknessBox);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(ui::input::Focus(*box));
  // Everything is selected first so that the typed digits replace the present value and are not
  // added to it.
  box->SelectAll();
  ui::input::TypeText(*dialog_, "200");
  // Deleting the 250 leaves 120, whose minimum of 20 the typed 200 reaches.
  ASSERT_TRUE(ui::input::Click(*dialog_->GetDlgItem(CDlgPerem::kDeleteLintel)));
  ASSERT_EQ(dialog_->CurrentGroup()->lintels.size(), 1u);
  EXPECT_EQ(dialog_->CurrentGroup()->lintels[0].width, 120);
  EXPECT_EQ(dialog_->CurrentGroup()->thickness, 200);
  EXPECT_FALSE(box->InError());
  EXPECT_FALSE(Traced("Значение выходит за границы диапазона"));
  // A Tab onto the button deletes nothing.
  ASSERT_TRUE(Add("2ПБ13-1"));
  ASSERT_TRUE(ui::input::Focus(*box));
  ASSERT_TRUE(ui::input::Focus(*static_cast<ui::TWinControl*>(dialog_->GetDlgItem(CDlgPerem::kDeleteLintel))));
  EXPECT_EQ(dialog_->CurrentGroup()->lintels.size(), 2u);
}

TEST_F(LintelDialogTest, ClickingDeleteWhenTheThicknessStaysTooSmallKeepsTheFocusAfterOneDelete) {
  ASSERT_TRUE(Add("2ПБ13-1"));
  ASSERT_TRUE(Add("5ПБ18-27"));
  ASSERT_TRUE(Add("2ПБ13-1"));  // 120 + 250 + 120 + 2 gaps = 510: the minimum is 410
  auto* box = dialog_->Item<CLintelThicknessBox>(CDlgPerem::kThicknessBox);
  ASSERT_TRUE(ui::input::Focus(*box));
  box->SelectAll();
  ui::input::TypeText(*dialog_, "150");
  // The last lintel goes; 250 is still the minimum the rest allow, so the box keeps the focus.
  EXPECT_FALSE(ui::input::Click(*dialog_->GetDlgItem(CDlgPerem::kDeleteLintel)));
  EXPECT_EQ(dialog_->CurrentGroup()->lintels.size(), 2u);
  EXPECT_TRUE(box->InError());
  // The minimum follows the delete: 120 + 10 + 250 = 380 remain, so it is 280 and no longer 410.
  EXPECT_EQ(box->MinText(), "280");
  EXPECT_EQ(dialog_->CurrentGroup()->thickness, 510);
  // A later click on the button is a delete of its own.
  box->SelectAll();
  ui::input::TypeText(*dialog_, "300");
  ASSERT_TRUE(ui::input::Click(*dialog_->GetDlgItem(CDlgPerem::kDeleteLintel)));
  // Exactly one more lintel is gone, so the delete from the refused click is not carried out
  // again.
  EXPECT_EQ(dialog_->CurrentGroup()->lintels.size(), 1u);
  EXPECT_EQ(dialog_->CurrentGroup()->thickness, 300);
}

TEST_F(LintelDialogTest, ATypedMarkNamesTheGroupAndGoesIntoTheListOnAClick) {
  auto* marks = dialog_->Item<ui::TComboBox>(CDlgPerem::kMarkBox);
  ASSERT_NE(marks, nullptr);
  ASSERT_TRUE(Add("2ПБ13-1"));
  dialog_->OnAddGroup();  // Пр-2, current
  ASSERT_TRUE(ui::input::Focus(*marks));
  marks->SelectAll();
  ui::input::TypeText(*dialog_, "ПР-окно");
  // Typing renames the current group at once, while the entry in the list keeps the old mark until
  // the box is clicked.
  EXPECT_EQ(dialog_->CurrentGroup()->mark, "ПР-окно");
  EXPECT_EQ(marks->Items()[1], "Пр-2");
  ASSERT_TRUE(ui::input::Click(*marks));
  // Still two entries: the new mark replaces the old one and is not appended.
  ASSERT_EQ(marks->Items().Count(), 2);
  EXPECT_EQ(marks->Items()[0], "Пр-1");
  EXPECT_EQ(marks->Items()[1], "ПР-окно");
  // Choosing a group from the list names no group.
  ASSERT_TRUE(ui::input::Choose(*marks, 0));
  EXPECT_EQ(dialog_->CurrentGroupIndex(), 0);
  EXPECT_EQ(dialog_->schedule.groups[0].mark, "Пр-1");
  EXPECT_EQ(dialog_->schedule.groups[1].mark, "ПР-окно");
}

TEST_F(LintelDialogTest, MovesStayInsideTheListAndDeletingTheLastLintelEmptiesThePicture) {
  ASSERT_TRUE(Add("2ПБ13-1"));
  ASSERT_TRUE(Add("5ПБ18-27"));
  ASSERT_NE(dialog_->PreviewObject(), 0);
  CLintelGroup& g = *dialog_->CurrentGroup();
  dialog_->SwapLintels(1, 1);  // the last one down
  dialog_->SwapLintels(0, -1);  // the first one up
  EXPECT_EQ(g.lintels[0].width, 120);
  dialog_->SwapLintels(0, 1);
  EXPECT_EQ(g.lintels[0].width, 250);

  dialog_->OnDeleteLintel();
  dialog_->OnDeleteLintel();
  EXPECT_TRUE(g.lintels.empty());
  const dt::reference shown = dialog_->PreviewObject();
  // The preview must not go on holding the last picture once the group is empty.
  EXPECT_EQ(shown, 0);
  // The only group is empty again, so no further group may be added.
  EXPECT_FALSE(Enabled(CDlgPerem::kAddGroup));
  dialog_->OnDeleteLintel();  // nothing left to delete
  EXPECT_TRUE(g.lintels.empty());
}

TEST_F(LintelDialogTest, EachRedrawReplacesThePreviousPictureGroup) {
  ASSERT_TRUE(Add("2ПБ13-1"));
  const dt::reference first = dialog_->PreviewObject();
  ASSERT_NE(first, 0);
  dialog_->RedrawScheme(-1);
  const dt::reference second = dialog_->PreviewObject();
  EXPECT_NE(second, 0);
  EXPECT_NE(second, first);
  // The old group is deleted from the host, not just forgotten, so repeated redraws do not pile up
  // groups.
  EXPECT_FALSE(dt::ExistObj(first));
}

}  // namespace
}  // namespace zavizadu
