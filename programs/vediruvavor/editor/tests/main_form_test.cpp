/*
 * Runs the main form through queued steps and direct calls, covering new and save questions,
 * element forms created on demand, window placement and the database files on disk. A text placed
 * in Inform shows whether the database was cleared. Tests of start-up files write them before the
 * first Main() call, since that call builds the form which reads them.
 */
#include "editor_fixture.h"

#include "vediruvavor_editor/data/program_config.h"
#include "platform/codepage.h"
#include "platform/paths.h"

namespace vedit {
namespace {

using testing::EditorTest;
using nlohmann::json;

TEST_F(EditorTest, NewOnAnUnchangedUnnamedDatabaseClearsNothing) {
  // Set without touching Modified, so the database still counts as unchanged.
  Main().Inform.texts[0] = "kept";
  Run(json::parse(R"([{"menu": "pNewProj"}, {"message": "OK", "text": "Новая База данных уже создана!"}])"));
  EXPECT_EQ(Main().Inform.texts[0], "kept");
  EXPECT_EQ(Main().Caption(), "База Данных Вентиляции БЕЗ ИМЕНИ");
}

TEST_F(EditorTest, YesThenACancelledSaveKeepsTheDatabaseAndItsChanges) {
  Main().Inform.texts[0] = "kept";
  Main().Modified = 1;
  // Yes leads to the file dialog because the database has no name yet. Cancelling that dialog must
  // stop the new database as well, or the unsaved data would be lost.
  Run(json::parse(R"([{"menu": "pNewProj"}, {"message": "Yes", "text": "Сохранить изменения Базы данных?"},
                      {"request": "savefile", "cancel": true}])"));
  EXPECT_EQ(Main().Inform.texts[0], "kept");
  EXPECT_EQ(Main().Modified, 1);
}

TEST_F(EditorTest, SaveOfAnUnnamedDatabaseAsksANameThenTheMaker) {
  // The node is selected and then double-clicked to open FormElem_1. Saving from the menu asks for
  // the file name first and then opens the maker's dialog.
  Run(json::parse(R"([{"node": "pTreeView", "text": "Прямой воздуховод"}, {"node": "pTreeView", "text": "Прямой воздуховод", "double": true},
                      {"form": "FormElem_1", "type": "FraEdtStr_1.pEdtRec", "text": "Воздуховод 1"},
                      {"form": "FormElem_1", "type": "FraEdtInt_2.pEdtRec", "text": "500"},
                      {"menu": "pSaveProj"}, {"request": "savefile", "value": {"name": "base.pbd"}},
                      {"form": "FormInfoDlg", "type": "pEditName", "text": "Завод"}, {"click": "pButtonOk"}])"));
  EXPECT_EQ(Main().ProjectName, "base");
  EXPECT_EQ(Main().Modified, 0);
  // In Windows-1251 each character is one byte, so 27 bytes cover exactly the label, two spaces
  // and the five letters typed.
  EXPECT_EQ(dir.Read("base.pbd").substr(0, 27), platform::ToCp1251("Название предприятия  Завод"));
  const std::string list = platform::FromCp1251(dir.Read("base.l01"));
  // The record is saved although its form was never left. The 1 and 0.5 match the number and first
  // thickness of the fixture's material.
  EXPECT_NE(list.find("\"Воздуховод 1\"  500  0  0  1  0.5  0  0\r\n"), std::string::npos) << list;
  EXPECT_NE(list.find("   Id     s     M      Pr    */\r\n"), std::string::npos) << "the header ends with the column names";
  // Saving creates no form for a type that was not opened, here 28.
  EXPECT_EQ(Main().ElementForm(28), nullptr);
}

TEST_F(EditorTest, OpeningType28CreatesOnlyThatForm) {
  Run(json::parse(R"([{"node": "pTreeView", "text": "Клапан огнезадерживающий круглого сечения", "double": true}])"));
  // Comparing with t == 28 catches a missing form as well as an extra one.
  for (int t = 1; t <= kElementTypes; ++t) EXPECT_EQ(Main().ElementForm(t) != nullptr, t == 28) << t;
  EXPECT_EQ(Main().ShownType, 28);
  EXPECT_EQ(Main().ElementForm(28)->Caption(), "Клапан огнезадерживающий круглого сечения");
}

TEST_F(EditorTest, SelectingAGroupShowsNoRecordCount) {
  Run(json::parse(R"([{"node": "pTreeView", "text": "Радиальный"}])"));
  EXPECT_EQ(Main().pLblRec->Caption(), "Количество записей: 0");
  // This node is a group without an element type: SelectedType becomes 0 and the label is blank,
  // while the type above showed a count of 0.
  Run(json::parse(R"([{"node": "pTreeView", "text": "Вентилятор"}])"));
  EXPECT_EQ(Main().SelectedType, 0);
  EXPECT_EQ(Main().pLblRec->Caption(), "");
}

TEST_F(EditorTest, AFreshConfigurationReopensANormalWindowCentred) {
  CCfgVentBD config;
  ASSERT_TRUE(config.Write(dir.Path(kConfigFile)));
  EXPECT_EQ(Main().WindowState(), ui::wsNormal);
  EXPECT_EQ(Main().Width(), kNormalWidth);
  EXPECT_EQ(Main().Height(), kNormalHeight);
  EXPECT_EQ(Main().Left(), (ui::Screen().Width() - kNormalWidth) / 2);
  EXPECT_EQ(Main().Top(), (ui::Screen().Height() - kNormalHeight) / 2);
}

TEST_F(EditorTest, AHandedOverFolderIsUsedOnceAndDeleted) {
  dir.Write(kHandOverFile, dir.Path() + "\r\n");
  // The file ends in CR LF, which must not become part of the folder name.
  EXPECT_EQ(Main().Config().databaseFolder, dir.Path());
  EXPECT_FALSE(dir.Exists(kHandOverFile));
}

TEST_F(EditorTest, DeletingEveryRecordPersistsAfterSave) {
  dir.Write("db.pbd", "");
  dir.Write("db.l06", "/* h */\r\n\"a\"  100  1000  1  0.5  2  3\r\n");
  Main().SetProjectName(dir.Path("db.pbd"));
  // The list of type 6 is read from db.l06, the file that shares the base name of the database.
  Main().ReadDatabase();
  EXPECT_EQ(Main().Table(6).RowCount(), 1);
  Main().Table(6).DeleteRow(0);
  ASSERT_TRUE(Main().WriteDatabase());
  EXPECT_EQ(platform::FromCp1251(dir.Read("db.l06")).find("\"a\""), std::string::npos);
  // With no rows left the file is still rewritten; the comment end shows that its header is there.
  EXPECT_NE(dir.Read("db.l06").find("*/"), std::string::npos);
}

TEST_F(EditorTest, AFailedWriteIsReportedAndTheChangesStayMarked) {
  // The folder "missing" does not exist, so the write must fail.
  Main().SetProjectName(dir.Path("missing/db.pbd"));
  Main().Modified = 1;
  Run(json::parse(R"([{"menu": "pSaveProj"}, {"message": "OK", "text": "db.pbd"}])"));
  // Still 1, so the changes continue to count as unsaved.
  EXPECT_EQ(Main().Modified, 1);
}

TEST_F(EditorTest, PicturesAreFoundInTheDatabasePictureFolders) {
  std::filesystem::create_directories(dir.Path("db_AERO/15"));
  dir.Write("db_AERO/15/fan.jpg", "x");
  dir.Write("near.jpg", "x");
  Main().SetProjectName(dir.Path("db.pbd"));
  // The selected type picks the subfolder 15 of db_AERO.
  Main().SelectedType = 15;
  std::string path = "fan";
  ASSERT_TRUE(Main().ResolveAeroPicture(path));
  EXPECT_EQ(path, dir.Path("db_AERO/15/fan.jpg"));
  // The foreign folder is ignored: only the name near.jpg is looked up, and it is found beside the
  // database.
  path = "/elsewhere/near.jpg";
  ASSERT_TRUE(Main().ResolveAeroPicture(path));
  EXPECT_EQ(path, dir.Path("near.jpg"));
  path = "none";
  EXPECT_FALSE(Main().ResolveAeroPicture(path));
  // The path is changed even on failure, as the extension has already been added; a caller that
  // needs the original name must keep a copy.
  EXPECT_EQ(path, "none.jpg");
}

}  // namespace
}  // namespace vedit
