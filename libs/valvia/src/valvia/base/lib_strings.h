#pragma once

#include <string>

namespace valvia {

// The library's string table: the text of an id (UTF-8), empty when the table has none.
const std::string& StringTableText(int id);

// The text of an id passed through the host's text translation (a buffer of 255 bytes); every message
// and caption of the library comes through here.
std::string LoadLibStr(int id);
// The host's translation of a text; the text itself when the host has none.
std::string TranslateStr(const std::string& text);

// The application's message box with the text of a string id and the application title as caption;
// returns the button pressed.
int MessageById(int id, unsigned flags);

}  // namespace valvia
