#pragma once

#include <string>
#include <vector>

namespace roda {

// Every separator ends one entry, empty ones included; text after the last separator is no entry.
void SplitKeepEmpty(const std::string& text, std::vector<std::string>& list, char separator);
// The runs between separators that are not empty, the last one too when it is not.
void SplitSkipEmpty(const std::string& text, std::vector<std::string>& list, char separator);

}  // namespace roda
