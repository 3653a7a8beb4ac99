#include "known_faults.h"

#include <array>

namespace road {
namespace {

struct EditLeftOut {
  const char* example;  // "" every example
  const char* library;  // the library file's name without its folder
  int command;          // 0 every command of the library
  const char* reason;
};

// The edits that ask more than OK, as running them showed. They are left out of the unchanged-edit
// check (and never chosen for the copy).
constexpr EditLeftOut kEditsAskingMore[] = {
    {"", "", -1, ""},
};

struct Fault {
  const char* example;
  const char* step;
  const char* reason;
};

// The host's faults this test finds today, each with what it sees. An entry whose step passes fails
// the test: the fault is mended and the entry goes.
constexpr Fault kKnownFaults[] = {
    {"", "", ""},
};

}  // namespace

const char* EditAskingMore(const std::string& example, const std::string& library, int command) {
  for (const EditLeftOut& e : kEditsAskingMore) {
    if (e.command < 0) continue;
    if ((e.example[0] == 0 || example == e.example) && library == e.library && (e.command == 0 || e.command == command))
      return e.reason;
  }
  return nullptr;
}

const char* KnownFault(const std::string& example, const std::string& step) {
  for (const Fault& f : kKnownFaults)
    if (example == f.example && step == f.step) return f.reason;
  return nullptr;
}

}  // namespace road
