#include "platform/module.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/paths.h"

namespace platform {
namespace {

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {}, second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

}  // namespace

Module::Module(std::string_view path) { Open(path); }

Module::~Module() { Close(); }

Module::Module(Module&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      path_(std::move(other.path_)),
      error_(std::move(other.error_)),
      errorCode_(other.errorCode_) {}

Module& Module::operator=(Module&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = std::exchange(other.handle_, nullptr);
    path_ = std::move(other.path_);
    error_ = std::move(other.error_);
    errorCode_ = other.errorCode_;
  }
  return *this;
}

bool Module::Open(std::string_view path) {
  Close();
  error_.clear();
  errorCode_ = 0;
  if (path.empty()) {
    error_ = "no module path given";
    errorCode_ = kModuleNotFound;
    return false;
  }
  std::string file = ResolvePath(path);
  const bool bare = path.find_first_of("/\\") == std::string_view::npos;
  if (file.empty()) {
    if (!bare) {
      error_ = "module not found: " + std::string(path);
      errorCode_ = kModuleNotFound;
      return false;
    }
    file = std::string(path);  // for the system loader's search
  } else if (file.find('/') == std::string::npos) {
    file = "./" + file;  // a file here, not a library of the system's search path
  }
  ::dlerror();
  handle_ = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = ::dlerror();
    error_ = "cannot load module " + std::string(path) + ": " + (why ? why : "unknown error");
    errorCode_ = bare ? kModuleNotFound : kNotAModule;
    return false;
  }
  path_ = file;
  return true;
}

void Module::Close() {
  if (handle_) ::dlclose(handle_);
  handle_ = nullptr;
  path_.clear();
}

void* Module::Symbol(std::string_view name) const {
  if (!handle_) {
    error_ = "no module is open";
    errorCode_ = kModuleNotFound;
    return nullptr;
  }
  ::dlerror();
  void* address = ::dlsym(handle_, std::string(name).c_str());
  // An export is the module's own, as Windows finds it: dlsym also answers with the modules it
  // depends on (a library linked against a shared library would show that one's LIBRARYNAME).
  Dl_info info{};
  struct link_map* map = nullptr;
  if (address && ::dladdr(address, &info) != 0 && ::dlinfo(handle_, RTLD_DI_LINKMAP, &map) == 0 && map &&
      map->l_name && map->l_name[0] != '\0' && info.dli_fname && std::strcmp(info.dli_fname, map->l_name) != 0)
    address = nullptr;
  if (!address) {
    error_ = "export " + std::string(name) + " not found in " + path_;
    errorCode_ = kExportNotFound;
    return nullptr;
  }
  error_.clear();
  errorCode_ = 0;
  return address;
}

std::string ModulePathOf(const void* addressInModule) {
  Dl_info info{};
  if (!addressInModule || ::dladdr(addressInModule, &info) == 0 || !info.dli_fname) return {};
  const std::string loaded = info.dli_fname;
  // The main program may be reported by its bare name; ask the system for the full path.
  if (loaded.find('/') == std::string::npos) return ExecutablePath();
  // The path the module was loaded by, links kept: a library in a linked folder of the installation
  // lies in the installation by that path, as the host spells it. Taken whole when that still names
  // the loaded file (a ".." after a link leads elsewhere lexically), else the file's real path.
  const std::string whole = WholePath(loaded);
  if (!whole.empty() && SameFile(whole, loaded)) return whole;
  char real[PATH_MAX];
  return ::realpath(loaded.c_str(), real) ? std::string(real) : loaded;
}

}  // namespace platform
