#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "hostapi/export.h"
#include "hostapi/types.h"
#include "host/session/session_script.h"

namespace host {

struct RunOptions {
  bool trace = false;   // print every step of the run
  bool strict = false;  // an unanswered request fails the run
  std::string outDir;   // where saved and rendered files go ("" = current folder)
  // The libraries' settings folder (host folder kind 3) for the run; "" takes the script's
  // "settingsFolder", else "settings" under the output folder. Never the installation's own.
  std::string settingsDir;
  // A library file named on the command line, loaded in place of the script's installed library.
  std::string libraryPath;
};

struct RunResult {
  bool ok = false;
  std::string error;
  std::vector<std::string> written;  // files saved and rendered
  dt::reference document = 0;        // the document the run ended with
};

// Runs a session script through the host: document, library, commands with their input, save, render.
// A file dialog's relative answer is taken from the output folder, and the settings folder is the
// run's own for as long as the run lasts. Trace lines and warnings go to `log`. An error a library lets
// out of a command fails the run with its text.
DT_API RunResult RunSession(const SessionScript& script, const RunOptions& options, std::ostream& log);

}  // namespace host
