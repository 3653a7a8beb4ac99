// The main window driven as a person would: start-up, the file commands and exit, the object tree,
// its row fields and the dialogs it opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "qvbedit/analysis_texts.h"
#include "qvbedit/calculator_binding.h"
#include "qvbedit/info_dialog.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "qvb/reader.h"
#include "qvb/writer.h"
#include "qvbedit/redact.h"
#include "qvbedit/text_lists.h"
#include "ui/application.h"
#include "ui/driver.h"
#include "qvbedit/window_texts.h"
#include "qvbedit/znach.h"
#include "redact_fixture.h"

namespace qvbedit {
namespace {

using testing_support::RedactTest;
using nlohmann::json;
namespace fs = std::filesystem;

// Returns the bytes unchanged, line ends included. A file that can't be opened gives an empty
// string, so a search in it then fails the test.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(RedactTest, FirstStartRegistersTheFileTypeInOrderAndASecondStartWritesNothing) {
  Start();
  EXPECT_EQ(window->Caption(), "Редактор QVB v1.4.4 ");
  EXPECT_EQ(window->CurrentRow(), 0);
  EXPECT_EQ(window->Tree->Count(), 2);
  const std::string registry = ReadText(platform::RegistryFilePath());
  const char* const keys[] = {"[HKEY_CLASSES_ROOT\\.qvb]", "[HKEY_CLASSES_ROOT\\QVBfile]",
                              "[HKEY_CLASSES_ROOT\\QVBfile\\shell]", "[HKEY_CLASSES_ROOT\\QVBfile\\shell\\Open]",
                              "[HKEY_CLASSES_ROOT\\QVBfile\\shell\\Open\\command]"};
  // Each search starts where the previous key was found, so a key written before its predecessor
  // is not found and the order is proved along with the presence. The closing bracket keeps
  // "shell]" from matching the longer "shell\Open]".
  std::size_t at = 0;
  for (const char* key : keys) {
    const std::size_t found = registry.find(key, at);
    ASSERT_NE(found, std::string::npos) << key;
    at = found;
  }
  EXPECT_EQ(platform::RegGetString("HKCR\\QVBfile\\shell\\Open\\command", ""),
            "\"" + std::string(QVBEDIT_DATA_DIR) + "\\QVBedit.exe\" %1");
  Close();
  // The time is taken after the first window has closed, so that anything written during that run
  // or on its exit is already counted. An equal time afterwards means the second start left the
  // registry file alone.
  const auto written = fs::last_write_time(platform::RegistryFilePath());
  Start();
  EXPECT_EQ(fs::last_write_time(platform::RegistryFilePath()), written);
}

TEST_F(RedactTest, AStartRegistersItselfWhereTheRegisteredProgramsFolderIsGoneAndLeavesAnotherCopy) {
  const std::string command = "HKCR\\QVBfile\\shell\\Open\\command";
  const std::string ours = "\"" + std::string(QVBEDIT_DATA_DIR) + "\\QVBedit.exe\" %1";
  Start();
  Close();
  // Another copy still installed keeps the file type, as on any first start beside it.
  const std::string other = "\"" + run_.string() + "\\QVBedit.exe\" %1";
  // The other copy is registered in run_, a folder that exists, so the start must leave the
  // command as it is. The later case names a folder below run_ that was never made, and there the
  // start replaces the command.
  platform::RegSetString(command, "", other);
  Start();
  Close();
  EXPECT_EQ(platform::RegGetString(command, ""), other);
  // The installation that registered it moved away: this one takes the file type over.
  platform::RegSetString(command, "", "\"" + (run_ / "removed installation").string() + "\\QVBedit.exe\" %1");
  Start();
  EXPECT_EQ(platform::RegGetString(command, ""), ours);
  EXPECT_EQ(platform::RegGetString("HKCR\\.qvb", ""), "QVBfile");
}

TEST_F(RedactTest, AnUnwritableRegistryOrAMissingFileDoesNotStopTheProgram) {
  // An ordinary file stands where a parent folder of the settings should be, so the folder below
  // it can't be created and registry writes have nowhere to go.
  std::ofstream((run_ / "blocker").string()) << "a file where the settings folder should be";
  platform::SetFolder(platform::kSysFolder, (run_ / "blocker" / "settings").string());
  // The answer is loaded before Start because the message appears while the window is starting.
  // Steps given afterwards would come too late.
  ui::TheDriver().Load(json::array({{{"message", "OK"}, {"text", "Ошибка загрузки базы"}}}));
  Start((run_ / "нет такого.qvb").string());
  EXPECT_TRUE(window->Visible());
  // After the failed load there is no catalogue, not even the new one of a plain start, and the
  // caption carries no file name.
  EXPECT_EQ(window->Tree->Count(), 0);
  EXPECT_EQ(window->Caption(), kMainCaption);
}

TEST_F(RedactTest, ExitWithChangesKeepsTheProgramOnCancelAndOnYesWithACancelledSave) {
  Start();
  // Copying a row is the change that makes the exit ask. The copy takes slot 3, the first free one
  // after the two rows of a new catalogue, and the saved file is checked there at the end.
  Steps(json::array({{{"node", "Tree"}, {"text", "0101 Новый объект"}}, {{"click", "CopyTree"}}}));
  ASSERT_TRUE(window->Document().modified);
  Steps(json::array({{{"menu", "MExit"}}, {{"message", "Cancel"}}}));
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Document().modified);
  // Yes leads to a file name request because the catalogue has never been saved. Cancelling that
  // request must cancel the exit too, or the changes would be lost.
  Steps(json::array({{{"menu", "MExit"}}, {{"message", "Yes"}}, {{"request", "savefile"}, {"cancel", true}}}));
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Document().modified);
  // Only a completed save lets the window go, after which window is null and must not be used.
  Steps(json::array({{{"close", true}}, {{"message", "Yes"}}, {{"request", "savefile"}, {"value", {{"name", "kept.qvb"}}}}}));
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(qvb::ReadCatalogueFile((run_ / "kept.qvb").string()).catalogue.tree[3].name, "0101 Новый объект");
}

