/*
 * Loads a numeric matrix from a file section into rows and adds up each row's values.
 */
#include "pointcalc/sphere_matrix.h"

#include "text/number_text.h"

namespace dadezuvo {

bool CSphereMatrix::LoadMatrix(const std::string& path, const char* section) {
  rows.clear();
  return LoadSection(path, section, kSphereTerms, true);
}

void CSphereMatrix::ParseRow(const std::string& field, int column) {
  // Column 0 opens a new row, so it must come before the row's other columns. Columns outside 0 to
  // kSphereTerms - 1 are dropped.
  if (column == 0) rows.emplace_back();
  if (rows.empty() || column < 0 || column >= kSphereTerms) return;
  rows.back()[static_cast<std::size_t>(column)] = appbase::StrToReal(field);
}

SphereSums CSphereMatrix::RowSums() const {
  SphereSums sums{};
  // Rows beyond the size of SphereSums are ignored; missing rows leave 0.
  for (std::size_t k = 0; k < sums.size() && k < rows.size(); ++k)
    for (double v : rows[k]) sums[k] += v;
  return sums;
}

}  // namespace dadezuvo
