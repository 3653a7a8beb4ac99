/*
 * Looks up tube pitch, hole boundary and flange sizes in text tables under the library folder,
 * using the dialog's texts as keys. A lookup opens a Table, declares the columns, sets a condition
 * and reads packed records whose fields mirror the declaration. ReadPitchTable and
 * ReadBoundaryTable put their result in Block and refresh the texts, while ReadFlangeTable returns
 * a Flange for DrawContours. The two list loaders read the same pitch and boundary tables to
 * supply the values the user chooses from.
 */
#include <cstring>
#include <functional>

#include "hostapi/messages.h"
#include "hostapi/tables.h"
#include "sheetgrid/plate/number_text.h"
#include "platform/numtext.h"
#include "sheetgrid/plate/sheetgrid.h"

namespace sheetgrid {
namespace {

constexpr const char* kPitchTable = "Load\\Sheetgrid_1.loa";
constexpr const char* kBoundaryTable = "Load\\Do.loa";
constexpr const char* kFlangeTable = "Load\\28759_3.loa";

// A text table open for one query; closed when it goes.
class Table {
 public:
  explicit Table(const std::string& path) : db_(dt::CreateDB("TXT_DB")) {
    connected_ = db_ && dt::ConnectDB(db_, path);
  }
  // Undoes only the steps that succeeded, in reverse order: the connection first, then the
  // database object.
  ~Table() {
    if (connected_) dt::DisconnectDB(db_);
    if (db_) dt::DeleteDB(db_);
  }
  // A copy would release the same database handle a second time.
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  bool Connected() const { return connected_; }
  // Declares the relation with `declare`, runs the statement and sets the condition.
  bool Query(const std::function<void()>& declare, const std::string& columns, const std::string& condition) {
    if (!connected_) return false;
    relation_ = dt::Relation(db_);
    if (!relation_) return false;
    // The column declarations take no relation argument, so they have to run between Relation and
    // EndRelation.
    declare();
    dt::EndRelation();
    return dt::DoStatement(db_, relation_, columns) && dt::Condition(db_, relation_, condition);
  }
  template <typename Record>
  bool Next(Record& record) {
    // Only a record of full size counts. The end of the data or a short read returns false, which
    // also ends the loop in ListOf.
    return dt::ReadRecord(db_, relation_, &record, static_cast<int>(sizeof record)) == static_cast<int>(sizeof record);
  }

