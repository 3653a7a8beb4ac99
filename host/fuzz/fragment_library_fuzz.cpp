// Fragment libraries (.lfr): any bytes give a fragment that is drawn whole, or nothing at all.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/inspect.h"
#include "hostapi/documents.h"
#include "hostapi/fragments.h"
#include "hostapi/objects.h"

namespace {

// Walks the objects with a temporary iterator until a zero reference ends the list.
int CountObjects() {
  int n = 0;
  const dt::reference it = dt::CreateIterator(0, 0);
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) ++n;
  dt::DeleteIterator(it);
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The process id keeps fuzzers running side by side from overwriting each other's library.
  static const std::string file =
      (std::filesystem::temp_directory_path() / ("fragment_library_fuzz_" + std::to_string(::getpid()) + ".lfr")).string();
  {
    // The inner scope closes the stream, so the bytes are flushed before the library is opened.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // Each input starts from a reset host with a new fragment document.
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  dt::CreateDocument(r);
  for (const char* name : {"21", "13", "x"}) {
    const std::string spec = file + "|" + name;
    const bool exists = dt::ExistFragmentInLibrary(spec);
    const int before = CountObjects();
    const bool drawn = dt::InsertFragment(spec, 10, 20, 0.5, 30);
    // The existence check and the insertion must agree, and a refused insertion must leave the
    // object count unchanged.
    if (drawn != exists) std::abort();
    if (!drawn && CountObjects() != before) std::abort();
  }
  return 0;
}
