#pragma once

#include <string>

#include "girdex1/exports.h"
#include "girdex1/string_module.h"

// The services both steel-construction libraries call, exported by name.

namespace girdex1 {

// The text of a string id: from the module given (Girdex1's own when none), else from the module
// loaded as Girdex.dtw, else empty; then through the host's language conversion. At most `size`
// bytes (Windows-1251 count, the terminator included) as a caller's buffer held.
GIRDEX1_API std::string _LoadStr_(int id, TModule* module = nullptr, int size = 260);

// The full path of a data file: beside Girdex1 when it is there, else in the host's system folder.
// 1 when the file exists at the path given back, else 0 (the path is the host's).
GIRDEX1_API int GETFULLNAME(std::string& out, const std::string& name);

// A new id of members and joints: a whole number as a double.
extern "C" GIRDEX1_API double RANDNUMBER();

// The folder a person chooses for new documents; true with `out` set, false and `out` unchanged.
GIRDEX1_API bool _GetDirectoryName(std::string& out, int owner);

// The id clock: strictly growing, by at least 100, from the platform's clock.
double TimeStamp();
// Back to the state at load (a test's fresh start).
void ResetIdClock();

// Girdex1's own folder (where its data files lie); empty when unknown.
std::string OwnFolder();

}  // namespace girdex1
