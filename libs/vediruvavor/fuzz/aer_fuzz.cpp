// The calibration file of a characteristic picture (.aer): its base part and the four-point
// extension that may follow.
#include <cstdint>
#include <sstream>
#include <string>

#include "vediruvavor/dialogs/aero_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  if (!vent::dialogs::ReadAeroBase(in)) return 0;
  if (const auto regulator = vent::dialogs::ReadAeroRegulator(in)) regulator->HasPositions();
  return 0;
}
