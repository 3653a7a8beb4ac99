#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/export.h"

namespace platform {

// Starts a program with its arguments (each passed as it is: no shell, no quoting, no
// wildcards) in a working folder (empty: the current one). A program path with a folder is
// resolved case-insensitively; a bare name is looked up in PATH. Answers the id of the new
// process, or 0 with the reason in `error`.
PLATFORM_API int StartProcess(std::string_view program, const std::vector<std::string>& arguments,
                              std::string_view workingFolder = {}, std::string* error = nullptr);

// A start as StartProcess was asked for it: the program (its path resolved), the arguments and the
// working folder (resolved; empty: the current one).
struct ProcessStartRequest {
  std::string program;
  std::vector<std::string> arguments;
  std::string workingFolder;
};

// While a recorder is set, StartProcess starts nothing: once the program and the folder are found,
// it hands the start to the recorder and answers the id the recorder gives (0: the start failed). A
// scripted session sets one, so that a library's program start is shown, never carried out.
using ProcessStartRecorder = std::function<int(const ProcessStartRequest&)>;
// Sets the one recorder (an empty function removes it) and answers the previous one.
PLATFORM_API ProcessStartRecorder SetProcessStartRecorder(ProcessStartRecorder recorder);

// True while a process started by StartProcess runs; false for any other id.
PLATFORM_API bool IsProcessRunning(int id);

// Waits up to timeoutMs (negative: without limit) for a process started by StartProcess and
// answers its exit code (128 + the signal when a signal ended it); nothing while it still runs
// or for an id we did not start.
PLATFORM_API std::optional<int> WaitForProcess(int id, int timeoutMs);

// Asks a process started by StartProcess to end (SIGTERM). False when it is not running.
PLATFORM_API bool TerminateProcess(int id);

}  // namespace platform
