#pragma once

#include <string>
#include <vector>

#include "qvb/model.h"
#include "spreadsheet/spreadsheet.h"

// The type-size table of an internal database in a workbook: names in row 1, format letters in row
// 2, the type sizes from row 3 (column p + 1 is parameter p).
namespace qvbedit {

// A table read from a workbook, taken by the catalogue only when the whole read succeeded.
struct SheetTable {
  std::vector<std::string> names;
  std::vector<qvb::ParamFormat> formats;
  std::vector<std::vector<spreadsheet::Value>> rows;  // rows[r][p]
};

// Fills a new workbook's sheet from database `number`; answers the number of type sizes written.
// `progress` is told after each type size.
int ExportSheet(spreadsheet::Application& app, const qvb::Database& db, int number, void (*progress)(void*, int),
                void* context);
// Reads the active sheet: the parameters (at least one, at most 101) and at most `maxRows` type sizes;
// platform::AutomationError otherwise.
SheetTable ReadSheet(spreadsheet::Application& app, int maxRows, void (*progress)(void*, int), void* context);
// A cell's value for the database, as the import stores it.
std::string ImportedValue(const spreadsheet::Value& value, qvb::ParamFormat format);
// A binding of 1, 3 or 5 characters that does not start with "0" gains one (302 is 0302).
std::string PaddedBinding(const std::string& binding);
// The converter's text: the TYPES= line and one line per type size, CR LF after each, one more at the end.
std::string ConverterText(const SheetTable& table);

}  // namespace qvbedit
