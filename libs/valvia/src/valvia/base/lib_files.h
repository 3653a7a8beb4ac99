#pragma once

#include <string>

#include "hostapi/types.h"

namespace valvia {

// The library's own file (the module running this code), full path.
std::string LibraryModulePath();
// Its folder with a trailing separator.
std::string LibraryDir();
// Tests, which link the library's code into a program of their own, point it at an installed library.
void SetLibraryDirForTests(const std::string& folder);

// A file of the library: beside the library, else resolved through the host's root folder; empty when
// it exists in neither place.
std::string FindLibFile(const std::string& name);
// A standards table: beside the library, else in its "Load\" folder; empty when in neither.
std::string FindLoadFile(const std::string& name);
// Connects a table file to a host text database: the file FindLoadFile finds, else the bare name
// (which the host then fails to connect).
bool ConnectLoaFile(dt::reference db, const std::string& name);
bool LoaFileExists(const std::string& name);

// The number of objects of a kind (0: any) an iterator over a container (a group, view or macro; 0 the
// document) walks.
int CountObjects(int kind, dt::reference container);

// The active document's type byte: 1, 2 sheets, 3 fragment, 4 specification, 5 part; 0 without one.
int GetActiveDocType();

}  // namespace valvia
