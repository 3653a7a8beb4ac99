#include "valvia/base/pipeline_table.h"

#include <cmath>

#include "valvia/base/lib_files.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

struct BoreRow {
  float dy, dn;
};

// The table opened with the two columns (bore, outer diameter); closed when it goes.
class BoreTable {
 public:
  BoreTable() : db_(dt::CreateDB("TXT_DB")) {
    if (!ConnectLoaFile(db_, kPipeLineTable)) return;
    rel_ = dt::Relation(db_);
    dt::RFloat("dy");
    dt::RFloat("dn");
    dt::EndRelation();
    ok_ = rel_ != 0 && dt::DoStatement(db_, rel_, "1 3");
  }
  ~BoreTable() { dt::DeleteDB(db_); }
  BoreTable(const BoreTable&) = delete;
  BoreTable& operator=(const BoreTable&) = delete;

  bool Where(const char* format, float value) {
    return ok_ && dt::Condition(db_, rel_, platform::Sprintf(format, static_cast<double>(value)));
  }
  bool Next(BoreRow& row) { return dt::ReadRecord(db_, rel_, &row, sizeof row) == static_cast<int>(sizeof row); }

 private:
  dt::reference db_ = 0;
  dt::reference rel_ = 0;
  bool ok_ = false;
};

}  // namespace

bool GetDyByDn(float outer, float tolerance, float& bore) {
  BoreTable table;
  BoreRow row{};
  if (table.Where("dn = %g", outer) && table.Next(row)) {
    bore = row.dy;
    return true;
  }
  if (!table.Where("dn >= %g", outer - tolerance)) return false;
  float best = tolerance;
  bool found = false;
  while (table.Next(row) && row.dn <= outer + best) {
    const float distance = std::fabs(row.dn - outer);
    if (distance <= best) {
      best = distance;
      bore = row.dy;
      found = true;
    }
  }
  return found;
}

bool GetDnByDy(float bore, float& outer) {
  BoreTable table;
  BoreRow row{};
  if (!table.Where("dy = %g", bore) || !table.Next(row)) return false;
  outer = row.dn;
  return true;
}

}  // namespace valvia
