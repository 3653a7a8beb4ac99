#include "chamber.h"

namespace vent::equip {

// Until the chamber's own dialog is built, nothing is chosen.
bool RunCameraDlg(int mode, CElemData& block, bool withDistributor) {
  (void)mode, (void)block, (void)withDistributor;
  return false;
}

}  // namespace vent::equip
