#include "qvbcalc/variables.h"

#include <algorithm>

namespace qvbcalc {

VariablesTable::VariablesTable() { Reset(); }

int VariablesTable::Find(std::string_view name) const {
  if (name.empty()) return 0;
  for (int i = 1; i <= Count(); ++i) {
    if (rows_[static_cast<std::size_t>(i)].name == name) return i;
  }
  return 0;
}

int VariablesTable::Lookup(std::string_view name) {
  if (name.empty()) return 0;
  if (const int found = Find(name)) return found;
  rows_.back().name = std::string(name);
  rows_.emplace_back();
  return Count();
}

const Variable& VariablesTable::Row(int index) const {
  if (index < 1 || index > Count()) return rows_.back();
  return rows_[static_cast<std::size_t>(index)];
}

void VariablesTable::Set(int index, std::string value, std::string type) {
  if (index < 1 || index > Count()) return;
  rows_[static_cast<std::size_t>(index)].value = std::move(value);
  rows_[static_cast<std::size_t>(index)].type = std::move(type);
}

void VariablesTable::SetType(int index, std::string type) {
  if (index < 1 || index > Count()) return;
  rows_[static_cast<std::size_t>(index)].type = std::move(type);
}

void VariablesTable::Remove(int index) {
  if (index < 1 || index > Count()) return;
  rows_.erase(rows_.begin() + index);
}

void VariablesTable::Reset() { rows_.assign(2, Variable{}); }

void VariablesTable::RemoveUnderscored() {
  // Row 0 and the closing empty row stay; the others keep their order.
  rows_.erase(std::remove_if(rows_.begin() + 1, rows_.end() - 1,
                             [](const Variable& v) { return v.name.starts_with('_'); }),
              rows_.end() - 1);
}

}  // namespace qvbcalc
