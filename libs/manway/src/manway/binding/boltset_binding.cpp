/*
 * Keeps the loaded Boltset modules in a map and asks the current one for things. Loading makes a
 * module current, GetBoltsetObject() looks it up and calls its export, and freeing erases it.
 * Things must be destroyed before their module is freed, since their destructors are its code.
 */
#include "manway/binding/boltset_binding.h"

#include <map>

#include "manway/base/dialog_hooks.h"
#include "boltset/core/module_state.h"
#include "hostapi/arrays.h"
#include "platform/module.h"

namespace manway {
namespace {

constexpr int kInvalidHandle = 6;  // the system's number for a handle it does not know

// The modules of the library's loads, by the handle handed out; handles are never reused.
struct Loaded {
  std::map<std::uintptr_t, platform::Module> modules;
  // Starts above kLowestModuleHandle, so a handle given out passes the check in
  // FreeBoltsetLibrary().
  std::uintptr_t next = 0x1000;
  // 0 is never a key of the map, so a lookup with no current library finds nothing.
  std::uintptr_t current = 0;
};

Loaded& Modules() {
  static Loaded loaded;
  return loaded;
}

}  // namespace

std::uintptr_t LoadBoltsetLibrary(const std::string& path) {
  platform::Module module;
  if (!module.Open(path)) {
    ShowModelError("Ошибка подключения библиотеки: " + std::to_string(module.ErrorCode()));
    // A failed load also drops the earlier current library, though its module stays in the map
    // until freed by its handle.
    Modules().current = 0;
    return 0;
  }
  const std::uintptr_t handle = Modules().next++;
  Modules().modules.emplace(handle, std::move(module));
  Modules().current = handle;
  return handle;
}

void FreeBoltsetLibrary(std::uintptr_t handle) {
  auto& loaded = Modules();
  if (loaded.current == handle) loaded.current = 0;
  const auto it = loaded.modules.find(handle);
  if (handle <= kLowestModuleHandle || it == loaded.modules.end()) {
    ShowModelError("Ошибка отключения библиотеки: " + std::to_string(kInvalidHandle));
    return;
  }
  loaded.modules.erase(it);
}

std::uintptr_t BoltsetHandle() { return Modules().current; }

void FillThingParam(std::int32_t type, std::int32_t view, std::int32_t central, double diameter, double length,
                    double package, boltset::fAnyThingParam& record) {
  record.type = type;
  record.d = diameter;
  record.length = length;
  record.package = package;
  record.central = central;
  record.view = view;
}

BoltsetThing GetBoltsetObject(boltset::fAnyThingParam record, const std::vector<std::int32_t>& parts) {
  const auto it = Modules().modules.find(Modules().current);
  if (it == Modules().modules.end()) return nullptr;
  const auto getObj = it->second.Function<GetObjFn>(kGetObjExport);
  if (getObj == nullptr) return nullptr;
  // The parts are lent for the call only: the thing keeps its own.
  record.parts = parts.empty() ? nullptr : parts.data();
  record.partCount = static_cast<std::int32_t>(parts.size());
  // Stays null if the export sets nothing, and the result is then an empty BoltsetThing.
  boltset::TabstractThing* thing = nullptr;
  getObj(&thing, boltset::CurrentConfig(), &record);
  return BoltsetThing(thing);
}

}  // namespace manway
