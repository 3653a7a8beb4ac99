#pragma once

#include <string>

namespace appbase {

// Replaces every occurrence; the count of replacements.
int ReplaceAll(std::string& text, const std::string& what, const std::string& with);

}  // namespace appbase
