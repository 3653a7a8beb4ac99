/*
 * Repairs the tree table in place in two passes, adding a line to the report for what each check
 * finds. Duplicated record numbers are settled first, so that the second pass compares parents
 * with the final numbers. That pass then takes the rows slot by slot and mends the parent, the
 * parent's database link and the view names.
 */
#include "qvbedit/structure_analysis.h"

#include "qvbedit/analysis_texts.h"
#include "qvb/limits.h"
#include "qvbedit/tree_table.h"

namespace qvbedit {
namespace {

using qvb::kMaxObjects;

// A number no slot is using and whose own slot is free.
bool NumberIsFree(const qvb::Catalogue& model, int number) {
  if (model.tree[number].InUse()) return false;
  for (int s = 0; s <= kMaxObjects; ++s)
    if (model.tree[s].record == number) return false;
  return true;
}

void DuplicatedNumbers(qvb::Catalogue& model, std::vector<std::string>& lines) {
  for (int a = 0; a <= kMaxObjects; ++a) {
    for (int b = 0; b <= kMaxObjects && model.tree[a].record != 0; ++b) {
      if (b == a || model.tree[b].record != model.tree[a].record) continue;
      const int duplicated = model.tree[a].record;
      lines.push_back(kDuplicatedId + std::to_string(duplicated));
      int free = 0;
      // The search only goes upward from the duplicated number. With two rows numbered 5 and 6
      // free, the row met first becomes 6 and the later one keeps 5.
      for (int n = duplicated; n <= kMaxObjects && free == 0; ++n)
        if (NumberIsFree(model, n)) free = n;
      if (free == 0) {
        // Without a free number the row keeps its own rather than being lost.
        lines.push_back(kNoFreeNumber + std::to_string(duplicated));
        break;
      }
      model.tree[a].record = static_cast<std::int16_t>(free);
    }
  }
}

// Each parent check clears a bad parent to 0, which the next checks pass over, so a row gets at
// most one parent fault.
void Links(qvb::Catalogue& model, std::vector<std::string>& lines) {
  for (int slot = 0; slot <= kMaxObjects; ++slot) {
    qvb::TreeRow& row = model.tree[slot];
    if (row.record == 0) continue;
    if (row.parent == row.record) {
      lines.push_back(kSelfReference + std::to_string(row.parent));
      row.parent = 0;
    }
    // The range tests stand before the table access, because the parent is used as an index there.
    if (row.parent != 0 && (row.parent < 1 || row.parent > kMaxObjects || !model.tree[row.parent].InUse())) {
      lines.push_back(kMissingParent + std::to_string(row.parent));
      row.parent = 0;
    }
    if (row.parent > row.record) {
      lines.push_back(kLaterParent + std::to_string(row.parent));
      row.parent = 0;
    }
    // A row with children may not hold a database link. Clearing it here also means that further
    // children of the same parent report nothing.
    if (row.parent != 0 && model.tree[row.parent].link != 0) {
      lines.push_back(kParentWithDatabase + std::to_string(row.parent));
      model.tree[row.parent].link = 0;
    }
    for (int k = 0; k < qvb::kViewColumns; ++k) {
      std::string& view = row.views[static_cast<std::size_t>(k)];
      if (view.empty()) continue;
      const std::string expected = ViewName(row.name, k);
      if (view == expected) continue;
      lines.push_back(kWrongViewName + view);
      view = expected;
    }
  }
}

}  // namespace

std::vector<std::string> AnalyseStructure(qvb::Catalogue& model) {
  std::vector<std::string> lines;
  DuplicatedNumbers(model, lines);
  Links(model, lines);
  return lines;
}

}  // namespace qvbedit
