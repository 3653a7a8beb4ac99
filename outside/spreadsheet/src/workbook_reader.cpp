// Reading the first sheet of a workbook: .xlsx through its zip parts and XML, .xls through libfreexl.
#include <expat.h>
#include <freexl.h>
#include <minizip/unzip.h>

#include <cstring>
#include <fstream>
#include <functional>

#include "platform/creatable.h"
#include "spreadsheet/spreadsheet.h"

namespace spreadsheet {
namespace {

// Being noreturn, it can end ReadWorkbook, which has no return statement after its last call.
[[noreturn]] void CannotRead(const std::string& path) {
  throw platform::AutomationError(platform::kErrAutomation, "Не удаётся открыть файл " + path);
}

// The parts of a zip file by name.
class ZipParts {
 public:
  // A failed open leaves a null handle and does not throw, so callers check Open() before the
  // first Read.
  explicit ZipParts(const std::string& path) : zip_(unzOpen64(path.c_str())) {}
  ~ZipParts() {
    if (zip_ != nullptr) unzClose(zip_);
  }
  // The destructor closes the handle, so a copy would close it a second time.
  ZipParts(const ZipParts&) = delete;
  ZipParts& operator=(const ZipParts&) = delete;
  bool Open() const { return zip_ != nullptr; }
  // The part's bytes; false when it is missing or broken.
  bool Read(const std::string& name, std::string& out) {
    out.clear();
    if (unzLocateFile(zip_, name.c_str(), 0) != UNZ_OK || unzOpenCurrentFile(zip_) != UNZ_OK) return false;
    char buffer[16384];
    int n = 0;
    while ((n = unzReadCurrentFile(zip_, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(n));
    // The loop ends on 0 at the end of the part and on a negative number for an error. Closing
    // then reports a checksum mismatch, so a damaged part returns false even though out already
    // holds bytes.
    const bool ok = n == 0;
    return unzCloseCurrentFile(zip_) == UNZ_OK && ok;
  }

 private:
  unzFile zip_;
};

// A small event reader over expat: element starts with their attributes, ends, and character data.
struct XmlHandler {
  // Any of the three may be left unset; ParseXml tests each before calling it.
  std::function<void(const std::string& name, const char** attributes)> start;
  std::function<void(const std::string& name)> end;
  // Expat may deliver one run of text in several pieces, without a terminating zero, so receivers
  // append exactly length bytes.
  std::function<void(const char* text, int length)> text;
};

// The local part of a name ("x:sheet" is "sheet").
std::string Local(const char* name) {
  const char* colon = std::strrchr(name, ':');
  return colon != nullptr ? colon + 1 : name;
}

std::string Attribute(const char** attributes, const char* wanted) {
  // Expat passes names and values alternately, ended by a null, hence the step of two. Prefixes
  // are ignored, so "r:id" answers to "id". A missing attribute and an empty one both give "".
  for (int i = 0; attributes[i] != nullptr; i += 2)
    if (Local(attributes[i]) == wanted) return attributes[i + 1];
  return {};
}

bool ParseXml(const std::string& xml, XmlHandler& handler) {
  XML_Parser parser = XML_ParserCreate("UTF-8");
  // Expat takes plain function pointers, so the lambdas capture nothing and reach the handler
  // through this user data.
  XML_SetUserData(parser, &handler);
  XML_SetElementHandler(
      parser,
      [](void* data, const XML_Char* name, const XML_Char** attributes) {
        auto* h = static_cast<XmlHandler*>(data);
        if (h->start) h->start(Local(name), attributes);
      },
      [](void* data, const XML_Char* name) {
        auto* h = static_cast<XmlHandler*>(data);
        if (h->end) h->end(Local(name));
      });
  XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text, int length) {
    auto* h = static_cast<XmlHandler*>(data);
    if (h->text) h->text(text, length);
  });
  // The final 1 declares the document complete, so a truncated one fails. Callbacks have already
  // run for everything before an error, and what they collected may be partial when this returns
  // false.
  const bool ok = XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_OK;
  XML_ParserFree(parser);
  return ok;
}

// "B12" as (12, 2).
bool CellReference(const std::string& ref, int& row, int& column) {
  std::size_t i = 0;
  // Letters count in base 26 with A as 1: in "AB3", A gives 1, then B gives 1 * 26 + 2 = 28, so
  // the result is row 3, column 28.
  column = 0;
  while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z') column = column * 26 + (ref[i++] - 'A' + 1);
  row = 0;
  while (i < ref.size() && ref[i] >= '0' && ref[i] <= '9') row = row * 10 + (ref[i++] - '0');
  // Both halves must be present with nothing after them: "B", "12", "b12" and "$B$2" are all
  // refused.
  return column > 0 && row > 0 && i == ref.size();
}

std::vector<std::string> SharedStrings(ZipParts& zip) {
  std::vector<std::string> strings;
  std::string xml;
  // A workbook without text cells may lack this part, so its absence gives an empty list and no
  // error.
  if (!zip.Read("xl/sharedStrings.xml", xml)) return strings;
  bool inText = false, inPhonetic = false;
  XmlHandler h;
  h.start = [&](const std::string& name, const char**) {
    // Each item takes a slot even when it stays empty, because cells refer to strings by position.
    // The several "t" runs of one formatted item are joined in that slot, and phonetic text under
    // "rPh" is left out.
    if (name == "si") strings.emplace_back();
    else if (name == "rPh") inPhonetic = true;
    else if (name == "t" && !inPhonetic) inText = true;
  };
  h.end = [&](const std::string& name) {
    if (name == "t") inText = false;
    else if (name == "rPh") inPhonetic = false;
  };
  h.text = [&](const char* text, int length) {
    if (inText && !strings.empty()) strings.back().append(text, static_cast<std::size_t>(length));
  };
  ParseXml(xml, h);
  return strings;
}

// The first sheet's name and part, from the workbook and its relations.
bool FirstSheet(ZipParts& zip, std::string& name, std::string& part) {
  std::string xml, id;
  if (!zip.Read("xl/workbook.xml", xml)) return false;
  XmlHandler h;
  h.start = [&](const std::string& element, const char** attributes) {
    // Once an id is found, later sheets are passed over, so the first in document order wins.
    if (element != "sheet" || !id.empty()) return;
    name = Attribute(attributes, "name");
    id = Attribute(attributes, "id");
  };
  // The sheet element gives only a relation id; the part's location is in the relations file,
  // which is read into the same buffer once the first parse is done.
  if (!ParseXml(xml, h) || id.empty() || !zip.Read("xl/_rels/workbook.xml.rels", xml)) return false;
  XmlHandler r;
  r.start = [&](const std::string& element, const char** attributes) {
    if (element == "Relationship" && Attribute(attributes, "Id") == id) part = Attribute(attributes, "Target");
  };
  if (!ParseXml(xml, r) || part.empty()) return false;
  // A leading slash means from the root of the package, otherwise the target is relative to xl/:
  // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
  part = part[0] == '/' ? part.substr(1) : "xl/" + part;
  return true;
}

Workbook ReadXlsx(const std::string& path) {
  ZipParts zip(path);
  std::string name, part, xml;
  // The order matters: Open() guards the reads from a null handle, and FirstSheet fills part
  // before it is read.
  if (!zip.Open() || !FirstSheet(zip, name, part) || !zip.Read(part, xml)) CannotRead(path);
  const std::vector<std::string> strings = SharedStrings(zip);
  Sheet sheet;
  sheet.name = name;
  int row = 0, column = 0;
  std::string type, text;
  bool inValue = false;
  XmlHandler h;
  h.start = [&](const std::string& element, const char** attributes) {
    if (element == "c") {
      // Row 0 marks a cell whose reference is missing or malformed; the end handler then skips it.
      if (!CellReference(Attribute(attributes, "r"), row, column)) row = column = 0;
      type = Attribute(attributes, "t");
      text.clear();
    } else if (element == "v" || element == "t") {
      // Inline strings keep their text in "t" and other cells in "v". Text elsewhere in the cell,
      // such as a formula in "f", is not collected.
      inValue = true;
    }
  };
  h.end = [&](const std::string& element) {
    if (element == "v" || element == "t") inValue = false;
    // A cell is built at its closing tag, when its text is complete.
    if (element != "c" || row == 0) return;
    Value value;
    if (type == "s") {
      // The text is a position counted from 0, so "3" takes the fourth shared string. A position
      // past the end leaves the value Empty and nothing is stored.
      const std::size_t index = static_cast<std::size_t>(std::strtoul(text.c_str(), nullptr, 10));
      if (index < strings.size()) value = {Value::Text, 0, strings[index], false};
    } else if (type == "inlineStr" || type == "str") {
      value = {Value::Text, 0, text, false};
    } else if (type == "b") {
      value = {Value::Boolean, 0, {}, text == "1"};
    } else if (type == "e") {
      // An error value reads empty.
    } else if (!text.empty()) {
      value = {Value::Number, std::strtod(text.c_str(), nullptr), {}, false};
    }
    // Empty results are not stored; At supplies the empty value for them.
    if (value.kind != Value::Empty && !(value.kind == Value::Text && value.text.empty()))
      sheet.cells[{row, column}] = value;
  };
  h.text = [&](const char* chars, int length) {
    if (inValue) text.append(chars, static_cast<std::size_t>(length));
  };
  if (!ParseXml(xml, h)) CannotRead(path);
  Workbook book;
  book.sheets.push_back(std::move(sheet));
  return book;
}

Workbook ReadXls(const std::string& path) {
  const void* handle = nullptr;
  if (freexl_open(path.c_str(), &handle) != FREEXL_OK) {
    // The handle may be set even when opening fails, so it is released before the throw.
    if (handle != nullptr) freexl_close(handle);
    CannotRead(path);
  }
  Sheet sheet;
  const char* name = nullptr;
  unsigned int rows = 0;
  unsigned short columns = 0;
  // The sheet must be selected first, since the dimensions and cell values are those of the
  // selected sheet.
  const bool ok = freexl_select_active_worksheet(handle, 0) == FREEXL_OK &&
                  freexl_worksheet_dimensions(handle, &rows, &columns) == FREEXL_OK;
  if (ok && freexl_get_worksheet_name(handle, 0, &name) == FREEXL_OK && name != nullptr) sheet.name = name;
  for (unsigned int r = 0; ok && r < rows; ++r)
    for (unsigned short c = 0; c < columns; ++c) {
      FreeXL_CellValue cell;
      // One unreadable cell is skipped and does not fail the whole workbook.
      if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK) continue;
      Value value;
      switch (cell.type) {
        case FREEXL_CELL_INT: value = {Value::Number, static_cast<double>(cell.value.int_value), {}, false}; break;
        case FREEXL_CELL_DOUBLE: value = {Value::Number, cell.value.double_value, {}, false}; break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        // The library gives dates and times as text, so they are stored as Text, whereas ReadXlsx
        // keeps a date held as a serial number as a Number.
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
          if (cell.value.text_value != nullptr) value = {Value::Text, 0, cell.value.text_value, false};
          break;
        default: break;
      }
      // The library counts from 0 and Sheet from 1, so its cell (0, 0) is stored at (1, 1).
      if (value.kind != Value::Empty) sheet.cells[{static_cast<int>(r) + 1, static_cast<int>(c) + 1}] = value;
    }
  // Closed before the check so that the throw cannot leak the handle; the name and texts are
  // already copied into strings.
  freexl_close(handle);
  if (!ok) CannotRead(path);
  Workbook book;
  book.sheets.push_back(std::move(sheet));
  return book;
}

}  // namespace

Workbook ReadWorkbook(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char signature[4] = {};
  // A file shorter than four bytes fails here. The leading bytes alone choose the reader, whatever
  // the file's extension says.
  if (!in.read(signature, sizeof signature)) CannotRead(path);
  if (std::memcmp(signature, "PK\x03\x04", 4) == 0) return ReadXlsx(path);
  if (std::memcmp(signature, "\xD0\xCF\x11\xE0", 4) == 0) return ReadXls(path);
  CannotRead(path);
}

}  // namespace spreadsheet
