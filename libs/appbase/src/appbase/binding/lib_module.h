#pragma once

#include <string>

namespace appbase {

// Where LocateDataFile looks for a library's data file, by the library that compiles the layer in.
enum class DataFileSearch {
  // The library folder's Sys\, the library folder, then host folder kinds 0, 5, 4, 1.
  kLibraryFirst,
  // Host folder kind 0, the library folder's Sys\, the library folder, then host folder kinds 5, 4, 1,
  // and last the library folder's HELP\.
  kHostFirst,
};

// What the library that compiles the layer in provides to it (its application object): its folder, its
// string table, its help and the search order of its data files. A library makes one and registers it
// while it is loaded; each module keeps its own.
class CLibModule {
 public:
  virtual ~CLibModule();

  // The library folder with a trailing separator: the folder of the module this layer is compiled into,
  // taken on first use; "" when it cannot be read.
  virtual std::string GetLibDir() const;
  // The library's module as the host finds its exports: the file of the module this layer is compiled
  // into.
  virtual std::string GetModuleInstance() const;
  // A text of the library's string table; "" for an id it has not.
  virtual std::string ResourceString(int id) const = 0;
  // Opens the library's help at a context.
  virtual void ShowLibHelp(int context) const;
  virtual DataFileSearch SearchOrder() const { return DataFileSearch::kLibraryFirst; }

 private:
  mutable std::string libDir_;
  mutable bool libDirRead_ = false;
};

// The module's registered library (none at load: every text is then "" and the folder the module's own).
void SetLibModule(const CLibModule* module);
const CLibModule* GetLibModule();

// The services through the registered library.
std::string GetLibDir();
std::string GetModuleInstance();
std::string LibResourceString(int id);
void ShowLibHelp(int context);

// The help of a library: `<lib>Help\<file>` when it exists, else `<lib><file>`, opened through the host
// at the context; when neither exists the host message of `missingTextId` and nothing is opened.
void OpenLibHelpFile(const std::string& helpFile, int context, int missingTextId);

}  // namespace appbase
