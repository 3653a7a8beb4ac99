#include "girdex/dbf/spec_to_dbf.h"

#include <memory>

#include "girdex/base/ids.h"
#include "girdex/documents/unwritten_file.h"
#include "girdex/base/strings.h"
#include "girdex/documents/detail_document.h"
#include "girdex/lists/list_document.h"
#include "girdex1/services.h"
#include "hostapi/documents.h"
#include "hostapi/messages.h"
#include "hostapi/objects.h"
#include "hostapi/records.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace girdex {
namespace {

constexpr const char* kDbfExtension = "dbf";

// The columns of the library's own list style that the specification is written in; none for any
// other specification.
std::vector<dt::SpcStyleColumn> OwnListStyle(const dt::DocumentRecord& record) {
  std::vector<dt::SpcStyleColumn> columns;
  const std::string library = platform::GetFixedCp1251(record.sheet.styleLibrary, sizeof record.sheet.styleLibrary);
  if (platform::ToLowerUtf8(platform::ExtractFileName(platform::NormalizePath(library))) != kListStyleLibrary)
    return columns;
  std::string own;
  if (!girdex1::GETFULLNAME(own, kListStyleLibrary) || !dt::GetSpcStyleColumns(own, record.sheet.styleNumber, columns))
    columns.clear();
  return columns;
}

}  // namespace

void TitleOwnListColumns(const std::vector<dt::SpcStyleColumn>& style, std::vector<dt::SpcObjectColumn>& columns) {
  if (style.empty() || style.size() != columns.size()) return;
  for (std::size_t i = 0; i < columns.size(); ++i) columns[i].title = style[i].title;
}

const std::array<DbfFieldDef, kDbfColumns>& DbfColumns() {
  static const std::array<DbfFieldDef, kDbfColumns> columns = {{
      {"Nkonstr", 'C', 15, 0},
      {"Nsek", 'C', 15, 0},
      {"Elem", 'C', 10, 0},
      {"Marka", 'C', 6, 0},
      {"Dlina", 'N', 5, 0},
      {"Npro", 'C', 17, 0},
      {"Massa1", 'N', 10, 5},
      {"Kolmel", 'N', 3, 0},
      {"Masel", 'N', 8, 3},
      {"Nompaket", 'N', 3, 0},
      {"Npakex", 'N', 3, 0},
      {"Kodmet", 'N', 11, 0},
  }};
  return columns;
}

std::string DbfPathFor(const std::string& file) {
  const std::size_t dot = file.rfind('.');
  const std::size_t separator = file.find_last_of("\\/");
  // A "." of a folder's name is no extension: the table would land outside the folder.
  if (file.empty() || dot == std::string::npos || (separator != std::string::npos && dot < separator)) return {};
  return file.substr(0, dot + 1) + kDbfExtension;
}

std::array<std::string, kDbfColumns> MapDbfColumns(const std::vector<dt::SpcObjectColumn>& columns, bool& any) {
  std::array<std::string, kDbfColumns> values;
  any = false;
  for (std::size_t k = 0; k < kDbfColumns; ++k) {
    const DbfFieldDef& def = DbfColumns()[k];
    bool found = false;
    for (const dt::SpcObjectColumn& c : columns)
      if (c.title == def.name) {
        values[k] = c.text;  // the last one wins
        found = true;
      }
    if (found && !values[k].empty()) any = true;
    if (!found || values[k].empty()) values[k] = def.type == 'N' ? "0" : "";
  }
  return values;
}

void SpecificationToDbfCommand() {
  const dt::reference spec = dt::ActiveDocument();
  if (spec == 0 || dt::DocumentType(spec) != dt::kDocSpecification) {
    dt::Error(Text(ids::kStrOnlySpecificationToDbf));
    return;
  }
  dt::DocumentRecord record{};
  dt::GetObjParam(spec, &record, sizeof record, -1);
  const std::string path = DbfPathFor(platform::GetFixedCp1251(record.fileName, sizeof record.fileName));
  if (path.empty()) {
    dt::Error(Text(ids::kStrSpecificationNeedsName));
    return;
  }
  // The table lies where the specification does; a folder the run may not write makes none.
  const std::string file = WritableDocumentPath(path);
  const std::vector<dt::SpcStyleColumn> ownStyle = OwnListStyle(record);
  std::vector<DbfFieldDef> defs(DbfColumns().begin(), DbfColumns().end());
  for (DbfFieldDef& d : defs) d.name = platform::ToCp866(d.name);
  bool found = false, first = true, stop = false;
  int records = 0;
  std::unique_ptr<DbfTable> table;
  std::string temp;
  for (dt::reference object : dt::SpcDocumentObjects(spec)) {
    std::vector<dt::SpcObjectColumn> columns;
    if (!dt::GetSpcObjectColumns(object, columns)) continue;
    TitleOwnListColumns(ownStyle, columns);
    if (!columns.empty()) found = true;
    bool any = false;
    const std::array<std::string, kDbfColumns> values = MapDbfColumns(columns, any);
    if (first) {
      first = false;
      // The table is made whole in a temporary beside its name and put in its place at the end: a
      // stopped run leaves the old table, and a link planted at the name is replaced, never followed.
      if (file.empty() || (temp = DbfTemporaryFor(file)).empty() || !DbfCreate(temp, defs) ||
          !(table = DbfTable::Open(temp))) {
        stop = true;
        break;
      }
    }
    if (!any) continue;
    table->Append();
    ++records;
    for (std::size_t k = 0; k < kDbfColumns; ++k) table->SetText(defs[k].name, platform::ToCp866(values[k]));
  }
  table.reset();
  if (stop || !found || records == 0) {
    if (!temp.empty()) platform::DeleteFile(temp);
    // Objects whose columns fill none of the table's are an export of nothing: no table is written,
    // and the person learns why (the specification is not empty).
    if (!stop)
      dt::Error(Text(found ? ids::kStrDbfNoRecord : ids::kStrSpecificationEmpty));
    else
      SayNotWritten(file.empty() ? path : file);  // a table that could not be made
    return;
  }
  if (!DbfReplace(temp, file)) {
    SayNotWritten(file);
    return;
  }
  dt::Message(Text(ids::kStrDbfDone));
}

}  // namespace girdex
