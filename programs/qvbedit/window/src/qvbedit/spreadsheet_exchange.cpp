#include "qvbedit/spreadsheet_exchange.h"

#include <algorithm>
#include <cstdlib>

#include "platform/codepage.h"
#include "platform/creatable.h"
#include "qvb/text_routines.h"
#include "qvbedit/text_lists.h"

namespace qvbedit {

namespace {

constexpr int kNamesRow = 1, kFormatsRow = 2, kFirstDataRow = 3;

char FormatLetter(qvb::ParamFormat format) {
  switch (format) {
    case qvb::ParamFormat::Integer: return 'I';
    case qvb::ParamFormat::Real: return 'F';
    case qvb::ParamFormat::Text: return 'S';
    default: return 0;
  }
}

// An end cell: empty, or the number 0.
bool EndsList(const spreadsheet::Value& value) {
  return value.kind == spreadsheet::Value::Empty || (value.kind == spreadsheet::Value::Number && value.number == 0) ||
         value.Shown().empty();
}

// True when a text is wholly a number (point or comma) equal to 0.
bool IsZeroText(const std::string& text) {
  std::string t = Trim(text);
  if (t.empty()) return false;
  std::replace(t.begin(), t.end(), ',', '.');
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  return end == t.c_str() + t.size() && v == 0;
}

// The number a value stands for: a number cell's own value, else the text's leading number.
double NumberOf(const spreadsheet::Value& value) {
  if (value.kind == spreadsheet::Value::Number) return value.number;
  std::string t = value.Shown();
  std::replace(t.begin(), t.end(), ',', '.');
  return qvb::LeadingNumber(t);
}

}  // namespace

int ExportSheet(spreadsheet::Application& app, const qvb::Database& db, int number, void (*progress)(void*, int),
                void* context) {
  const std::string sheet = "DATA_" + std::to_string(number);
  app.RenameSheet(spreadsheet::kFirstSheetName, sheet);
  app.SetScreenUpdating(false);
  app.SetRowHeight(sheet, kNamesRow, 150);
  app.SetRowHeight(sheet, kFormatsRow, 12);
  const int parameters = db.ParameterCount();
  for (int p = 0; p < parameters; ++p) {
    app.SetCell(kNamesRow, p + 1, db.names[static_cast<std::size_t>(p)]);
    const char letter = FormatLetter(db.formats[static_cast<std::size_t>(p)]);
    app.SetCell(kFormatsRow, p + 1, letter != 0 ? std::string(1, letter) : std::string());
  }
  int r = 0;
  for (; r <= qvb::kMaxTypeSizes && !db.Value(r, 0).empty(); ++r) {
    for (int p = 0; p < parameters; ++p) app.SetCell(r + kFirstDataRow, p + 1, db.Value(r, p));
    if (progress != nullptr) progress(context, r + 1);
  }
  return r;
}

SheetTable ReadSheet(spreadsheet::Application& app, int maxRows, void (*progress)(void*, int), void* context) {
  SheetTable table;
  for (int c = 0; !EndsList(app.Cell(kFormatsRow, c + 1)); ++c) {
    if (c >= qvb::kParameterCount)
      throw platform::AutomationError(platform::kErrAutomation, "Более 101 параметра в строке 2");
    table.names.push_back(app.Cell(kNamesRow, c + 1).Shown());
    std::string letter = app.Cell(kFormatsRow, c + 1).Shown();
    for (char& ch : letter) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    table.formats.push_back(letter == "I" ? qvb::ParamFormat::Integer
                            : letter == "F" ? qvb::ParamFormat::Real
                                            : qvb::ParamFormat::Text);
  }
  // A sheet without parameters is not a table of type sizes: taking it would empty the database.
  if (table.names.empty()) throw platform::AutomationError(platform::kErrAutomation, "Нет параметров в строке 2");
  const int parameters = static_cast<int>(table.names.size());
  for (int r = 0; !EndsList(app.Cell(r + kFirstDataRow, 1)); ++r) {
    if (r >= maxRows) throw platform::AutomationError(platform::kErrAutomation, "Слишком много типоразмеров");
    auto& row = table.rows.emplace_back();
    for (int c = 0; c < parameters; ++c) row.push_back(app.Cell(r + kFirstDataRow, c + 1));
    if (progress != nullptr) progress(context, r + 1);
  }
  return table;
}

std::string ImportedValue(const spreadsheet::Value& value, qvb::ParamFormat format) {
  std::string v = value.Shown();
  if (format == qvb::ParamFormat::Text && v.empty()) v = " ";
  const bool zero = value.kind == spreadsheet::Value::Number ? value.number == 0 : IsZeroText(v);
  if (v.empty() || zero) v = "0";
  return v;
}

std::string PaddedBinding(const std::string& binding) {
  const std::string trimmed = Trim(binding);
  const std::size_t length = platform::Utf8ToCodePoints(trimmed).size();
  if ((length == 1 || length == 3 || length == 5) && trimmed[0] != '0') return "0" + trimmed;
  return binding;
}

std::string ConverterText(const SheetTable& table) {
  std::string text = "TYPES=";
  for (qvb::ParamFormat f : table.formats) text += FormatLetter(f);
  text += "\r\n";
  for (const auto& row : table.rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      const spreadsheet::Value& value = row[c];
      const bool zero = value.kind == spreadsheet::Value::Number ? value.number == 0 : IsZeroText(value.Shown());
      std::string v = value.Shown().empty() || zero ? std::string("0") : value.Shown();
      if (c == 0) v = PaddedBinding(v);
      if (table.formats[c] == qvb::ParamFormat::Text) {
        line += "\"" + v + "\" ";
      } else {
        // A number cell is taken as the number it holds, not as its shown text.
        spreadsheet::Value shown = value;
        if (c == 0 || value.kind != spreadsheet::Value::Number) shown = {spreadsheet::Value::Text, 0, v, false};
        line += spreadsheet::NumberText(NumberOf(shown)) + " ";
      }
    }
    std::string tabbed;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line.compare(i, 2, "\xC2\xA0") == 0) {
        tabbed += '\t';
        ++i;
      } else {
        tabbed += line[i];
      }
    }
    text += tabbed + "\r\n";
  }
  return text + "\r\n";
}

}  // namespace qvbedit
