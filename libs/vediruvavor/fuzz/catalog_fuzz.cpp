// A list file of a ventilation database read into packed rows through the host's text tables: the
// first byte chooses the element type, the rest is the file. Every row has the type's record size.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/base/frame.h"
#include "hostapi/api2d.h"
#include "platform/paths.h"
#include "fuzzing/scratch_file.h"
#include "fuzz_document.h"
#include "vediruvavor/dbfiles/element_types.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    vent::fuzz::OpenFragment();
    return true;
  }();
  (void)once;
  if (size < 1) return 0;
  const int type = data[0] % (vent::types::kLastType - vent::types::kFirstType + 1) + vent::types::kFirstType;
  const std::string path = fuzzing::WriteScratch("fuzz.l01", data + 1, size - 1);
  std::vector<std::vector<std::uint8_t>> rows;
  std::size_t recordSize = 0;
  const auto place = [&](std::size_t index) -> void* {
    if (recordSize == 0) return nullptr;
    if (index >= rows.size()) rows.resize(index + 1, std::vector<std::uint8_t>(recordSize));
    return rows[index].data();
  };
  vent::fit::ReadCatalogFileInto(type, path, recordSize, place);
  for (const auto& row : rows)
    if (row.size() != recordSize) std::abort();
  return 0;
}
