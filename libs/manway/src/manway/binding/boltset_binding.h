#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "boltset/core/abstract_thing.h"
#include "boltset/core/config.h"
#include "boltset/core/thing_blocks.h"

// Manway's side of the contract with the Boltset library: Boltset.dtw is loaded from Manway's own
// folder for the length of one command, fastener things are asked for through its export GETOBJ,
// used through the shared virtual operations and destroyed while the library is still loaded.

namespace manway {

// GETOBJ (out thing, the caller's settings, the request) of Boltset.dtw.
using GetObjFn = std::int32_t (*)(boltset::TabstractThing** thing, boltset::TConfig* config,
                                  const boltset::fAnyThingParam* param);
inline constexpr const char* kGetObjExport = "GETOBJ";
inline constexpr const char* kBoltsetFile = "Boltset.dtw";
// Module handles at or below are failures.
inline constexpr std::uintptr_t kLowestModuleHandle = 32;

// A thing built by Boltset: deleted through its virtual destructor (Boltset's code).
using BoltsetThing = std::unique_ptr<boltset::TabstractThing>;

// Loads the library; its handle (above 32), or 0 after "Ошибка подключения библиотеки: <number>".
std::uintptr_t LoadBoltsetLibrary(const std::string& path);
// Unloads it; "Ошибка отключения библиотеки: <number>" when that fails.
void FreeBoltsetLibrary(std::uintptr_t handle);
// The handle of the command's Boltset library (0 when none is loaded).
std::uintptr_t BoltsetHandle();

// Fills the request's type, view, central position and sizes; its parts array stays.
void FillThingParam(std::int32_t type, std::int32_t view, std::int32_t central, double diameter, double length,
                    double package, boltset::fAnyThingParam& record);
// Asks GETOBJ for a thing with Manway's settings; none when the export is missing. `parts` are the
// type ids of a joint's parts, lent for the call.
BoltsetThing GetBoltsetObject(boltset::fAnyThingParam record, const std::vector<std::int32_t>& parts = {});

}  // namespace manway
