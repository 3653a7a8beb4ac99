/*
 * Runs one session script through the drafton command in a fresh folder and reports how it went.
 * Run prepares the folder, starts the child and waits for its end before reading the log back. The
 * exit code alone decides success; the log only supplies the reason for a failure.
 */
#include "drafton_runs.h"

#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

namespace road {
namespace {

namespace fs = std::filesystem;

// Runs the program with its output in `logFile`; its exit code, or -1 when it could not start.
int Spawn(const std::vector<std::string>& args, const fs::path& logFile) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the open: descriptor 2 becomes a copy of what 1 is by then, so both streams share
  // one log.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  // A child ended by a signal has no exit code and counts as -1 too.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The run's own complaint: the line drafton writes when a run fails.
std::string Complaint(const std::string& log) {
  constexpr std::string_view kMark = "drafton: ";
  std::istringstream lines(log);
  std::string line, found;
  // Each match overwrites the one before, so the last complaint is kept.
  while (std::getline(lines, line))
    if (line.rfind(kMark, 0) == 0) found = line.substr(kMark.size());
  return found;
}

}  // namespace

RunOutcome Run(const Runner& runner, const std::string& name, const nlohmann::json& script) {
  const fs::path folder = runner.work / name;
  // Files left from an earlier run would make the copy of the settings below throw, as it may not
  // overwrite.
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The temporary stream closes at the end of this statement, so the script is written out before
  // the child starts.
  std::ofstream(folder / "script.json") << script.dump(1);
  if (fs::is_directory(runner.settings))
    fs::copy(runner.settings, folder / "settings", fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  const fs::path logFile = folder / "run.log";
  const int code = Spawn({runner.drafton.string(), "run", (folder / "script.json").string(), "--strict", "--trace",
                          "--out", folder.string(), "--settings", (folder / "settings").string()},
                         logFile);
  RunOutcome outcome;
  outcome.log = ReadAll(logFile);
  outcome.ok = code == 0;
  if (!outcome.ok) {
    outcome.error = Complaint(outcome.log);
    if (outcome.error.empty()) outcome.error = "drafton exited with " + std::to_string(code);
  }
  return outcome;
}

}  // namespace road
