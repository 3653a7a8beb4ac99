// The lighting library's parameter file (Dadezuvo.prm) of any bytes: the engineering tables of the
// lighting calculation and both transformation matrices of the point calculation. Properties: every
// read ends and a file that is there opens; no more table rows or matrix rows than the file has
// bytes; a matrix is its seven first rows, zeros past the rows read.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dadezuvo/pointcalc/sphere_matrix.h"
#include "dadezuvo/tables/lighting_tables.h"
#include "fuzzing/scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzing::WriteScratch("Dadezuvo.prm", data, size);
  // A row takes one byte of the file at least.
  const std::size_t most = size + 1;

  dadezuvo::LightingTables tables;
  if (!tables.Load(path)) std::abort();
  if (tables.reflectances.size() > most || tables.useFactors.size() > most) std::abort();

  for (const char* section : {dadezuvo::kHalfSphereSection, dadezuvo::kFullSphereSection}) {
    dadezuvo::CSphereMatrix matrix;
    if (!matrix.LoadMatrix(path, section)) std::abort();
    if (matrix.rows.size() > most) std::abort();
    const dadezuvo::SphereMatrix m = matrix.Matrix();
    for (std::size_t k = matrix.rows.size(); k < m.size(); ++k)
      for (const double v : m[k])
        if (v != 0) std::abort();
    for (std::size_t k = 0; k < m.size() && k < matrix.rows.size(); ++k)
      if (m[k] != matrix.rows[k]) std::abort();
  }
  return 0;
}
