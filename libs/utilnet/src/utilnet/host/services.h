#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "hostapi/com.h"

// Library-wide services: texts of the string table, host paths, help, the library message box,
// the report of a COM error, and small text and number helpers.

namespace utilnet {

// The text of a string id; empty when the table has none. Found texts are cached.
std::string LoadStr(int id);
// The full path of a name in a host folder kind.
std::string GetHostPath(const std::string& name, int kind);
std::string GetHostPath(int stringId, int kind);
// The library's own folder (with a trailing separator) and a file in it: where the library's data
// files (line and specification styles, attribute types, help, element libraries) are installed.
std::string LibraryFile(const std::string& name);
// The folder of the host's libraries that holds the library's own folder, with a trailing separator.
std::string LibsFolder();
// The library's module as its macro parameter blocks name it: relative to the host's system folder
// when it lies beneath it, else in full.
std::string LibraryModulePath();
std::string GetHelpPath();
bool ShowHelpTopic(int topic);

// The library message box, caption "Сообщение библиотеки"; the button pressed, 0 when the text is
// empty and nothing is shown.
int LibMessage(const std::string& text, unsigned type);
int LibMessageId(int id, unsigned type);
// The system's text for a COM result code; a text naming the code when the system has none.
std::string ComErrorText(dt::com::HResult code);
// One message with the code, its system text, the error's source and description when it has them,
// and the interface.
void ShowComError(const dt::com::ComError& error);
// Runs a step that talks to the host's panels: what it throws (a COM error or another) is shown and
// answers false.
bool ShowingErrors(const std::function<bool()>& step);

std::string LineStateName(int state);
int LineStateFromName(const std::string& name);
// Whether the path (the part before a '|' at position 1 or later) opens for reading.
bool FileExists(const std::string& text);
// The Ctrl key is held, as the host tells it (a session value, never the machine's keyboard).
bool IsCtrlDown();
double RadToDeg(double x);
// The first ',' read as '.'; the leading number of the text, 0 when none.
double ParseReal(std::string_view text);
// Rounds value / step to a whole number (negative quotients round down) and multiplies back.
double RoundToStep(double value, double step);
std::string TextBeforeBar(const std::string& text);
void StripPrefix(std::string& text, const std::string& prefix);

}  // namespace utilnet
