#pragma once

#include <exception>
#include <utility>

#include "hostapi/export.h"

// The exception boundary between a library and the host. No exception crosses a C export: each export
// that does more than answer a constant runs its body through dt::Guarded, which answers a fallback
// when the body throws and hands the error to the host; a library puts no catch of its own there. The
// host keeps the first such error of a run with its text, and the run fails with it. A script's driver
// error (a step that cannot be carried out) ends the run with the driver's message.
// The host guards its own calls into a library (entries, menus, process callbacks) the same way.
//
//   DT_LIBRARY_EXPORT unsigned LIBRARYID() { return dt::Guarded("LIBRARYID", 0u, [] { return MenuId(); }); }
//   DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
//     dt::Guarded("LIBRARYENTRY", [&] { RunCommand(command); });
//   }

namespace dt {

// Takes the error that ended a library export or callback; `where` names the export. Never throws.
DT_API void ReportLibraryError(const char* where, std::exception_ptr error) noexcept;

// Runs `body`; when it throws, hands the exception to `report` and answers `failed`. For a component
// that reports elsewhere than to the host (an outside server keeps its own last error).
template <typename Report, typename Result, typename Body>
Result GuardedWith(Report&& report, Result failed, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    report(std::current_exception());
    return failed;
  }
}

template <typename Report, typename Body>
void GuardedWith(Report&& report, Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
  } catch (...) {
    report(std::current_exception());
  }
}

// Runs the body of a C export (or a host call into a library); an error goes to the host.
template <typename Result, typename Body>
Result Guarded(const char* where, Result failed, Body&& body) noexcept {
  return GuardedWith([where](std::exception_ptr e) { ReportLibraryError(where, std::move(e)); }, std::move(failed),
                     std::forward<Body>(body));
}

template <typename Body>
void Guarded(const char* where, Body&& body) noexcept {
  GuardedWith([where](std::exception_ptr e) { ReportLibraryError(where, std::move(e)); }, std::forward<Body>(body));
}

}  // namespace dt
