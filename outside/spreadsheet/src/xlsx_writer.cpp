#include <xlsxwriter.h>

#include "platform/creatable.h"
#include "spreadsheet/spreadsheet.h"

namespace spreadsheet {

void WriteXlsx(const Workbook& book, const std::string& path) {
  lxw_workbook* workbook = workbook_new(path.c_str());
  if (workbook == nullptr) throw platform::AutomationError(platform::kErrAutomation, "Не удаётся сохранить " + path);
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
  if (workbook_close(workbook) != LXW_NO_ERROR)
    throw platform::AutomationError(platform::kErrAutomation, "Не удаётся сохранить " + path);
}

}  // namespace spreadsheet
