#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

// Session scripts run through `drafton run --strict --trace`, each into its own folder.

namespace road {

struct RunOutcome {
  bool ok = false;
  std::string log;  // the trace and every message of the run
  // The strict run's own complaint ("drafton: ..." line), empty when it succeeded.
  std::string error;
};

struct Runner {
  std::filesystem::path drafton;   // the drafton command
  std::filesystem::path work;      // where each run gets its folder
  std::filesystem::path settings;  // the example's settings, copied for every run
};

// Writes `script` into work/<name>/script.json and runs it there with a copy of the settings.
RunOutcome Run(const Runner& runner, const std::string& name, const nlohmann::json& script);

}  // namespace road
