#pragma once

// Symbols of the form toolkit: one copy serves the host, the command line and every plug-in,
// so that all of them share one driver, one trace and one clipboard.
#define UI_API __attribute__((visibility("default")))
