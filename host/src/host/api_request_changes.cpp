#include <string>

#include "hostapi/processes.h"
#include "ui/backend.h"

namespace dt {

// Nothing is on a screen here: the change is only told, so a run's trace shows it.
void RequestChanged(RequestInfo& request, void* /*phantom*/) {
  ui::CurrentBackend().Notice("request changed: code " + std::to_string(request.code));
}

}  // namespace dt
