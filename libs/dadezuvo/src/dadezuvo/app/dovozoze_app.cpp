#include "dadezuvo/app/dovozoze_app.h"

#include <filesystem>
#include <system_error>

#include "appbase/binding/dtobject_lib.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_module.h"
#include "dadezuvo/cables/cable_tables.h"
#include "appbase/files/host_paths.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "appbase/files/lib_paths.h"
#include "dadezuvo/app/command_ids.h"
#include "dadezuvo/app/lib_strings_table.h"
#include "dadezuvo/records/attr_handles.h"

namespace dadezuvo {

namespace {

// The module's own folder has its links followed, the installation's path may not: the two are the
// same folder by what they are on disk, whatever links lead to either. A folder of links to the
// installed files counts too, its module file being the one loaded.
bool IsInstalledFolder(const std::string& own, const std::string& installed) {
  if (installed.empty()) return false;
  std::error_code ec;
  if (std::filesystem::equivalent(own, installed, ec) && !ec) return true;
  const std::string module = appbase::GetModuleInstance();
  if (module.empty()) return false;
  const std::filesystem::path there = std::filesystem::path(installed) / std::filesystem::path(module).filename();
  return std::filesystem::equivalent(module, there, ec) && !ec;
}

}  // namespace

std::string CDovozozeApp::GetLibDir() const {
  if (!boundLibDir_.empty()) return boundLibDir_;
  const std::string own = CLibModule::GetLibDir();
  const auto& host = appbase::GetDraftonObject();
  if (!host || own.empty()) return own;
  const std::string installed = platform::ResolvePath(host->FullPathInFolder("", appbase::kHostLibsFolder) + kLibraryFolder);
  boundLibDir_ = own;
  if (IsInstalledFolder(own, installed)) {
    const std::string copy = host->FullPathInFolder(kLibraryFolder, appbase::kHostLibsFolder);
    if (!copy.empty()) boundLibDir_ = copy.back() == '/' ? copy : copy + "/";
  }
  return boundLibDir_;
}

std::string CDovozozeApp::ResourceString(int id) const { return LibraryString(id); }

void CDovozozeApp::ShowLibHelp(int context) const { appbase::OpenLibHelpFile(kHelpFile, context, ids::kTextNoHelp); }

void CDovozozeApp::InitOnce() {
  if (initialised_) return;
  const std::string lib = appbase::GetLibDir();
  if (!lib.empty()) {
    appbase::SetOrCreateDir(lib + "Sys", true, false);
    appbase::SetOrCreateDir(lib + "Projects", true, false);
  }
  settings.LoadAll();
  initialised_ = true;
}

void CDovozozeApp::ExitInstance() {
  FreeAttrHandles();
  FreeCableTables();
  if (initialised_) {
    // Unloading runs outside any command's batch: the settings are written key by key, so the file is
    // held and written once, as a command's writes are.
    const platform::ProfileWriteBatch once;
    settings.SaveAll();
  }
  initialised_ = false;
  if (appbase::CDtobjectLib* binding = appbase::GetDtobjectLib()) {
    appbase::SetDtobjectLib(nullptr);
    binding->Free();
    delete binding;
  }
}

CDovozozeApp& App() {
  static CDovozozeApp app;
  static const bool registered = (appbase::SetLibModule(&app), true);
  (void)registered;
  return app;
}

}  // namespace dadezuvo
