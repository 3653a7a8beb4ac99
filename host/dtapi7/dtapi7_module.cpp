// The API-7 module: hands out the host's newer application object to libraries that load it by path.

#include "hostapi/automation.h"
#include "hostapi/export.h"

DT_LIBRARY_EXPORT dt::com::IUnknown* CreateDraftonApplication() {
  const auto root = dt::automation::CreateDraftonObject();
  return root ? root->Application() : nullptr;
}
