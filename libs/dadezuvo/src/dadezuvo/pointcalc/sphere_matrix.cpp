/*
 * Collects the numbers of one parameter file section into rows and copies them into a fixed-size
 * matrix.
 */
#include "dadezuvo/pointcalc/sphere_matrix.h"

#include "appbase/text/number_text.h"

namespace dadezuvo {

bool CSphereMatrix::LoadMatrix(const std::string& path, const char* section) {
  rows.clear();
  return LoadSection(path, section, kSphereTerms, true);
}

// Column 0 opens a row, so a line's fields must come in order from there; columns outside 0..6 are
// dropped.
void CSphereMatrix::ParseRow(const std::string& field, int column) {
  if (column == 0) rows.emplace_back();
  if (rows.empty() || column < 0 || column >= kSphereTerms) return;
  rows.back()[static_cast<std::size_t>(column)] = appbase::StrToReal(field);
}

SphereMatrix CSphereMatrix::Matrix() const {
  SphereMatrix matrix{};
  for (std::size_t k = 0; k < matrix.size() && k < rows.size(); ++k) matrix[k] = rows[k];
  return matrix;
}

}  // namespace dadezuvo
