/*
 * Drives the material style dialogs through scripted clicks and typing, then checks what they
 * leave in the app's style store, in the material database file and in the edited leader. A test
 * first fills the store or writes the database, then loads the steps, and only then opens the
 * dialog, because the modal call takes its input from those steps. The style store is one object
 * shared through the app, so the tests set the lists they depend on before each run.
 */
#include <nlohmann/json.hpp>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/ids.h"
#include "symdoc/forms/material_grid.h"
#include "symdoc/forms/note_line_msk_dialog.h"
#include "symdoc/symbols/note_line_msk.h"
#include "symdoc/forms/organizer_dialog.h"
#include "symdoc/forms/style_msk_dialog.h"
#include "symdoc/msk/material_db.h"
#include "platform/files.h"
#include "symdoc_test_support.h"
#include "ui/driver.h"

namespace symdoc {
namespace {

class MskDialogsTest : public testing::SymdocTest {
 protected:
  // The base set-up comes first; the sheet and a view scale of 1 are then the common start of each
  // dialog test.
  void SetUp() override {
    SymdocTest::SetUp();
    BindToSheet();
    GetSymdocApp().viewScale = 1;
  }
  // Must run before DoModal, which returns only once the steps have closed the form. Controls are
  // named by number, and steps for a nested form or message box follow the click that opens it.
  static void Steps(const std::string& json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  static CMskStyleStore& Store() { return GetSymdocApp().styleStore; }
  // Plain concatenation, so dataFolder has to end with a separator.
  static std::string DatabaseFile() { return GetSymdocApp().dataFolder + "sys/material.kdb"; }
};

// Only digits and one point that follows a digit survive: ".5" loses its leading point and becomes
// 5, "2.5.1" keeps the first point and becomes 2.51, and the letter in "1a2" is dropped.
TEST(ThicknessTextTest, ACommaIsThePointAndOtherTextsAreCleaned) {
  const std::pair<const char*, const char*> cases[] = {
      {"12,5", "12.5"}, {".5", "5"}, {"2.5.1", "2.51"}, {"250", "250"}, {"1a2", "12"}, {"", ""}};
  for (const auto& [typed, kept] : cases) {
    std::string text = typed;
    NormaliseThicknessText(text);
    EXPECT_EQ(text, kept) << typed;
  }
}

// Three runs of the same copy, from the document's list to the common file's list: into an empty
// list, with conflicts answered once for all, and with a conflict cancelled.
TEST_F(MskDialogsTest, CopyingMakesTheMissingAssemblyAndConflictsAskOncePerAnswer) {
  Store().documentList = {{"Стена", {{"A", {{"m", 1, ""}}}, {"B", {}}}}};
  Store().fileList = {};
  Steps(R"([{"form": "CDialogOrganizer"},
    {"choose": "#1024", "item": "A"}, {"choose": "#1024", "item": "B", "add": true}, {"click": "#1026"},
    {"close": true}])");
  CDialogOrganizer().DoModal();
  // The assembly did not exist in the target, so the copy had to create it before it could hold A
  // and B.
  EXPECT_EQ(Store().fileList, (MskAssemblyList{{"Стена", {{"A", {{"m", 1, ""}}}, {"B", {}}}}}));
  EXPECT_TRUE(Store().fileChanged);

  // Three conflicts: "Да для всех" at the first replaces the rest without asking.
  Store().documentList = {{"Стена", {{"A", {{"new", 2, ""}}}, {"B", {{"new", 2, ""}}}, {"C", {{"new", 2, ""}}}}}};
  Store().fileList = {{"Стена", {{"A", {}}, {"B", {}}, {"C", {}}}}};
  // Three styles clash but the script answers a single box, so the expected layers in B and C show
  // that the first answer was carried over to them.
  Steps(R"([{"form": "CDialogOrganizer"},
    {"choose": "#1024", "item": "A"}, {"choose": "#1024", "item": "B", "add": true},
    {"choose": "#1024", "item": "C", "add": true}, {"click": "#1026"},
    {"form": "CatMessageBox"}, {"click": "#1104"}, {"close": true}])");
  CDialogOrganizer().DoModal();
  for (const CMskStyle& s : Store().fileList.front().styles) EXPECT_EQ(s.layers.size(), 1u) << s.name;

