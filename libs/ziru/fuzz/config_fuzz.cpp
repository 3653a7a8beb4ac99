// Ziru.cfg as any bytes: reading keeps what it could read and never reads past the end; what was read
// writes back whole and reads again to the same settings.
#include <cstdint>
#include <span>
#include <vector>

#include "ziru/config/library_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ziru::LibraryConfig config("");
  config.Read(std::span(data, size));
  const std::vector<std::uint8_t> written = config.Write();
  ziru::LibraryConfig again("");
  again.Read(written);
  if (again.Write() != written) __builtin_trap();
  return 0;
}
