#pragma once

#include <string>

namespace rizizi {

// The library's string table: the text of an id, UTF-8, empty when the table has none.
const std::string& StringTableText(int id);

// The text of an id passed through the host's text conversion, cut to size bytes (with the
// terminating zero, as the fixed buffers the host fills). Every message, caption, view name and
// note of the library comes through here.
std::string LoadLibString(int id, int size = 255);

}  // namespace rizizi
