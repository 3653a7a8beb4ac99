#pragma once

#include <string>
#include <vector>

#include "platform/module.h"
#include "ui/control.h"

// Calls of the layer library (orvane.dtw) when the host has already loaded it; neutral answers when it
// has not, or lacks the export.
namespace catalog {

inline constexpr const char* kOrvaneModule = "orvane.dtw";

bool IsOrvaneLoaded();
// The loaded module (with a reference of its own), not open when it is not loaded.
platform::Module GetOrvaneModule();

bool CallOvIsLayerInGroup(int layer, double group);
bool IsAnyLayerInGroups(int layer, const std::vector<double>& groups);
bool CallOvGetLayerState(const std::string& layer, int* visible, int* active);
bool CallOvGetActiveGroupID(double* group);
bool CallOvGetGroupData(double group, void* first, void* second);
bool CallOvActivateLayer(const std::string& layer);
bool CallOvRestoreLayers();
int CallOvGet3DModelRef(int value);
// No text (nullptr) when the layer library is not loaded; "" when it lacks the export.
const char* CallOvGet3DFileName();
int CallOvGetID();
int CallOvGet2DModelRef(int value);
int CallOvCreateExView(int a, int b);
int CallOvOnDeleteObject(int object);

// True for a disabled window; for an enabled one, true when its text names a layer the layer library
// activates. False without a window.
bool ActivateLayerOfWindow(const ui::TControl* window);

}  // namespace catalog
