#pragma once

#include <string>

#include "hostapi/types.h"
#include "libkit/edit_dialog_hook.h"

// What the element model asks of the layers above it, as hooks the frame fills (InstallLibrary): the
// model includes no form, so a call upward fails to link. A hook left empty answers as Cancel does.

namespace valvia {

struct PipeLineRecord;

// The parameter dialog of an element class, run over the element's working copy: true on OK.
template <class Element>
using EditDialog = libkit::EditDialog<Element>;

template <class Element>
bool RunEditDialog(Element& copy) {
  return libkit::ShowEditDialog(copy);
}

struct LibraryHooks {
  // The element chooser (pipes only, or all): the chosen command, 0 when cancelled.
  int (*chooseElement)(bool pipesOnly) = nullptr;
  // The pipeline's parameter dialog on a copy of its record: true on OK.
  bool (*pipeLineDialog)(int mode, PipeLineRecord& record) = nullptr;
  // The list of the document's pipelines: the number listed (0: not shown); `group` the choice, 0
  // when cancelled.
  int (*rePipeLineDialog)(dt::reference& group) = nullptr;
  // The position-leader question for a specification object of the element named: kLeaderNew,
  // kLeaderExisting or kLeaderNone (element/pos_leader.h).
  int (*posLeaderDialog)(const std::string& elementName) = nullptr;
};

LibraryHooks& Hooks();

// The hooks' calls.
int AskForElement(bool pipesOnly);
bool AskPipeLineParameters(int mode, PipeLineRecord& record);
int AskForPipeLine(dt::reference& group);

}  // namespace valvia
