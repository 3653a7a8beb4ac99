// A stand-in of the building-plan library under its second installed name: its entry appends the
// command it was given to the file that DADEZUVO_FAKE_VORE_LOG names.
#include <cstdlib>
#include <fstream>

#include "hostapi/export.h"

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  if (const char* log = std::getenv("DADEZUVO_FAKE_VORE_LOG")) std::ofstream(log, std::ios::app) << command << "\n";
}
