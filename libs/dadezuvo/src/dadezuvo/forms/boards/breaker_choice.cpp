#include "dadezuvo/forms/boards/breaker_choice.h"

#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_strings.h"
#include "dadezuvo/boards/breaker_catalog.h"
#include "appbase/binding/lib_module.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/codepage.h"
#include "dadezuvo/settings/cfg_dovozoze.h"
#include "ui/file_dialogs.h"

namespace dadezuvo {

namespace {
constexpr int kTextNoBreakerFile = 9314;
constexpr int kTextFragmentLibraries = 9086;
constexpr int kTextWrongStructure = 9170;
}  // namespace

bool EnsureBreakerCatalog(CCfgDovozoze& settings) {
  if (!settings.breakerDatabase.empty() && platform::FileExists(settings.breakerDatabase)) return true;
  appbase::ShowHostMessage(kTextNoBreakerFile);
  ui::TOpenDialog dialog(nullptr);
  dialog.SetFilter(appbase::LoadLibString(kTextFragmentLibraries) + " (*.lfr)|*.lfr|");
  dialog.SetOptions(ui::ofFileMustExist);
  dialog.SetInitialDir(appbase::GetLibDir());
  while (dialog.Execute()) {
    const std::string path = dialog.FileName();
    std::string database;
    if (platform::ToLowerUtf8(path).find(".lfr") != std::string::npos && IsBreakerLibrary(path, database)) {
      settings.breakerDatabase = database;
      return true;
    }
    appbase::ShowHostMessage(kTextWrongStructure);
  }
  return false;
}

}  // namespace dadezuvo
