// Commands 15 and 16 (23, 26): a new pipeline, or one of the document's continued.
#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/lib_files.h"
#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "valvia/base/resource_ids.h"
#include "hostapi/objects.h"
#include "valvia/pipeline/pipeline.h"
#include "platform/ini.h"
#include "ui/application.h"
#include "ui/messagebox.h"

namespace valvia {

// The record is zeroed first, so every field not set below is 0: no section, no specification
// objects, and byOuter 0, which means elements are chosen by bore.
PipeLineRecord DefaultPipeLineRecord() {
  PipeLineRecord r;
  std::memset(&r, 0, sizeof r);
  CopyFixed(r.name, sizeof r.name, LoadLibStr(ids::kPipeLineName));
  r.params.dy = 50.0f;
  r.params.p = 0.25f;
  r.params.sTolerance = 5.0f;
  r.params.dn = 60.0f;
  r.params.dnTolerance = 2.0f;
  r.axis = 1;
  r.reserved3 = 1;
  return r;
}

std::string AttrPassword() {
  const std::string ini = FindLibFile("Valvia.ini");
  if (ini.empty()) return {};
  return platform::IniFile(ini).ReadString("Attributes", "Password", "");
}

bool CheckLatFile() {
  if (!FindLibFile(kAttrFileName).empty()) return true;
  ui::Application().MessageBox(LoadLibStr(ids::kCannotOpenFile) + ": " + kAttrFileName, ui::Application().Title(),
                               ui::MB_ICONERROR);
  return false;
}

// Defaults are loaded before the dialog opens, so it starts from them. They are saved only when
// the dialog was taken and the pipeline was built; leaving at either step keeps the old ones.
void NewPipeLineCommand() {
  CPipeLine pipeline;
  if (!CheckLatFile()) return;
  pipeline.LoadDefaults();
  if (pipeline.EditParams() == 1 && pipeline.NewPipeLine()) pipeline.SaveDefaults();
}

void ContinuePipeLineCommand(int command) {
  CPipeLine pipeline;
  if (!CheckLatFile()) return;
  // The kind must be set before ContinuePipeLine runs. Any command other than the two tested here
  // means attaching at connection points.
  pipeline.SetKind(command == cmd::kPipeLineMode ? kKindPoints : command == ctx::kPlaceElements ? kKindPlace : kKindDock);
  dt::reference group = 0;
  const int listed = AskForPipeLine(group);
  if (listed == 0) {
    MessageById(ids::kNoPipeLines, ui::MB_ICONINFORMATION);
    return;
  }
  // A zero group after a non-zero answer ends the command without a message, and the defaults stay
  // as they were.
  if (group && dt::ExistObj(group) && pipeline.ContinuePipeLine(group)) pipeline.SaveDefaults();
}

}  // namespace valvia
