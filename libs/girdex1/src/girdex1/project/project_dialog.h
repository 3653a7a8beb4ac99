#pragma once

namespace girdex1 {

struct BaseData;

// Dialog 1013 over the project data, installed by the frame when the library loads: the project
// code includes no form. True after OK with the data filled; without the frame it is cancelled.
using ProjectDataDialog = bool (*)(BaseData& data);

void InstallProjectDataDialog(ProjectDataDialog dialog);
bool RunProjectDataDialog(BaseData& data);

}  // namespace girdex1
