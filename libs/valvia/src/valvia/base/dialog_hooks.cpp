/*
 * Keeps one shared set of hooks and puts each question through it, answering 0 or false, as a
 * cancelled dialog would, while the hook is null.
 */
#include "valvia/base/dialog_hooks.h"

namespace valvia {

LibraryHooks& Hooks() {
  static LibraryHooks hooks;
  return hooks;
}

int AskForElement(bool pipesOnly) { return Hooks().chooseElement != nullptr ? Hooks().chooseElement(pipesOnly) : 0; }

bool AskPipeLineParameters(int mode, PipeLineRecord& record) {
  return Hooks().pipeLineDialog != nullptr && Hooks().pipeLineDialog(mode, record);
}

int AskForPipeLine(dt::reference& group) {
  group = 0;
  return Hooks().rePipeLineDialog != nullptr ? Hooks().rePipeLineDialog(group) : 0;
}

}  // namespace valvia
