#include "boltset/core/spc_renewal.h"

#include <cstddef>
#include <string>

#include "boltset/core/abstract_thing.h"
#include "hostapi/objects.h"
#include "hostapi/spc_queries.h"

namespace boltset {
namespace {

// What a row of the specification says, as far as the host tells it.
struct RenewedRow {
  double attrType = 0;
  std::vector<std::string> texts;
  bool operator==(const RenewedRow&) const = default;
};

RenewedRow RenewedRowOf(dt::reference spc) {
  RenewedRow row;
  row.attrType = dt::SpcObjectAttrType(spc);
  std::vector<dt::SpcObjectColumn> columns;
  dt::GetSpcObjectColumns(spc, columns);
  for (auto& c : columns) row.texts.push_back(std::move(c.title) + '\n' + std::move(c.text));
  return row;
}

struct Renewal {
  std::vector<dt::reference> old;
  std::vector<RenewedRow> oldRows;
  bool recording = true;    // the first pass only learns the rows the thing makes
  std::vector<RenewedRow> rows;  // in the order they are made
  std::vector<dt::reference> plan;  // the old object each row is written into, or 0
  std::size_t next = 0;

  // Equal rows keep their objects first; a changed row then takes the next old object of its kind.
  void Plan() {
    std::vector<bool> taken(old.size(), false);
    plan.assign(rows.size(), 0);
    for (std::size_t k = 0; k < rows.size(); ++k) {
      for (std::size_t j = 0; j < old.size(); ++j) {
        if (taken[j] || oldRows[j] != rows[k]) continue;
        plan[k] = old[j];
        taken[j] = true;
        break;
      }
    }
    for (std::size_t k = 0; k < rows.size(); ++k) {
      if (plan[k] != 0) continue;
      for (std::size_t j = 0; j < old.size(); ++j) {
        if (taken[j] || oldRows[j].attrType != rows[k].attrType) continue;
        plan[k] = old[j];
        taken[j] = true;
        break;
      }
    }
    // What no row takes goes before the new rows are numbered, so they may take its numbers.
    for (std::size_t j = 0; j < old.size(); ++j) {
      if (!taken[j] && dt::ExistObj(old[j])) dt::DeleteObj(old[j]);
    }
  }
};

Renewal* renewalRunning = nullptr;
std::vector<dt::reference> editedSpcObjects;  // noted for the edit's placement

}  // namespace

bool RenewSpcObjects(TabstractThing& thing, dt::reference geometry, const std::vector<dt::reference>& old) {
  Renewal renewal;
  for (dt::reference spc : old) {
    if (!dt::ExistObj(spc)) continue;
    renewal.old.push_back(spc);
    renewal.oldRows.push_back(RenewedRowOf(spc));
  }
  Renewal* outer = renewalRunning;
  renewalRunning = &renewal;
  struct Restore {
    Renewal* outer;
    ~Restore() { renewalRunning = outer; }
  } restore{outer};
  thing.MakeSpcObjects(geometry);
  renewal.Plan();
  renewal.recording = false;
  return thing.MakeSpcObjects(geometry);
}

void NoteEditedSpcObjects(bool editing) {
  editedSpcObjects.clear();
  if (editing) editedSpcObjects = SpcObjectsOf(0);
}

bool MakeEditedSpcObjects(TabstractThing& thing, dt::reference geometry) {
  const std::vector<dt::reference> old = std::move(editedSpcObjects);
  editedSpcObjects.clear();
  return old.empty() ? thing.MakeSpcObjects(geometry) : RenewSpcObjects(thing, geometry, old);
}

bool RenewingSpcObjects() { return renewalRunning != nullptr; }

dt::reference NextRenewedSpcObject() {
  if (renewalRunning == nullptr || renewalRunning->recording) return 0;
  const std::size_t k = renewalRunning->next++;
  const dt::reference spc = k < renewalRunning->plan.size() ? renewalRunning->plan[k] : 0;
  return spc != 0 && dt::ExistObj(spc) ? spc : 0;
}

bool SpcObjectDone(dt::reference spc) {
  if (spc == 0) return false;
  if (renewalRunning != nullptr && renewalRunning->recording) {
    renewalRunning->rows.push_back(RenewedRowOf(spc));
    dt::DeleteObj(spc);  // only learnt: its number is free again
  }
  return true;
}

}  // namespace boltset
