#pragma once

#include <string>
#include <vector>

// The catalogue databases (QVB) beside the fragment libraries, as the stand-in's dialogs read them.
namespace dtobject {

// The first data section of a database: its type string, its control column and its rows.
struct CreateRows {
  std::string types;
  int controlIndex = -1;
  std::vector<std::vector<std::string>> rows;
};

CreateRows CreateReadDatabase(const std::string& path);
// The database beside a fragment library: "<dir>/<stem>.lfr" -> "<dir>/<stem>/<stem>.qvb".
std::string CreateDatabasePath(const std::string& library);
// The chosen library as a file of this machine: as given when it exists, else in the libraries' folder.
std::string CreateLibraryFile(const std::string& library);
// The row whose control value is asked (the first row when none is, or none matches); null without rows.
const std::vector<std::string>* CreatePickRow(const CreateRows& db, const std::string& control);

// The row's installation level in metres (its value 14 when that is a number; 0 otherwise).
double CreateRowLevel(const std::vector<std::string>& row);

// A person's answer "<library>|<element>[|<control value>]" taken apart.
struct CreateAnswer {
  std::string library;
  std::string element;
  std::string control;
};
CreateAnswer CreateSplitAnswer(const std::string& answer);

}  // namespace dtobject
