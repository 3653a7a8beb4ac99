/*
 * Gets the library's path from the host libs folder, has the host load it, and packs four text
 * values into a record passed with the run command. Every failure return comes before the run, so
 * true means the command was issued; its own outcome is not reported.
 */
#include "appbase/binding/dtobject_catalogue.h"

#include "appbase/binding/host_binding.h"
#include "appbase/files/host_paths.h"
#include "hostapi/automation_params.h"

namespace appbase {

bool RunDtobjectCatalogue(const std::string& title, const std::string& settingsFile, const std::string& section) {
  const HostDriver& host = GetDraftonObject();
  if (!host) return false;
  std::string path = kDtobjectHostLibrary;
  GetHostPath(path, kHostLibsFolder, false);
  const std::int32_t library = host->LoadLibrary(path);
  // Without a handle the command would reach no library.
  if (library == 0) return false;
  const auto record = host->NewParamStruct(dt::automation::param::kUserParams);
  const auto item = host->NewParamStruct(dt::automation::param::kVariant);
  if (!record || !item) return false;
  const auto values = host->NewArray(dt::automation::kValueItemArray);
  if (!values) return false;
  record->Init();
  record->AttachValues(values);
  // One item struct is reused for the four values, so Init runs before each text is set.
  for (const std::string* text : {&title, &settingsFile, &section, &section}) {
    item->Init();
    item->SetProperty(2, *text);
    values->Add(-1, *item);
  }
  host->RunLibraryCommand(library, kDtobjectCatalogueCommand, *record);
  return true;
}

}  // namespace appbase
