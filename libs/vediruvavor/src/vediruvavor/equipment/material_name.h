#pragma once

#include <string>
#include <string_view>

namespace vent {

// The name line of a material in Vediruvavor.mtr: an entry is a separator line, a number line and a
// name line (the first line of the file stands for a separator). "" without the file or the entry.
std::string GetMtrMaterialName(int number);
// The name as the dialogs show it (the file is Windows-1251).
std::string ShownMaterialName(int number);
// The same over the file's text.
std::string MaterialNameInText(std::string_view text, int number);

}  // namespace vent
