#pragma once

#include "hostapi/types.h"

namespace dt {
struct DocumentRecord;
}

namespace girdex {

class ErrorList;
class Profile;
struct ScaleFactors;

// The dialogs the model opens, installed by the frame when the library loads: the model includes no
// form (the joints' dialogs have hooks of their own, joints/base/dialog_hooks.h). An empty hook (the
// model's own tests, without the frame) answers Cancel.
struct DialogHooks {
  // Dialog 99 (249 in detail mode) over the member; true after OK with the member filled. `isNew`
  // enables the extra marking lines.
  bool (*profile)(Profile& member, void* parent, bool isNew) = nullptr;
  // Dialog 1027 over one marking line, its preview drawn into `preview`; true after OK.
  bool (*stepBolts)(dt::reference line, dt::reference& preview) = nullptr;
  // Dialog 405 (log path, "Проверять все"); true on "Выполнить".
  bool (*control)() = nullptr;
  // Dialog 1022 over the findings: `result` becomes the index of the line to edit, or stays.
  void (*controlErrors)(ErrorList& list, int& result) = nullptr;
  // Dialogs 400 and the CNC preparation's; true on OK.
  bool (*detailing)() = nullptr;
  bool (*cnc)() = nullptr;
  // Dialog 8001 over the assembly sheet's factors and format; true on "Создать" or "Применить",
  // `applied` set for the latter.
  bool (*assemblyScale)(ScaleFactors& factors, dt::DocumentRecord& sheet, bool& applied) = nullptr;
};

const DialogHooks& Dialogs();
void InstallDialogs(const DialogHooks& hooks);

}  // namespace girdex
