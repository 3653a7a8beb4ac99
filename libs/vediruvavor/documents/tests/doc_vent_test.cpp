/*
 * Checks what the command object offers the other document commands: sheet formats, project paths,
 * system names, the materials list, title blocks, the makers of databases and air flow marks. The
 * plain functions are tested alone; the rest run on a model from the fixture, with settings
 * written straight into the configuration record. Adopt must be called again after a view is made,
 * because the object takes its document and scale at that moment. User questions are answered by
 * scripted steps, which have to be set before the call that asks.
 */
#include "vediruvavor/documents/doc_vent.h"

#include <gtest/gtest.h>

#include "documents_fixture.h"
#include "hostapi/open_documents.h"
#include "hostapi/title_cells.h"
#include "vediruvavor/documents/open_document_path.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/run_folders.h"

#include <fstream>

namespace {

using vent::ChooseSheetFormatFor;

TEST(SheetFormatTest, TheSmallestSheetThatHoldsTheDrawing) {
  struct Case {
    double dx, dy;
    int format, orientation;
    double x, y;
  };
  // The sheet lies horizontal when 1.15 times the width exceeds the height: 300 x 340 gives 345 >
  // 340, so it is horizontal though taller than wide. A drawing too large for every format still
  // gets A0.
  const Case cases[] = {
      {184, 229, vent::kFormatA4, vent::kUpright, 112, 186},
      {185, 100, 3, vent::kHorizontal, 217, 169},   // not A4 (strict), 1.15 x 185 > 100
      {300, 340, 2, vent::kHorizontal, 304, 230},   // A3 horizontal is too low, A2 holds it
      {200, 300, 3, vent::kUpright, 148, 237},      // 1.15 x 200 < 300
      {1200, 800, vent::kFormatA0, vent::kHorizontal, 620, 441},  // no format holds it
  };
  for (const Case& c : cases) {
    // Names the failing case in the test's output, as the loop's checks share their lines.
    SCOPED_TRACE(std::to_string(c.dx) + " x " + std::to_string(c.dy));
    const vent::SheetChoice s = ChooseSheetFormatFor(c.dx, c.dy);
    EXPECT_EQ(s.format, c.format);
    EXPECT_EQ(s.orientation, c.orientation);
    EXPECT_EQ(s.x, c.x);
    EXPECT_EQ(s.y, c.y);
  }
}

// A folder shorter than two characters is ignored, a bare "C:" gets no separator, and one already
// ending in a backslash gets no second.
TEST(ProjectFolderTest, TheFolderJoinsTheNameAsADrawingNeedsIt) {
  EXPECT_EQ(vent::JoinProjectFolder("", "a.hsp"), "a.hsp");
  EXPECT_EQ(vent::JoinProjectFolder("C", "a.hsp"), "a.hsp");
  EXPECT_EQ(vent::JoinProjectFolder("C:", "a.hsp"), "C:a.hsp");
  EXPECT_EQ(vent::JoinProjectFolder("C:\\", "a.hsp"), "C:\\a.hsp");
  EXPECT_EQ(vent::JoinProjectFolder("D:\\Proj", "a.hsp"), "D:\\Proj\\a.hsp");
  EXPECT_EQ(vent::JoinProjectFolder("D:\\Proj\\", "a.hsp"), "D:\\Proj\\a.hsp");
}

TEST(DocumentPathTest, OnlyTheWholePathNamesTheSameDocument) {
  // Letter case, Cyrillic included, the direction of separators and doubled separators make no
  // difference.
  EXPECT_TRUE(vent::SameDocumentPath("D:\\Proj\\Сводная_спецификация.hsp", "d:/proj//СВОДНАЯ_Спецификация.HSP"));
  EXPECT_FALSE(vent::SameDocumentPath("/p/a.hsp", "/q/p/a.hsp"));
  EXPECT_FALSE(vent::SameDocumentPath("/p/a.hsp", "/p/a.hsp.old"));
}

class DocVentTest : public DocumentsFixture {};

TEST_F(DocVentTest, SystemNamesByKind) {
  // The one string is used throughout: a call that must leave it alone is checked against the
  // result of the call before.
  std::string text = "x";
  doc_->SystemName(text, 0, 3);
  EXPECT_EQ(text, "В3");
  doc_->SystemName(text, 1, 12);
  EXPECT_EQ(text, "П12");
  // A kind without a letter of its own gives the bare number.
  doc_->SystemName(text, 5, 2);
  EXPECT_EQ(text, "2");
  // A negative kind or a negative number leaves the text as it was, here "2".
  doc_->SystemName(text, -1, 2);
  EXPECT_EQ(text, "2");  // untouched
  doc_->SystemName(text, 0, -1);
  EXPECT_EQ(text, "2");
  EXPECT_EQ(doc_->ChamberKindText(1), "Левое/Правое присоединение");
}

// A project folder stored by an earlier run, or the installed default, is taken under the run's folder.
TEST_F(DocVentTest, ARunWritesTheProjectFilesUnderItsOwnFolder) {
  const std::string project = (folder_ / "project").string();
  EXPECT_EQ(doc_->ProjectFilePath("a.hsp"), project + "\\a.hsp") << "outside a run the folder is taken as stored";
  // Lasts to the end of the test, so the check above it is the one made outside a run.
  const platform::RunFoldersScope run({folder_.string()});
  // A folder already under the run's folder is kept as stored.
  EXPECT_EQ(doc_->ProjectFilePath("a.hsp"), project + "\\a.hsp");
  Put(Config().record.project.projectsFolder, "/elsewhere/Vediruvavor/Projects");
  // From a folder outside the run just the last name, "Projects", is kept and placed under the
  // run's folder.
  EXPECT_EQ(doc_->ProjectFilePath("a.hsp"), platform::RunFolders().front() + "/Projects\\a.hsp");
  EXPECT_TRUE(platform::DirectoryExists(platform::RunFolders().front() + "/Projects")) << "made for the files";
  // The path begins inside the run's folder but climbs above it. It must be judged after the dots
  // are resolved, and the files then go straight into the run's folder.
  Put(Config().record.project.projectsFolder, project + "/../..");
  EXPECT_EQ(doc_->ProjectFilePath("a.hsp"), platform::RunFolders().front() + "\\a.hsp");
}

TEST_F(DocVentTest, TheObjectKnowsTheModelAndTheScaleOfItsView) {
  EXPECT_EQ(doc_->graphicDocument, model_);
  EXPECT_EQ(doc_->scale, 1.0);
  EXPECT_EQ(doc_->scale100, 100.0);
  dt::ViewRecord view{};
  view.scale = 0.5;
  dt::CreateSheetView(view);
  // The scale 0.5 reaches the object here; scale100 is always a hundred times it, so 50.
  Adopt();
  EXPECT_EQ(doc_->scale, 0.5);
  EXPECT_EQ(doc_->scale100, 50.0);
}

TEST_F(DocVentTest, MaterialsAreReadBetweenSeparatorsAndTheLastOneWithout) {
  // The editor program writes the file in Windows-1251.
  doc_->LoadMaterialsText(platform::ToCp1251(
      "// header\r\n1\r\nСталь\r\nГОСТ 19904-90\r\n7.85\r\n2\r\n3\r\nignored\r\n"
      "//:-----\r\n12\r\nОцинковка\r\nГОСТ 14918-80\r\n7.9\r\n"
      "//:-----\r\n12\r\nВторая\r\n"));
  ASSERT_EQ(doc_->materials.size(), 3u);
  EXPECT_EQ(doc_->materials[0].id, 1);
  EXPECT_STREQ(doc_->materials[0].name, "Сталь");
  EXPECT_STREQ(doc_->materials[0].secondName, "ГОСТ 19904-90");
  EXPECT_FLOAT_EQ(doc_->materials[0].value1, 7.85f);
  EXPECT_FLOAT_EQ(doc_->materials[0].value3, 3.0f);
  EXPECT_STREQ(doc_->materials[2].name, "Вторая");
  EXPECT_EQ(doc_->FindMaterial(12), 1);  // the first of two with one id
  EXPECT_EQ(doc_->FindMaterial(99), -1);
}

TEST_F(DocVentTest, AnOpenDocumentOfThatFileIsClosedOnlyWhenTheUserAgrees) {
  const dt::reference open = NewSheet();
  ASSERT_TRUE(dt::SaveDocument(open, Project("Схема.hdw")));
  // Saving leaves the other sheet active. The model is made active so that the later checks can
  // show it is active again after each question.
  dt::SetActiveDocument(model_);
  // Another folder that merely ends in the same name is another document: no question.
  EXPECT_TRUE(doc_->ConfirmReplaceOpenDocument((folder_ / "other" / "project" / "Схема.hdw").string()));
  EXPECT_EQ(dt::ActiveDocument(), model_);
  // The same file written with other separators and letter case is that document.
  std::string asked = Project("СХЕМА.HDW");
  for (char& c : asked)
    if (c == '/') c = '\\';
  Steps(R"([{"message": true, "button": "No", "text": "открыт в одном из окон."}])");
  EXPECT_FALSE(doc_->ConfirmReplaceOpenDocument(asked));
  // After "No" the document must still be open; type 0 further down means that its reference is
  // closed.
  EXPECT_EQ(dt::DocumentType(open), dt::kDocSheetStandard);
  EXPECT_EQ(dt::ActiveDocument(), model_);
  Steps(R"([{"message": true, "button": "Yes", "text": "Перезаписать его?"}])");
  EXPECT_TRUE(doc_->ConfirmReplaceOpenDocument(asked));
  EXPECT_EQ(dt::DocumentType(open), 0);
  EXPECT_EQ(dt::ActiveDocument(), model_);
  EXPECT_EQ(Failure(), "");
  // A specification is looked for among specifications only.
  EXPECT_TRUE(doc_->ConfirmReplaceOpenDocument(Project("Схема.hsp")));
}

TEST_F(DocVentTest, TitleBlockOfAPlanWithItsLevelAndPersons) {
  auto& p = Config().record.project;
  Put(p.designation, "12-34");
  Put(p.section, "ОВ");
  Put(p.object, "Склад");
  Put(p.building, "Корпус 2");
  Put(p.organisation, "Бюро");
  p.stage = 1;
  // Signatures lie in pairs, role then name: entries 0 and 1 are the first person, 6 and 7 the
  // fourth. Roles go into cells from 100 and names from 110, so the fourth role is in 100 + 3.
  Put(p.signatures[0], "Разраб.");
  Put(p.signatures[1], "Иванов");
  Put(p.signatures[6], "Гл. спец.");
  Put(p.signatures[7], "Петров");
  ASSERT_TRUE(doc_->FillTitleBlock("В1", vent::TitleKind::kPlan, 3000));
  EXPECT_EQ(dt::GetStampCell(model_, 2), "12-34  ОВ");
  EXPECT_EQ(dt::GetStampCell(model_, 320), "Р");
  EXPECT_EQ(dt::GetStampCell(model_, 302), "Склад");
  EXPECT_EQ(dt::GetStampCell(model_, 303), "Корпус 2");
  EXPECT_EQ(dt::GetStampCell(model_, 700), "План системы вентиляции В1\nна отметке +3.000 ");
  EXPECT_EQ(dt::GetStampCell(model_, 110), "Иванов");
  EXPECT_EQ(dt::GetStampCell(model_, 103), "Гл. спец.");  // person 4 goes into the fourth row
  EXPECT_NE(dt::StampCellStyle(model_, 110), 0);
  EXPECT_EQ(dt::StampCellStyle(model_, 2), 0);
  // Heights come in millimetres and are shown in metres. Anything as near zero as 0.005 is written
  // 0.000 with no sign, so that no "-0.000" appears.
  for (const auto& [height, line] : {std::pair{0.005, "на отметке 0.000 "}, {-0.005, "на отметке 0.000 "},
                                     {-2500.0, "на отметке -2.500 "}}) {
    ASSERT_TRUE(doc_->FillTitleBlock("В1", vent::TitleKind::kPlan, height));
    EXPECT_EQ(dt::GetStampCell(model_, 700), std::string("План системы вентиляции В1\n") + line);
  }
}

TEST_F(DocVentTest, TitleBlockOfAVentilationSchemeAndOfASpecification) {
  // The style library decides both the sheet style and the cell of the title: with this one the
  // scheme's title goes into 270 and the specification's into 280, not into 700.
  Put(Config().record.styleLibrary, "ventilation.lyt");
  EXPECT_EQ(doc_->SheetStyleNumber(), 100);
  ASSERT_TRUE(doc_->FillTitleBlock("П3", vent::TitleKind::kScheme, 0));
  EXPECT_EQ(dt::GetStampCell(model_, 270), "Аксонометрическая схема\nсистемы вентиляции П3");
  // The stage was not set, and its default gives a different letter from the 1 used in the plan's
  // test.
  EXPECT_EQ(dt::GetStampCell(model_, 320), "П");
  ASSERT_TRUE(doc_->FillTitleBlock("П3", vent::TitleKind::kSpecification, 0));
  EXPECT_EQ(dt::GetStampCell(model_, 280),
            "Спецификация\nоборудования,\nизделий и материалов\nсистемы вентиляции П3");
  Put(Config().record.styleLibrary, "symdoc_gr.lyt");
  EXPECT_EQ(doc_->SheetStyleNumber(), 103);
}

TEST_F(DocVentTest, PersonsCellsTakeThePlotterFontOnlyWithThePlotterStyleLibrary) {
  Put(Config().record.project.signatures[1], "Иванов");
  // The first library is given with a folder and in capitals, so it has to be recognised by its
  // file name in any letter case.
  for (const auto& [library, font] : {std::pair{"C:\\Drafton\\Sys\\SYMDOC_VC.LYT", "GOST type A (plotter)"},
                                      std::pair{"symdoc_gr.lyt", ""}}) {
    Put(Config().record.styleLibrary, library);
    // A new sheet for each library, so a font set in the first pass cannot show up in the second.
    const dt::reference sheet = NewSheet();
    ASSERT_TRUE(doc_->FillTitleBlock("В1", vent::TitleKind::kScheme, 0));
    EXPECT_EQ(dt::GetStampCell(sheet, 110), "Иванов") << library;
    EXPECT_EQ(dt::StampCellFont(sheet, 110), font) << library;
    EXPECT_EQ(dt::StampCellFont(sheet, 2), "") << "only the persons' cells: " << library;
  }
}

TEST_F(DocVentTest, NoTitleBlockInAFragment) {
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  const dt::reference fragment = dt::CreateDocument(r);
  // The refusal must come before any cell is written, which the empty cell 2 shows.
  EXPECT_FALSE(doc_->FillTitleBlock("В1", vent::TitleKind::kOther, 0));
  EXPECT_EQ(dt::GetStampCell(fragment, 2), "");
}

TEST_F(DocVentTest, TheMakerOfADatabaseComesFromItsProjectFileOnce) {
  const auto base = folder_ / "Base";
  std::ofstream(base.string() + ".pbd", std::ios::binary) << platform::ToCp1251("Завод-изготовитель    ООО Вент\r\n");
  EXPECT_EQ(doc_->DatabaseMakerName(base.string()), "ООО Вент");
  // With the file gone, the second answer can come from the cache alone.
  std::filesystem::remove(base.string() + ".pbd");
  EXPECT_EQ(doc_->DatabaseMakerName(base.string()), "ООО Вент");  // cached for the command
  // A database without a project file gives a single blank, not an empty string.
  EXPECT_EQ(doc_->DatabaseMakerName((folder_ / "None").string()), " ");
  // The cache lives as long as the command; ending it makes the next command read the files again.
  doc_->EndCommand();
  EXPECT_TRUE(doc_->databaseNames.empty());
}

TEST_F(DocVentTest, AirFlowMarksOfTheStraightDucts) {
  SystemView(1, 0, 1);
  Duct(400, 200, 1000);
  const dt::reference group = dt::CurrentView();
  // Sets the mark on the ducts of the view; it is read back below from the duct's stored record as
  // optionFlag 1.
  EXPECT_TRUE(doc_->SetAirFlowMarks(group, 1, true));
  const auto it = dt::CreateIterator(dt::MACRO_OBJ, group);
  const dt::reference duct = dt::MoveIterator(it, dt::kFirstObject);
  dt::DeleteIterator(it);
  vent::CElemData d = vent::EmptyElemData();
  vent::ElementParamsOfObject(1, duct, d, 1);
  EXPECT_EQ(d.optionFlag, 1);
  // With -1 the call succeeds but leaves the marks as they are, so the flag is still 1.
  EXPECT_TRUE(doc_->SetAirFlowMarks(group, -1, false));
  vent::ElementParamsOfObject(1, duct, d, 1);
  EXPECT_EQ(d.optionFlag, 1);
  // View 0 is not a system's view, so the call reports false.
  EXPECT_FALSE(doc_->SetAirFlowMarks(dt::ViewByNumber(0), 0, false));
}

TEST(HostVersionTest, TheHostAnswersTen) { EXPECT_EQ(dt::HostVersion(), 10); }

}  // namespace