TEST_F(RedactTest, RowsFiveSixSevenAddMoveAndRename) {
  // The name without a number is reported during the start, so its answer has to be waiting. The
  // repair puts "0" and the slot number in front: row 5 becomes "05 Окна".
  ui::TheDriver().Load(json::array({{{"message", "OK"}, {"text", "Имя строки дерева 'Окна' задано неверно!"}}}));
  Start(Catalogue({Row(5, 0, "Окна"), Row(6, 5, "0501 Створка"), Row(7, 5, "0502 Рама")}));
  EXPECT_TRUE(Traced("Строка была автоматически переименована в '05 Окна'."));
  EXPECT_EQ(window->Model().tree[5].name, "05 Окна");
  // The new row follows row 6 as its sibling. Slot 7 is taken, so it lands in slot 8 with parent
  // 5. With "leave" false the typed text stays in the box that still has the focus, and Enter
  // confirms it.
  Steps(json::array({{{"node", "Tree"}, {"text", "0501 Створка"}},
                     {{"click", "AddTree"}},
                     {{"form", "Znach"}, {"type", "ZnText"}, {"text", "0503 Форточка"}, {"leave", false}},
                     {{"form", "Znach"}, {"key", "Enter"}}}));
  EXPECT_EQ(window->Model().tree[8].name, "0503 Форточка");
  EXPECT_EQ(window->Model().tree[8].parent, 5);
  EXPECT_EQ(window->CurrentRow(), 8);
  // With no row current the new row takes slot 1; a cancelled name frees it again.
  window->Model().tree[8].name = "0503 Форточка";
  // Deleting row 5 leaves no current row, which the next steps rely on, and frees its slot.
  Steps(json::array({{{"node", "Tree"}, {"text", "05 Окна"}}, {{"click", "DelTree"}}}));
  EXPECT_EQ(window->CurrentRow(), 0);
  // The row is created before its name is asked for, so Esc has to free slot 1 again.
  Steps(json::array({{{"click", "AddTree"}}, {{"form", "Znach"}, {"key", "Esc"}}}));
  EXPECT_FALSE(window->Model().tree[1].InUse());
  Steps(json::array({{{"click", "AddTree"}}, {{"form", "Znach"}, {"type", "ZnText"}, {"text", "01 Двери"}, {"leave", false}},
                     {{"form", "Znach"}, {"click", "Done"}}}));
  EXPECT_EQ(window->Model().tree[1].name, "01 Двери");
  // Moving the first row up changes nothing.
  Steps(json::array({{{"node", "Tree"}, {"text", "01 Двери"}}, {{"click", "Command2"}}}));
  EXPECT_EQ(window->Model().tree[1].name, "01 Двери");
  // Slots 2 to 5 are free, so the next row below slot 1 is row 6 and the two exchange their
  // contents.
  Steps(json::array({{{"click", "Command3"}}}));
  EXPECT_EQ(window->Model().tree[1].name, "0501 Створка");
  EXPECT_EQ(window->Model().tree[6].name, "01 Двери");
}

