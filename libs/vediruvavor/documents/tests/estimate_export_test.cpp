/*
 * Checks the text file written for an estimating program, one file per system. Two systems with
 * ducts of different perimeter classes are drawn, then CSmetaVent runs with scripted dialog
 * answers. The tests read the files back and look for row prefixes, quantities and perimeter
 * classes, so a row that strays into another system's file shows up by its class text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "documents_fixture.h"
#include "vediruvavor/documents/estimate_export.h"
#include "platform/codepage.h"

namespace {

// Two systems, each with one rectangular duct of its own perimeter class, and the estimate command
// object in place of the document one.
class EstimateExportTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    SystemView(1, 0, 1);
    // Girth is 2 x (500 + 300) = 1600 mm, in the class from 1000 to 1800. The 200 x 100 duct below
    // has 600 mm, in the class from 520 to 1000.
    Duct(500, 300, 2400);
    Duct(500, 300, 1600, 0, 1000);
    SystemView(2, 1, 2);
    Duct(200, 100, 1000);
    Config().record.switches[0] = 0;  // one system unless the dialog asks for all
    auto command = std::make_unique<vent::CSmetaVent>(vent::Frame::Instance());
    // The pointer is taken before the move; from Adopt on, the frame owns the object.
    smeta_ = command.get();
    vent::Frame::Instance().Adopt(std::move(command));
  }
  std::string FileText(const std::string& name) const {
    // Binary mode keeps the \r\n line ends that the tests compare. A file that can't be opened
    // reads as an empty string.
    std::ifstream in(Project(name), std::ios::binary);
    return platform::FromCp1251(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  vent::CSmetaVent* smeta_ = nullptr;
};

TEST_F(EstimateExportTest, TheCurrentSystemGetsItsOwnFileWithMergedRows) {
  // SetUp leaves the view of П2 current, so В1 has to be chosen here.
  vent::Host().SetCurrentView(1);
  Steps(R"([{"form": "TNBuilDlg"}, {"click": "pButtonOk"}])");
  EXPECT_EQ(smeta_->Run(), 1);
  EXPECT_EQ(Failure(), "");
  EXPECT_FALSE(std::filesystem::exists(Project("Смета_П2.txt")));
  const std::string text = FileText("Смета_В1.txt");
  // Searching backwards from position 0 can match only at the start, so this pins the file's
  // opening.
  EXPECT_EQ(text.rfind("1#0#0#Проект#  #0#0#Tarvolix#*\r\n2#1#0#Воздуховод прямоугольного сечения", 0), 0u) << text;
  // Both ducts are one row: 1.6 m girth over 2.4 m and 1.6 m.
  EXPECT_NE(text.find("\r\n3#2#"), std::string::npos) << text;
  // 1.6 m x (2.4 m + 1.6 m) = 6.4 square metres, written with a decimal comma.
  EXPECT_NE(text.find("#м2#6,400#0,00#Изготовитель="), std::string::npos) << text;
  EXPECT_NE(text.find("Периметр от 1000 мм до 1800 мм,"), std::string::npos);
  EXPECT_EQ(text.find("от 520 мм до 1000 мм,"), std::string::npos);
  EXPECT_TRUE(Traced("Файл данных для сметной программы сформирован."));
}

TEST_F(EstimateExportTest, AnExistingFileIsKeptWhenOverwritingIsRefused) {
  { std::ofstream(Project("Смета_П2.txt")) << "kept"; }
  Steps(R"([{"form": "TNBuilDlg"}, {"click": "pButtonOk"},
            {"message": true, "button": "No", "text": "ужe сущeствуeт."}])");
  // A refused overwrite still returns 1; the untouched content and the absent success message tell
  // it apart from an export.
  EXPECT_EQ(smeta_->Run(), 1);
  EXPECT_EQ(Failure(), "");
  EXPECT_EQ(FileText("Смета_П2.txt"), "kept");
  EXPECT_FALSE(Traced("сформирован"));
}

TEST_F(EstimateExportTest, EverySystemsFileHoldsOnlyItsOwnRows) {
  Steps(R"([{"form": "TNBuilDlg"}, {"check": "pCheckBoxAllDoc"}, {"click": "pButtonOk"}])");
  EXPECT_EQ(smeta_->Run(), 1);
  EXPECT_EQ(Failure(), "");
  const std::string first = FileText("Смета_В1.txt");
  const std::string second = FileText("Смета_П2.txt");
  EXPECT_NE(first.find("от 1000 мм до 1800 мм,"), std::string::npos);
  EXPECT_EQ(first.find("от 520 мм до 1000 мм,"), std::string::npos);
  EXPECT_NE(second.find("от 520 мм до 1000 мм,"), std::string::npos);
  EXPECT_EQ(second.find("от 1000 мм до 1800 мм,"), std::string::npos);
}

TEST_F(EstimateExportTest, ASystemWithoutElementsGetsNoFile) {
  // The view names system В7 but holds no duct, and ExportSystem is called directly, without the
  // dialog.
  SystemView(3, 0, 7);
  EXPECT_FALSE(smeta_->ExportSystem(0, 7, false));
  EXPECT_TRUE(Traced("Система вентиляции не построена!"));
  EXPECT_FALSE(std::filesystem::exists(Project("Смета_В7.txt")));
}

}  // namespace
