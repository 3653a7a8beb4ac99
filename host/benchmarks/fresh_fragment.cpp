/*
 * Closes whichever document is active until none remains, then creates a fragment from a zeroed
 * record.
 */
#include "fresh_fragment.h"

#include "hostapi/api2d.h"

namespace host::bench {

void OpenFreshFragment() {
  for (dt::reference doc = dt::ActiveDocument(); doc != 0; doc = dt::ActiveDocument()) dt::CloseDocument(doc);
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  dt::CreateDocument(r);
}

}  // namespace host::bench
