/*
 * Keeps the open workbooks in memory with an index to the active one, and runs sheet, row and cell
 * edits against that one. Adding or opening a workbook appends it and makes it active, so one of
 * these must come before an edit; otherwise Active() throws. Text written to a cell passes through
 * ParseNumberText, which decides whether a number or a text is stored, and NumberText turns a
 * number back into what is shown. Workbooks reach the disk on a saving close, or in the destructor
 * when the application was left visible without Quit.
 */
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/creatable.h"
#include "spreadsheet/spreadsheet.h"

namespace spreadsheet {

namespace {

// At returns a reference, so a missing cell needs an object that outlives the call.
const Value kEmptyValue;
constexpr const char* kForeignSheetName = "Sheet1";

std::string Trimmed(const std::string& text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

}  // namespace

std::string Value::Shown() const {
  switch (kind) {
    case Number: return NumberText(number);
    case Text: return text;
    case Boolean: return truth ? "ИСТИНА" : "ЛОЖЬ";
    default: return {};
  }
}

const Value& Sheet::At(int row, int column) const {
  const auto found = cells.find({row, column});
  return found == cells.end() ? kEmptyValue : found->second;
}

std::string NumberText(double value) {
  char buffer[64];
  // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as "0,3". From 1e15 on the
  // exponent form appears, "1E+15".
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  std::string text = buffer;
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

// Accepts a sign, digits with one comma and an exponent: "-1,5E2" gives -150 and ",5" gives 0.5,
// while "1.5" and "12 000" are refused. Use value only on true: "1E999" writes infinity to it and
// returns false.
bool ParseNumberText(const std::string& text, double& value) {
  const std::string t = Trimmed(text);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const std::size_t digitsStart = i;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  std::size_t digits = i - digitsStart;
  if (i < t.size() && t[i] == ',') {
    ++i;
    const std::size_t fraction = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    digits += i - fraction;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    std::size_t e = i + 1;
    if (e < t.size() && (t[e] == '+' || t[e] == '-')) ++e;
    const std::size_t expStart = e;
    while (e < t.size() && t[e] >= '0' && t[e] <= '9') ++e;
    if (e == expStart) return false;
    i = e;
  }
  if (i != t.size()) return false;
  std::string c = t;
  for (char& ch : c)
    if (ch == ',') ch = '.';
  value = std::strtod(c.c_str(), nullptr);
  return std::isfinite(value);
}

Application::Application(std::string outputFolder, Mode mode) : outputFolder_(std::move(outputFolder)), mode_(mode) {}

Application::~Application() {
  // Released while shown: its open workbooks stay for the person, here as files of the run.
  if (!visible_ || quit_ || outputFolder_.empty()) return;
  std::error_code error;
  // The error_code overload keeps a folder failure from throwing out of the destructor; the catch
  // below lets the remaining workbooks still be tried after one fails.
  std::filesystem::create_directories(outputFolder_, error);
  for (const Workbook& book : books_) {
    if (book.sheets.empty()) continue;
    try {
      WriteXlsx(book, (std::filesystem::path(outputFolder_) / (book.sheets.front().name + ".xlsx")).string());
    } catch (const platform::AutomationError&) {
    }
  }
}

Workbook& Application::Active() {
  if (active_ < 0 || active_ >= static_cast<int>(books_.size()))
    throw platform::AutomationError(platform::kErrAutomation, "Нет активной книги");
  return books_[static_cast<std::size_t>(active_)];
}

const Workbook& Application::Active() const { return const_cast<Application*>(this)->Active(); }

void Application::WorkbooksAdd() {
  Workbook book;
  book.sheets.push_back(Sheet{mode_ == Mode::ForeignFirstSheet ? kForeignSheetName : kFirstSheetName, {}, {}});
  books_.push_back(std::move(book));
  active_ = static_cast<int>(books_.size()) - 1;
}

void Application::WorkbooksOpen(const std::string& path) {
  // Reading comes first, so a failure leaves the list and the active workbook as they were.
  Workbook book = ReadWorkbook(path);
  book.path = path;
  books_.push_back(std::move(book));
  active_ = static_cast<int>(books_.size()) - 1;
}

void Application::RenameSheet(const std::string& name, const std::string& newName) {
  for (Sheet& sheet : Active().sheets)
    if (sheet.name == name) {
      sheet.name = newName;
      return;
    }
  throw platform::AutomationError(platform::kErrSubscriptOutOfRange, "Subscript out of range");
}

void Application::SetRowHeight(const std::string& name, int row, double height) {
  for (Sheet& sheet : Active().sheets)
    if (sheet.name == name) {
      sheet.rowHeights[row] = height;
      return;
    }
  throw platform::AutomationError(platform::kErrSubscriptOutOfRange, "Subscript out of range");
}

void Application::SetCell(int row, int column, const std::string& text) {
  Workbook& book = Active();
  if (book.sheets.empty() || row < 1 || column < 1)
    throw platform::AutomationError(platform::kErrAutomation, "Application-defined or object-defined error");
  Value value;
  double number = 0;
  // Empty text removes the entry, so the cell reads as Empty instead of as a Text of no length.
  if (text.empty()) {
    book.sheets.front().cells.erase({row, column});
    return;
  }
  // Leading zeros are lost here: "007" is stored as 7 and shown as "7".
  if (ParseNumberText(text, number)) {
    value.kind = Value::Number;
    value.number = number;
  } else {
    value.kind = Value::Text;
    value.text = text;
  }
  book.sheets.front().cells[{row, column}] = value;
}

Value Application::Cell(int row, int column) const {
  const Workbook& book = Active();
  if (book.sheets.empty()) return {};
  return book.sheets.front().At(row, column);
}

void Application::CloseActiveWorkbook(bool saveChanges) {
  Workbook& book = Active();
  // Only the format this application writes is saved in place.
  const bool xlsx = book.path.size() > 5 && book.path.compare(book.path.size() - 5, 5, ".xlsx") == 0;
  // Saving precedes the erase, so if WriteXlsx throws, the workbook stays open and active. A new
  // workbook has no path and is dropped even with saveChanges.
  if (saveChanges && xlsx) WriteXlsx(book, book.path);
  books_.erase(books_.begin() + active_);
  // The last workbook left becomes active, which need not be the one used before.
  active_ = books_.empty() ? -1 : static_cast<int>(books_.size()) - 1;
}

void Application::Quit() {
  // Marks the exit as deliberate, so the destructor writes nothing; the open workbooks are
  // discarded unsaved.
  quit_ = true;
  books_.clear();
  active_ = -1;
}

void Install(const std::string& outputFolder, Mode mode) {
  // The lambda holds copies of both arguments, so it does not depend on the caller's string
  // staying alive.
  platform::RegisterCreatable(kClassName, [outputFolder, mode]() -> std::shared_ptr<void> {
    return std::make_shared<Application>(outputFolder, mode);
  });
}

void Uninstall() { platform::RegisterCreatable(kClassName, nullptr); }

}  // namespace spreadsheet
