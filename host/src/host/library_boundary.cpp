#include "host/library_boundary.h"

#include <exception>
#include <utility>

#include "ui/driver.h"

namespace host {
namespace {

// One per process, as the driver is: libraries report from wherever they run.
std::optional<LibraryError>& FirstError() {
  static std::optional<LibraryError> error;
  return error;
}

// Set when an error came but its text could not be kept.
bool& ErrorLost() {
  static bool lost = false;
  return lost;
}

}  // namespace

std::string LibraryError::Message() const {
  if (fromScript) return text;
  return "the library failed in " + where + ": " + text;
}

std::optional<LibraryError> TakeLibraryError() {
  if (std::exchange(ErrorLost(), false) && !FirstError()) return LibraryError{"a library call", "out of memory", false};
  return std::exchange(FirstError(), std::nullopt);
}

}  // namespace host

namespace dt {

void ReportLibraryError(const char* where, std::exception_ptr error) noexcept {
  try {
    host::LibraryError e;
    e.where = where ? where : "?";
    // Once the script has failed, the driver keeps the cause; what follows is its consequence.
    const bool consequence = ui::TheDriver().Failed();
    try {
      std::rethrow_exception(std::move(error));
    } catch (const ui::DriverError& d) {
      if (consequence) return;
      e.text = d.what();
      e.fromScript = true;
    } catch (const std::exception& x) {
      e.text = x.what();
    } catch (...) {
      e.text = "an exception of no standard type";
    }
    ui::TheDriver().Trace("exception in " + e.where + ": " + e.text);
    auto& first = host::FirstError();
    if (!first && !consequence) first = std::move(e);
  } catch (...) {
    host::ErrorLost() = true;
  }
}

}  // namespace dt
