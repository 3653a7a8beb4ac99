#include <unistd.h>
#include <xlsxwriter.h>

#include <cstdlib>
#include <filesystem>

#include "platform/creatable.h"
#include "platform/files.h"
#include "spreadsheet/spreadsheet.h"

namespace spreadsheet {

namespace {

[[noreturn]] void CannotSave(const std::string& path) {
  throw platform::AutomationError(platform::kErrAutomation, "Не удаётся сохранить " + path);
}

// An empty file beside the target for the writer to fill; gone again when the object goes.
struct TemporaryBeside {
  std::string path;

  explicit TemporaryBeside(const std::string& target) {
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    std::string name = (folder / ("." + std::filesystem::path(target).filename().string() + ".xlsxXXXXXX")).string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) CannotSave(target);
    ::close(fd);
    path = std::move(name);
  }
  ~TemporaryBeside() { ::unlink(path.c_str()); }
  TemporaryBeside(const TemporaryBeside&) = delete;
  TemporaryBeside& operator=(const TemporaryBeside&) = delete;
};

void WriteInto(const Workbook& book, const std::string& file, const std::string& target) {
  lxw_workbook* workbook = workbook_new(file.c_str());
  if (workbook == nullptr) CannotSave(target);
  for (const Sheet& sheet : book.sheets) {
    lxw_worksheet* ws = workbook_add_worksheet(workbook, sheet.name.c_str());
    if (ws == nullptr) continue;
    for (const auto& [row, height] : sheet.rowHeights) worksheet_set_row(ws, static_cast<lxw_row_t>(row - 1), height, nullptr);
    for (const auto& [at, value] : sheet.cells) {
      const auto row = static_cast<lxw_row_t>(at.first - 1);
      const auto col = static_cast<lxw_col_t>(at.second - 1);
      switch (value.kind) {
        case Value::Number: worksheet_write_number(ws, row, col, value.number, nullptr); break;
        case Value::Text: worksheet_write_string(ws, row, col, value.text.c_str(), nullptr); break;
        case Value::Boolean: worksheet_write_boolean(ws, row, col, value.truth ? 1 : 0, nullptr); break;
        default: break;
      }
    }
  }
  if (workbook_close(workbook) != LXW_NO_ERROR) CannotSave(target);
}

}  // namespace

// The library writes its file in place, truncating it first: it fills a temporary beside the
// target, whose bytes then replace the target in one step, so a failed or killed save leaves the
// old workbook whole.
void WriteXlsx(const Workbook& book, const std::string& path) {
  const TemporaryBeside temp(path);
  WriteInto(book, temp.path, path);
  std::string bytes;
  if (!platform::ReadFile(temp.path, bytes) || !platform::WriteFileAtomic(path, bytes)) CannotSave(path);
}

}  // namespace spreadsheet
