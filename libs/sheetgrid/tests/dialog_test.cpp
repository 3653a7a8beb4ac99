/*
 * Drives the plate dialog as a user would and checks each step twice: in what the controls show
 * and in what the form's plate object holds. Open gives a shown form, SelectByUser, Type and Press
 * act on it, and Steps queues the cursor answer before the press that asks for a place. For the
 * editing tests a plate is drawn and selected first, because the form looks for its plate when it
 * is built. The last two tests go through the loaded library instead, by its menu command and its
 * example script.
 */
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "host/testing/library_run.h"
#include "host/testing/session_run.h"
#include "sheetgrid/forms/main_form.h"
#include "sheetgrid/plate/number_text.h"
#include "platform/help.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "ui/layout_check.h"
#include "plate_fixture.h"

namespace sheetgrid::testing {
namespace {

class Dialog : public PlateTest {
 protected:
  // The dialog shown without a modal run, so that a test can act and look between the steps.
  std::unique_ptr<TMainForm> Open() {
    auto form = std::make_unique<TMainForm>(nullptr, Folder());
    form->Show();
    return form;
  }
  // Selecting everything first makes the first key replace the old text. A key that is zero after
  // KeyPress is not passed to DefaultChar, so a character refused by the edit's own handler never
  // reaches the text.
  static void Type(TNumEdit* edit, const std::u32string& keys) {
    edit->SelectAll();
    for (ui::TChar key : keys) {
      edit->KeyPress(key);
      if (key != 0) edit->DefaultChar(key);
    }
  }
};

// The layout is checked again after each bore because the caption changes its length with the
// value, and the second page is made active before its own check.
TEST_F(Dialog, TheFormIsLaidOutSoundlyWithEveryBoreShown) {
  auto form = Open();
  EXPECT_TRUE(ui::LayoutFaults(*form).empty()) << ::testing::PrintToString(ui::LayoutFaults(*form));
  // The border diameter's label takes the chosen bore's value in its text.
  for (int bore = 0; bore < form->cmbDy->Items().Count(); ++bore) {
    form->cmbDy->SelectByUser(bore);
    EXPECT_TRUE(ui::LayoutFaults(*form).empty()) << bore << ::testing::PrintToString(ui::LayoutFaults(*form));
  }
  form->PageControl1->SetActivePage(form->TabSheet2);
  EXPECT_TRUE(ui::LayoutFaults(*form).empty());
}

// Nothing is laid out yet, so both status panels show 0 and the buttons that work on a drawn plate
// are off, while drawing itself is allowed. The angle is locked because the pitch of 21 comes from
// the table and was not typed.
TEST_F(Dialog, ANewPlateShowsTheFirstBoreAndTubeFromTheTables) {
  auto form = Open();
  EXPECT_EQ(form->cmbDy->Items().Count(), 14);
  EXPECT_EQ(form->cmbDy->ItemIndex(), 0);
  EXPECT_EQ(form->Plate()->StandardText, kStandardPipe);
  EXPECT_FALSE(form->cmbPy->Enabled());
  EXPECT_EQ(form->Plate()->Block.Do, 139);
  EXPECT_EQ(form->edtStep->Text(), "21");
  EXPECT_EQ(form->edtAng->Text(), "60");
  EXPECT_FALSE(form->edtAng->Enabled());
  EXPECT_EQ(form->StatusPanel0->Caption(), " N = 0");
  EXPECT_EQ(form->StatusPanel1->Caption(), " F = 0");
  EXPECT_EQ(form->lblDo->Caption(), "Диаметр  границы решётки Do, мм :  139");
  EXPECT_TRUE(form->btnDrowTrubResh->Enabled());
  EXPECT_FALSE(form->btnDrowRowAmountInf->Enabled());
  EXPECT_FALSE(form->btnDelHole->Enabled());
}

// Indexes 2 and 3 lie on the two sides of the change of standard: up to 2 the pipe standard holds,
// and from 3 the flange standard, which also needs a pressure. Going from 3 back to 2 shows that
// the choice works in both directions.
TEST_F(Dialog, BoreDecidesTheStandardAndThePressureList) {
  auto form = Open();
  form->cmbDy->SelectByUser(3);
  EXPECT_EQ(form->Plate()->StandardText, kStandardFlange);
  EXPECT_TRUE(form->cmbPy->Enabled());
  form->cmbDy->SelectByUser(2);
  EXPECT_EQ(form->Plate()->StandardText, kStandardPipe);
  form->cmbDy->SetItemIndex(-1);
  // The cleared choice is carried to the plate by an explicit read of the controls; no bore then
  // means no standard.
  form->ReadControls();
  EXPECT_EQ(form->Plate()->StandardText, kStandardNone);
}

// StepFromText tells a typed pitch (1) from a table pitch (0), and the angle is free only with a
// typed one. Choosing a tube drops the typed 30, brings back the table's 32 and locks the angle
// again. With the square pattern the angle stays locked at 90 even after a pitch is typed.
TEST_F(Dialog, TypingAPitchFreesTheAngleForTheTriangularPatternOnly) {
  auto form = Open();
  Type(form->edtStep, U"30");
  EXPECT_EQ(form->Plate()->PitchText, "30");
  EXPECT_EQ(form->Plate()->StepFromText, 1);
  EXPECT_TRUE(form->edtAng->Enabled());
  form->cmbDt->SelectByUser(3);
  EXPECT_FALSE(form->edtAng->Enabled());
  EXPECT_EQ(form->Plate()->StepFromText, 0);
  EXPECT_EQ(form->edtStep->Text(), "32");
  form->rdgDivideType->SetItemIndex(1);
  EXPECT_EQ(form->edtAng->Text(), "90");
  Type(form->edtStep, U"30");
  EXPECT_FALSE(form->edtAng->Enabled());
}

// The square pattern chosen before the bore stays square with its angle of 90 once the bore is chosen,
// and is laid out a pitch apart along its diagonals.
TEST_F(Dialog, ChoosingTheBoreKeepsThePatternAndItsAngleTogether) {
  auto form = Open();
  form->rdgDivideType->SetItemIndex(1);
  form->cmbDy->SelectByUser(5);
  EXPECT_EQ(form->rdgDivideType->ItemIndex(), 1);
  EXPECT_EQ(form->edtAng->Text(), "90");
  form->ReadControls();
  EXPECT_EQ(form->Plate()->Block.Triangular, 0);
  form->cmbDt->SelectByUser(3);
  Steps(R"([{"request":"cursor","value":{"pick":[0,0]}}])");
  form->btnDrowTrubResh->Press();
  EXPECT_FALSE(Shown(kOverlapMessage));
  EXPECT_GT(form->Plate()->Block.HolesLaidOut, 0);
}

// A refused plate leaves the row buttons as they were.
TEST_F(Dialog, ARefusedPlateEnablesNothing) {
  // A pitch of 10 is less than the 25 mm tube, so neighbouring holes would run into each other. No
  // cursor answer is queued, as the refusal is expected before a place is asked for.
  auto form = Open();
  form->cmbDy->SelectByUser(5);
  form->cmbDt->SelectByUser(3);
  Type(form->edtStep, U"10");
  form->btnDrowTrubResh->Press();
  EXPECT_TRUE(Shown(kPitchMessage));
  EXPECT_FALSE(form->btnDrowRowAmountInf->Enabled());
  EXPECT_FALSE(form->btnSaveInfToFile->Enabled());
}

TEST_F(Dialog, DrawingEnablesTheRowButtonsUntilTheBoreChanges) {
  auto form = Open();
  // Index 5 is the bore 600 and index 3 the tube 25, the same plate that the editing tests below
  // build with MakePlate.
  form->cmbDy->SelectByUser(5);
  form->cmbDt->SelectByUser(3);
  Type(form->edtLenTrub, U"6000");
  Steps(R"([{"request":"cursor","value":{"pick":[0,0]}}])");
  form->btnDrowTrubResh->Press();
  EXPECT_TRUE(form->btnDrowRowAmountInf->Enabled());
  EXPECT_TRUE(form->btnSaveInfToFile->Enabled());
  EXPECT_TRUE(form->btnDelHole->Enabled());
  // Adding stays off after a fresh drawing: no hole has been removed, so there is no free place to
  // fill.
  EXPECT_FALSE(form->btnAddHole->Enabled());
  const int laidOut = form->Plate()->Block.HolesLaidOut;
  EXPECT_EQ(form->StatusPanel0->Caption(), " N = " + std::to_string(laidOut));
  // The surface is holes times pi times tube length times diameter, with 1e6 turning square
  // millimetres into square metres. One tube of 6000 by 25 gives 0.4712, so 100 of them would show
  // as 47.124.
  EXPECT_EQ(form->StatusPanel1->Caption(), " F = " + ShortText5(laidOut * 3.14159265359 * 6000 * 25 / 1e6));
  EXPECT_FALSE(dt::TaskAccessEnabled()) << "the host's window is locked again after the step";
  form->cmbDy->SelectByUser(4);
  EXPECT_FALSE(form->btnDrowRowAmountInf->Enabled());
}

TEST_F(Dialog, ReportSettingsFollowTheReportKind) {
  auto form = Open();
  EXPECT_FALSE(form->ComboBox1->Enabled());
  form->RadioButton2->UserClick();
  EXPECT_TRUE(form->ComboBox1->Enabled());
  EXPECT_EQ(form->ComboBox1->Color(), ui::clWindow);
  // Two toggles take the box through both states and leave it as it was found, so the Z field is
  // seen both on and off.
  for (int i = 0; i < 2; ++i) {
    form->CheckBox1->Toggle();
    EXPECT_EQ(form->NumEdit_Z->Enabled(), form->CheckBox1->Checked());
  }
  form->RadioButton1->UserClick();
  EXPECT_FALSE(form->CheckBox1->Enabled());
  EXPECT_EQ(form->Plate()->Block.ReportMode, 0);
}

TEST_F(Dialog, EditingAFloatingPlateKeepsItsReportSettings) {
  auto plate = MakePlate("600", "25");
  // The plate's kind is set before the boundary table is read because the diameter depends on it:
  // 548 here, against 586 (radius 293) for the plate of the same bore and tube in the hole editing
  // tests.
  plate->Block.FixedPlate = 0;
  plate->ReadBoundaryTable();
  plate->Block.ReportMode = 1;
  plate->Block.Notation = 3;
  // The list indexes are set by hand since this plate did not come from the dialog; the form
  // restores its lists from the stored block.
  plate->Block.DyIndex = 5;
  plate->Block.DtIndex = 3;
  Draw(*plate, 0, 0);
  // The selection has to be made before Open, otherwise the form would start with a new plate.
  dt::SelectObject(plate->PlateMacro, true);
  auto form = Open();
  EXPECT_EQ(form->rdgTrubReshType->ItemIndex(), 1);
  EXPECT_EQ(form->ComboBox3->ItemIndex(), 3);
  EXPECT_EQ(form->Plate()->Block.Notation, 3);
  EXPECT_EQ(form->Plate()->Block.Do, 548);
  EXPECT_TRUE(form->RadioButton2->Checked());
  EXPECT_TRUE(form->btnDrowRowAmountInf->Enabled());
}

TEST_F(Dialog, RedrawingAnEditedPlateReplacesItAndKeepsItsTypedPitch) {
  auto plate = MakePlate("600", "25");
  plate->PitchText = "34";
  // The mark for a typed pitch is set before the table is read, so that the read keeps 34 and does
  // not put the table's 32 in its place.
  plate->StepFromText = 1;
  plate->ReadPitchTable();
  plate->Block.DyIndex = 5;
  plate->Block.DtIndex = 3;
  Draw(*plate, 0, 0);
  const dt::reference original = plate->PlateMacro;
  dt::SelectObject(original, true);
  auto form = Open();
  EXPECT_EQ(form->edtStep->Text(), "34");
  form->btnDrowTrubResh->Press();
  EXPECT_FALSE(dt::ExistObj(original));
  int plates = 0;
  // Each comparison adds 0 or 1, which counts the macros in the document. One means that the old
  // plate was replaced and not joined by a second.
  for (const auto& o : host::inspect::ActiveDocument()->objects) plates += o.type == dt::MACRO_OBJ;
  EXPECT_EQ(plates, 1);
  EXPECT_EQ(form->Plate()->Block.Pitch, 34);
  EXPECT_TRUE(Has(Circles(form->Plate()->PlateMacro, 12.7), 34, 0));
}

TEST_F(Dialog, HelpAsksForTheLibrarysHelpFile) {
  auto form = Open();
  // The log is emptied first so that only the request made by this press is counted.
  platform::ClearHelpLog();
  form->btnHelp->Press();
  ASSERT_EQ(platform::HelpLog().size(), 1u);
  EXPECT_EQ(platform::HelpLog()[0].file, platform::JoinPath(Folder(), "Sheetgrid.hlp"));
}

class Library : public PlateTest {};

TEST_F(Library, IdentityAndOnlyCommand101) {
  auto library = host::testing::Library::Load("Sheetgrid");
  EXPECT_EQ(library->Name(), "Трубная решетка");
  EXPECT_EQ(library->Id(), 100u);
  ASSERT_EQ(library->Menu().size(), 1u);
  EXPECT_EQ(library->Menu()[0].command, 101);
  // The numbers on either side of 101 must do nothing at all: no message and no form.
  for (unsigned command : {100u, 102u}) library->Run(command);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ui::Screen().FormCount(), 0);
  host::inspect::Reset();
  // After the reset no document is active. The message about it shows that 101 is still recognised
  // with a higher bit set beside it.
  library->Run(101 | 0x10000u);
  EXPECT_TRUE(Shown("Документ не активизирован или не является листом/фрагментом"));
}

// The example's report goes to the run's output folder: the library's own folder in the
// installation stays as it was installed.
TEST_F(Library, ExampleRunDrawsEditsLabelsAndReportsIntoTheOutputFolder) {
  const std::string installed = platform::JoinPath(Folder(), "sheetgrid-plate.txt");
  // A report left in the library's folder by an earlier run would make the later check for its
  // absence fail.
  platform::DeleteFile(installed);
  std::ostringstream log;
  // The process number in the folder's name keeps test processes running at the same time out of
  // each other's output.
  const auto out = std::filesystem::temp_directory_path() / ("hsg-example-" + std::to_string(::getpid()));
  std::filesystem::remove_all(out);
  const host::testing::ScriptRun result = host::testing::RunScript(SHEETGRID_EXAMPLE, out.string(), true, log);
  ui::TheDriver().SetStrict(false);
  ASSERT_TRUE(result.ok) << result.error << log.str();
  EXPECT_TRUE(platform::FileExists((out / "sheetgrid-plate.png").string()));
  EXPECT_FALSE(platform::FileExists(installed));
  const std::string report = (out / "sheetgrid-plate.txt").string();
  std::string bytes;
  ASSERT_TRUE(platform::ReadFile(report, bytes));
  std::filesystem::remove_all(out);
  dt::reference plateMacro = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    // The size of the stored parameters tells the plate's macro from other macros in the drawing,
    // such as labels.
    if (o.type == dt::MACRO_OBJ && dt::GetMacroParamSize(o.ref.value()) == 159) plateMacro = o.ref.value();
  }
  ASSERT_NE(plateMacro, 0);
  const PlateParams block = StoredBlock(plateMacro);
  EXPECT_EQ(block.Dy, 500);
  EXPECT_EQ(block.HolesRemoved, 1) << "two deleted with the mirror, one added back with the row";
  EXPECT_EQ(static_cast<int>(Circles(plateMacro, 12.7).size()), block.HolesNow);
  // The report is written in code page 1251, while the expected text here is UTF-8, so the bytes
  // are converted before comparing. A find from the end limited to position 0 succeeds only if the
  // report begins with that text.
  const std::string text = platform::FromCp1251(bytes);
  EXPECT_EQ(text.rfind("Количество отверстий=" + std::to_string(block.HolesNow) + "\r\n№1 X", 0), 0u);
}

}  // namespace
}  // namespace sheetgrid::testing
