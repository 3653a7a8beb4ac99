#pragma once

#include <string>

namespace appbase {

// The key text of the libraries: a pseudo-random number, then the year modulo 1000, month, day, hour,
// minute, second and millisecond of the local time, all without leading zeros; ".0" behind when asked.
void FormatUniqueKey(std::string& out, bool pointZero);
std::string NewUniqueKeyText(bool pointZero);
// A new identifier of a library object. The text's twenty-odd digits do not fit a real exactly, so the
// key is a whole number below 2^53: a random part drawn per key and a per-run counter started from the
// clock, so keys of one run never repeat and keys of two runs are unlikely to.
double NewUniqueKey();

}  // namespace appbase
