/*
 * Three entry points lead to one reader. ReadCatalogRecords supplies a growing vector as the
 * destination, ReadCatalogInto turns the type into a list file path, and ReadCatalogFileInto
 * declares the columns, runs the type's statement and hands out the rows. The `place` callback
 * decides where each row lands, so the reader needs no knowledge of how the caller stores it.
 */
#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/dbfiles/element_types.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "hostapi/tables.h"
#include "vediruvavor/dbfiles/list_columns.h"
#include "vediruvavor/base/vent_services.h"

namespace vent::fit {

bool ReadCatalogRecords(int type, std::vector<std::vector<std::uint8_t>>& records) {
  records.clear();
  std::size_t size = 0;
  // `size` is captured by reference because the reader sets it only after this call starts and
  // before it asks for the first place; a copy would make every record zero bytes long.
  return ReadCatalogInto(type, size, [&records, &size](std::size_t index) -> void* {
    if (index >= records.size()) records.resize(index + 1, std::vector<std::uint8_t>(size));
    return records[index].data();
  });
}

bool ReadCatalogInto(int type, std::size_t& size, const std::function<void*(std::size_t)>& place) {
  size = 0;
  if (type < types::kFirstType || type > files::kListTypeCount) return false;
  std::string path;
  if (!GetListFilePath(type, path)) return false;
  return ReadCatalogFileInto(type, path, size, place);
}

bool ReadCatalogFileInto(int type, const std::string& path, std::size_t& size,
                         const std::function<void*(std::size_t)>& place) {
  size = 0;
  if (type < types::kFirstType || type > files::kListTypeCount) return false;
  const files::ListTable& table = files::ListTableOf(type);
  size = files::RecordSize(table);
  const dt::reference db = dt::CreateDB("TXT_DB");
  if (db == 0) return false;
  bool ok = dt::ConnectDB(db, path);
  if (ok) {
    const dt::reference rel = dt::Relation(db);
    // The order of these declarations is the layout of the packed record, so it must follow the
    // table's columns. A column of kind None declares no field.
    for (const files::ListColumn& c : table.columns) {
      switch (c.kind) {
        case files::FieldKind::Double:
          dt::RDouble(c.field);
          break;
        case files::FieldKind::Float:
          dt::RFloat(c.field);
          break;
        case files::FieldKind::Text:
          dt::RChar(c.field, c.width);
          break;
        case files::FieldKind::None:
          break;
      }
    }
    dt::EndRelation();
    ok = rel != 0 && dt::DoStatement(db, rel, table.statement);
    // Each row is read straight into its place; a short read ends the rows and is not kept.
    std::vector<std::uint8_t> record(size);
    for (std::size_t index = 0; ok; ++index) {
      if (dt::ReadRecord(db, rel, record.data(), static_cast<int>(size)) != static_cast<int>(size)) break;
      // A null place skips the row but not its number: the next row is still offered with index +
      // 1.
      if (void* at = place(index); at != nullptr) std::memcpy(at, record.data(), size);
      // Bytes that the next read leaves untouched must be zero, not remains of this row.
      std::fill(record.begin(), record.end(), std::uint8_t{0});
    }
    dt::FreeStatement(db, rel, 0);
    dt::DisconnectDB(db);
  }
  dt::DeleteDB(db);
  return ok;
}

}  // namespace vent::fit
