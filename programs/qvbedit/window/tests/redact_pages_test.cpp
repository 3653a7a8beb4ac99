// The pages of the main window driven as a person would: internal databases and type sizes,
// parameters, property groups, specifications, the data table, the properties dialog, the popup list.
#include "qvbedit/calculator_binding.h"
#include "qvbedit/perpem.h"
#include "qvb/texts.h"
#include "qvb/writer.h"
#include "redact_fixture.h"
#include "qvbedit/tabl_window.h"
#include "qvbedit/znc_dialog.h"

namespace qvbedit {
namespace {

using nlohmann::json;
using testing_support::RedactTest;
namespace fs = std::filesystem;

std::vector<std::string> Items(const ui::TStrings& items) {
  std::vector<std::string> v;
  for (int i = 0; i < items.Count(); ++i) v.push_back(items[i]);
  return v;
}

// Database 1 of the template with `rows` type sizes labelled T0, T1, ...
qvb::Catalogue WithTypeSizes(int rows) {
  qvb::Catalogue model = testing_support::TemplateCatalogue();
  qvb::Database& db = model.DatabaseSlot(1);
  const std::vector<std::string> first = db.rows[0];
  db.rows.assign(static_cast<std::size_t>(rows), first);
  for (int r = 0; r < rows; ++r) db.ValueSlot(r, db.controlParam) = "T" + std::to_string(r);
  return model;
}

TEST_F(RedactTest, DeletingDatabaseTwoAndAddingGivesANewEmptyDatabaseTwo) {
  qvb::Catalogue model = WithTypeSizes(2);
  const qvb::Database first = model.DatabaseAt(1);
  for (int n = 2; n <= 3; ++n) {
    model.DatabaseSlot(n) = first;
    model.databaseList[static_cast<std::size_t>(n - 1)] = static_cast<std::int16_t>(n);
  }
  Start(Write(model));
  Steps(json::array({{{"choose", "CData"}, {"item", "База [DATA_2]"}},
                     {{"click", "Toolbar1"}, {"button", 12}},
                     {{"click", "Toolbar1"}, {"button", 11}}}));
  EXPECT_EQ(Items(window->CData->Items()),
            (std::vector<std::string>{"База [DATA_1]", "База [DATA_3]", "База [DATA_2]"}));
  EXPECT_EQ(window->Model().DatabaseAt(2).TypeSizeCount(), 0);
  EXPECT_EQ(window->Model().DatabaseAt(2).ParameterCount(), 16);
  EXPECT_TRUE(window->Document().modified);
  Steps(json::array({{{"choose", "CData"}, {"item", "База [DATA_1]"}},
                     {{"click", "Toolbar1"}, {"button", 12}},
                     {{"message", "OK"}, {"text", "Нельзя удалять первую базу"}}}));
  EXPECT_EQ(window->CData->ListCount(), 3);
}

TEST_F(RedactTest, AddingATypeSizeAtThreeSelectsTheBlankAndTheLastOneCannotGo) {
  Start(Write(WithTypeSizes(10)));
  EXPECT_EQ(window->LabelTyp->Caption(), "Выберите типоразмер базы (Типоразмеров: 10)");
  Steps(json::array({{{"choose", "CTyp"}, {"item", "T3"}}, {{"click", "AddTyp"}}}));
  ASSERT_EQ(window->CTyp->ListCount(), 11);
  EXPECT_EQ(window->CTyp->ListIndex(), 3);
  EXPECT_EQ(window->CTyp->Items()[3], " ");
  EXPECT_EQ(window->CTyp->Items()[4], "T3");
  EXPECT_EQ(window->MM->TextMatrix(9, 1), " ");
  Steps(json::array({{{"choose", "CTyp"}, {"item", "T5"}}, {{"click", "CopyTyp"}}}));
  EXPECT_EQ(window->CTyp->Items()[7], "T5");
  EXPECT_EQ(window->CTyp->ListIndex(), 6);
  // Unbinding a type size keeps a blank in its column 0, so the type sizes after it stay.
  Steps(json::array({{{"choose", "CTree2"}, {"item", "<Не определено>"}}}));
  EXPECT_EQ(window->Model().DatabaseAt(1).Value(6, 0), " ");
  EXPECT_EQ(window->Model().DatabaseAt(1).TypeSizeCount(), 12);
  Close();

  Start();
  Steps(json::array({{{"click", "DelTyp"}}, {{"message", "OK"}, {"text", "В базе должен остаться хотя бы один типоразмер!"}}}));
  EXPECT_EQ(window->CTyp->ListCount(), 1);
}

TEST_F(RedactTest, AddingAParameterAtRowSixRenumbersThePropertiesAndValuesFollowTheirFormat) {
  qvb::Catalogue model = WithTypeSizes(3);
  qvb::Database& db = model.DatabaseSlot(1);
  for (int c = 16; c < 21; ++c) {
    db.formats[static_cast<std::size_t>(c)] = qvb::ParamFormat::Text;
    for (int r = 0; r < 3; ++r) db.ValueSlot(r, c) = "x";
  }
  qvb::PropertyGroup& group = db.GroupSlot(0);
  group.name = "Основные";
  for (int v : {5, 4, 0}) {
    qvb::Property& p = group.Slot(group.Count());
    p.kind = qvb::PropertyKind::Edit;
    p.name = "С" + std::to_string(v);
    p.parameter = static_cast<std::int16_t>(v);
  }
  Start(Write(model));
  Steps(json::array({{{"cell", "MM"}, {"row", 6}, {"col", 1}}, {{"click", "AddZn"}}}));
  const qvb::Database& now = window->Model().DatabaseAt(1);
  EXPECT_EQ(now.formats[5], qvb::ParamFormat::Text);
  EXPECT_EQ(now.names[5], "");
  for (int r = 0; r < 3; ++r) EXPECT_EQ(now.Value(r, 5), " ");
  EXPECT_EQ(now.Group(0).At(0).parameter, 6);
  EXPECT_EQ(now.Group(0).At(1).parameter, 4);
  EXPECT_EQ(now.Group(0).At(2).parameter, 0);
  EXPECT_EQ(window->MM->Rows(), 23);

  // 12,7 in an integer column (13) is 12, in a real one (7) 12.7, once the box is left.
  Steps(json::array({{{"cell", "MM"}, {"row", 14}, {"col", 1}}, {{"type", "TT7"}, {"text", "12,7"}},
                     {{"cell", "MM"}, {"row", 8}, {"col", 1}}, {{"type", "TT7"}, {"text", "12,7"}}}));
  EXPECT_EQ(now.Value(0, 13), "12");
  EXPECT_EQ(now.Value(0, 7), "12.7");
  // An emptied value box stores a blank.
  Steps(json::array({{{"cell", "MM"}, {"row", 1}, {"col", 1}}, {{"type", "TT7"}, {"text", ""}}}));
  EXPECT_EQ(now.Value(0, 0), " ");
  EXPECT_EQ(now.TypeSizeCount(), 3);
}

TEST_F(RedactTest, TheValueBoxTakesTextLiteralsAndRefusesOnlyAnUnstorableResult) {
  CalculatorBinding real;
  Start(Write(WithTypeSizes(3)), &real);
  const std::string before = window->Model().DatabaseAt(1).Value(0, 1);
  // Typed keystroke by keystroke: no refusal while the expression holds quotes.
  Steps(json::array({{{"cell", "MM"}, {"row", 2}, {"col", 1}},
                     {{"type", "TT7"}, {"text", "\"12\"&\"3\""}, {"leave", false}}}));
  EXPECT_EQ(window->TT7->Text(), "\"12\"&\"3\"");
  EXPECT_EQ(window->Model().DatabaseAt(1).Value(0, 1), before);
  Steps(json::array({{{"key", "Enter"}}}));
  EXPECT_EQ(window->TT7->Text(), "15");
  EXPECT_EQ(window->Model().DatabaseAt(1).Value(0, 1), "15");
  // Left with a quote in it, the text is refused and the box shows the last stored value again
  // (each keystroke stores what can be stored: "a").
  Steps(json::array({{{"type", "TT7"}, {"text", "a\"b"}},
                     {{"message", "OK"}, {"text", "Текст нельзя сохранить"}}}));
  EXPECT_EQ(window->TT7->Text(), "a");
  EXPECT_EQ(window->Model().DatabaseAt(1).Value(0, 1), "a");
}

TEST_F(RedactTest, TheValueBoxCalculatesBrowsesItsHistoryAndSpreadsItsValue) {
  Start(Write(WithTypeSizes(3)));
  Steps(json::array({{{"cell", "MM"}, {"row", 2}, {"col", 1}},
                     {{"type", "TT7"}, {"text", "2*3.5"}, {"leave", false}},
                     {{"key", "Enter"}}}));
  EXPECT_EQ(window->TT7->Text(), "7.0");
  EXPECT_EQ(window->Model().DatabaseAt(1).Value(0, 1), "7.0");
  Steps(json::array({{{"key", "Up"}}}));
  EXPECT_EQ(window->TT7->Text(), "2*3.5");
  // Shift+F5 spreads any column but the control parameter; "*" spreads that one too.
  Steps(json::array({{{"key", "Shift+F5"}},
                     {{"message", "OK"}, {"text", "Строка '2*3.5' была скопирована по всем объектам внутренней базы"}},
                     {{"cell", "MM"}, {"row", 9}, {"col", 1}},
                     {{"key", "Shift+F5", }, {"to", "TT7"}},
                     {{"click", "OpenSur"}},
                     {{"message", "OK"}, {"text", "Строка 'T0'"}}}));
  const qvb::Database& db = window->Model().DatabaseAt(1);
  EXPECT_EQ(db.Value(2, 1), "2*3.5");
  EXPECT_EQ(db.Value(2, 8), "T0");
  // A character typed into the grid goes on at the end of the value box.
  Steps(json::array({{{"cell", "MM"}, {"row", 8}, {"col", 1}}, {{"key", "7"}}}));
  EXPECT_EQ(window->TT7->Text(), "1007");
}

TEST_F(RedactTest, ParametersCannotBeDeletedDownToFewerThanFifteen) {
  qvb::Catalogue model = Template();
  model.DatabaseSlot(1).formats[15] = qvb::ParamFormat::None;
  model.DatabaseSlot(1).rows[0].resize(15);
  Start(Write(model));
  ASSERT_EQ(window->MM->Rows(), 16);
  Steps(json::array({{{"cell", "MM"}, {"row", 3}, {"col", 1}}, {{"click", "DelZn"}},
                     {{"message", "OK"}, {"text", "Нельзя удалять системные свойства, когда их меньше 15!"}}}));
  EXPECT_EQ(window->Model().DatabaseAt(1).ParameterCount(), 15);
}

TEST_F(RedactTest, GroupsAreAddedBeforeAndCopiedAfterTheSelectedOne) {
  qvb::Catalogue model = Template();
  for (const char* name : {"A", "B", "C"}) model.DatabaseSlot(1).GroupSlot(model.DatabaseAt(1).GroupCount()).name = name;
  Start(Write(model));
  Steps(json::array({{{"choose", "CGr"}, {"item", "B"}}, {{"click", "AddGrup"}}}));
  EXPECT_EQ(Items(window->CGr->Items()), (std::vector<std::string>{"A", "Новая группа", "B", "C"}));
  EXPECT_EQ(window->CGr->ListIndex(), 1);
  Steps(json::array({{{"click", "DelGrup"}}, {{"choose", "CGr"}, {"item", "B"}}, {{"click", "Command6"}}}));
  EXPECT_EQ(Items(window->CGr->Items()), (std::vector<std::string>{"A", "B", "B", "C"}));
}

TEST_F(RedactTest, ACOMBOValueListFollowsItsLinesAlsoWhenShortened) {
  qvb::Catalogue model = Template();
  qvb::PropertyGroup& group = model.DatabaseSlot(1).GroupSlot(0);
  group.name = "Г";
  group.Slot(0) = {qvb::PropertyKind::Combo, "Исполнение", 1, "abc"};
  Start(Write(model));
  Steps(json::array({{{"choose", "CGr"}, {"item", "Г"}}, {{"click", "ComboList"}},
                     {{"type", "TextCombo"}, {"text", "ab"}, {"leave", false}}}));
  EXPECT_EQ(window->Model().DatabaseAt(1).Group(0).At(0).extra, "ab");
  Steps(json::array({{{"focus", "TT5"}}}));
  EXPECT_EQ(window->Text1->Text(), "ab");
  EXPECT_FALSE(window->TextCombo->Visible());
}

TEST_F(RedactTest, SpecificationCellsShowTheirValuesAndAreComposedByReference) {
  qvb::Catalogue model = Template();
  qvb::Specification& spec = model.specifications[0];
  spec.title = "1";
  spec.libName = "Библ";
  spec.firstPart = spec.secondPart = "1";
  model.DatabaseSlot(1).SpecCellSlot(0, 1) = "A2+\"шт\"";
  Start(Write(model));
  Steps(json::array({{{"choose", "CSp"}, {"item", "Спецификация 1"}}}));
  EXPECT_EQ(window->SSS->TextMatrix(1, 1), "0101.hptшт");
  EXPECT_EQ(window->SSS->Rows(), 101);
  Steps(json::array({{{"cell", "SSS"}, {"row", 2}, {"col", 1}},
                     {{"choose", "CStyp2"}, {"index", 2}},
                     {{"click", "Command21"}},
                     {{"type", "Text2"}, {"text", "мм"}},
                     {{"click", "Command21"}}}));
  EXPECT_EQ(window->Model().DatabaseAt(1).SpecCell(0, 2), "A2+A2+\"мм\"");
  // A library name with a blank could not be read back whole: it is refused.
  Steps(json::array({{{"type", "LibName"}, {"text", " Библ 1 "}},
                     {{"message", "OK"}, {"text", "Текст нельзя сохранить"}}}));
  EXPECT_EQ(window->Model().specifications[0].libName, "Библ");
  Steps(json::array({{{"type", "SP1"}, {"text", "07"}}, {{"type", "SP2"}, {"text", "абв"}}, {{"focus", "CSp"}}}));
  EXPECT_EQ(window->Model().specifications[0].firstPart, "7");
  EXPECT_EQ(window->Model().specifications[0].secondPart, "0");
}

TEST_F(RedactTest, TheDataTableEditsCellsInPlaceAndAnEmptiedCellKeepsABlank) {
  Start(Write(WithTypeSizes(2)));
  Steps(json::array({{{"key", "F4"}},
                     {{"form", "Tabl"}, {"cell", "MST"}, {"row", 2}, {"col", 1}},
                     {{"form", "Tabl"}, {"key", "Backspace"}}, {{"form", "Tabl"}, {"key", "Backspace"}},
                     {{"form", "Tabl"}, {"key", "Backspace"}}, {{"form", "Tabl"}, {"key", "Backspace"}},
                     {{"form", "Tabl"}, {"key", "Enter"}},
                     {{"form", "Tabl"}, {"key", "7"}},
                     {{"form", "Tabl"}, {"close", true}}}));
  const qvb::Database& db = window->Model().DatabaseAt(1);
  EXPECT_EQ(db.Value(1, 0), " ");
  EXPECT_EQ(db.Value(1, 1), "17");
  EXPECT_EQ(db.TypeSizeCount(), 2);
  EXPECT_TRUE(window->Document().modified);
}

TEST_F(RedactTest, ThePropertiesDialogStoresAtOnceAndItsCloseBoxMarksTheCatalogueModified) {
  EXPECT_EQ(DatabasePropertiesCaption("C:\\Базы\\Болты.qvb"), "Свойства базы (Базы\\Болты)");
  Start();
  Steps(json::array({{{"click", "Toolbar1"}, {"button", 17}},
                     {{"form", "ZnC"}, {"choose", "CSTyp"}, {"index", 1}},
                     {{"form", "ZnC"}, {"type", "Ed1"}, {"text", "Длина"}},
                     {{"form", "ZnC"}, {"close", true}}}));
  const qvb::Database& db = window->Model().DatabaseAt(1);
  EXPECT_EQ(db.controlParam, 1);
  EXPECT_EQ(db.editFields[0], "Длина");
  EXPECT_TRUE(window->Document().modified);
}

TEST_F(RedactTest, APictureParameterOffersTheFilesOfTheFolderBesideTheCatalogueSorted) {
  fs::create_directories(run_ / "JPG");
  for (const char* name : {"b.jpg", "a.JPG", "c.txt"}) std::ofstream((run_ / "JPG" / name).string()) << "x";
  Start(Write(Template()));
  Steps(json::array({{{"cell", "MM"}, {"row", 4}, {"col", 1}}, {{"click", "TT7"}}}));
  ASSERT_TRUE(window->popup.Loaded());
  Perpem& list = *window->popup.Get();
  EXPECT_EQ(Items(list.Combo2->Items()), (std::vector<std::string>{"a.JPG", "b.jpg"}));
  ui::TheDriver().Load(json::array({{{"form", "Perpem"}, {"choose", "Combo2"}, {"item", "b.jpg"}}}));
  ui::TheDriver().ApplyNextStep(list);
  ui::Application().ProcessMessages();
  EXPECT_FALSE(window->popup.Loaded());
  EXPECT_EQ(window->TT7->Text(), "b.jpg");
  EXPECT_EQ(window->Model().DatabaseAt(1).Value(0, 3), "b.jpg");
}

// Opens the popup list of a header box of the specification page and picks one of its items.
void PickFromPopup(Redact& window, const std::string& box, const std::string& item,
                   std::vector<std::string>* offered = nullptr) {
  ui::TheDriver().Load(json::array({{{"click", box}}}));
  ui::TheDriver().ApplyNextStep(window);
  ui::Application().ProcessMessages();
  ASSERT_TRUE(window.popup.Loaded()) << box;
  Perpem& list = *window.popup.Get();
  if (offered != nullptr) *offered = Items(list.Combo2->Items());
  ui::TheDriver().Load(json::array({{{"form", "Perpem"}, {"choose", "Combo2"}, {"item", item}}}));
  ui::TheDriver().ApplyNextStep(list);
  ui::Application().ProcessMessages();
}

TEST_F(RedactTest, TheShippedWordListOffersEachLevelUnderTheOneChosenAndStoresItsCodes) {
  qvb::Catalogue model = Template();
  model.specifications[0].title = "7";
  Start(Write(model));
  Steps(json::array({{{"choose", "CSp"}, {"item", "Спецификация 7"}}}));
  std::vector<std::string> offered;
  PickFromPopup(*window, "LibName", "*spc\\vent.lfr:Вентиляция", &offered);
  EXPECT_EQ(offered, (std::vector<std::string>{"*spc\\light.lfr:Электроосвещение", "*spc\\pipe.lfr:Трубопроводы",
                                               "*spc\\vent.lfr:Вентиляция"}));
  EXPECT_EQ(window->LibName->Text(), "spc\\vent.lfr");
  PickFromPopup(*window, "SP3", "№1:Спецификация оборудования, изделий и материалов :: 9", &offered);
  EXPECT_EQ(offered, (std::vector<std::string>{"№1:Спецификация оборудования, изделий и материалов :: 9"}));
  EXPECT_EQ(window->SP3->Text(), "1");
  PickFromPopup(*window, "SP1", "#2:Изделия", &offered);
  EXPECT_EQ(offered.size(), 3u);
  PickFromPopup(*window, "SP2", "~1:Воздуховоды", &offered);
  EXPECT_EQ(offered, (std::vector<std::string>{"~1:Воздуховоды", "~2:Фасонные части"}));
  Steps(json::array({{{"focus", "CSp"}}}));
  const qvb::Specification& spec = window->Model().specifications[0];
  EXPECT_EQ(spec.libName, "spc\\vent.lfr");
  EXPECT_EQ(spec.title, "1");
  EXPECT_EQ(spec.firstPart, "2");
  EXPECT_EQ(spec.secondPart, "1");
  qvb::Catalogue saved = window->Model();
  EXPECT_NE(qvb::BuildCatalogueText(saved, 0, platform::Clock::time_point{}).find("[SPECIFICATION_1]"), std::string::npos);
}

TEST(PopupList, TheWordListIsWalkedUnderTheLinesChosenBefore) {
  EditorState editor;
  editor.specificationWords = {"*1:Библиотека", "№10:Спец ::25 шт", "#1:Раздел", "~1:А", "~2:Б", "#2:Раздел 2",
                               "*2:Другая", ""};
  editor.popupKind = kPopupLibraries;
  EXPECT_EQ(PopupItems(editor, "").size(), 2u);
  EXPECT_EQ(ChoosePopupItem(editor, "*1:Библиотека"), "1");
  editor.popupKind = kPopupSpecifications;
  EXPECT_EQ(PopupItems(editor, ""), (std::vector<std::string>{"№10:Спец ::25 шт"}));
  EXPECT_EQ(ChoosePopupItem(editor, "№10:Спец ::25 шт"), "10");
  EXPECT_EQ(editor.specRowCount, 25);
  editor.popupKind = kPopupSections;
  EXPECT_EQ(PopupItems(editor, "").size(), 2u);
  EXPECT_EQ(ChoosePopupItem(editor, "#1:Раздел"), "1");
  editor.popupKind = kPopupSubsections;
  EXPECT_EQ(PopupItems(editor, ""), (std::vector<std::string>{"~1:А", "~2:Б"}));
  editor.chosenLibrary = "*9:нет";
  EXPECT_TRUE(PopupItems(editor, "").empty());
}

// A calculator hook that shows its variables table.
class VariablesHook : public NoCalculator {
 public:
  qvbcalc::VariablesTable* Variables() override { return &table; }
  qvbcalc::VariablesTable table;
};

TEST(PopupList, VariablesShowTheirValueAndTypeAndAMissingTypeIsWorkedOut) {
  VariablesHook hook;
  hook.table.Set(hook.table.Lookup("A"), "5", "1");
  hook.table.Set(hook.table.Lookup("B"), "текст", "");
  EditorState editor;
  editor.calculator = &hook;
  editor.popupKind = kPopupVariables;
  EXPECT_EQ(PopupItems(editor, ""), (std::vector<std::string>{"A = 5 (Integer)", "B = текст (String)"}));
  EXPECT_EQ(hook.table.Row(2).type, "300");
  EXPECT_EQ(ChoosePopupItem(editor, "A = 5 (Integer)"), "5");
}

}  // namespace
}  // namespace qvbedit