  // "Отмена" at the first conflict ends the copy at once.
  Store().fileList = {{"Стена", {{"A", {}}, {"B", {}}}}};
  Steps(R"([{"form": "CDialogOrganizer"},
    {"choose": "#1024", "item": "A"}, {"choose": "#1024", "item": "B", "add": true}, {"click": "#1026"},
    {"form": "CatMessageBox"}, {"click": "#1106"}, {"close": true}])");
  CDialogOrganizer().DoModal();
  // The targets had no layers and the sources have one each, so empty layers mean that neither A
  // nor B was replaced.
  EXPECT_TRUE(Store().fileList.front().styles[0].layers.empty());
  EXPECT_TRUE(Store().fileList.front().styles[1].layers.empty());
}

TEST_F(MskDialogsTest, DeletingAnsweredNoStillMarksTheListAndRenamingKeepsThePlace) {
  Store().documentList = {{"Стена", {{"A", {}}, {"B", {}}}}};
  Store().documentChanged = false;
  // With A and B selected, #1020 asks for each style in turn. The first answer, #1102, keeps A and
  // the second, #1101, deletes B; #1028 then renames the remaining A through the text form.
  Steps(R"([{"form": "CDialogOrganizer"},
    {"choose": "#1024", "item": "A"}, {"choose": "#1024", "item": "B", "add": true}, {"click": "#1020"},
    {"form": "CatMessageBox"}, {"click": "#1102"}, {"form": "CatMessageBox"}, {"click": "#1101"},
    {"choose": "#1024", "item": "A"}, {"click": "#1028"},
    {"form": "CDialogString"}, {"type": "#1040", "text": "A2"}, {"click": "#1"},
    {"close": true}])");
  CDialogOrganizer().DoModal();
  EXPECT_EQ(Store().documentList, (MskAssemblyList{{"Стена", {{"A2", {}}}}}));
  EXPECT_TRUE(Store().documentChanged);
}

// Covers both ways a typed value reaches the database: a new thickness for a known material and a
// wholly new material.
TEST_F(MskDialogsTest, TheStyleDialogTakesACommaThicknessAndAddsATypedMaterialToTheDatabase) {
  std::filesystem::create_directories(std::filesystem::path(DatabaseFile()).parent_path());
  // The database is text: a table line opens a group, a record holds a material's name and its
  // thicknesses split by a bar, and END closes the group. "120." is read as 120.
  ASSERT_TRUE(platform::WriteFileAtomic(DatabaseFile(), "TABLE $G$\r\nRECORD $Brick$120.|250.$\r\nEND\r\n"));
  Steps(R"([{"form": "CDialogStyleMSK"},
    {"click": "#1034"}, {"choose": "#3020", "row": 1, "col": 1, "item": "Brick"},
    {"cell": "#3020", "row": 1, "col": 2, "text": "12,5"}, {"choose": "#3020", "row": 1, "col": 3, "item": "мм"},
    {"click": "#1034"}, {"cell": "#3020", "row": 2, "col": 1, "text": "Foam"},
    {"cell": "#3020", "row": 2, "col": 2, "text": "100"},
    {"type": "#1037", "text": "Wall"}, {"click": "#1047"}])");
  CDialogStyleMSK dialog(true);
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  // The comma in "12,5" has become a point value, and Foam, for which no unit was chosen, keeps an
  // empty one.
  EXPECT_EQ(dialog.style, (CMskStyle{"Wall", {{"Brick", 12.5, "мм"}, {"Foam", 100, ""}}}));
  MaterialTableList written;
  std::string bytes;
  ASSERT_TRUE(platform::ReadFile(DatabaseFile(), bytes));
  ParseMaterialDb(bytes, written, nullptr);
  // Compared after parsing, so the check is on content and not on the layout of the bytes. The new
  // 12.5 goes behind 120 and 250 and is not sorted in; Foam gets a record of its own in the same
  // group.
  EXPECT_EQ(written, (MaterialTableList{{"G", {{"Brick", {120, 250, 12.5}}, {"Foam", {100}}}}}));
}

