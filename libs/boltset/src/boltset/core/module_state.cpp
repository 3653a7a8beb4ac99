/*
 * Keeps the module's shared state in one static object reached through State. The current
 * configuration and thing are plain pointers that are not owned here, so whoever sets them must
 * clear them before the objects die. AutomationRoot creates a missing root on demand, while
 * BindAutomation replaces the root and also fetches the document and the mathematics from it.
 */
#include "boltset/core/module_state.h"

namespace boltset {
namespace {

struct ModuleState {
  Automation automation;
  TConfig* config = nullptr;
  TabstractThing* thing = nullptr;
  bool toggle = false;
};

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

Automation& HostAutomation() { return State().automation; }

dt::automation::IDraftonRoot& AutomationRoot() {
  Automation& a = State().automation;
  if (!a.root) a.root = dt::automation::CreateDraftonObject();
  return *a.root;
}

void BindAutomation() {
  Automation& a = State().automation;
  a.root = dt::automation::CreateDraftonObject();
  a.document = a.root->ActiveDocument2D();
  a.mathematics = a.root->Mathematic2D();
}

// The objects obtained from the root are let go before the root itself.
void ReleaseAutomation() {
  Automation& a = State().automation;
  a.mathematics.reset();
  a.document.reset();
  a.root.reset();
}

}  // namespace boltset
