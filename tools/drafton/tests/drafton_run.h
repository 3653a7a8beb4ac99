#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "example_runs.h"

// A strict run of the installed drafton (DRAFTON_ROOT) on a script, in a folder of the test's own that
// holds a copy of the tests' drawings (tests/drawings): the script's outputs land in its "out".

namespace drafton_examples {

class DraftonRun {
 public:
  explicit DraftonRun(const std::string& name)
      : work_(std::filesystem::temp_directory_path() / ("drafton-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(work_);
    std::filesystem::create_directories(work_);
    std::filesystem::copy(std::filesystem::path(TEST_DRAWINGS), work_, std::filesystem::copy_options::recursive);
  }
  ~DraftonRun() { std::filesystem::remove_all(work_); }
  DraftonRun(const DraftonRun&) = delete;
  DraftonRun& operator=(const DraftonRun&) = delete;

  // Runs the script of the drawings' folder, or the text given, saved as `script`; false, with a test
  // failure holding the run's words, when it fails.
  bool Run(const std::string& script, const std::string& text = "") {
    std::string log;
    if (Attempt(script, text, log)) return true;
    ADD_FAILURE() << script << ": " << log;
    return false;
  }
  // The same for a run that may fail: whether it did not, and what it said.
  bool Attempt(const std::string& script, const std::string& text, std::string& log) {
    if (!text.empty()) std::ofstream(work_ / script) << text;
    const char* root = std::getenv("DRAFTON_ROOT");
    if (!root) {
      log = "DRAFTON_ROOT names no installation";
      return false;
    }
    const std::string command = "cd '" + work_.string() + "' && '" + root + "/bin/drafton' run '" + script +
                                "' --strict --out out > run.log 2>&1";
    const bool ok = std::system(command.c_str()) == 0;
    log = FileText(work_ / "run.log");
    return ok;
  }
  std::filesystem::path Out(const std::string& file) const { return work_ / "out" / file; }

 private:
  std::filesystem::path work_;
};

}  // namespace drafton_examples
