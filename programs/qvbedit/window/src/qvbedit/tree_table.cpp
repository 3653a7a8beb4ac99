/*
 * Carries out the row commands and naming rules of the tree table. Parents are stored as record
 * numbers, and a row's record number equals its slot, so a command that puts a row in another slot
 * must also settle its number and its children's parents. RelinkChildren does the latter for moves
 * and exchanges.
 */
#include "qvbedit/tree_table.h"

#include <cstdio>
#include <utility>

#include "platform/codepage.h"
#include "qvb/limits.h"
#include "qvb/text_routines.h"

namespace qvbedit {

using qvb::kMaxObjects;
using qvb::kTempSlot;

std::string FirstWord(std::string_view name) {
  std::int32_t start = 0;
  qvb::ArgCursor cursor;
  return qvb::Between(name, start, "", " ", cursor);
}

int ObjectNumber(std::string_view name) { return static_cast<int>(qvb::LeadingNumber(FirstWord(name))); }

// "0302 Окна" passes with 0302 and 03, while "0012 Окна" fails because its first two characters
// read as zero. The cut is made in code points, so that a two-byte letter is not split.
bool NameIsValid(std::string_view name) {
  const std::u32string chars = platform::Utf8ToCodePoints(name);
  const std::string firstTwo = platform::CodePointsToUtf8(chars.substr(0, 2));
  return qvb::LeadingNumber(FirstWord(name)) != 0 && qvb::LeadingNumber(firstTwo) != 0;
}

// Slot 302 turns "Окна" into "0302 Окна". The single zero before a positive number keeps the
// second character non-zero, so the result meets NameIsValid.
std::string RepairedName(int record, std::string_view name) {
  return "0" + std::to_string(record) + " " + std::string(name);
}

// Row "0302 Окна" and column 4 give "030204".
std::string ViewName(std::string_view rowName, int column) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", column);
  return FirstWord(rowName) + digits;
}

int ObjectCount(const qvb::Catalogue& model) {
  int count = 0;
  for (int slot = 1; slot <= kMaxObjects; ++slot) count += model.tree[slot].InUse() ? 1 : 0;
  return count;
}

std::optional<int> FreeSlotFrom(const qvb::Catalogue& model, int from) {
  for (int slot = std::max(1, from); slot <= kMaxObjects; ++slot)
    if (!model.tree[slot].InUse()) return slot;
  // Nothing free after it: the free slots before it serve as well.
  for (int slot = 1; slot < from && slot <= kMaxObjects; ++slot)
    if (!model.tree[slot].InUse()) return slot;
  return std::nullopt;
}

std::optional<int> AddRow(qvb::Catalogue& model, int current) {
  const auto slot = FreeSlotFrom(model, current);
  if (!slot) return std::nullopt;
  qvb::TreeRow row;
  row.record = static_cast<std::int16_t>(*slot);
  // The sibling takes over the parent and the database link, but no name or views.
  if (current > 0) {
    row.parent = model.tree[current].parent;
    row.link = model.tree[current].link;
  }
  model.tree[*slot] = row;
  return slot;
}

std::optional<int> CopyRow(qvb::Catalogue& model, int current) {
  if (current <= 0 || !model.tree[current].InUse()) return std::nullopt;
  const auto slot = FreeSlotFrom(model, current);
  if (!slot) return std::nullopt;
  model.tree[*slot] = model.tree[current];
  // Without its own number the copy would duplicate the record number of the original.
  model.tree[*slot].record = static_cast<std::int16_t>(*slot);
  return slot;
}

void DeleteRow(qvb::Catalogue& model, int slot) {
  // Keeps the row's number and parent at hand while other rows change. If row 302 under 300 is
  // deleted, its children move to 300; under parent 0 they become root rows.
  const qvb::TreeRow deleted = model.tree[slot];
  for (int s = 1; s <= kMaxObjects; ++s)
    if (model.tree[s].InUse() && model.tree[s].parent == deleted.record) model.tree[s].parent = deleted.parent;
  model.tree[slot] = qvb::TreeRow{};
}

void RelinkChildren(qvb::Catalogue& model, int from, int to) {
  bool any = false;
  for (int s = 0; s <= kMaxObjects; ++s)
    if (model.tree[s].parent == from) {
      model.tree[s].parent = static_cast<std::int16_t>(to);
      any = true;
    }
  // A row with children holds no database link, the same rule that AnalyseStructure enforces.
  if (any) model.tree[to].link = 0;
}

namespace {

// Record numbers stay with their slots and only the contents change places. The children go
// through kTempSlot: for slots 3 and 5, those of 3 are parked, those of 5 go to 3, and the parked
// ones go to 5. Relinking directly would mix the two groups.
void Exchange(qvb::Catalogue& model, int current, int other) {
  qvb::TreeRow& a = model.tree[current];
  qvb::TreeRow& b = model.tree[other];
  std::swap(a.parent, b.parent);
  std::swap(a.link, b.link);
  std::swap(a.views, b.views);
  std::swap(a.name, b.name);
  RelinkChildren(model, current, kTempSlot);
  RelinkChildren(model, other, current);
  RelinkChildren(model, kTempSlot, other);
}

}  // namespace

std::optional<int> MoveRowUp(qvb::Catalogue& model, int slot) {
  if (slot < 2 || slot > kMaxObjects || !model.tree[slot].InUse()) return std::nullopt;
  for (int other = slot - 1; other >= 1; --other)
    if (model.tree[other].InUse()) {
      Exchange(model, slot, other);
      return other;
    }
  return std::nullopt;
}

std::optional<int> MoveRowDown(qvb::Catalogue& model, int slot) {
  if (slot <= 0 || slot >= kMaxObjects || !model.tree[slot].InUse()) return std::nullopt;
  for (int other = slot + 1; other <= kMaxObjects; ++other)
    if (model.tree[other].InUse()) {
      Exchange(model, slot, other);
      return other;
    }
  return std::nullopt;
}

// Whatever slot `to` held is overwritten. The source is cleared before the target is written, so
// equal slots still keep the row.
void MoveRowToSlot(qvb::Catalogue& model, int from, int to) {
  qvb::TreeRow row = std::move(model.tree[from]);
  model.tree[from] = qvb::TreeRow{};
  row.record = static_cast<std::int16_t>(to);
  model.tree[to] = std::move(row);
  RelinkChildren(model, from, to);
}

}  // namespace qvbedit
