// Session scripts: any text is read into a script or refused with a ScriptError naming the fault.
#include <cstdint>
#include <string_view>

#include "host/session/session_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const host::SessionScript script =
        host::ParseSessionScript(std::string_view(reinterpret_cast<const char*>(data), size), "scripts");
    (void)script.input.size();
  } catch (const host::ScriptError&) {
  }
  return 0;
}
