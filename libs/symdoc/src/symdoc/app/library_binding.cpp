/*
 * Connects the library to the host and to its active document. Each binding registers the text
 * module and attaches the document afresh, while the paths and settings in the shared application
 * object are filled only when no host object existed beforehand. The settings are loaded after the
 * paths are set.
 */
#include "symdoc/app/library_binding.h"

#include "symdoc/app/global_settings.h"
#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_ops.h"
#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_module.h"

namespace symdoc {
namespace {

constexpr const char* kLibraryFolder = "Symdoc";
constexpr int kLibraryFolderKind = 1;
constexpr const char* kSettingsFile = "sys/Symdoc.ini";
constexpr const char* kStyleFileFolder = "sys/";

class SymdocModule final : public appbase::CLibModule {
 public:
  std::string ResourceString(int id) const override { return TableText(id); }
};

}  // namespace

bool HasActiveDocument() {
  auto& doc = appbase::GetDocument2D();
  return doc && doc->Reference() != 0;
}

void RegisterLibModule() {
  // Static because the base layer is handed its address; the comparison makes repeated calls
  // harmless.
  static SymdocModule module;
  if (appbase::GetLibModule() != &module) appbase::SetLibModule(&module);
}

bool BindSymdocHost() {
  RegisterLibModule();
  CSymdocApp& app = GetSymdocApp();
  // Taken before BindHost, after which a first binding could no longer be told from a later one.
  const bool bound = static_cast<bool>(appbase::GetDraftonObject());
  if (!appbase::BindHost()) return false;
  appbase::GetDocument2D().reset();
  appbase::AttachActiveDocument();
  // Later entries check nothing here: the entry itself skips the command without a document.
  if (bound) return true;
  app.moduleFolder = appbase::GetLibDir();
  app.libraryPath = app.moduleFolder + kModuleFile;
  std::string folder = appbase::GetDraftonObject()->FullPathInFolder(kLibraryFolder, kLibraryFolderKind);
  // An empty answer leaves the three paths as they were. Otherwise "a/Symdoc" becomes "a/Symdoc/",
  // giving "a/Symdoc/sys/Symdoc.ini" for the settings.
  if (!folder.empty()) {
    if (folder.back() != '/') folder += '/';
    app.settingsPath = folder + kSettingsFile;
    app.dataFolder = folder;
    app.styleStore.styleFilePath = folder + kStyleFileFolder + kStyleFileName;
  }
  app.styleStore.attributeLibraryPath = appbase::GetDraftonObject()->FullPathInFolder(kAttributeFile, kSysFolderKind);
  LoadGlobalSettings(app);
  if (HasActiveDocument()) return true;
  appbase::ShowWarning(TableText(kStrNoDocument));
  return false;
}

}  // namespace symdoc
