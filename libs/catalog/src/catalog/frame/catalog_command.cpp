/*
 * Carries out a command of a catalogue plug-in. It checks the document and the command, attaches
 * the library context, and then either starts the viewer or packs the section of the command into
 * a parameter structure for the catalogue library. The word in the viewer's settings file tells
 * which catalogue was used, so it is written before either of the two happens.
 */
#include "catalog/frame/catalog_command.h"

#include "catalog/model/lib_context.h"
#include "catalog/model/own_module.h"
#include "catalog/model/resource_ids.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/shell.h"

namespace catalog {
namespace {

constexpr const char* kDtObjectFile = "plandir\\dtobject.dtw";
constexpr const char* kPlandir = "plandir";
constexpr const char* kViewerSettingsFolder = "sys";
constexpr const char* kViewerSettingsFile = "Catview.ini";
constexpr const char* kMissingLibraryText = "Не найдена библиотека каталогов: ";

// The plug-in's own folder, with its separator.
std::string PluginFolder() { return platform::ExtractFilePath(OwnModulePath()); }

void OpenBesidePlugin(const char* program) { platform::ShellExecute(kShellOpen, program, "", PluginFolder()); }

}  // namespace

bool WriteViewerSettings(const std::string& plandir, const std::string& word) {
  if (plandir.empty()) return false;
  const std::string folder = platform::ResolvePath(platform::JoinPath(plandir, kViewerSettingsFolder));
  if (folder.empty() || !platform::DirectoryExists(folder)) return false;
  // The viewer may read it at any moment: it sees the old word or the new one, never an empty file.
  return platform::WriteFileAtomic(platform::JoinPath(folder, kViewerSettingsFile), word);
}

void StartCatalogViewer() { OpenBesidePlugin(kViewerProgram); }

void StartCatalogEditor() { OpenBesidePlugin(kEditorProgram); }

void RunCatalogCommand(const CatalogTable& table, unsigned command) {
  // The range is worked out here but tested only after the document check, so a command of 0 also
  // brings up the message about a missing sheet.
  const bool inRange = command != 0 && command <= static_cast<unsigned>(table.LastMenuId());
  if (table.checksDocument) {
    if (!AttachHost()) return;
    if (!GetHostObject()->ActiveDocument2D()) {
      GetHostObject()->ErrorMessage(kNoSheetText);
      return;
    }
  }
  if (!inRange) return;
  CLibContext* context = GetLibContext();
  if (!context || !context->Attach(table.FileName(), true)) return;
  const HostDriver& host = GetLibHost();
  const std::string dtobjectPath = host->FullPathInFolder(kDtObjectFile, ids::kLibraryFolderKind);
  // The path stays empty for a table that writes no viewer settings.
  const std::string plandir =
      table.writesViewerSettings ? host->FullPathInFolder(kPlandir, ids::kLibraryFolderKind) : std::string();
  // The result is not tested yet, because the settings command below works without this library.
  const std::int32_t dtobject = host->LoadLibrary(dtobjectPath);

  const auto user = host->NewParamStruct(dt::automation::param::kUserParams);
  // Init must run before Values is asked for; without a structure the result is null and the next
  // check ends the command.
  const auto values = user ? (user->Init(), user->Values()) : nullptr;
  const auto variant = host->NewParamStruct(dt::automation::param::kVariant);
  if (!user || !values || !variant) return;
  variant->Init();
  // Written before the viewer starts, so that it finds the word of this catalogue.
  if (table.writesViewerSettings) WriteViewerSettings(plandir, table.word);
  values->Clear();
  if (static_cast<int>(command) == table.settingsCommand) {
    StartCatalogViewer();
    return;
  }
  const CatalogCommand* section = table.Command(static_cast<int>(command));
  // A number within the range need not have a section.
  if (!section) return;
  const std::string settingsFile = std::string("sys\\") + table.word + ".ini";
  // The library gets four texts in this order: caption, settings file, key and the key once more.
  // A word abc would give sys\abc.ini as the second.
  for (const std::string& text : {std::string(section->caption), settingsFile, std::string(section->key),
                                  std::string(section->key)}) {
    // One variant is refilled for each text; the index -1 appends it to the array.
    variant->SetProperty(2, text);
    values->Add(-1, *variant);
  }
  // Without the catalogue library there is nobody to hand the section to: say so.
  if (dtobject == 0) {
    host->ErrorMessage(kMissingLibraryText + dtobjectPath);
    return;
  }
  host->RunLibraryCommand(dtobject, ids::kDtObjectCommand, *user);
}

}  // namespace catalog
