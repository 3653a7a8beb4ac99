#include "host/testing/session_run.h"

#include "host/inspect.h"
#include "host/render/render.h"
#include "host/session/run_session.h"
#include "host/session/session_script.h"
#include "ui/driver.h"

namespace host::testing {

ScriptRun RunScript(const std::string& scriptFile, const std::string& outDir, bool strict, std::ostream& log) {
  RunOptions options;
  options.strict = strict;
  options.outDir = outDir;
  // As `drafton run --out`: a script's snapshots go to the run's folder, never where the process stands.
  ui::TheDriver().SetSnapshotFolder(outDir.empty() ? std::string(".") : outDir, false);
  const RunResult result = RunSession(ReadSessionScript(scriptFile), options, log);
  ui::TheDriver().SetSnapshotFolder("", false);
  return {result.ok, result.error};
}

bool RenderActiveDocument(const std::string& path, std::string* error) {
  const Document* doc = inspect::ActiveDocument();
  if (doc == nullptr) {
    if (error) *error = "no active document";
    return false;
  }
  return RenderDocument(*doc, path, error);
}

}  // namespace host::testing
