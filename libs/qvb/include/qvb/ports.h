#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qvb {

// What the file commands ask of the user. The program binds it to its dialogs and message boxes;
// tests bind a scripted fake.

enum class Answer { Yes, No, Cancel };

// A common open or save dialog.
struct FileDialog {
  std::string filter;    // "Name (*.ext)|*.ext|..." pairs
  std::string fileName;  // preset name, "" for none
  bool overwritePrompt = false;
  bool hideReadOnly = true;
  bool pathMustExist = true;
  bool fileMustExist = false;
};

class UiPort {
 public:
  virtual ~UiPort() = default;
  // The chosen path, nothing when the user cancelled.
  virtual std::optional<std::string> OpenDialog(const FileDialog& dialog) = 0;
  virtual std::optional<std::string> SaveDialog(const FileDialog& dialog) = 0;
  // A question with Yes, No and Cancel buttons.
  virtual Answer AskYesNoCancel(std::string_view text, std::string_view title) = 0;
  // A message with only an OK button.
  virtual void ShowMessage(std::string_view text, std::string_view title) = 0;
};

// What a completed read puts into the main window.
struct LoadedViews {
  std::vector<std::string> databases;       // entries of CData, "База [DATA_n]"
  std::vector<std::string> specifications;  // entries of CSp, "Спецификация " and the title
  std::string caption;
};

// The views the file commands drive. They keep no data: they show the model.
class ViewsPort {
 public:
  virtual ~ViewsPort() = default;
  // A new file is about to be shown: CData cleared, first page of the tabs shown.
  virtual void Reset() = 0;
  // The file was read: CData and CSp filled, CData position 0 chosen (which shows that
  // database), FOpen disabled and Save enabled, a full refresh, the caption.
  virtual void Loaded(const LoadedViews& views) = 0;
  // The file was saved; the caption to show.
  virtual void Saved(std::string_view caption) = 0;
};

}  // namespace qvb
