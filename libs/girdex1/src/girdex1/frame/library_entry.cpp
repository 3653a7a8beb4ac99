// Girdex1 as an application library of its own: one command, the lattice scheme.
#include <string>

#include "girdex1/lattice_command.h"
#include "girdex1/services.h"
#include "hostapi/boundary.h"
#include "hostapi/library.h"
#include "girdex1/module/resource_ids.h"

namespace girdex1 {

namespace {

// Both names share one buffer, which the next call overwrites.
std::string nameBuffer;
constexpr int kNameBufferSize = 255;

const dt::LibraryMenuItem kMenu[] = {{0, static_cast<int>(ids::kLatticeCommand), "Создать геометрию"}};

}  // namespace

extern "C" GIRDEX1_API const char* LIBRARYNAME() {
  return dt::Guarded("LIBRARYNAME", static_cast<const char*>(""), [] {
    nameBuffer = _LoadStr_(ids::kStrLibraryName, nullptr, kNameBufferSize);
    return nameBuffer.c_str();
  });
}

extern "C" GIRDEX1_API const char* DisplayLibraryName() {
  return dt::Guarded("DisplayLibraryName", static_cast<const char*>(""), [] {
    nameBuffer = _LoadStr_(ids::kStrDisplayName, nullptr, kNameBufferSize);
    return nameBuffer.c_str();
  });
}

extern "C" GIRDEX1_API unsigned LIBRARYID() { return ids::kLibraryId; }

extern "C" GIRDEX1_API const dt::LibraryMenuItem* LIBRARYMENU(int* count) {
  *count = static_cast<int>(sizeof kMenu / sizeof kMenu[0]);
  return kMenu;
}

extern "C" GIRDEX1_API void LIBRARYENTRY(unsigned command) {
  if ((command & 0xFFFF) == ids::kLatticeCommand) CREATEGRID();
}

}  // namespace girdex1
