#pragma once

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/inspect.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "platform/host_executable.h"
#include "platform/paths.h"

// A harness whose reader works on a host document: the host is set up once per process, and every
// input gets an empty document of its own.
namespace host::testing {

// The installed tree the harness runs against (DRAFTON_ROOT), "" when unset.
inline std::string FuzzRoot() {
  const char* root = std::getenv("DRAFTON_ROOT");
  return root ? root : "";
}

// The host's system folder in the harness's scratch folder, its executable in the installed tree.
inline void PrepareFuzzHost(const std::string& sysFolder) {
  static const bool once = [&sysFolder] {
    platform::SetFolder(platform::kSysFolder, sysFolder);
    platform::SetHostExecutablePath(FuzzRoot() + "/bin/drafton");
    // The binding loads the host's automation module and frees it at once; kept loaded here, so that
    // its coverage counters stay mapped between runs.
    dlopen((FuzzRoot() + "/bin/dtAPI5.dll").c_str(), RTLD_NOW | RTLD_NODELETE);
    return true;
  }();
  (void)once;
}

// Forgets every document and opens an empty one of the type.
inline void NewFuzzDocument(int type) {
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = static_cast<decltype(r.type)>(type);
  dt::CreateDocument(r);
}

// A macro object of one segment, to store blocks with.
inline dt::reference NewFuzzMacro() {
  dt::Macro(0);
  dt::LineSeg(0, 0, 10, 0, 1);
  return dt::EndObj();
}

}  // namespace host::testing
