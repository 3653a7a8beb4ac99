#pragma once

#include <string>
#include <string_view>

#include "qvb/model.h"
#include "qvb/ports.h"
#include "qvb/reader.h"

namespace qvb {

enum class SaveResult { Saved, Cancelled, Failed };

// The open catalogue database and its document state, with the commands that read and write it.
class FileSession {
 public:
  FileSession(UiPort& ui, ViewsPort& views);

  Catalogue& model() { return model_; }
  const Catalogue& model() const { return model_; }
  DocumentState& state() { return state_; }
  const DocumentState& state() const { return state_; }
  const std::string& caption() const { return caption_; }

  // Chooses the file (the open dialog unless the silent-open flag is 1), offers to save a
  // modified document when the user asked to open another file, and reads it. The model and the
  // file name change only when the read completes; a failed read shows the load error and leaves
  // the previous file open.
  void ReadCatalogue();

  // Saves in place after a backup copy (save-in-place flag, not a template), else asks for a
  // name. The text is built whole and written in one atomic step.
  SaveResult WriteCatalogue();

 private:
  void FinishLoad(ReadOutcome& outcome, const std::string& path);
  SaveResult FailSave(ErrorCode code);

  UiPort& ui_;
  ViewsPort& views_;
  Catalogue model_;
  DocumentState state_;
  std::string caption_;
  std::string documentName_;  // the file the model in memory came from or went to
};

// The caption of the main window for a file: the editor's name, and the short name in brackets
// unless the file is a template.
std::string CaptionFor(std::string_view fileName);

// The short name of a file as the caption shows it: the text between the first "\" or "/" found
// from the 50th character before the end and ".qvb" (to the end when ".qvb" is missing).
std::string ShortFileName(std::string_view fileName);

}  // namespace qvb
