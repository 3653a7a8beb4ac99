/*
 * Calls exports of a module that the host may have loaded, finding both the module and the
 * function afresh for each call. No pointer is kept between calls, so the host may load or unload
 * the module in the meantime. Calls with a numeric result share one template; the one that returns
 * text has its own body.
 */
#include "appbase/binding/orvane_binding.h"

#include "platform/module.h"

namespace appbase {
namespace {

// Fn must match the export's real signature, which the compiler cannot check. The caller cannot
// tell an absent module from an export that itself answers with the absent value.
template <typename Fn, typename Result, typename... Args>
Result CallOrvane(const char* name, Result absent, Args... args) {
  const platform::Module module = platform::FindLoadedModule(kOrvaneModule);
  if (!module) return absent;
  const auto function = module.Function<Fn>(name);
  return function ? static_cast<Result>(function(args...)) : absent;
}

using IntOfTextFlags = int (*)(const char*, int*, int*);
using IntOfDoublePtr = int (*)(double*);
using IntOfDoubleTwo = int (*)(double, void*, void*);
using IntOfText = int (*)(const char*);
using IntOfNothing = int (*)();
using TextOfNothing = const char* (*)();

}  // namespace

bool IsOrvaneLoaded() { return platform::FindLoadedModule(kOrvaneModule).IsOpen(); }

// When the module or export is missing, the flags are not written, so read them only after true.
bool CallOvGetLayerState(const std::string& layer, int* flag1, int* flag2) {
  return CallOrvane<IntOfTextFlags, int>("ovGetLayerState", 0, layer.c_str(), flag1, flag2) != 0;
}

bool CallOvGetActiveGroupID(double* group) { return CallOrvane<IntOfDoublePtr, int>("ovGetActiveGroupID", 0, group) != 0; }

bool CallOvGetGroupData(double group, void* value, double* level) {
  return CallOrvane<IntOfDoubleTwo, int>("ovGetGroupData", 0, group, value, static_cast<void*>(level)) != 0;
}

bool CallOvActivateLayer(const std::string& layer) {
  return CallOrvane<IntOfText, int>("ovActivateLayer", 0, layer.c_str()) != 0;
}

int CallOvRestoreLayers() { return CallOrvane<IntOfNothing, int>("ovRestoreLayers", 0); }

std::string CallOvGetProjectPath() {
  const platform::Module module = platform::FindLoadedModule(kOrvaneModule);
  if (!module) return {};
  const auto function = module.Function<TextOfNothing>("ovGetProjectPath");
  // The text is copied before the module object goes out of scope, and null is tested first
  // because a std::string cannot be built from it.
  const char* path = function ? function() : nullptr;
  return path ? std::string(path) : std::string();
}

}  // namespace appbase
