#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/export.h"
#include "hostapi/lib_object.h"
#include "hostapi/library.h"
#include "platform/module.h"

namespace host {

struct MenuEntry {
  int level = 0;
  int command = 0;
  std::string caption;
};

// An application library the host has loaded, with its identity read once.
class DT_API LoadedLibrary {
 public:
  // Loads by name (the folder of that name under the host's libs folder, NAME.dtw inside) or by path.
  // Throws std::runtime_error naming the file and the reason when it cannot.
  static std::unique_ptr<LoadedLibrary> Load(const std::string& nameOrPath);
  // The last of the loads of one file takes the automation object back from a library that was
  // handed it (its sinks must not outlive its module).
  ~LoadedLibrary();
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;
  // The file a library reference names: a bare name is the library of that name, a relative path
  // that is no file here is taken in the host's libs folder ("Name\\Name.dtw").
  static std::string FileOf(const std::string& nameOrPath);

  const std::string& Path() const { return module_.Path(); }
  std::string Name() const;
  unsigned Id() const;
  int ToolbarId() const;
  std::vector<MenuEntry> Menu() const;
  std::vector<std::uint16_t> Toolbar() const;
  // The list a toolbar button opens (id 1000 + its command); empty when it opens none.
  std::vector<std::uint16_t> SubToolbar(int id) const;
  // Runs a command as the host does: one call of the entry. Every call into the library is guarded: an
  // exception it lets out is reported (TakeLibraryError) and the call answers its fallback (the file's
  // name, id 0, no menu).
  void Run(unsigned command) const;
  // The library's hot-point entry (LibObjInterfaceEntry); null when it has none.
  dt::LibObjInterfaceEntryFn HotPointEntry() const {
    return module_.Function<dt::LibObjInterfaceEntryFn>(dt::kLibObjInterfaceEntry);
  }
  // Runs a command with user parameters, as the automation object's call 101 does: through
  // LIBRARYCOMMAND where the library has it, else as Run.
  void RunWithParams(unsigned command, dt::automation::IParamStruct& params) const;

 private:
  LoadedLibrary() = default;
  platform::Module module_;
  bool notified_ = false;
  dt::LibraryNameFn name_ = nullptr;
  dt::LibraryIdFn id_ = nullptr;
  dt::LibraryEntryFn entry_ = nullptr;
};

// The file of the library whose command runs now (the innermost one); empty outside a command.
DT_API const std::string& RunningLibraryFile();

}  // namespace host
