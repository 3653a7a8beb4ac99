// The spreadsheet exchange driven from the main window: export, import, the converter, and the
// messages of a missing or different spreadsheet application.
#include "platform/codepage.h"
#include "redact_fixture.h"
#include "spreadsheet/spreadsheet.h"
#include "qvbedit/spreadsheet_exchange.h"

namespace qvbedit {
namespace {

using nlohmann::json;
using testing_support::RedactTest;
namespace fs = std::filesystem;

// The spreadsheet application is installed after the base fixture is set up and removed before it
// is torn down. It is given run_, so the workbooks these tests write and read lie in that folder.
class SpreadsheetExchangeTest : public RedactTest {
 protected:
  void SetUp() override {
    RedactTest::SetUp();
    spreadsheet::Install(run_.string());
  }
  void TearDown() override {
    spreadsheet::Uninstall();
    RedactTest::TearDown();
  }
  // The template with its database copied to number 3, which holds three type sizes.
  std::string DatabaseThree() {
    qvb::Catalogue model = testing_support::TemplateCatalogue();
    qvb::Database db = model.DatabaseAt(1);
    db.rows.assign(3, db.rows[0]);
    // Type size 1 gets a number with a decimal comma and type size 2 an empty value, in parameter
    // 5. On the sheet that is column 6, and type size 1 stands in row 4, because rows 1 and 2 hold
    // the names and identifiers and the first type size takes row 3.
    db.ValueSlot(1, 5) = "1,5";
    db.ValueSlot(2, 5) = "";
    model.DatabaseSlot(3) = db;
    model.databaseList[1] = 3;
    return Write(model);
  }
};

TEST_F(SpreadsheetExchangeTest, ExportingDatabaseThreeAndImportingItBackRestoresTheTable) {
  Start(DatabaseThree());
  // Toolbar button 14 exports the chosen database and button 15, used further down, imports one.
  Steps(json::array({{{"choose", "CData"}, {"item", "База [DATA_3]"}}, {{"click", "Toolbar1"}, {"button", 14}}}));
  EXPECT_FALSE(window->PB->Visible());
  const spreadsheet::Workbook book = spreadsheet::ReadWorkbook((run_ / "DATA_3.xlsx").string());
  const spreadsheet::Sheet& sheet = book.sheets.front();
  EXPECT_EQ(sheet.name, "DATA_3");
  EXPECT_EQ(sheet.At(1, 1).Shown(), "Обозначение");
  EXPECT_EQ(sheet.At(2, 1).Shown(), "S");
  EXPECT_EQ(sheet.At(2, 6).Shown(), "F");
  // The leading zero of "0101" is lost in the cell. The import has to put it back, which the check
  // of Value(0, 0) below proves.
  EXPECT_EQ(sheet.At(3, 1).Shown(), "101");
  EXPECT_EQ(sheet.At(4, 6).Shown(), "1,5");
  // Three type sizes fill rows 3 to 5, so row 6 must be empty.
  EXPECT_EQ(sheet.At(6, 1).kind, spreadsheet::Value::Empty);

  // The reference points into the open model, so the same variable shows the table before and
  // after the import. A name, a format and the number of rows are spoiled first, otherwise an
  // import that did nothing would pass.
  qvb::Database& db = window->Model().DatabaseSlot(3);
  db.names[0] = "изменено";
  db.formats[16] = qvb::ParamFormat::Integer;
  db.rows.resize(1);
  // Cleared so that the later check proves the import itself marks the document as changed.
  window->Document().modified = false;
  Steps(json::array({{{"click", "Toolbar1"}, {"button", 15}}, {{"request", "openfile"}, {"value", {{"name", "DATA_3.xlsx"}}}}}));
  EXPECT_EQ(db.names[0], "Обозначение");
  EXPECT_EQ(db.ParameterCount(), 16);
  EXPECT_EQ(db.TypeSizeCount(), 3);
  EXPECT_EQ(db.Value(0, 0), "0101");
  EXPECT_EQ(db.Value(1, 5), "1,5");
  // The value was empty before the export. It comes back as "0" because an empty cell in a number
  // column is imported as zero.
  EXPECT_EQ(db.Value(2, 5), "0");
  EXPECT_EQ(db.Value(0, 3), " ");
  EXPECT_TRUE(window->Document().modified);
  EXPECT_EQ(window->CTyp->ListCount(), 3);
}

TEST_F(SpreadsheetExchangeTest, AMissingOrDifferentApplicationAndABadSheetChangeNothing) {
  Start(DatabaseThree());
  // Without the application the export names the missing program, while the import first asks for
  // its file and only then reports the error.
  spreadsheet::Uninstall();
  Steps(json::array({{{"click", "Toolbar1"}, {"button", 14}},
                     {{"message", "OK"}, {"text", "Для корректной работы необходимо установить Microsoft Excel. Error 429"}},
                     {{"click", "Toolbar1"}, {"button", 15}},
                     {{"request", "openfile"}, {"value", {{"name", "base.qvb"}}}},
                     {{"message", "OK"}, {"text", "Непредвиденная ошибка. Error 429"}}}));
  // No database has been chosen since the start, so the file the failed export must not leave
  // behind is that of database 1.
  spreadsheet::Install(run_.string(), spreadsheet::Mode::ForeignFirstSheet);
  Steps(json::array({{{"click", "Toolbar1"}, {"button", 14}}, {{"message", "OK"}, {"text", "Непредвиденная ошибка. Err 9"}}}));
  EXPECT_FALSE(fs::exists(run_ / "DATA_1.xlsx"));

  // A workbook whose A2 is empty has no parameters: the database keeps its table.
  spreadsheet::Install(run_.string());
  {
    // The inner scope ends this application before the window is asked to import Лист1.xlsx. Rows
    // 1 and 3 are filled and row 2 is left out, so the refusal rests on the identifier row alone.
    spreadsheet::Application app(run_.string(), spreadsheet::Mode::Normal);
    app.WorkbooksAdd();
    app.SetCell(1, 1, "Имя");
    app.SetCell(3, 1, "0302");
    app.SetVisible(true);
  }
  window->Document().modified = false;
  Steps(json::array({{{"click", "Toolbar1"}, {"button", 15}},
                     {{"request", "openfile"}, {"value", {{"name", "Лист1.xlsx"}}}},
                     {{"message", "OK"}, {"text", "Нет параметров в строке 2"}},
                     {{"click", "Toolbar1"}, {"button", 15}},
                     {{"request", "openfile"}, {"cancel", true}}}));
  // Both the refused sheet and the cancelled file request leave database 1 with its single type
  // size and its parameters.
  EXPECT_EQ(window->Model().DatabaseAt(1).TypeSizeCount(), 1);
  EXPECT_EQ(window->Model().DatabaseAt(1).ParameterCount(), 16);
  EXPECT_FALSE(window->PB->Visible());
  EXPECT_FALSE(window->Document().refresh);
}

TEST_F(SpreadsheetExchangeTest, TheConverterWritesTheTableAsTextBesideTheWorkbook) {
  // The converter writes its text beside the workbook, so the fixture is copied and the output
  // lands in the run folder.
  fs::copy_file(fs::path(SPREADSHEET_FIXTURES) / "types.xls", run_ / "types.xls");
  Start();
  Steps(json::array({{{"key", "Shift+F12"}},
                     {{"click", "Command20"}},
                     {{"request", "openfile"}, {"value", {{"name", "types.xls"}}}}}));
  // Read as binary, so that the CR LF line ends take part in the comparison.
  std::ifstream in(run_ / "types.xls.txt", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // The header gives one format letter for each column. Text values are quoted, numbers are bare
  // with a decimal comma, a space follows each value, and an empty line ends the table.
  EXPECT_EQ(platform::FromCp1251(bytes.str()), "TYPES=SFI\r\n\"0302\" 1,5 4 \r\n\"Болт М12\" 0 12 \r\n\r\n");
}

TEST(SpreadsheetExchange, ImportedValuesAndBindings) {
  using spreadsheet::Value;
  EXPECT_EQ(ImportedValue({Value::Empty, 0, "", false}, qvb::ParamFormat::Text), " ");
  EXPECT_EQ(ImportedValue({Value::Empty, 0, "", false}, qvb::ParamFormat::Real), "0");
  // A text of "0.0" is reduced to "0" even where the column holds text.
  EXPECT_EQ(ImportedValue({Value::Text, 0, "0.0", false}, qvb::ParamFormat::Text), "0");
  EXPECT_EQ(ImportedValue({Value::Number, 0.5, "", false}, qvb::ParamFormat::Real), "0,5");
  EXPECT_EQ(ImportedValue({Value::Text, 0, "Болт М12", false}, qvb::ParamFormat::Text), "Болт М12");
  // A binding with an odd number of digits gets a leading zero: "302" becomes "0302" and "10101"
  // becomes "010101", while "12" and "0302" stay as they are.
  EXPECT_EQ(PaddedBinding("302"), "0302");
  EXPECT_EQ(PaddedBinding("12"), "12");
  EXPECT_EQ(PaddedBinding("0302"), "0302");
  EXPECT_EQ(PaddedBinding("10101"), "010101");
}

}  // namespace
}  // namespace qvbedit
