#pragma once

#include <string>

#include "girdex1/string_module.h"

namespace girdex {

// Girdex's own module: its string table, which Girdex1 also reads through the LibraryString export.
girdex1::TModule* GirdexModule();
// Girdex's own table; null when it lacks the id.
const char* OwnString(int id);
// A text of Girdex's table as the host shows it.
std::string Text(int id);

}  // namespace girdex
