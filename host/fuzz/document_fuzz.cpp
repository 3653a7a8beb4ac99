// Documents (.hdw, .hfr ...): any text is read into a document or refused with a reason; one that is
// read saves to JSON again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/persist/document_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto doc = host::ParseDocumentText(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (!doc) {
    if (error.empty()) std::abort();
    return 0;
  }
  const std::string again = host::DocumentToJson(*doc).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!host::ParseDocumentText(again, &error)) std::abort();
  return 0;
}
