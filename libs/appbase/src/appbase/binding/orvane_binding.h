#pragma once

#include <string>

namespace appbase {

// The host's layer and project library, reached only when the host has loaded it: each call looks the
// module and the export up anew and answers false, 0 or "" when either is missing, loading nothing.
inline constexpr const char* kOrvaneModule = "orvane.dtw";

bool IsOrvaneLoaded();
bool CallOvGetLayerState(const std::string& layer, int* flag1, int* flag2);
bool CallOvGetActiveGroupID(double* group);
bool CallOvGetGroupData(double group, void* value, double* level);
bool CallOvActivateLayer(const std::string& layer);
int CallOvRestoreLayers();
std::string CallOvGetProjectPath();

}  // namespace appbase
