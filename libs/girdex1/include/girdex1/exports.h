#pragma once

// What Girdex1 lets other modules see: its services, records, configuration object and dialog base.
// Everything else in the shared object is hidden.
#define GIRDEX1_API __attribute__((visibility("default")))
