#pragma once

#include <string>

namespace sheetgrid {

// The "save as" dialog. It is answered through the run's input:
//   {"request": "savefile", "value": "name.txt"}   a file name, relative to the starting folder
//   {"request": "savefile", "value": {"name": "name.txt", "replace": true}}
//                                                   the same, confirming in advance that a file of
//                                                   that name may be replaced
//   {"request": "savefile", "cancel": true}
// A name without an extension gets the default one; a file that exists is replaced only when the
// user confirms it.
class TSaveDialog {
 public:
  std::string Title;
  std::string Filter;
  std::string DefaultExt;
  std::string InitialDir;
  std::string FileName;  // the chosen file's full name after Execute

  bool Execute();
};

}  // namespace sheetgrid
