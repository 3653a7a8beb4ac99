#pragma once

#include <ostream>
#include <string>

#include "hostapi/export.h"

namespace host::testing {

struct ScriptRun {
  bool ok = false;
  std::string error;
};

// Runs a session script file as `drafton run [--strict] --out OUT_DIR` does; its trace lines and
// warnings go to `log`. The documents it leaves stay open for host/inspect.h.
DT_API ScriptRun RunScript(const std::string& scriptFile, const std::string& outDir, bool strict, std::ostream& log);

// Renders the active document into a file whose extension names the kind (.png, .svg, .pdf); false
// with the reason when there is no active document or the file cannot be written.
DT_API bool RenderActiveDocument(const std::string& path, std::string* error);

}  // namespace host::testing
