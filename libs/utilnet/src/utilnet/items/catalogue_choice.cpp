// An item's catalogue element chosen in the catalogue library's dialog, its database read after.

#include <fstream>
#include <sstream>

#include "dtobject/dtobject.h"
#include "utilnet/host/library_state.h"
#include "utilnet/host/services.h"
#include "utilnet/host/settings_file_swap.h"
#include "hostapi/arrays.h"
#include "hostapi/documents.h"
#include "hostapi/host.h"
#include "hostapi/layers.h"
#include "hostapi/macro_edit.h"
#include "utilnet/items/base_item.h"
#include "utilnet/items/catalogue_reading.h"
#include "utilnet/items/object_dlg_keys.h"
#include "utilnet/items/panel_ids.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "utilnet/settings/lib_param.h"
#include "ui/messagebox.h"

namespace utilnet {

namespace {

constexpr int kChoiceHostFolder = 1;
constexpr int kChoiceLayerGone = 44;
constexpr const char* kChoiceCreateExport = "dtobject_Create";
constexpr const char* kChoiceFileError = "Ошибка при работе с файлом ";
constexpr const char* kNoLibraries = "Библиотеки элементов не найдены в папке ";

void ChoiceFileError(const std::string& path) { LibMessage(kChoiceFileError + path, ui::MB_ICONERROR); }

// The host path of a file kept as a Windows name; the real one on this machine.
std::string ChoiceRealPath(int stringId) {
  // When resolving yields nothing, the unresolved path is returned, so the caller still has a name
  // to load from.
  const std::string path = GetHostPath(stringId, kChoiceHostFolder);
  const std::string real = platform::ResolvePathForWrite(path);
  return real.empty() ? path : real;
}

}  // namespace

// Runs one choice as a round trip through a settings file: the libraries, element and control
// parameter are written to it, ShowCatalog runs the dialog and fills par, and the answer is read
// from the same file before it is put back. A false result can come after par already refers to
// the new element, because ShowCatalog stores the reference before it opens the database.
bool CBaseItem::SelectFromCatalog(int catalogueKind) {
  if (!par) return false;
  CLibParam& settings = Settings();
  const bool editing = dt::MacroUnderEdit() != 0;
  std::vector<std::string> ownList;
  // The cut keeps the extension: "F\L.lfr|name" gives "F\L.lfr". Without ".lfr" the list stays
  // empty.
  if (const auto lfr = par->elementRef.find(".lfr"); lfr != std::string::npos)
    ownList.push_back(par->elementRef.substr(0, lfr + 4));
  CPart* part = settings.CurrentPart();
  CSystemProp* system = settings.CurrentSystem();
  if (!part || !system) return false;
  // A reference on purpose: outside macro editing, assigning to list further down changes the
  // part's stored libraries, while during editing it changes only the local ownList.
  std::vector<std::string>& list = editing ? ownList : part->libs.GetLibs(catalogueKind == 1 ? kSegmentKind : catalogueKind);
  std::int32_t& currentLib = part->libs.current[static_cast<std::size_t>(KindSlot(kSegmentKind))];
  const std::string& libFolder = settings.libProp.libFolder;

  // The catalogue library's settings beneath the run's own copy of its folder.
  const std::string iniName = platform::NormalizePath(LoadStr(panel::kCatalogueSettingsFile));
  const std::string iniPath = dt::WritableLibsFolder(platform::ExtractFileDir(iniName)) + "/" +
                              platform::ExtractFileName(iniName);
  // The guard has to exist before the file is overwritten below, and its scope spans both the
  // dialog and the reading of the answer.
  SettingsFileSwap swap(iniPath);
  if (!swap.Ready()) {
    ChoiceFileError(iniPath);
    return false;
  }
  ObjectDlgKeys keys;
  // Only a non-empty list that yields no offered library stops the choice; when list itself is
  // empty the dialog still opens.
  keys.libraries = OfferedLibraries(list, libFolder);
  // The libraries named and none of them there (a folder gone with its installation): a choice from
  // nothing would place an element without its catalogue item.
  if (!list.empty() && keys.libraries.empty()) {
    LibMessage(kNoLibraries + libFolder, ui::MB_ICONERROR);
    return false;
  }
  keys.currentElement = editing ? par->elementName : system->styles.text1;
  keys.controlParam = editing ? par->controlParam : system->styles.text2;
  // While editing, ownList holds at most one library, so index 0 is the only one possible.
  keys.currentLibrary = editing ? 0 : currentLib;
  if (!platform::WriteFileAtomic(iniPath, platform::ToCp1251(ObjectDlgText(keys)))) {
    ChoiceFileError(iniPath);
    return false;  // the guard puts the user's file back
  }
  // Must run while the file written above is in place, because the answer is looked for in that
  // same file afterwards.
  if (!ShowCatalog(catalogueKind == 1)) return false;

  // If the file cannot be opened the choice still stands: ShowCatalog has filled par, and only the
  // names and lists taken from the answer keep their old values.
  std::ifstream in(iniPath, std::ios::binary);
  if (in) {
    const ObjectDlgAnswer answer = ReadObjectDlg(in, libFolder);
    if (answer.libraries) {
      list = *answer.libraries;
      if (editing && !list.empty()) par->libraryName = list.front();
    }
    if (answer.currentElement) {
      par->elementName = *answer.currentElement;
      if (!editing) system->styles.text1 = *answer.currentElement;
    }
    if (answer.controlParam) {
      par->controlParam = *answer.controlParam;
      if (!editing) system->styles.text2 = *answer.controlParam;
    }
    if (!editing) {
      // The index refers to list as just replaced above, so this step has to follow that
      // assignment. It is stored as read but checked before use: with three libraries, -1 or 3
      // leaves libraryName unchanged.
      currentLib = answer.currentLibrary;
      if (!list.empty() && currentLib >= 0 && currentLib < static_cast<int>(list.size()))
        par->libraryName = list[static_cast<std::size_t>(currentLib)];
    }
  }
  // Closed first, so that this stream no longer holds the file when Restore puts the earlier one
  // back.
  in.close();
  // A failed restore is reported but does not undo the choice; the settings are saved and the
  // result is still true.
  if (!swap.Restore()) ChoiceFileError(iniPath);
  settings.Save();
  return true;
}

// Works in two halves: the library's dialog delivers a reference and a row of values, then the
// database beside the chosen library explains that row and par is filled from both.
bool CBaseItem::ShowCatalog(bool segment) {
  if (!par) return false;
  CLibParam& settings = Settings();
  const std::string libraryPath = ChoiceRealPath(panel::kCatalogueLibraryFile);
  std::optional<std::vector<std::string>> values;
  std::string chosen;
  int result = 0;
  {
    // The module's scope ends before the database is read, so values, chosen and result are
    // declared outside it to outlive it.
    platform::Module module(libraryPath);
    if (!module) {
      LibMessageId(panel::kNoCatalogueLibrary, ui::MB_ICONERROR);
      return false;
    }
    const auto create = module.Function<dtobject::CreateFn>(kChoiceCreateExport);
    if (!create) {
      LibMessageId(panel::kBadCatalogueLibrary, ui::MB_ICONERROR);
      return false;
    }
    // Remembered before create runs, so that the document and layer current now can be made
    // current again afterwards.
    const dt::reference document = dt::ActiveDocument();
    const int layer = dt::CurrentLayerNumber();
    dt::reference array = 0;
    double level = 0;
    result = create(&array, &level, &chosen);
    if (array != 0) {
      // The texts are copied out before the host array is deleted. This happens whatever result
      // says, so an array returned with a zero result is released too.
      values = CatalogValueTexts(array);
      dt::DeleteArray(array);
    }
    if (layer >= 0) dt::MakeLayerCurrent(layer, 0, 0, {});
    // Only this one code is cleared; any other result code stays for later callers.
    if (dt::ResultCode() == kChoiceLayerGone) dt::ResetResultCode();
    if (document) dt::SetActiveDocument(document);
  }
  if (result != 0) {
    std::string path = chosen;
    // With the folder "C:\Lib\", the choice "C:\Lib\F\L.lfr|name" is kept as "F\L.lfr|name" and
    // marked relative; the folder is put in front again when the database path is built. The
    // comparison is case-sensitive, and the empty folder is excluded because it would match every
    // path.
    const bool stripped = !settings.libProp.libFolder.empty() && path.rfind(settings.libProp.libFolder, 0) == 0;
    if (stripped) path.erase(0, settings.libProp.libFolder.size());
    par->paramMap.libPath = path;
    par->paramMap.relative = stripped;
    par->elementRef = path;
  }
  par->ParseViewNumber();
  if (result == 0) return false;

  // The database is only read: a read-only file serves as well.
  const std::string database = CatalogueDatabasePath(
      par->paramMap.relative ? settings.libProp.libFolder + par->elementRef : par->elementRef);
  const std::string real = platform::ResolvePath(database);
  std::ifstream file(real.empty() ? database : real, std::ios::binary);
  // A database that cannot be opened ends the choice without a message, unlike the two mismatches
  // reported below.
  if (!file) return false;
  IniReader reader;
  reader.Read(file);
  switch (ReadCatalogueDatabase(reader, segment, values ? &*values : nullptr, *par)) {
    case CatalogueRead::kNotEngineering:
      LibMessageId(panel::kNotEngineeringDatabase, ui::MB_ICONERROR);
      return false;
    case CatalogueRead::kWrongType:
      LibMessageId(panel::kWrongDatabaseType, ui::MB_ICONERROR);
      return false;
    case CatalogueRead::kUnreadable:
      return false;
    case CatalogueRead::kRead:
      break;
  }
  par->ReadDisplayName();
  Build();
  // A choice for a new element is also copied into the current system under the element's kind;
  // while a macro is edited these stored maps stay as they are.
  if (dt::MacroUnderEdit() == 0) {
    if (CSystemProp* system = settings.CurrentSystem()) {
      system->GetParamMap(par->GetKind()) = par->paramMap;
      system->GetSpcMap(par->GetKind()) = par->specMap;
    }
    settings.Save();
  }
  Recompute();
  if (nameControl) dt::com::Check(dt::app7::kIidEditControl, nameControl->SetValue(par->displayName));
  return true;
}

}  // namespace utilnet
