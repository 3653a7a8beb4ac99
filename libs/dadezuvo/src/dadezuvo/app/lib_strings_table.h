#pragma once

#include <string>

namespace dadezuvo {

// A text of the library's string table; "" for an id it has not.
std::string LibraryString(int id);

inline constexpr const char* kLibraryTitle = "Библиотека проектирования систем электроосвещения: ЭО";

}  // namespace dadezuvo
