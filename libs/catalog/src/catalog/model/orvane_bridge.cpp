/*
 * Forwards calls to the exports of the layer library, provided it is loaded already; nothing here
 * loads it. CallOrvane finds the module and the export anew on each call and answers 0 when either
 * is missing, which the bool wrappers turn into false. No export pointer is kept between calls, so
 * a library loaded later is noticed at the next one.
 */
#include "catalog/model/orvane_bridge.h"

#include "hostapi/api3d.h"

namespace catalog {
namespace {

// The export of the loaded layer library, looked up on every call; with the module kept for the call.
template <typename Fn>
struct OrvaneExport {
  platform::Module module;
  Fn function = nullptr;
};

// Returns the module beside the pointer, so a caller can tell an absent library from an absent
// export.
template <typename Fn>
OrvaneExport<Fn> FindOrvaneExport(const char* name) {
  OrvaneExport<Fn> found{GetOrvaneModule(), nullptr};
  if (found.module) found.function = found.module.template Function<Fn>(name);
  return found;
}

// Fn must match the export's real signature, as nothing checks it. An answer of 0 may be the
// export's own or stand for a missing one.
template <typename Fn, typename... Args>
int CallOrvane(const char* name, Args... args) {
  const auto ov = FindOrvaneExport<Fn>(name);
  return ov.function ? ov.function(args...) : 0;
}

using IntOfIntDouble = int (*)(int, double);
using IntOfTextFlags = int (*)(const char*, int*, int*);
using IntOfDoublePtr = int (*)(double*);
using IntOfDoubleTwo = int (*)(double, void*, void*);
using IntOfText = int (*)(const char*);
using IntOfNothing = int (*)();
using IntOfInt = int (*)(int);
using IntOfTwoInts = int (*)(int, int);
using TextOfNothing = const char* (*)();

}  // namespace

platform::Module GetOrvaneModule() { return platform::FindLoadedModule(kOrvaneModule); }

bool IsOrvaneLoaded() { return GetOrvaneModule().IsOpen(); }

bool CallOvIsLayerInGroup(int layer, double group) {
  return CallOrvane<IntOfIntDouble>("ovIsLayerInGroup", layer, group) != 0;
}

bool IsAnyLayerInGroups(int layer, const std::vector<double>& groups) {
  // No groups means no restriction, so the answer is true even without the layer library.
  if (groups.empty()) return true;
  // One lookup serves the whole loop, and ov keeps the module for its length.
  const auto ov = FindOrvaneExport<IntOfIntDouble>("ovIsLayerInGroup");
  if (!ov.function) return false;
  for (double group : groups) {
    if (ov.function(layer, group) != 0) return true;
  }
  return false;
}

bool CallOvGetLayerState(const std::string& layer, int* visible, int* active) {
  return CallOrvane<IntOfTextFlags>("ovGetLayerState", layer.c_str(), visible, active) != 0;
}

bool CallOvGetActiveGroupID(double* group) { return CallOrvane<IntOfDoublePtr>("ovGetActiveGroupID", group) != 0; }

bool CallOvGetGroupData(double group, void* first, void* second) {
  return CallOrvane<IntOfDoubleTwo>("ovGetGroupData", group, first, second) != 0;
}

bool CallOvActivateLayer(const std::string& layer) {
  return CallOrvane<IntOfText>("ovActivateLayer", layer.c_str()) != 0;
}

bool CallOvRestoreLayers() { return CallOrvane<IntOfNothing>("ovRestoreLayers") != 0; }

int CallOvGet3DModelRef(int value) {
  const int model = CallOrvane<IntOfInt>("ovGet3DModelRef", value);
  // 0 means no model and is not passed on for conversion.
  return model == 0 ? 0 : dt::Model3DOf(model);
}

const char* CallOvGet3DFileName() {
  const auto ov = FindOrvaneExport<TextOfNothing>("ovGet3DFileName");
  if (!ov.module) return nullptr;
  if (!ov.function) return "";
  // The text is the layer library's own, and it stays loaded while the host keeps it.
  return ov.function();
}

int CallOvGetID() { return CallOrvane<IntOfNothing>("ovGetID"); }

int CallOvGet2DModelRef(int value) { return CallOrvane<IntOfInt>("ovGet2DModelRef", value); }

int CallOvCreateExView(int a, int b) { return CallOrvane<IntOfTwoInts>("ovCreateExView", a, b); }

int CallOvOnDeleteObject(int object) { return CallOrvane<IntOfInt>("ovOnDeleteObject", object); }

// An enabled window with empty text gives false without a call to the library.
bool ActivateLayerOfWindow(const ui::TControl* window) {
  if (!window) return false;
  if (!window->Enabled()) return true;
  return !window->Text().empty() && CallOvActivateLayer(window->Text());
}

}  // namespace catalog
