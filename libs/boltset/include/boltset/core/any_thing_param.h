#pragma once

#include <cstdint>

// What Manway asks Boltset's GETOBJ export for: a thing built in Boltset's code with Manway's
// settings. The record lives in memory between the two modules only, so it holds the parts of a
// joint as a plain pointer and a count; the callee copies what it needs during the call.

namespace boltset {

class TabstractThing;
class TConfig;

struct fAnyThingParam {
  std::int32_t type = 0;      // command id of the thing: 4002, 4003-4005, 4007, 4008, 4015, 4016, 4021, 4102
  double d = 0;               // nominal diameter, mm
  double length = 0;          // L of a bolt, mm
  double package = 0;         // packet thickness of a joint, mm
  std::int32_t central = -1;  // index of the joint's bolt or stud in `parts`; -1: no parts
  std::int32_t view = 10;     // view code
  std::uint8_t drawAxis = 0;
  const std::int32_t* parts = nullptr;  // command ids of a joint's parts, top first
  std::int32_t partCount = 0;
  double threadBeyond = 0;  // a joint's free thread beyond each nut, in pitches; 0: the library's 2 mm
};

// GETOBJ(out thing, settings, record): the thing (nil for a type it does not build) belongs to the
// caller, who deletes it through its virtual destructor while Boltset is still loaded. The
// settings become Boltset's current ones and stay so after the call.
using GetObjFunction = std::int32_t (*)(TabstractThing** out, TConfig* config, const fAnyThingParam* record);
inline constexpr const char* kGetObjExport = "GETOBJ";

// Joint types GETOBJ knows besides the single things.
inline constexpr std::int32_t kJointType = 4021;
inline constexpr std::int32_t kStudJointType = 4102;

}  // namespace boltset
