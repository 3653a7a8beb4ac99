/*
 * Has an outside library make the development of an element. DevelopmentOf supplies a byte record,
 * the materials and the name of the function to call; MakeDevelopment copies the materials into a
 * host array, puts its handle into the record and calls that function with it.
 */
#include "vediruvavor/development/development_call.h"

#include <cstdlib>
#include <cstring>

#include "vediruvavor/base/outside_library.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/development/development_records.h"
#include "hostapi/arrays.h"
#include "hostapi/types.h"
#include "platform/module.h"

namespace vent {
namespace {

constexpr int kLinkFailed = 501;
constexpr int kNoDevelopment = 554;
constexpr OutsideLibrary kUnwrapLibrary{dt::kFolderLibs, "Rizizi\\Rizizi.dtw", "Rizizi", "Rizizi.dtw", 552, 553};

}  // namespace

void ReleaseMaterialItem(void* item) { std::free(item); }

bool LocateUnwrap(std::string& path) { return LocateOutsideLibrary(kUnwrapLibrary, path); }

bool MakeDevelopment(std::string& path, int type, const CElemData& p) {
  std::optional<DevelopmentCall> call = DevelopmentOf(type, p);
  if (!call) {
    Host().Error(LoadedText(kNoDevelopment));
    return false;
  }
  // The array and its items live for the call only, whatever way it ends.
  const dt::ScopedArray materials(dt::CreateUserArray(sizeof(rizizi::MatParam), &ReleaseMaterialItem));
  for (const rizizi::MatParam& m : call->materials) dt::AddArrayItem(materials.get(), -1, &m, sizeof m);
  const auto handle = static_cast<std::int32_t>(materials.get());
  // The record is raw bytes, so the 32-bit handle is copied in with memcpy, which needs no
  // alignment at arrayOffset.
  std::memcpy(call->record.data() + call->arrayOffset, &handle, sizeof handle);
  if (!LocateUnwrap(path)) return false;
  // The module object must outlive the call through `entry`, so it stays in this scope.
  platform::Module module;
  using Entry = void (*)(void*);
  const Entry entry = module.Open(path) ? module.Function<Entry>(call->exportName) : nullptr;
  if (!entry) {
    Host().Error(LoadedText(kLinkFailed));
    return false;
  }
  // The function returns nothing, so true means only that it was called, not that it produced a
  // development.
  entry(call->record.data());
  return true;
}

}  // namespace vent
