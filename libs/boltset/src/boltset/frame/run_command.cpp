/*
 * Carries one menu command through on a TConfig that lives on the stack for that call and is
 * shared through the current-config pointer.
 */
#include "boltset/frame/run_command.h"

#include "boltset/core/config.h"
#include "boltset/forms/config_dialog.h"
#include "boltset/forms/message_dialog.h"
#include "boltset/core/module_state.h"
#include "boltset/core/resource_ids.h"
#include "boltset/core/thing_factory.h"
#include "boltset/joint/joint.h"

namespace boltset {

void RunCommand(unsigned command) {
  TConfig config;
  SetCurrentConfig(&config);
  // Declared after config and so destroyed before it: every return clears the pointer while the
  // settings still exist.
  struct Done {
    ~Done() { SetCurrentConfig(nullptr); }
  } done;
  // Before the document is looked at: a first run writes libs.cfg with the types it made.
  config.Load();
  if (!config.CheckAttrTypes()) config.Save();
  BindAutomation();
  if (!HostAutomation().document) {
    ShowErrorMessage("Документ не активен", nullptr, 20, 2);
    return;
  }
  // The low 16 bits alone select the command: 0x10005 gives 5.
  const int id = static_cast<int>(command & 0xFFFF);
  if (id == cmd::kConfiguration) {
    ShowConfigDialog();
  } else if (id == cmd::kJoint) {
    TAssmFix joint;
    joint.Create(0);
    joint.Insert();
  } else if (id >= cmd::kFirstThing && id <= cmd::kLastThing) {
    if (const auto thing = CreateThing(id)) thing->Insert();
  }
}

}  // namespace boltset
