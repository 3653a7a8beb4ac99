/*
 * Holds the library's single application object, which loads the settings once, saves them at exit
 * and serves strings and help.
 */
#include "frame/dovozoze_app.h"

#include "binding/dtobject_lib.h"
#include "files/lib_paths.h"
#include "frame/command_ids.h"
#include "frame/lib_strings_table.h"

namespace dadezuvo {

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
  // Without a prior load the members hold only defaults, which must not be written over the stored
  // settings.
  if (initialised_) settings.SaveAll();
  initialised_ = false;
  if (appbase::CDtobjectLib* binding = appbase::GetDtobjectLib()) {
    // Unregistered before deletion, so that `GetDtobjectLib` cannot return a dangling pointer.
    appbase::SetDtobjectLib(nullptr);
    binding->Free();
    delete binding;
  }
}

CDovozozeApp& App() {
  static CDovozozeApp app;
  // A static initializer, so registration happens once, after `app` is constructed.
  static const bool registered = (appbase::SetLibModule(&app), true);
  (void)registered;
  return app;
}

}  // namespace dadezuvo