 private:
  dt::reference db_ = 0;
  dt::reference relation_ = 0;
  bool connected_ = false;
};

#pragma pack(push, 1)
// ReadRecord fills these bytes directly, so field order and types must match DeclarePitch: RInt
// goes with a 16-bit field and RDouble with a double. Packing gives 2 + 8 + 2 = 12 bytes; with
// default alignment, padding would shift dOtv and step.
struct PitchRecord {
  std::int16_t dTrub;
  double dOtv;
  std::int16_t step;
};
static_assert(sizeof(PitchRecord) == 12);

struct BoundaryRecord {
  std::int16_t dy;
  std::int16_t doF;
  std::int16_t doM;
};
static_assert(sizeof(BoundaryRecord) == 6);

struct FlangeRecord {
  std::int16_t perform;
  double py;
  std::int16_t dy;
  std::int16_t d1, d2, d3, d;
  std::int16_t count;
};
static_assert(sizeof(FlangeRecord) == 22);
#pragma pack(pop)

void DeclarePitch() {
  dt::RInt("d_trub");
  dt::RDouble("d_otv");
  dt::RInt("step");
}

void DeclareBoundary() {
  dt::RInt("Dy");
  dt::RInt("Do_f");
  dt::RInt("Do_m");
}

// The condition "name=value" for a value the user chose from a list; a text that is no number matches
// nothing, so it can never become part of the condition.
bool EqualsNumber(const std::string& name, const std::string& text, std::string& condition) {
  // On failure the condition stays untouched, and the callers' && chains stop before a query is
  // run with it.
  bool ok = false;
  const double value = TextToNumberChecked(text, ok);
  if (!ok) return false;
  condition = name + "=" + dt::ConditionNumber(value);
  return true;
}

}  // namespace

void TSheetgrid::ReadPitchTable() {
  Table table(LibraryFile(kPitchTable));
  // An unopened table leaves pitch and hole diameter as they were, whereas a diameter missing from
  // the table clears the record below.
  if (!table.Connected()) return;
  PitchRecord record;
  std::memset(&record, 0, sizeof record);
  std::string condition;
  const bool read = EqualsNumber("d_trub", TubeDiameterText, condition) && table.Query(DeclarePitch, "", condition) &&
                    table.Next(record);
  if (!read) {
    // A failed read may have left part of a record behind. Zeroing it makes the hole diameter 0,
    // and with a pitch kept from the text DrawPlate then draws the plate without holes.
    std::memset(&record, 0, sizeof record);
    dt::Message("Для данного диаметра трубки значение шага решётки неопределено");
  }
  Block.Pitch = StepFromText ? TextToNumber(PitchText) : record.step;
  Block.HoleDiameter = record.dOtv;
  if (Block.Pitch != 0) PitchText = NumberText(Block.Pitch);
}

void TSheetgrid::ReadBoundaryTable() {
  // NumbersToTexts skips zeros, so without this clearing a failed lookup would leave the previous
  // bore's boundary in the dialog.
  DoText.clear();
  Block.Do = 0;
  Table table(LibraryFile(kBoundaryTable));
  BoundaryRecord record;
  std::string condition;
  if (EqualsNumber("Dy", DyText, condition) && table.Query(DeclareBoundary, "1 2 3", condition) &&
      table.Next(record)) {
    // The same bore has two boundaries: doM for a fixed plate and doF for a floating one.
    Block.Do = Block.FixedPlate == 1 ? record.doM : record.doF;
  }
  NumbersToTexts();
}

// The caller has to test `read`: it stays false when the table cannot be opened or has no row for
// this pressure and bore, and both cases show a message.
TSheetgrid::Flange TSheetgrid::ReadFlangeTable() const {
  Flange flange;
  Table table(LibraryFile(kFlangeTable));
  if (!table.Connected()) {
    dt::Message("trouble");
    return flange;
  }
  FlangeRecord record;
  std::memset(&record, 0, sizeof record);
  std::string py, dy;
  const bool read =
      EqualsNumber("Py", PyText, py) && EqualsNumber("Dy", DyText, dy) &&
      table.Query(
          [] {
            // Three lists have to stay in step: these eight declarations, the eight column numbers
            // after them and the fields of FlangeRecord.
            dt::RInt("Perform");
            dt::RDouble("Py");
            dt::RInt("Dy");
            dt::RInt("D1");
            dt::RInt("D2");
            dt::RInt("D3");
            dt::RInt("d");
            dt::RInt("count");
          },
          "2 3 4 5 6 7 16 18", "Perform=1&&" + py + "&&" + dy) &&
      table.Next(record);
  if (!read) {
    dt::Message("Для выбранного диаметра данное давление недопустимо");
    return flange;
  }
  flange.read = true;
  flange.D1 = record.d1;
  flange.D2 = record.d2;
  flange.D3 = record.d3;
  flange.d = record.d;
  flange.count = record.count;
  return flange;
}

namespace {

// The texts of one column of a table's records that satisfy the condition, in table order.
template <typename Record, typename Value>
std::vector<std::string> ListOf(const std::string& path, void (*declare)(), const std::string& columns,
                                const std::string& condition, Value value) {
  std::vector<std::string> out;
  Table table(path);
  Record record;
  // A table that cannot be opened gives an empty list without a message.
  if (!table.Query(declare, columns, condition)) return out;
  while (table.Next(record)) out.push_back(NumberText(value(record)));
  return out;
}

}  // namespace

// The value chosen from this list comes back as TubeDiameterText, which ReadPitchTable turns into
// its search condition.
std::vector<std::string> TSheetgrid::LoadTubeDiameters() const {
  return ListOf<PitchRecord>(LibraryFile(kPitchTable), DeclarePitch, "", "d_trub>0",
                             [](const PitchRecord& r) { return static_cast<double>(r.dTrub); });
}

std::vector<std::string> TSheetgrid::LoadNominalBores() const {
  return ListOf<BoundaryRecord>(LibraryFile(kBoundaryTable), DeclareBoundary, "1 2 3", "Dy>0",
                                [](const BoundaryRecord& r) { return static_cast<double>(r.dy); });
}

}  // namespace sheetgrid
