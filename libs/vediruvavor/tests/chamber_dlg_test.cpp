// The chamber's dialog: choosing by section kind, execution and air flow, the flow margins, the
// message when nothing covers the flow, and a chamber that carries an air distributor.
#include "fitting_fixture.h"

#include "vediruvavor/equipment/chamber.h"
#include "vediruvavor/forms/equipment/chamber_dlg.h"

namespace {

using vent::CElemData;
using vent::equip::CCamera;
using vent::equip::TCameraDlg;

// Designation, D/A, B, d/a, b, L, C, H, R, Rmin, Rmax, isp1-3, Qmin, Qmax, six charts, IDm, M, price.
std::string Row(const std::string& name, const std::string& sizes, const std::string& executions, double qmin,
                double qmax) {
  char flows[64];
  std::snprintf(flows, sizeof flows, "  %g  %g", qmin, qmax);
  return "\"" + name + "\"  " + sizes + "  100  80  120  " + executions + flows +
         "  \" \"  \" \"  \" \"  \" \"  \" \"  \" \"  1  10  100\r\n";
}

class ChamberDlgTest : public FittingFixture {
 protected:
  // The sample is found from this source file's path, so the source tree must be there at run
  // time. copy_file without options fails if the target already exists, so call this once in a
  // test.
  void SampleTable() {
    const auto shipped = std::filesystem::path(__FILE__).parent_path() / ".." / "data" / "DBase" / "Sample.l22";
    std::filesystem::copy_file(shipped, folder_ / "db" / "T.l22");
  }
  // A round-round chamber with a side outlet, ready for the dialog at a flow.
  static CElemData RoundSide(float flow) {
    // Variant 1 is the side execution, and the spigots are round as long as their heights stay 0.
    // The air flow travels in the block's thickness.
    CElemData b = Empty();
    b.variant = 1;
    b.conn1.width = 200, b.conn2.width = 250, b.conn3.width = 400, b.conn3.height = 400;
    b.thickness = flow;
    return b;
  }
  static std::string Name(const CElemData& b) { return platform::FromCp1251(b.text1); }
};

TEST_F(ChamberDlgTest, ANewChamberStartsFromTheFirstRowAndItsMiddleFlow) {
  SampleTable();
  CElemData block = Empty();
  Steps(R"([{"form": "TCameraDlg"}, {"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::equip::RunCameraDlg(1, block, false));
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_EQ(Name(block), "КР-160/200");
  EXPECT_EQ(block.variant, 1);
  // A new chamber has no flow of its own and gets the middle of the first row's range.
  EXPECT_FLOAT_EQ(block.thickness, 300);
  EXPECT_EQ(block.conn1.width, 160);
  EXPECT_EQ(block.conn2.height, 0);
  EXPECT_EQ(block.length, 400);
  EXPECT_EQ(block.dimension3, 120);
  EXPECT_FLOAT_EQ(block.massPerMetre, 8.5f);
  EXPECT_EQ(block.anchor, 1);
}

TEST_F(ChamberDlgTest, TheFlowMustLieWithinTheRangeByLessThanATenth) {
  // Against a flow of 250, A starts 0.05 too high and B ends 0.05 too low, and both are accepted.
  // C and D are 0.1 away and are refused, so the margin itself is already outside.
  Table(22, Row("A", "200  0  250  0  500  400  400", "1  1  1", 250.05, 900) +
                Row("B", "200  0  250  0  500  400  400", "1  1  1", 100, 249.95) +
                Row("C", "200  0  250  0  500  400  400", "1  1  1", 250.1, 900) +
                Row("D", "200  0  250  0  500  400  400", "1  1  1", 100, 249.9));
  CElemData block = RoundSide(250);
  Steps(R"([{"click": "pButtonCancel"}])");
  TCameraDlg dialog(&ui::Application(), 1, &block);
  dialog.ShowModal();
  EXPECT_EQ(Items(*dialog.pComboBoxObozn), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(dialog.matching.size(), 2u);
  // A designation several rows carry (one per execution) is listed once; only side rows match here.
  EXPECT_EQ(dialog.rows.size(), 12u);
}

TEST_F(ChamberDlgTest, AFlowNoRowCoversEmptiesTheListAndTellsTheClosestRange) {
  SampleTable();
  CElemData block = RoundSide(300);
  // The message box opens on top of the dialog when the search finds nothing, so the script has to
  // answer it before it can click Cancel.
  Steps(R"([{"type": "pEditWork", "text": "5000"}, {"click": "pButtonCho"},
            {"message": "OK", "text": "для одной расширительной камеры 250-900 м3/ч"}, {"click": "pButtonCancel"}])");
  TCameraDlg dialog(&ui::Application(), 1, &block);
  dialog.ShowModal();
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_EQ(dialog.pComboBoxObozn->Items().Count(), 0);
  EXPECT_FALSE(dialog.pButtonOk->Enabled());
  EXPECT_FALSE(dialog.pButtonHar->Enabled());
  EXPECT_TRUE(dialog.pEditHPoint1->Text().empty());
}

TEST_F(ChamberDlgTest, ASectionKindAndAnExecutionChooseTheRowAndTheGridShowsIt) {
  SampleTable();
  CElemData block = RoundSide(300);
  // The order of steps matters: the section kind, the execution and the flow narrow the list,
  // pButtonCho applies the typed flow, and the designation is picked from the result.
  Steps(R"([{"click": "pSpeedButton4"}, {"choose": "pComboBoxIsp", "item": "сзади"},
            {"type": "pEditWork", "text": "2000"}, {"click": "pButtonCho"},
            {"choose": "pComboBoxObozn", "item": "КР-500х250/500х250"}, {"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::equip::RunCameraDlg(1, block, false));
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_EQ(Name(block), "КР-500х250/500х250");
  // The execution chosen as "сзади" is stored as variant 0.
  EXPECT_EQ(block.variant, 0);
  EXPECT_EQ(block.conn1.width, 500);
  EXPECT_EQ(block.conn1.height, 250);
  EXPECT_EQ(block.conn2.height, 250);
  EXPECT_EQ(block.conn3.width, 600);
  EXPECT_EQ(block.length, 700);
  EXPECT_FLOAT_EQ(block.thickness, 2000);
}

TEST_F(ChamberDlgTest, TheGridHasAColumnPerSizeAndTheMassLast) {
  SampleTable();
  struct Case {
    const char* button;
    int columns;
  };
  // A round section needs one size column and a rectangular one two, so the count grows from 8
  // with two round ends to 10 with two rectangular ones. The flow and the mass are therefore
  // located from the last column.
  for (const Case c : {Case{"pSpeedButton1", 8}, Case{"pSpeedButton2", 9}, Case{"pSpeedButton4", 10}}) {
    CElemData block = RoundSide(300);
    Steps((std::string(R"([{"click": ")") + c.button + R"("}, {"click": "pButtonCancel"}])").c_str());
    TCameraDlg dialog(&ui::Application(), 1, &block);
    dialog.ShowModal();
    ASSERT_EQ(dialog.pGrid->ColCount(), c.columns) << c.button;
    EXPECT_EQ(dialog.pGrid->Cell(c.columns - 1, 0), "Масса, m, кг") << c.button;
    EXPECT_EQ(dialog.pGrid->Cell(c.columns - 3, 0), "Расход воздуха, Q, м3/ч") << c.button;
  }
}

TEST_F(ChamberDlgTest, WithADistributorOnlyTheChambersOwnRowsAreOfferedAndNothingChanges) {
  SampleTable();
  CElemData block = RoundSide(700);
  block.variant = 0;
  block.conn1.width = 300, block.conn1.height = 150, block.conn2.width = 300, block.conn2.height = 150;
  // The chamber's own designation in text1 picks its record, and text2 names the distributor it
  // carries. Both are stored in code page 1251.
  std::strcpy(block.text1, platform::ToCp1251("КР-300х150/300х150").c_str());
  std::strcpy(block.text2, platform::ToCp1251("АМН 300х150").c_str());
  Steps(R"([{"click": "pButtonCancel"}])");
  TCameraDlg dialog(&ui::Application(), 1, &block);
  // Has to come before ShowModal(), because it decides which rows are loaded and which controls
  // are locked.
  dialog.SetWithDistributor(true);
  dialog.ShowModal();
  // One record in its three executions. The designation and the flow are locked, and of the two
  // section buttons checked, the fourth stays enabled for this chamber with two rectangular ends.
  EXPECT_EQ(dialog.rows.size(), 3u);
  EXPECT_EQ(Items(*dialog.pComboBoxObozn), (std::vector<std::string>{"КР-300х150/300х150"}));
  EXPECT_FALSE(dialog.pComboBoxObozn->Enabled());
  EXPECT_FALSE(dialog.pEditWork->Enabled());
  EXPECT_FALSE(dialog.pSpeedButton[0]->Enabled());
  EXPECT_TRUE(dialog.pSpeedButton[3]->Enabled());
  EXPECT_EQ(Items(*dialog.pComboBoxVozdRaspr), (std::vector<std::string>{"АМН 300х150"}));
}

TEST_F(ChamberDlgTest, WithoutATableNothingIsOfferedAndOkStaysDisabled) {
  CElemData block = Empty();
  Steps(R"([{"click": "pButtonCancel"}])");
  TCameraDlg dialog(&ui::Application(), 1, &block);
  dialog.ShowModal();
  EXPECT_EQ(dialog.pComboBoxObozn->Items().Count(), 0);
  EXPECT_FALSE(dialog.pButtonOk->Enabled());
  EXPECT_TRUE(dialog.notFoundShown);
}

TEST_F(ChamberDlgTest, APlacedChamberOpensOnItsOwnRowAndFlow) {
  SampleTable();
  CCamera placed;
  ASSERT_TRUE(placed.LoadByDesignation(platform::ToCp1251("КР-500х250/400")));
  // The flow is set by hand after loading, so finding 1000 again after OK shows that the dialog
  // kept the stored flow instead of starting from the middle of the range.
  placed.data.thickness = 1000;
  const std::int32_t object = placed.PlaceFinal(0, 0, 0);
  // The second object knows the chamber through the stored block alone, so the dialog has to find
  // the row from what was saved.
  CCamera back;
  ASSERT_TRUE(back.ReadStored(object));
  Steps(R"([{"form": "TCameraDlg"}, {"click": "pButtonOk"}])");
  ASSERT_TRUE(back.ShowDialog(1));
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_EQ(Name(back.data), "КР-500х250/400");
  EXPECT_EQ(back.data.variant, placed.data.variant);
  EXPECT_FLOAT_EQ(back.data.thickness, 1000);
  EXPECT_EQ(back.data.conn1.height, 250);
  EXPECT_EQ(back.data.conn2.height, 0);
}

}  // namespace
