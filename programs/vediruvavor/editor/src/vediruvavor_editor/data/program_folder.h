#pragma once

#include <string>
#include <string_view>

namespace vedit {

// The folder the program was started from (as started: a link is not followed), where every data
// file of the program lies: settings, dictionary, materials, pictures, help.
void SetProgramFolder(const std::string& folder);
const std::string& ProgramFolder();
// The program folder joined with a name ("Picture\\12.jpg" and "Picture/12.jpg" alike).
std::string ProgramFilePath(std::string_view name);

}  // namespace vedit
