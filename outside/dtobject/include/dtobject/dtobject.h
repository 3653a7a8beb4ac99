#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/types.h"

// The catalogue library (an outside library of the host) as its clients and our tests see it. The
// stand-in keeps what it was handed so tests can read it through these exports:
//   const dtobject::Log* DtObjectLog()          everything asked of it since the last clear
//   void DtObjectClearLog()
//   void DtObjectAnswerObjects(int answer)      whether QueryObjectByID answers (non-zero: yes)
// It is installed as libs/plandir/dtobject.dtw; the same code serves the maker's further library
// (partlib.dtw, owner kind 2), which tells itself apart by its name.

namespace dtobject {

// Command 101: the texts of the value array's items, in order.
struct HandOver {
  unsigned command = 0;
  std::vector<std::string> texts;
};

// A call of the object QueryObjectByID handed out: its method and arguments.
struct ObjectCall {
  std::string method;
  std::vector<std::int32_t> arguments;
};

struct Log {
  std::vector<HandOver> handOvers;
  std::vector<std::pair<std::int32_t, dt::reference>> queries;  // QueryObjectByID (id, object)
  std::vector<ObjectCall> objectCalls;
};

using LogFn = const Log* (*)();
using ClearLogFn = void (*)();
using AnswerObjectsFn = void (*)(int answer);

inline constexpr std::int32_t kHandedToHostState = 4;

}  // namespace dtobject
