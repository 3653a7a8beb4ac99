#pragma once

#include <string>
#include <vector>

#include "ui/export.h"

namespace ui {

class TForm;

// A message box as the form model asks for it.
struct MessageRequest {
  std::string text;
  std::string caption;
  std::string icon;         // "", "error", "question", "warning", "information"
  std::vector<int> buttons; // button IDs in their order on the box
  int defaultButton = 0;    // the ID Enter (or no answer) gives
};

// What shows forms and message boxes to someone. The form model knows only this interface; the
// headless driver is the back end now, one that shows windows to a person can come later.
class UI_API Backend {
 public:
  virtual ~Backend();
  // Feeds input to a modal form until form.ModalDone() says the run is over.
  virtual void RunModal(TForm& form) = 0;
  virtual int ShowMessage(const MessageRequest& request) = 0;
  virtual void FormShown(TForm& form, bool modal) = 0;
  virtual void FormHidden(TForm& form) = 0;
  virtual void Beeped() = 0;
};

// The back end in use: the one set, else the driver.
UI_API Backend& CurrentBackend();
UI_API void SetBackend(Backend* backend);

}  // namespace ui
