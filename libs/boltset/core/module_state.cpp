/*
 * Keeps the running command's settings, thing and toggle request in one static record that the
 * accessors share.
 */
#include "core/module_state.h"

namespace boltset {
namespace {

struct ModuleState {
  TConfig* config = nullptr;
  TabstractThing* thing = nullptr;
  bool toggle = false;
};

// Built on first use. The pointers are borrowed: nothing here deletes them.
ModuleState& State() {
  static ModuleState state;
  return state;
}

}  // namespace

TConfig* CurrentConfig() { return State().config; }
void SetCurrentConfig(TConfig* config) { State().config = config; }
TabstractThing* CurrentThing() { return State().thing; }
void SetCurrentThing(TabstractThing* thing) { State().thing = thing; }
bool ToggleRequest() { return State().toggle; }
void SetToggleRequest(bool on) { State().toggle = on; }

}  // namespace boltset
