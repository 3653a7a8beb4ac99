/*
 * Finds a library already loaded in this process by its file name, ignoring ASCII case, and opens
 * a handle to it. OpenLoaded walks the loader's list with VisitLoaded, which notes the first match
 * in a LoadedSearch, and then opens that path.
 */
#include <dlfcn.h>
#include <link.h>

#include <string>

#include "platform/module.h"
#include "platform/paths.h"

namespace platform {
namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

struct LoadedSearch {
  std::string_view wanted;
  std::string found;
};

int VisitLoaded(dl_phdr_info* info, std::size_t, void* data) {
  auto* search = static_cast<LoadedSearch*>(data);
  // The main program is listed with an empty name and is passed over.
  if (!info->dlpi_name || !*info->dlpi_name) return 0;
  const std::string path = info->dlpi_name;
  if (!SameNameIgnoringCase(ExtractFileName(path), search->wanted)) return 0;
  search->found = path;
  // A result other than zero ends the walk, so the first match wins.
  return 1;
}

}  // namespace

bool Module::OpenLoaded(std::string_view fileName) {
  Close();
  error_.clear();
  errorCode_ = 0;
  LoadedSearch search{fileName, {}};
  ::dl_iterate_phdr(VisitLoaded, &search);
  // RTLD_NOLOAD gives a handle only to what is already loaded. It still adds a reference, which
  // Close gives back.
  if (!search.found.empty()) handle_ = ::dlopen(search.found.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!handle_) {
    error_ = "module " + std::string(fileName) + " is not loaded";
    errorCode_ = kModuleNotFound;
    return false;
  }
  path_ = search.found;
  return true;
}

Module FindLoadedModule(std::string_view fileName) {
  Module module;
  module.OpenLoaded(fileName);
  return module;
}

}  // namespace platform
