/*
 * Runs the library's bar and part catalogues, which differ only in title and settings section. One
 * shared routine shows the chosen catalogue and turns a failed start into a host message for the
 * user.
 */
#include "appbase/binding/dtobject_catalogue.h"
#include "appbase/binding/lib_strings.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/host_commands.h"
#include "zavizadu/base/lib_strings.h"

namespace zavizadu {
namespace {

void OpenCatalogue(int titleId, const char* section) {
  EnsureCfg().CheckObjLibs();
  if (!appbase::RunDtobjectCatalogue(appbase::LoadLibString(titleId), kIniRelativePath, section))
    appbase::ShowHostMessage(kStrNoCatalogueLibrary);
}

}  // namespace

void OpenBarCatalogue() { OpenCatalogue(kStrBarCatalogue, kSectionBarLibs); }
void OpenPartsCatalogue() { OpenCatalogue(kStrPartsCatalogue, kSectionPartLibs); }

}  // namespace zavizadu
