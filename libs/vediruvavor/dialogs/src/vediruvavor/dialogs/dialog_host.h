#pragma once

#include <string>

namespace vent::dialogs {

// What the dialogs need of the host, the dictionary and the file lookup. The library installs its
// own; the database editor program installs another. Without one the defaults answer quietly.
class DialogHost {
 public:
  virtual ~DialogHost() = default;
  // The dictionary text of a string id.
  virtual std::string Text(int id) { return (void)id, std::string(); }
  virtual void Error(const std::string& text) { (void)text; }
  // The full path of a library file; false (path untouched) when it is not found.
  virtual bool FindFile(std::string& path) { return (void)path, false; }
  // The host's task access: off while a library dialog exists.
  virtual void TaskAccess(bool on) { (void)on; }
  virtual void Help(const std::string& file, unsigned command, unsigned topic) { (void)file, (void)command, (void)topic; }
  // The host's full path of a name in one of its folders (kind as the host numbers them).
  virtual std::string FullPath(int kind, const std::string& name) { return (void)kind, name; }
  virtual bool FileExists(const std::string& path);
  // The current catalogue database (its path without ".pbd") and the path of its list file n.
  virtual std::string DatabasePath() { return {}; }
  virtual std::string ListFilePath(int n) { return (void)n, std::string(); }
  // A Yes/No question: true for Yes.
  virtual bool YesNo(const std::string& text, const std::string& caption) { return (void)text, (void)caption, false; }
};

DialogHost& TheDialogHost();
// Installs the host the dialogs use; nullptr restores the quiet default.
void SetDialogHost(DialogHost* host);

}  // namespace vent::dialogs
