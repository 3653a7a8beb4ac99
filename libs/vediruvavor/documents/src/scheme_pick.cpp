#include "doc_vent.h"

namespace vent {

// The marks themselves are not built yet: every step goes on until the user ends the process.
int CDocVent::CallBackForAkson(int command, double* x, double* y, dt::RequestInfo* request, void* phantom,
                               int dynamic) {
  (void)command, (void)x, (void)y, (void)phantom, (void)dynamic;
  return request && request->libraryObject ? 1 : 0;
}

}  // namespace vent
