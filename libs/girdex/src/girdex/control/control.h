#pragma once

#include <cstdint>

#include "girdex/control/error_list.h"
#include "hostapi/types.h"

// Command 20: the members' stability and the joints' formation and hole checks, pick by pick or over
// the whole construction, listed in dialog 1022 and written to the log.
namespace girdex {

void ControlCommand();
void ControlRun();
void CheckAllElements(ErrorList& list);
// True when the member (its marking line) or the joint gave findings; its old lines go first.
bool CheckMember(dt::reference markingLine, ErrorList& list);
bool CheckJoint(dt::reference macro, std::int32_t kind, double id, ErrorList& list);
// Dialog 1022 until it closes without an edit request.
void ShowErrorList(ErrorList& list);
void EditElementFromList(ErrorList& list, std::size_t index);

}  // namespace girdex
