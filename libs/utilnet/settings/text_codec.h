#pragma once

#include <string>
#include <string_view>

// The settings file's texts between UTF-8 and Windows-1251, quick for what it mostly holds (Latin and
// Cyrillic letters); any other character goes through the platform's full tables.

namespace utilnet {

void AppendCp1251(std::string& out, std::string_view utf8);
void AppendFromCp1251(std::string& out, std::string_view cp1251);
// UTF-8 to UTF-16 units appended little-endian; an ill-formed byte becomes U+FFFD.
void AppendUtf16(std::string& out, std::string_view utf8);

}  // namespace utilnet