TEST_F(RedactTest, RecordNumberBoxChecksItsRangeAtOnceAndUniquenessOnLeaving) {
  Start();
  // The range is checked while typing: 0 is refused and the box is set to 1, the nearest allowed
  // number, without the box being left.
  Steps(json::array({{{"node", "Tree"}, {"text", "0101 Новый объект"}},
                     {{"type", "TT1"}, {"text", "0"}, {"leave", false}},
                     {{"message", "OK"}, {"text", "Значение должно быть в пределах от 1 до 1000 !"}}}));
  EXPECT_EQ(window->TT1->Text(), "1");
  // Number 1 is within range but belongs to another row. That is found on leaving the box, and the
  // row's own number 2 comes back.
  Steps(json::array({{{"key", "Tab"}},
                     {{"message", "OK"}, {"text", "Такой порядковый номер уже есть для строки: 01 Новая группа"}}}));
  EXPECT_EQ(window->TT1->Text(), "2");
  EXPECT_EQ(window->Model().tree[2].record, 2);
  // 12 is free, so the row moves to slot 12, slot 2 is released and no row stays current.
  Steps(json::array({{{"type", "TT1"}, {"text", "12"}}}));
  EXPECT_EQ(window->Model().tree[12].name, "0101 Новый объект");
  EXPECT_FALSE(window->Model().tree[2].InUse());
  EXPECT_EQ(window->CurrentRow(), 0);
}

TEST_F(RedactTest, ParentChoicesAreCheckedAndRefusalsPutTheOldNumberBack) {
  Start(Catalogue({Row(1, 0, "01 А"), Row(2, 1, "0101 Б"), Row(3, 0, "03 В")}));
  // A parent must exist and stand before its child. For row 2 the choice of 3 is refused as later,
  // 2 as the row itself and 9 as missing. Emptying the box raises no message, and choosing row 1
  // is accepted.
  Steps(json::array({{{"node", "Tree"}, {"text", "0101 Б"}},
                     {{"choose", "CTree"}, {"item", "03 В"}},
                     {{"message", "OK"}, {"text", "Родительский объект должен стоять первее текущего объекта!"}},
                     {{"type", "TT2"}, {"text", "2"}},
                     {{"message", "OK"}, {"text", "совпадает с номером объекта"}},
                     {{"type", "TT2"}, {"text", "9"}},
                     {{"message", "OK"}, {"text", "Следует сперва создать родительский объект."}},
                     {{"type", "TT2"}, {"text", ""}},
                     {{"choose", "CTree"}, {"item", "01 А"}}}));
  EXPECT_EQ(window->Model().tree[2].parent, 1);
  EXPECT_EQ(window->TT2->Text(), "1");
}

