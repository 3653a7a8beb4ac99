// QVB catalogue files: any bytes are read into a fresh model or refused; a model that is read is
// written out and read again.
#include <cstdint>
#include <string_view>

#include "qvb/reader.h"
#include "qvb/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qvb::ReadOutcome outcome = qvb::ReadCatalogueBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  if (outcome.status != qvb::ReadStatus::Loaded) return 0;
  const std::string text = qvb::BuildCatalogueText(outcome.catalogue, 0, platform::Clock::time_point{});
  qvb::ReadCatalogueText(text);
  return 0;
}
