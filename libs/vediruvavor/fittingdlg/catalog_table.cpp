/*
 * Reads a type's list file into raw packed records. The type's column table supplies the relation,
 * the record size and the statement; rows are then fetched until a read returns anything but a
 * full record.
 */
#include "catalog_table.h"

#include <string>

#include "hostapi/tables.h"
#include "list_columns.h"
#include "vent_services.h"

namespace vent::fit {

bool ReadCatalogRecords(int type, std::vector<std::vector<std::uint8_t>>& records) {
  records.clear();
  if (type < 1 || type > files::kListTypeCount) return false;
  std::string path;
  if (!GetListFilePath(type, path)) return false;
  const files::ListTable& table = files::ListTableOf(type);
  const std::size_t size = files::RecordSize(table);
  const dt::reference db = dt::CreateDB("TXT_DB");
  if (db == 0) return false;
  bool ok = dt::ConnectDB(db, path);
  if (ok) {
    const dt::reference rel = dt::Relation(db);
    // Declaration order sets where each value lands in the packed record, so it must stay the
    // order of the table's columns.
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
    std::vector<std::uint8_t> record(size);
    while (ok && dt::ReadRecord(db, rel, record.data(), static_cast<int>(size)) == static_cast<int>(size)) {
      records.push_back(record);
      // Clears the buffer so that bytes a later row does not fill cannot carry over from this one.
      std::fill(record.begin(), record.end(), std::uint8_t{0});
    }
    dt::FreeStatement(db, rel, 0);
    dt::DisconnectDB(db);
  }
  dt::DeleteDB(db);
  return ok;
}

}  // namespace vent::fit