TEST_F(MskDialogsTest, WithoutMaterialGroupsNoRowCanBeAddedAndAPartReadDatabaseIsNotWritten) {
  std::filesystem::create_directories(std::filesystem::path(DatabaseFile()).parent_path());
  // The table without a name stops the reading, so the group Rest behind it is never loaded.
  // Writing back only what was read would lose that group, which is why the file must stay byte
  // for byte the same.
  const std::string damaged = "TABLE $G$\r\nRECORD $Brick$120.$\r\nEND\r\nTABLE $$\r\nTABLE $Rest$\r\nEND\r\n";
  ASSERT_TRUE(platform::WriteFileAtomic(DatabaseFile(), damaged));
  Steps(R"([{"form": "CDialogStyleMSK"}, {"click": "#1034"}, {"click": "#1047"}])");
  CDialogStyleMSK dialog(true);
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  std::string bytes;
  ASSERT_TRUE(platform::ReadFile(DatabaseFile(), bytes));
  EXPECT_EQ(bytes, damaged) << "the unread rest stays";

  // With no file there is no group to take a material from: the add button answers with a message,
  // no row appears, and the script has to leave by cancel.
  std::filesystem::remove(DatabaseFile());
  Steps(R"([{"form": "CDialogStyleMSK"}, {"click": "#1034"},
    {"message": "OK", "text": "Не задана группа материалов"}, {"click": "#2"}])");
  CDialogStyleMSK empty(true);
  EXPECT_EQ(empty.DoModal(), ui::mfc::IDCANCEL);
  EXPECT_EQ(empty.Grid()->layerCount, 0);
}

TEST_F(MskDialogsTest, TheLeaderDialogEditsAssembliesAndNamesADuplicateStyleWithASuffix) {
  std::filesystem::create_directories(std::filesystem::path(DatabaseFile()).parent_path());
  ASSERT_TRUE(platform::WriteFileAtomic(DatabaseFile(), "TABLE $G$\r\nRECORD $Brick$120.$\r\nEND\r\n"));
  Store().documentList = {{"Стена", {{"A", {}}}}};
  CNoteLineMSK leader;
  // Two assemblies added in the list editor and cancelled: the list is as before. Renamed and kept:
  // the styles stay with the assembly. A new style named "A" and answered No becomes "A 1".
  Steps(R"([{"form": "CDialogNoteLineMSK"},
    {"click": "#1014"}, {"form": "CDialogCreateChange"}, {"click": "#1034"}, {"click": "#1034"}, {"click": "#2"},
    {"click": "#1014"}, {"form": "CDialogCreateChange"}, {"cell": "#1033", "row": 1, "col": 1, "text": "Стены"},
    {"cell": "#1033", "row": 1, "col": 1}, {"click": "#1022"}, {"click": "#1"},
    {"click": "#1018"}, {"form": "CDialogStyleMSK"}, {"type": "#1037", "text": "A"}, {"click": "#1038"},
    {"click": "#1047"},
    {"message": "No", "text": "Стиль с таким именем уже существует. Заменить?"},
    {"click": "#1"}])");
  {
    // The inner block destroys the dialog before the checks, so they see the state after
    // everything its closing does.
    CDialogNoteLineMSK dialog(&leader, true);
    ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  }
  // The rename kept style A inside the assembly, and the refused replacement added "A 1" behind it
  // instead of touching A.
  EXPECT_EQ(Store().documentList, (MskAssemblyList{{"Стены", {{"A", {}}, {"A 1", {}}}}}));
  EXPECT_TRUE(Store().fileList.empty()) << "the box to add it to the common file was cleared";
  EXPECT_EQ(leader.Leader().assemblyName, "Стены");
  EXPECT_EQ(leader.Leader().style.name, "A 1");
}

// Foam is not in the database and the last layer has neither name nor thickness; both must still
// survive opening and OK.
TEST_F(MskDialogsTest, AnExistingStyleOpensWithItsLayersAndComesBackUnchanged) {
  std::filesystem::create_directories(std::filesystem::path(DatabaseFile()).parent_path());
  ASSERT_TRUE(platform::WriteFileAtomic(DatabaseFile(), "TABLE $G$\r\nRECORD $Brick$120.$\r\nEND\r\n"));
  const CMskStyle style{"S", {{"Brick", 120, "мм"}, {"Foam", 0.125, "м"}, {"", 0, ""}}};
  Steps(R"([{"form": "CDialogStyleMSK"}, {"click": "#1047"}])");
  CDialogStyleMSK dialog(false);
  // The style is handed over between construction and DoModal, so the grid can be filled from it
  // when the form opens.
  dialog.style = style;
  ASSERT_EQ(dialog.DoModal(), ui::mfc::IDOK);
  EXPECT_EQ(dialog.Grid()->layerCount, 3);
  EXPECT_EQ(dialog.style, style);
}

}  // namespace
}  // namespace symdoc
