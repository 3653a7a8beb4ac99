#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hostapi/export.h"

// The host's test service: what library tests need beyond the read-only look of host/inspect.h, with
// no host internals behind it. Libraries themselves never include this.

namespace host {
class LoadedLibrary;
}

namespace host::testing {

struct MenuLine {
  int level = 0;
  int command = 0;
  std::string caption;
};

// An application library loaded as the host loads it: by name (NAME/NAME.dtw under the host's libs
// folder) or by path.
class DT_API Library {
 public:
  // Throws std::runtime_error naming the file and the reason when it cannot be loaded.
  static std::unique_ptr<Library> Load(const std::string& nameOrPath);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  const std::string& Path() const;
  std::string Name() const;
  unsigned Id() const;
  int ToolbarId() const;
  std::vector<MenuLine> Menu() const;
  std::vector<std::uint16_t> Toolbar() const;
  // One call of the library's entry with the command, guarded as the host guards it: what the library
  // lets out is kept for TakeLibraryError.
  void Run(unsigned command) const;

 private:
  explicit Library(std::unique_ptr<LoadedLibrary> library);
  std::unique_ptr<LoadedLibrary> library_;
};

// The first error a library let out of an export or callback since the last take ("where: text").
DT_API std::optional<std::string> TakeLibraryError();

}  // namespace host::testing
