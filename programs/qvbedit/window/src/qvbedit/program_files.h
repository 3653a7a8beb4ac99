#pragma once

#include <string>
#include <string_view>

namespace qvbedit {

// A file of the program's folder.
std::string ProgramFile(std::string_view name);
// A hint picture of the folder "pic": "\pic\12.bmp" for number 12.
std::string HintPicture(int number);
// Opens the help file in the HTML help viewer through the shell, at a topic ("" its start page).
void ShowHelpTopic(std::string_view helpFile, std::string_view topic);

}  // namespace qvbedit
