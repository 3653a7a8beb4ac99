#pragma once

#include "ui/button.h"
#include "ui/form.h"
#include "ui/label.h"

namespace rizizi {

// Asks whether to draw in a new document ("Да"), the active one ("Нет") or not at all ("Отмена").
class TDialCreateDoc : public ui::TForm {
 public:
  // withActive false hides "Нет": the active document (a fragment) cannot be drawn into.
  TDialCreateDoc(ui::TComponent* owner, bool withActive);
  void FormActivate(ui::TObject* sender);

  ui::TLabel* Label1;
  ui::TButton* ButtonYes;
  ui::TButton* ButtonNo;
  ui::TButton* ButtonCancel;
};

// 1 = draw into the active document, 2 = create a new document, 0 = cancel.
int AskCreateDocument();

}  // namespace rizizi