TEST_F(RedactTest, ViewsAndTheDatabaseLinkAreStoredWhenTheirBoxIsLeft) {
  Start();
  // The view boxes are stored when the focus leaves them, so the step to ListTyp is needed before
  // the model is checked. The name of view 2 is the object's number 0101 followed by 02.
  Steps(json::array({{{"node", "Tree"}, {"text", "0101 Новый объект"}},
                     {{"check", "V(2)"}, {"value", true}},
                     {{"check", "V(1)"}, {"value", false}},
                     {{"focus", "ListTyp"}}}));
  EXPECT_EQ(window->Model().tree[2].views[2], "010102");
  EXPECT_EQ(window->Model().tree[2].views[1], "");
  EXPECT_EQ(window->ListTyp->ListCount(), 1);
  // Text that is not a number counts as 0, which means no link to a database.
  Steps(json::array({{{"type", "TT3"}, {"text", "abc"}}}));
  EXPECT_EQ(window->TT3->Text(), "0");
  EXPECT_EQ(window->Model().tree[2].link, 0);
  EXPECT_FALSE(window->FVid->Visible());
}

TEST_F(RedactTest, AnalysisReportsALaterParentAndACleanTreeSaysSo) {
  // Row 3 names row 7 as its parent, and a parent has to stand before its children.
  Start(Catalogue({Row(3, 7, "03 А"), Row(7, 0, "07 Б")}));
  Steps(json::array({{{"menu", "FAnaliz"}}}));
  ASSERT_TRUE(window->analysis.Loaded());
  L& l = *window->analysis.Get();
  ASSERT_EQ(l.List1->ListCount(), 1);
  EXPECT_EQ(l.List1->Items()[0], "В структуре дерева есть ссылка на объект, который стоит дальше 7");
  // The analysis repairs what it finds, so running it changes the document.
  EXPECT_TRUE(window->Document().modified);
  // Asked again while open it comes to the front without analysing anew.
  Steps(json::array({{{"key", "F12"}}}));
  // The same address shows that the open form was reused and not built again.
  EXPECT_EQ(window->analysis.Get(), &l);
  // The form is not released until the messages are processed, so Loaded is checked after that.
  // The reference l must not be used from then on.
  ui::TheDriver().Load(json::array({{{"form", "L"}, {"key", "Esc"}}}));
  ui::TheDriver().ApplyNextStep(l);
  ui::Application().ProcessMessages();
  EXPECT_FALSE(window->analysis.Loaded());
  // The first run already repaired the only fault, so the second one finds nothing and its new
  // form has an empty list.
  Steps(json::array({{{"click", "Analiz"}}, {{"message", "OK"}, {"text", kNoFaults}}}));
  EXPECT_EQ(window->analysis.Get()->List1->ListCount(), 0);
}

TEST_F(RedactTest, TheEditBoxGivesABlankForAnEmptiedBoxNothingForEscapeAndCalculatesOnF7) {
  Start();
  EditorState& editor = window->Editor();
  struct Case {
    const char* start;
    json steps;
    const char* result;
  };
  // The cases share one editor and must run in this order: the last one presses Up to recall
  // "2*3.5", which the fourth one typed before F7 replaced it with 7.0. An emptied box gives one
  // blank, so that it differs from the empty string that stands for a cancelled edit.
  const Case cases[] = {
      {"Окна", json::array({{{"type", "ZnText"}, {"text", ""}, {"leave", false}}, {{"key", "Enter"}}}), " "},
      {"Окна", json::array({{{"type", "ZnText"}, {"text", "Двери"}, {"leave", false}}, {{"key", "Esc"}}}), ""},
      {"Окна", json::array({{{"close", true}}}), ""},
      {"", json::array({{{"type", "ZnText"}, {"text", "2*3.5"}, {"leave", false}}, {{"key", "F7"}}, {{"key", "Enter"}}}),
       "7.0"},
      {"", json::array({{{"key", "Up"}}, {{"click", "Done"}}}), "2*3.5"},
  };
  for (const Case& c : cases) {
    editor.editValue = c.start;
    // The steps are loaded first because EditOneValue does not return until the box has been
    // closed by one of them.
    ui::TheDriver().Load(c.steps);
    EXPECT_EQ(EditOneValue(editor, window->Document()), c.result) << c.steps.dump();
    // Lets the closed box finish before the next case opens another.
    ui::Application().ProcessMessages();
  }
}

