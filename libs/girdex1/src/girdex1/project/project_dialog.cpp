/*
 * Holds one replaceable dialog callback and passes the project data to it, answering false while
 * none is installed.
 */
#include "girdex1/project/project_dialog.h"

namespace girdex1 {

namespace {

ProjectDataDialog installedProjectDataDialog = nullptr;

}  // namespace

void InstallProjectDataDialog(ProjectDataDialog dialog) { installedProjectDataDialog = dialog; }

bool RunProjectDataDialog(BaseData& data) {
  return installedProjectDataDialog != nullptr && installedProjectDataDialog(data);
}

}  // namespace girdex1
