#pragma once

#include "hostapi/processes.h"

namespace vent {

// The host's callbacks of an element's cursor and placement processes; the element is the
// request's library object. No exception crosses them.
int CallBackCur(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic);
int CallBackPlac(int command, double* x, double* y, double* angle, dt::RequestInfo* request, void* phantom,
                 int dynamic);

}  // namespace vent
