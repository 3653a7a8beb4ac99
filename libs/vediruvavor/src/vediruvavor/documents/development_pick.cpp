#include "vediruvavor/development/development_call.h"
#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/elements/element.h"
#include "hostapi/object_picking.h"
#include "hostapi/processes.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent {
namespace {

constexpr int kTitle = 615;     // "Построение развертки элемента"
constexpr int kPrompt = 616;    // "Укажите элемент системы вентиляции для построения развертки"
constexpr int kNotFound = 617;  // "Элемент системы вентиляции не найден!"
constexpr double kUnwrapPickSize = 100;  // the host's search size, in tenths of a sheet millimetre
constexpr int kSchemeKind = 2;
constexpr int kModelKind = 0;

}  // namespace

void CDocVent::MakeUnwrap() {
  // On a scheme the model check runs with its message and the command ends.
  if (CheckDocKind(kSchemeKind, false)) {
    CheckDocKind(kModelKind, true);
    return;
  }
  dt::RequestInfo request;
  request.title = Text(kTitle);
  request.prompt = Text(kPrompt);  // menu 827 does not exist: the process has no menu
  for (;;) {
    double x = 0, y = 0;
    dt::SetCriticalProcess();
    const int answer = dt::Cursor(request, x, y, nullptr);
    if (answer != dt::kCommandPick) return;
    const dt::reference object = dt::FindObjectNear(x, y, kUnwrapPickSize / 10 / (scale > 0 ? scale : 1));
    if (object == 0) {
      ErrorMsg(kNotFound);
      continue;
    }
    const int type = VentObjectType(object);
    if (type < types::kFirstType) continue;  // a host object of another kind: asked again without a word
    CElemData p = EmptyElemData();
    ElementParamsOfObject(type, object, p, 1);
    std::string path;
    MakeDevelopment(path, type, p);
    return;
  }
}

}  // namespace vent
