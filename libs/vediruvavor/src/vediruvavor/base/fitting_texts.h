#pragma once

#include <string>

// The fittings' own texts, looked up by the library's text table, and the text helpers the
// elements and their dialogs share.

namespace vent::fit {

const char* FittingText(int id);  // nullptr when the id is not one of them
// A text of the library's string table, translated by the dictionary (`LoadedText`).
std::string TheText(int id);
// A number printed with one printf conversion; the integer part as "%i" prints it.
std::string NumberText(const char* format, double value);
std::string IntText(double value);

}  // namespace vent::fit
