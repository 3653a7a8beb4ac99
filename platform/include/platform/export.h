#pragma once

// Symbols of the platform shared library: one copy of its state serves the host and every plug-in.
#define PLATFORM_API __attribute__((visibility("default")))
