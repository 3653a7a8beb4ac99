#pragma once

#include <string>

#include "ui/component.h"
#include "ui/export.h"

namespace ui {

// The options of a file dialog a library sets, as bits.
enum TOpenOption : unsigned {
  ofOverwritePrompt = 1,  // save: ask before a file that exists is replaced
  ofFileMustExist = 2,    // open: only a file that exists
};

// The file dialogs of the VCL as components: a library sets the title, filter, default extension,
// starting folder and offered name, and Execute asks the back end (a "openfile" or "savefile"
// request). After a choice FileName holds the chosen file's full name.
class UI_API TOpenDialog : public TComponent {
 public:
  explicit TOpenDialog(TComponent* AOwner);

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  const std::string& Filter() const { return filter_; }
  void SetFilter(std::string filter) { filter_ = std::move(filter); }
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(std::string ext) { defaultExt_ = std::move(ext); }
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(std::string folder) { initialDir_ = std::move(folder); }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string name) { fileName_ = std::move(name); }
  unsigned Options() const { return options_; }
  void SetOptions(unsigned options) { options_ = options; }
  // The filter shown, counted from 1 as the VCL counts it.
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int index) { filterIndex_ = index; }

  // True when a file was chosen; FileName is kept as it was otherwise.
  bool Execute();

 protected:
  virtual bool Saves() const { return false; }

 private:
  std::string title_, filter_, defaultExt_, initialDir_, fileName_;
  unsigned options_ = 0;
  int filterIndex_ = 1;
};

class UI_API TSaveDialog : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;

 protected:
  bool Saves() const override { return true; }
};

// The open dialog of pictures (it shows a preview; here it asks like the open dialog).
class UI_API TOpenPictureDialog : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;
};

}  // namespace ui
