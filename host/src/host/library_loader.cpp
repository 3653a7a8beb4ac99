#include "host/library_loader.h"

#include <map>
#include <stdexcept>

#include "hostapi/automation.h"
#include "hostapi/boundary.h"
#include "hostapi/library.h"
#include "platform/ini.h"
#include "platform/paths.h"

namespace host {
namespace {

std::string& RunningFile() {
  static std::string file;
  return file;
}

// The library's file while one of its commands runs; the outer one's again after.
// A command of a library: the file running, and its settings written once when it ends.
class RunningScope {
 public:
  explicit RunningScope(const std::string& file) : previous_(RunningFile()) { RunningFile() = file; }
  ~RunningScope() { RunningFile() = previous_; }
  RunningScope(const RunningScope&) = delete;
  RunningScope& operator=(const RunningScope&) = delete;

 private:
  std::string previous_;
  platform::ProfileWriteBatch settings_;
};

}  // namespace

const std::string& RunningLibraryFile() { return RunningFile(); }

namespace {

// How many loads of each library file that was handed the automation object are alive.
std::map<std::string, int>& NotifiedLoads() {
  static std::map<std::string, int> loads;
  return loads;
}

}  // namespace

std::string LoadedLibrary::FileOf(const std::string& nameOrPath) {
  const bool bareName = nameOrPath.find('/') == std::string::npos && nameOrPath.find('\\') == std::string::npos &&
                        platform::ExtractFileExt(nameOrPath).empty();
  if (bareName) {
    // A folder's application library is its .dtw; a folder without one may hold a shared library
    // that is also an application library (Name.dll). A .dll beside a .dtw stays that one's helper.
    const std::string dtw = platform::FullPath(dt::kFolderLibs, nameOrPath + "\\" + nameOrPath + ".dtw");
    if (!platform::ResolvePath(dtw).empty()) return dtw;
    const std::string dll = platform::FullPath(dt::kFolderLibs, nameOrPath + "\\" + nameOrPath + ".dll");
    return platform::ResolvePath(dll).empty() ? dtw : dll;
  }
  // A stored name begins with '\\' for the libraries' folder ("\\zavizadu\\zavizadu.dtw"), not for a root.
  const bool relative = !nameOrPath.empty() && (!platform::IsAbsolutePath(nameOrPath) || nameOrPath[0] == '\\');
  if (relative && platform::ResolvePath(nameOrPath).empty()) {
    const std::string inLibs = platform::FullPath(dt::kFolderLibs, nameOrPath);
    if (!platform::ResolvePath(inLibs).empty()) return inLibs;
    // A folder the library was kept in elsewhere ("Plandir\Roda.dtw"): the library of that file's name.
    const std::size_t cut = nameOrPath.find_last_of("/\\");
    const std::string file = cut == std::string::npos ? nameOrPath : nameOrPath.substr(cut + 1);
    const std::string stem = file.substr(0, file.size() - platform::ExtractFileExt(file).size());
    const std::string own = platform::FullPath(dt::kFolderLibs, stem + "\\" + file);
    if (!stem.empty() && !platform::ResolvePath(own).empty()) return own;
  }
  return nameOrPath;
}

std::unique_ptr<LoadedLibrary> LoadedLibrary::Load(const std::string& nameOrPath) {
  const std::string path = FileOf(nameOrPath);
  auto lib = std::unique_ptr<LoadedLibrary>(new LoadedLibrary());
  if (!lib->module_.Open(path)) {
    throw std::runtime_error("cannot load the library " + path + ": " + lib->module_.Error());
  }
  lib->name_ = lib->module_.Function<dt::LibraryNameFn>("LIBRARYNAME");
  // A library without LIBRARYNAME is known by the name it displays.
  if (!lib->name_) lib->name_ = lib->module_.Function<dt::LibraryNameFn>("DisplayLibraryName");
  lib->id_ = lib->module_.Function<dt::LibraryIdFn>("LIBRARYID");
  lib->entry_ = lib->module_.Function<dt::LibraryEntryFn>("LIBRARYENTRY");
  if (!lib->entry_) throw std::runtime_error("the library " + path + " exports no LIBRARYENTRY");
  // A library that asks for it is handed the automation object before its first entry.
  if (const auto notify = lib->module_.Function<dt::LibInterfaceNotifyFn>(dt::kLibInterfaceNotifyExport)) {
    const std::shared_ptr<dt::automation::IDraftonRoot> root = dt::automation::CreateDraftonObject();
    dt::Guarded(dt::kLibInterfaceNotifyExport, false, [&] { return notify(&root); });
    lib->notified_ = true;
    ++NotifiedLoads()[lib->module_.Path()];
  }
  return lib;
}

LoadedLibrary::~LoadedLibrary() {
  if (!notified_) return;
  if (--NotifiedLoads()[module_.Path()] > 0) return;
  NotifiedLoads().erase(module_.Path());
  if (const auto notify = module_.Function<dt::LibInterfaceNotifyFn>(dt::kLibInterfaceNotifyExport)) {
    const std::shared_ptr<dt::automation::IDraftonRoot> none;
    dt::Guarded(dt::kLibInterfaceNotifyExport, false, [&] { return notify(&none); });
  }
}

// Every call into the library goes through the boundary: a library that lets an exception out of an
// export has it reported, and the host goes on with the fallback.

std::string LoadedLibrary::Name() const {
  if (name_) {
    const char* n = dt::Guarded("LIBRARYNAME", static_cast<const char*>(nullptr), name_);
    if (n) return n;
  }
  return platform::ExtractFileName(module_.Path());
}

unsigned LoadedLibrary::Id() const { return id_ ? dt::Guarded("LIBRARYID", 0u, id_) : 0; }

int LoadedLibrary::ToolbarId() const {
  auto f = module_.Function<dt::LibraryToolbarIdFn>("LibToolBarId");
  if (!f) return 0;
  // Some libraries name their toolbar list only for (1, 0).
  const int id = dt::Guarded("LibToolBarId", 0, [&] { return f(0, 0); });
  return id == -1 ? dt::Guarded("LibToolBarId", 0, [&] { return f(1, 0); }) : id;
}

std::vector<MenuEntry> LoadedLibrary::Menu() const {
  std::vector<MenuEntry> out;
  auto f = module_.Function<dt::LibraryMenuFn>("LIBRARYMENU");
  if (!f) return out;
  int count = 0;
  const dt::LibraryMenuItem* items =
      dt::Guarded("LIBRARYMENU", static_cast<const dt::LibraryMenuItem*>(nullptr), [&] { return f(&count); });
  for (int i = 0; items && i < count; ++i) {
    out.push_back({items[i].level, items[i].command, items[i].caption ? items[i].caption : ""});
  }
  return out;
}

std::vector<std::uint16_t> LoadedLibrary::Toolbar() const {
  auto f = module_.Function<dt::LibraryToolbarFn>("LIBRARYTOOLBAR");
  if (!f) return {};
  int count = 0;
  const std::uint16_t* items =
      dt::Guarded("LIBRARYTOOLBAR", static_cast<const std::uint16_t*>(nullptr), [&] { return f(&count); });
  return items && count > 0 ? std::vector<std::uint16_t>(items, items + count) : std::vector<std::uint16_t>{};
}

std::vector<std::uint16_t> LoadedLibrary::SubToolbar(int id) const {
  auto f = module_.Function<dt::LibrarySubToolbarFn>("LIBRARYSUBTOOLBAR");
  if (!f) return {};
  int count = 0;
  const std::uint16_t* items = dt::Guarded("LIBRARYSUBTOOLBAR", static_cast<const std::uint16_t*>(nullptr),
                                           [&] { return f(id, &count); });
  return items && count > 0 ? std::vector<std::uint16_t>(items, items + count) : std::vector<std::uint16_t>{};
}

void LoadedLibrary::RunWithParams(unsigned command, dt::automation::IParamStruct& params) const {
  if (auto f = module_.Function<dt::LibraryCommandFn>("LIBRARYCOMMAND")) {
    const RunningScope running(Path());
    dt::Guarded("LIBRARYCOMMAND", [&] { f(command, &params); });
    return;
  }
  Run(command);
}

void LoadedLibrary::Run(unsigned command) const {
  const RunningScope running(Path());
  dt::Guarded("LIBRARYENTRY", [&] { entry_(command); });
}

}  // namespace host
