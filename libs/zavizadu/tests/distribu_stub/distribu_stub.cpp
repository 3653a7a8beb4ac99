// A layout helper for the tests: keeps the block it was handed and leaves choices of its own in it.
#include "hostapi/export.h"
#include "zavizadu/plate_param.h"

namespace {

zavizadu::DistribParam& Received() {
  static zavizadu::DistribParam block;
  return block;
}

int& Calls() {
  static int calls = 0;
  return calls;
}

}  // namespace

DT_LIBRARY_EXPORT void DISTRIBUTION(zavizadu::DistribParam* block) {
  ++Calls();
  Received() = *block;
  block->bDrawBothDir = 1;
  block->nCountObjInOneDirFix = 7;
  block->dDistBeetwenObjX = 150.25;
  block->dDistBeetwenObjY = 300.0;
}

DT_LIBRARY_EXPORT const zavizadu::DistribParam* DistribuStubReceived() { return &Received(); }
DT_LIBRARY_EXPORT int DistribuStubCalls() { return Calls(); }
