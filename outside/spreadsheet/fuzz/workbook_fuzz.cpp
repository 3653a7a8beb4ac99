// Workbooks (.xlsx: our reader over the zip and XML libraries): any bytes are read into a workbook or
// refused with the automation error, in bounded time and memory. Old .xls files go to the outside
// library as they are and are not fuzzed here.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/creatable.h"
#include "fuzzing/scratch_file.h"
#include "spreadsheet/spreadsheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4 || std::memcmp(data, "PK\x03\x04", 4) != 0) return 0;
  const std::string path = fuzzing::WriteScratch("fuzz.xlsx", data, size);
  try {
    const spreadsheet::Workbook book = spreadsheet::ReadWorkbook(path);
    (void)book;
  } catch (const platform::AutomationError&) {
  }
  return 0;
}
