/*
 * Drives the element forms of the main window as a user would and checks the form, its frames and
 * the table behind it. Open fills a table, creates the form of that type and shows it; the tests
 * then call the form directly or let Run play a script of clicks, typing and answers to messages.
 * Frames count from 1 and table columns from 0, so Frame(3) shows column 2. The last test reads a
 * menu file and needs no form.
 */
#include "editor_fixture.h"

#include "vediruvavor_editor/frames/aero_frame.h"
#include "vediruvavor_editor/tables/element_forms.h"

namespace vedit {
namespace {

using nlohmann::json;
using testing::EditorTest;

class TableFormTest : public EditorTest {
 protected:
  TFormBase& Open(int type, const std::vector<std::vector<std::string>>& rows = {}) {
    // The table is prepared before rows go in, and the rows are in before the form is created and
    // shown on them.
    PrepareTable(type, Main().Table(type));
    for (const auto& values : rows) {
      // Taken once per record: the first value stored adds the row, and RowCount would then point
      // past it.
      const int row = Main().Table(type).RowCount();
      for (int c = 0; c < static_cast<int>(values.size()); ++c) {
        int r = row;
        Main().Table(type).SetValue(values[static_cast<std::size_t>(c)], c, r);
      }
    }
    TFormBase* form = Main().CreateElementForm(type);
    Main().ShowElementForm(type);
    return *form;
  }
  static std::vector<std::string> Duct(const std::string& name) { return {name, "100", "1000", "1", "0.5", "2", "3"}; }
};

// A table without rows still gives one record to fill in, so the position reads 1 with nothing to
// delete; the seven fields match the values Duct lists.
TEST_F(TableFormTest, AnEmptyTableShowsRecordOneAndNothingToStepTo) {
  TFormBase& form = Open(6);
  EXPECT_EQ(form.pCmbPos->Text(), "1");
  EXPECT_FALSE(form.pButtonForv->Enabled());
  EXPECT_FALSE(form.pButtonEnd->Enabled());
  EXPECT_FALSE(form.pButtonDel->Enabled());
  EXPECT_EQ(form.Name(), "FormElem_6");
  EXPECT_EQ(form.FieldCount, 7);
}

TEST_F(TableFormTest, ANewFormWaitsOffScreenUntilItIsShown) {
  PrepareTable(6, Main().Table(6));
  TFormBase* form = Main().CreateElementForm(6);
  // Left() is -kOffScreen until the form is shown, so the sum gives back the designed 0.
  const int designed = form->Left() + TFormBase::kOffScreen;
  EXPECT_EQ(designed, 0);
  EXPECT_FALSE(form->Visible());
  Main().ShowElementForm(6);
  EXPECT_EQ(form->Left(), (ui::Screen().Width() - form->Width()) / 2);
  EXPECT_EQ(form->Top(), (ui::Screen().Height() - form->Height()) / 2);
  // Shown again after the user moved it, it stays where the user put it.
  form->SetLeft(10);
  form->Hide();
  Main().ShowElementForm(6);
  EXPECT_EQ(form->Left(), 10);
}

TEST_F(TableFormTest, LargeSystemFontsGiveTheLargeFontsLayout) {
  EXPECT_EQ(Open(3).LargeFonts, 0);
  ui::Screen().SetPixelsPerInch(120);
  const int large = Open(2).LargeFonts;
  // The screen object outlives this test, so the designed resolution is put back before the check.
  ui::Screen().SetPixelsPerInch(ui::TScreen::kDesignedPixelsPerInch);
  EXPECT_EQ(large, 1);
}

TEST_F(TableFormTest, HoldingForwardStepsAfter200ThenFaster) {
  std::vector<std::vector<std::string>> rows;
  // Forty records keep the stepping, which ends at 23, clear of the last one.
  for (int i = 0; i < 40; ++i) rows.push_back(Duct("d" + std::to_string(i)));
  TFormBase& form = Open(6, rows);
  std::vector<unsigned> intervals;
  const auto tick = form.pTimer->OnTimer;
  // The interval is noted before the form's own handler runs, since that handler shortens it for
  // the next tick.
  form.pTimer->OnTimer = [&](ui::TObject* s) {
    intervals.push_back(form.pTimer->Interval());
    tick(s);
  };
  Run(json::parse(R"([{"form": "FormElem_6", "hold": "pButtonForv", "ms": 2500}])"));
  ASSERT_EQ(intervals.size(), 22u);
  EXPECT_EQ(intervals[0], 200u);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(intervals[static_cast<std::size_t>(i)], 150u) << i;
  for (int i = 9; i <= 17; ++i) EXPECT_EQ(intervals[static_cast<std::size_t>(i)], 100u) << i;
  for (int i = 18; i < 22; ++i) EXPECT_EQ(intervals[static_cast<std::size_t>(i)], 50u) << i;
  // 200 + 8 x 150 + 9 x 100 = 2300, four more steps by 2500, and the click's own step.
  EXPECT_EQ(form.CurrentIndex, 23);
  EXPECT_FALSE(form.pTimer->Enabled());
}

TEST_F(TableFormTest, AddingKeepsFixedValuesAndDeletingShowsTheNewLast) {
  TFormBase& form = Open(6, {Duct("a"), Duct("b")});
  auto* length = dynamic_cast<TFraEdt*>(form.Frame(3));
  // A pressed pSbtRec fixes the field: its 1000 carries over to the new record while the name is
  // cleared.
  length->pSbtRec->SetDown(true);
  form.AddRecord();
  EXPECT_EQ(form.pCmbPos->Text(), "3");
  EXPECT_EQ(length->GetValue(), "1000");
  EXPECT_EQ(dynamic_cast<TFraEdt*>(form.Frame(1))->GetValue(), "");
  EXPECT_EQ(Main().Modified, 1);
  // The new record enters the table only when stored; moving away stores it leniently.
  form.GoToRecord(1);
  EXPECT_EQ(Main().Table(6).RowCount(), 3);
  // From the last of three records, the delete waits for its question to be answered; record 2 is
  // then the last.
  Run(json::parse(R"([{"form": "FormElem_6", "click": "pButtonEnd"}, {"form": "FormElem_6", "click": "pButtonDel"},
                      {"message": "OK", "text": "Удалить запись ?"}])"));
  EXPECT_EQ(Main().Table(6).RowCount(), 2);
  EXPECT_EQ(form.pCmbPos->Text(), "2");
}

TEST_F(TableFormTest, AddingToAnIncompleteRecordIsRefused) {
  TFormBase& form = Open(6);
  Run(json::parse(R"([{"form": "FormElem_6", "click": "pButtonAdd"}, {"message": "OK", "text": "Неполный ввод данных!"}])"));
  EXPECT_EQ(form.pCmbPos->Items().Count(), 1);
}

TEST_F(TableFormTest, TheHeaderOfAnEmptyTypeOneTable) {
  const std::string header = ListFileHeader(1);
  EXPECT_EQ(header.rfind("/*  | Версия 1.03 |\n", 0), 0u) << header;
  EXPECT_NE(header.find("\n          Прямой воздуховод прямоугольного сечения\n\n  O - обозначение"), std::string::npos);
  EXPECT_NE(header.find("  Ц - цена\n\n O     A      B     L   Id     s     M      Pr    */\n"), std::string::npos) << header;
}

TEST_F(TableFormTest, PlafondOfEqualSidesIsSquareWithTheSecondSideFollowing) {
  // The row has 17 values; the shape in Frame(18) is not among them but follows from the sides,
  // here 400 and 400.
  TFormBase& form = Open(10, {{"P", "100", "400", "400", "50", "0", "0", "-", "1", "2", "1", "-1", "10", "20", "-", "1", "2"}});
  auto* a = dynamic_cast<TFraEdt*>(form.Frame(3));
  auto* b = dynamic_cast<TFraEdt*>(form.Frame(4));
  auto* shape = dynamic_cast<TFraBtn4*>(form.Frame(18));
  EXPECT_TRUE(shape->Button(1)->Down());
  EXPECT_FALSE(b->pEdtRec->Enabled());
  a->pEdtRec->SetText("500");
  EXPECT_EQ(b->GetValue(), "500");
  // Shape 0 hides the second side and makes it 0; shape 2 brings it back equal to the first.
  shape->OnShapeClick(0);
  EXPECT_EQ(b->GetValue(), "0");
  EXPECT_FALSE(b->Visible());
  shape->OnShapeClick(2);
  EXPECT_EQ(b->GetValue(), "500");
  EXPECT_EQ(Main().Table(10).ColumnKind(17), TFieldListV::kNotWritten);
}

TEST_F(TableFormTest, RadialFanDirectionDisablesAndRestoresItsPositions) {
  TFormBase& form = Open(15);
  auto* direction = dynamic_cast<TFraCmb*>(form.Frame(18));
  auto* right0 = dynamic_cast<TFraBtn*>(form.Frame(19));
  auto* left0 = dynamic_cast<TFraBtn*>(form.Frame(26));
  direction->pCmbRec->SetItemIndex(2);
  // SetItemIndex is followed by the handler call that a user's choice would make.
  direction->pCmbRec->OnClick(direction->pCmbRec);
  right0->pBtnRec->SetDown(true);
  direction->pCmbRec->SetItemIndex(1);
  direction->pCmbRec->OnClick(direction->pCmbRec);
  EXPECT_FALSE(right0->Enabled());
  // A disabled position is raised but remembered: direction 2 presses it again below.
  EXPECT_FALSE(right0->pBtnRec->Down());
  EXPECT_TRUE(left0->Enabled());
  direction->pCmbRec->SetItemIndex(2);
  direction->pCmbRec->OnClick(direction->pCmbRec);
  EXPECT_TRUE(right0->pBtnRec->Down());
}

TEST_F(TableFormTest, TeeSideColumnIsDisabledAndShowsZero) {
  TFormBase& form = Open(3);
  auto* i = dynamic_cast<TFraEdt*>(form.Frame(6));
  EXPECT_FALSE(i->Enabled());
  EXPECT_EQ(i->GetValue(), "0");
}

TEST_F(TableFormTest, LosingTheFocusStoresTheRecordAndHidesTheForm) {
  TFormBase& form = Open(6, {Duct("a")});
  // Choosing a tree node takes the focus from the form, with no button pressed to store the typed
  // text.
  Run(json::parse(R"([{"form": "FormElem_6", "type": "FraEdtStr_1.pEdtRec", "text": "b"}, {"node": "pTreeView", "text": "Радиальный"}])"));
  EXPECT_FALSE(form.Visible());
  int row = 0;
  EXPECT_EQ(Main().Table(6).GetValue(0, row, false), "b");
}

}  // namespace
}  // namespace vedit

namespace vedit {
namespace {

TEST(FanNumbers, TheFirstMenuOfTheMenuFileInUpperCase) {
  testing::ScratchFolder dir;
  // The menu is picked by its number 1, not its place: "x" stands in menu 2. The item without a
  // closing quote and the one after END are passed over.
  dir.Write("Vediruvavor.pmn",
            "MENU 2\r\n MENUITEM \"x\"\r\nEND\r\nMENU 1\r\n MENUITEM \"3,15a\"\r\n MENUITEM \"no quote\r\n"
            " MENUITEM \"5\" , 2\r\nEND\r\n MENUITEM \"after\"\r\n");
  EXPECT_EQ(ReadFanNumberMenu(dir.Path("Vediruvavor.pmn")), (std::vector<std::string>{"3,15A", "5"}));
  EXPECT_TRUE(ReadFanNumberMenu(dir.Path("none.pmn")).empty());
}

}  // namespace
}  // namespace vedit
