// The spreadsheet stand-in: its number rule, its modes and the files it writes and reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "platform/creatable.h"
#include "spreadsheet/spreadsheet.h"

namespace spreadsheet {
namespace {

namespace fs = std::filesystem;

// The process id and the test's own name keep runs side by side apart. The folder is removed
// before it is created, so files left under the same name cannot change what a test finds.
fs::path Folder(const char* name) {
  const fs::path folder = fs::temp_directory_path() / ("spreadsheet-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

TEST(Spreadsheet, TextsThatAreNumbersInThePinnedFormatBecomeNumbers) {
  struct Case {
    const char* written;
    Value::Kind kind;
    const char* shown;
  };
  // The comma is the decimal separator, so "1,5" is a number while "1.5" stays text. Shown() gives
  // the number's own form, not the typed one: "0302" loses its zero, "-2,25E3" becomes "-2250", "
  // 7 " loses its blanks and ",5" gains a zero. A lone "-" has no digit and stays text.
  const Case cases[] = {
      {"0302", Value::Number, "302"}, {"1,5", Value::Number, "1,5"},  {"-2,25E3", Value::Number, "-2250"},
      {"1.5", Value::Text, "1.5"},    {"Болт М12", Value::Text, "Болт М12"}, {" 7 ", Value::Number, "7"},
      {",5", Value::Number, "0,5"},   {"1,", Value::Number, "1"},      {"-", Value::Text, "-"},
  };
  Application app("", Mode::Normal);
  app.WorkbooksAdd();
  for (const Case& c : cases) {
    // One cell takes every case in turn, so a kind or text left over from the case before would
    // show up as a failure.
    app.SetCell(1, 1, c.written);
    EXPECT_EQ(app.Cell(1, 1).kind, c.kind) << c.written;
    EXPECT_EQ(app.Cell(1, 1).Shown(), c.shown) << c.written;
  }
}

TEST(Spreadsheet, AnUninstalledApplicationCannotBeCreatedAndAForeignOneNamesItsSheetOtherwise) {
  // The test needs the class unregistered whatever ran before it in this process.
  Uninstall();
  try {
    platform::CreateObject(kClassName);
    FAIL() << "created";
  } catch (const platform::AutomationError& e) {
    EXPECT_EQ(e.Number(), 429);
  }
  // In this mode the first sheet does not answer to kFirstSheetName, so renaming by that name
  // fails as an unknown subscript, error 9.
  Install("", Mode::ForeignFirstSheet);
  auto app = platform::CreateObjectAs<Application>(kClassName);
  app->WorkbooksAdd();
  try {
    app->RenameSheet(kFirstSheetName, "DATA_1");
    FAIL() << "renamed";
  } catch (const platform::AutomationError& e) {
    EXPECT_EQ(e.Number(), platform::kErrSubscriptOutOfRange);
  }
  Uninstall();
}

TEST(Spreadsheet, AWorkbookLeftVisibleIsWrittenAndReadsBackCellByCell) {
  const fs::path out = Folder("visible");
  {
    // The application's life ends with this block, before the file is looked for.
    Application app(out.string(), Mode::Normal);
    app.SetVisible(false);
    app.WorkbooksAdd();
    app.RenameSheet(kFirstSheetName, "DATA_3");
    app.SetRowHeight("DATA_3", 1, 150);
    app.SetCell(1, 1, "Обозначение");
    app.SetCell(2, 2, "F");
    app.SetCell(3, 1, "0302");
    app.SetCell(3, 2, "1,5");
    // Column 27 is the first with a two-letter name (AA), and row 40 leaves a gap after row 3, so
    // both the column naming and the skipped rows are tried.
    app.SetCell(40, 27, "далеко");
    app.SetVisible(true);
  }
  // The file is expected under the sheet's new name, so the rename above decides this path.
  const fs::path file = out / "DATA_3.xlsx";
  ASSERT_TRUE(fs::exists(file));
  Application reader("", Mode::Normal);
  reader.WorkbooksOpen(file.string());
  EXPECT_EQ(reader.Cell(1, 1).Shown(), "Обозначение");
  EXPECT_EQ(reader.Cell(2, 2).Shown(), "F");
  EXPECT_EQ(reader.Cell(3, 1).Shown(), "302");
  EXPECT_EQ(reader.Cell(3, 2).number, 1.5);
  EXPECT_EQ(reader.Cell(40, 27).Shown(), "далеко");
  // Row 4 lies in the gap between the written rows 3 and 40 and must come back as Empty, not as an
  // empty text.
  EXPECT_EQ(reader.Cell(4, 1).kind, Value::Empty);
  EXPECT_EQ(reader.Workbooks().front().sheets.front().name, "DATA_3");
  reader.CloseActiveWorkbook(false);
  reader.Quit();
  fs::remove_all(out);
}

// A save replaces the workbook by rename: a second name of the old file keeps the old bytes (a
// truncating write would empty it), and no temporary is left beside it.
TEST(Spreadsheet, ASaveReplacesTheOldWorkbookWholeAndLeavesNoTemporary) {
  const fs::path out = Folder("replace");
  const fs::path file = out / "DATA_1.xlsx";
  const fs::path old = out / "old";
  { std::ofstream(file, std::ios::binary) << "old bytes"; }
  fs::create_hard_link(file, old);
  Workbook book;
  // Cells are keyed by row and column; a Value lists its kind, its number (0 here) and its text.
  book.sheets.push_back(Sheet{"DATA_1", {{{1, 1}, Value{Value::Text, 0, "Обозначение"}}}, {}});
  WriteXlsx(book, file.string());
  EXPECT_EQ(ReadWorkbook(file.string()).sheets.front().At(1, 1).text, "Обозначение");
  std::ifstream kept(old, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old bytes");
  // The two entries are DATA_1.xlsx and old; a temporary left behind would make three.
  EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 2);
  fs::remove_all(out);
}

TEST(Spreadsheet, AnOldWorkbookIsReadByItsSignatureAndAnUnknownFileFails) {
  const Workbook book = ReadWorkbook(std::string(SPREADSHEET_FIXTURES) + "/types.xls");
  const Sheet& sheet = book.sheets.front();
  EXPECT_EQ(sheet.name, "DATA_5");
  EXPECT_EQ(sheet.At(1, 1).Shown(), "Обозначение");
  EXPECT_EQ(sheet.At(2, 3).Shown(), "I");
  EXPECT_EQ(sheet.At(3, 1).Shown(), "302");
  EXPECT_EQ(sheet.At(3, 2).number, 1.5);
  EXPECT_EQ(sheet.At(4, 1).Shown(), "Болт М12");
  const fs::path out = Folder("unknown");
  const std::string text = (out / "not-a-book.xls").string();
  std::ofstream(text) << "plain text";
  // The .xls ending does not help a file whose content has no known signature; a missing file
  // fails with the same error type.
  EXPECT_THROW(ReadWorkbook(text), platform::AutomationError);
  EXPECT_THROW(ReadWorkbook((out / "missing.xlsx").string()), platform::AutomationError);
  fs::remove_all(out);
}

}  // namespace
}  // namespace spreadsheet
