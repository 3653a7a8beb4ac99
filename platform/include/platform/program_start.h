#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/export.h"

namespace platform {

// Programs that a user's command asks to start, windows it asks to bring to the front and
// keystrokes it asks to send are recorded, never carried out: a script or a test must not start
// real processes nor type into other windows. The trace and tests read the records.

struct ProgramStart {
  int processId = 0;        // the id answered to the caller
  std::string commandLine;  // as the caller wrote it
  int showCode = 0;         // Windows show-window code: 0 hidden, 1 normal, 2 minimized, 3 maximized
  std::string title;        // the window title it is found by: the program's name without folder
                            // and extension ("notepad" for "C:\\Windows\\notepad.exe a.txt")
};

struct KeySend {
  std::string keys;  // in the key-sending notation, as written
  bool wait = false;
};

// Records the start and answers the new process's id (never 0, never reused in a run).
PLATFORM_API int StartProgram(std::string_view commandLine, int showCode);
PLATFORM_API const std::vector<ProgramStart>& ProgramStartLog();

// Brings a recorded program's window to the front: by process id, or by title (letter case
// ignored; a program with exactly that title, else the first whose title begins with it).
// False when no recorded program answers.
PLATFORM_API bool ActivateProgram(int processId);
PLATFORM_API bool ActivateProgram(std::string_view title);
// The process id of the program activated last (0: none).
PLATFORM_API int ActiveProgram();

// Records keystrokes for the active window; true as a successful send would answer.
PLATFORM_API bool SendKeys(std::string_view keys, bool wait);
PLATFORM_API const std::vector<KeySend>& KeySendLog();

// Forgets the records and the active program (ids keep counting).
PLATFORM_API void ClearProgramRecords();

}  // namespace platform
