// Outline text: any bytes are refused with a line and a reason, or read into outlines within the limits.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "valvia/outlines/outline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = valvia::ReadOutlines(std::string_view(reinterpret_cast<const char*>(data), size));
  if (result.error && (result.error->message.empty() || !result.outlines.empty())) std::abort();
  std::size_t total = 0;
  for (const auto& o : result.outlines) {
    if (o.primitives.size() > valvia::kMaxOutlinePrimitives) std::abort();
    total += o.primitives.size();
    (void)valvia::ExtentOf(o, 10);
  }
  if (total > size) std::abort();  // every primitive is a line of its own
  return 0;
}
