#pragma once

#include <array>
#include <string>
#include <vector>

#include "appbase/text/section_tables.h"

namespace dadezuvo {

inline constexpr const char* kHalfSphereSection = "[TRANS_MATRIX_FOR_1/2_SPHERE]";
inline constexpr const char* kFullSphereSection = "[TRANS_MATRIX_FOR_FULL_SPHERE]";
inline constexpr int kSphereTerms = 7;

// A transformation matrix: row k times the seven tabulated intensities is the polynomial's k-th
// coefficient.
using SphereMatrix = std::array<std::array<double, kSphereTerms>, kSphereTerms>;

// One transformation matrix of the parameter file: its data lines in file order, seven numbers each.
class CSphereMatrix final : public appbase::CTextSectionTable {
 public:
  // False when the file cannot be opened; a missing section leaves the matrix empty.
  bool LoadMatrix(const std::string& path, const char* section);
  void ParseRow(const std::string& field, int column) override;

  // Rows 0..6; a row the section lacks is all zeros.
  SphereMatrix Matrix() const;

  std::vector<std::array<double, kSphereTerms>> rows;
};

}  // namespace dadezuvo
