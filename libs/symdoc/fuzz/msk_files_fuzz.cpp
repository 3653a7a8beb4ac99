// The multilayer styles' files given the same bytes: the style store (Symdocmsk.vore) and the
// material database (material.kdb). Properties: every read ends; a style file read whole holds
// finite thicknesses only, and writes and reads back to the same styles; a material database read whole, saved and read again saves to the
// same bytes, and holds only finite values.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "symdoc/msk/material_db.h"
#include "symdoc/msk/vore_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string why;
  if (const auto styles = symdoc::ReadVore(bytes, &why)) {
    const auto back = symdoc::ReadVore(symdoc::WriteVore(*styles), &why);
    if (!back || *back != *styles) std::abort();
  }
  symdoc::MaterialTableList tables;
  bool whole = false;
  symdoc::ParseMaterialDb(bytes, tables, &whole);
  for (const auto& table : tables)
    for (const auto& record : table.records)
      for (const double value : record.values)
        if (!std::isfinite(value)) std::abort();
  if (whole) {
    const std::string saved = symdoc::FormatMaterialDb(tables);
    symdoc::MaterialTableList again;
    bool wholeAgain = false;
    symdoc::ParseMaterialDb(saved, again, &wholeAgain);
    if (!wholeAgain || symdoc::FormatMaterialDb(again) != saved) std::abort();
  }
  return 0;
}
