#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The outside spreadsheet application as its automation shows it to the catalogue editor: one named
// member per call the editor makes. Cells are numbered from 1. Like the real application, a text
// written to a cell that is wholly a number in the pinned format (decimal comma) becomes a number,
// and a number reads back as its text in that format.
namespace spreadsheet {

inline constexpr const char* kClassName = "Excel.Application";
inline constexpr const char* kFirstSheetName = "Лист1";

struct Value {
  enum Kind { Empty, Number, Text, Boolean };
  Kind kind = Empty;
  double number = 0;
  std::string text;
  bool truth = false;

  // What the application shows: numbers in the pinned format, truth values as ИСТИНА / ЛОЖЬ.
  std::string Shown() const;
};

struct Sheet {
  std::string name;
  std::map<std::pair<int, int>, Value> cells;  // (row, column)
  std::map<int, double> rowHeights;

  const Value& At(int row, int column) const;
};

struct Workbook {
  std::vector<Sheet> sheets;
  std::string path;  // "" until saved or when new
};

// The pinned number format: the decimal form with a comma, at most 15 significant digits.
std::string NumberText(double value);
// True when the whole text (blanks around allowed) is a number in the pinned format; its value.
bool ParseNumberText(const std::string& text, double& value);

// Files. Reading takes the first sheet; the format is told by the file's signature. Failures raise
// platform::AutomationError.
Workbook ReadWorkbook(const std::string& path);
void WriteXlsx(const Workbook& book, const std::string& path);

enum class Mode {
  Normal,
  ForeignFirstSheet,  // a new workbook's first sheet is not called "Лист1"
};

class Application {
 public:
  Application(std::string outputFolder, Mode mode);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  bool ScreenUpdating() const { return screenUpdating_; }
  void SetScreenUpdating(bool value) { screenUpdating_ = value; }

  // Workbooks.Add and Workbooks.Open: the new or opened workbook becomes the active one.
  void WorkbooksAdd();
  void WorkbooksOpen(const std::string& path);
  // Sheets(name).Name = newName, in the active workbook; error 9 when it has no such sheet.
  void RenameSheet(const std::string& name, const std::string& newName);
  // Worksheets(name).Rows(row).RowHeight = height.
  void SetRowHeight(const std::string& sheet, int row, double height);
  // Cells(row, column).Value of the active sheet.
  void SetCell(int row, int column, const std::string& text);
  Value Cell(int row, int column) const;
  // ActiveWorkbook.Close(saveChanges).
  void CloseActiveWorkbook(bool saveChanges);
  void Quit();

  const std::vector<Workbook>& Workbooks() const { return books_; }

 private:
  Workbook& Active();
  const Workbook& Active() const;
  std::string outputFolder_;
  Mode mode_;
  bool visible_ = false;
  bool screenUpdating_ = true;
  bool quit_ = false;
  std::vector<Workbook> books_;
  int active_ = -1;
};

// Puts the application into the platform's table of creatable classes (its left-open workbooks go to
// `outputFolder` when it is released); Uninstall takes it out again, so creating it fails with 429.
void Install(const std::string& outputFolder, Mode mode = Mode::Normal);
void Uninstall();

}  // namespace spreadsheet
