// The automation module: hands out the host's automation root to plug-ins that load it by path.

#include "hostapi/automation.h"
#include "hostapi/export.h"

DT_LIBRARY_EXPORT void CreateDraftonObject(std::shared_ptr<dt::automation::IDraftonRoot>* root) {
  if (root) *root = dt::automation::CreateDraftonObject();
}
