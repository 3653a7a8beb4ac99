// A plug-in for the module-loading tests: two exports and one function kept inside.
#include <string>

#include "platform/module.h"

extern "C" __attribute__((visibility("default"))) int LIBRARYENTRY(int command) { return command * 2; }

extern "C" int InternalOnly(int value) { return value + 1; }

// The folder the plug-in was loaded from, found through its own address.
extern "C" __attribute__((visibility("default"))) const char* ModuleFile() {
  static const std::string path = platform::ModulePathOf(reinterpret_cast<const void*>(&InternalOnly));
  return path.c_str();
}
