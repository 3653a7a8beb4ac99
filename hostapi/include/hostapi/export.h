#pragma once

// Functions of the host's programming interface, exported by the host library.
#define DT_API __attribute__((visibility("default")))
// Functions a library exports for the host to call.
#define DT_LIBRARY_EXPORT extern "C" __attribute__((visibility("default")))