TEST_F(RedactTest, F7InTheEditBoxRunsTheCalculatorLibrary) {
  Start();
  CalculatorBinding binding;
  EditorState& editor = window->Editor();
  // The editor outlives this local binding, so the fixture's calculator is put back at the end of
  // the test. The result is checked with EXPECT and not ASSERT, so a wrong value does not skip
  // that step.
  editor.calculator = &binding;
  editor.editValue = "";
  ui::TheDriver().Load(json::array({{{"type", "ZnText"}, {"text", "2*3.5"}, {"leave", false}}, {{"key", "F7"}},
                                    {{"key", "Enter"}}}));
  EXPECT_EQ(EditOneValue(editor, window->Document()), "7.0");
  ui::Application().ProcessMessages();
  editor.calculator = &calculator;
}

TEST_F(RedactTest, CatalogueInformationReadsAndComposesTheHeaderFields) {
  // Composing and reading are checked against each other: the three fields must survive the round
  // trip unchanged.
  const std::string composed = ComposeCatalogueInfo({"Каталог: Сортаменты металлопроката", "ДРАФТОН-Объект v1.1", "Уголки"});
  const CatalogueInfo read = ReadCatalogueInfo(composed);
  EXPECT_EQ(read.catalogue, "Каталог: Сортаменты металлопроката");
  EXPECT_EQ(read.version, "ДРАФТОН-Объект v1.1");
  EXPECT_EQ(read.fullName, "Уголки");
  const CatalogueInfo none = ReadCatalogueInfo("/* просто текст */");
  // The joined text is empty only if all three fields are, so one comparison covers them.
  EXPECT_EQ(none.catalogue + none.version + none.fullName, "");

  Start();
  window->Model().headerComment = "/* просто текст */";
  Steps(json::array({{{"menu", "MInform"}}}));
  Info& info = *window->info.Get();
  // Esc must leave a header without the known fields exactly as it was, although the document
  // counts as changed.
  ui::TheDriver().Load(json::array({{{"form", "Info"}, {"key", "Esc"}}}));
  ui::TheDriver().ApplyNextStep(info);
  EXPECT_EQ(window->Model().headerComment, "/* просто текст */");
  EXPECT_TRUE(window->Document().modified);
}

TEST(TextLists, IdentifierListEndsAtItsFirstEmptyLineAndSkipsComments) {
  // The process number keeps test runs at the same time from sharing a file.
  const fs::path file = fs::temp_directory_path() / ("ids-" + std::to_string(::getpid()) + ".txt");
  // The temporary stream is closed at the end of the statement, so the whole file is on disk
  // before it is read. The comment line is skipped and the first empty line ends the list but is
  // itself kept, which makes three entries and leaves out the UNIT line.
  std::ofstream(file, std::ios::binary) << platform::ToCp1251("! comment\r\n  <ELEMENT> Элементы  \r\n<SEGMENT>\r\n\r\n<UNIT> lost\r\n");
  const std::vector<std::string> ids = ReadIdentifierList(file.string());
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(IdentifierOf(ids[0]), "ELEMENT");
  EXPECT_EQ(ids[2], "");
  EXPECT_EQ(IdentifierOf("без скобок"), "");
  // Here a line of blanks becomes an empty entry and the list goes on, while the truly empty line
  // is kept as the last entry and ends it. The word after it is not read.
  std::ofstream(file, std::ios::binary) << platform::ToCp1251("* Библиотеки\r\n   \r\n№ Спецификация :: 9\r\n\r\nпосле");
  const std::vector<std::string> words = ReadSpecificationWords(file.string());
  EXPECT_EQ(words, (std::vector<std::string>{"* Библиотеки", "", "№ Спецификация :: 9", ""}));
  fs::remove(file);
  // A missing file gives an empty list and no error.
  EXPECT_TRUE(ReadSpecificationWords(file.string()).empty());
}

}  // namespace
}  // namespace qvbedit
