#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vediruvavor::testing {

struct DraftonRun {
  int status = 0;
  std::string output;  // what the run printed, its trace too when asked for
};

// The script run by the installed drafton (DRAFTON_ROOT, else the one this build installs) into the
// folder, as a user's session runs.
// `settings` names the settings folder the run takes (a new one, copied from the installation's,
// when empty).
inline DraftonRun RunDrafton(const std::filesystem::path& script, const std::filesystem::path& folder, bool trace = false,
                             const std::filesystem::path& settings = {}) {
  const char* root = std::getenv("DRAFTON_ROOT");
  const std::string program = std::string(root ? root : DRAFTON_ROOT_BUILT) + "/bin/drafton";
  const std::filesystem::path log = folder / "run.log";
  const std::string command = "'" + program + "' run '" + script.string() + "' --strict" + (trace ? " --trace" : "") +
                              " --out '" + folder.string() + "'" +
                              (settings.empty() ? std::string() : " --settings '" + settings.string() + "'") + " > '" +
                              log.string() + "' 2>&1";
  DraftonRun run;
  run.status = std::system(command.c_str());
  std::ifstream text(log);
  run.output.assign(std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>());
  return run;
}

}  // namespace vediruvavor::testing
