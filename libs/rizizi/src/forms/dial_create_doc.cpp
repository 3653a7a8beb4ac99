/*
 * Asks whether to create a new document and turns the pressed button into a number for the caller.
 * AskCreateDocument picks the available buttons from the active document type, runs the form
 * modally and maps the result: 2 for yes, 1 for no, 0 for anything else.
 */
#include "forms/dial_create_doc.h"

#include "hostapi/types.h"
#include "base/lib_texts.h"
#include "ui/application.h"

namespace rizizi {

TDialCreateDoc::TDialCreateDoc(ui::TComponent* owner, bool withActive) : ui::TForm(owner) {
  SetName("DialCreateDoc");
  SetCaption("Сообщение библиотеки");
  SetBorderStyle(ui::bsDialog);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(281);
  SetClientHeight(89);
  // The form owns the controls created with it as owner and frees them, so there is no delete.
  Label1 = new ui::TLabel(this);
  Label1->SetName("Label1");
  Label1->SetParent(this);
  Label1->SetBounds(16, 16, 250, 13);
  Label1->SetCaption("Создать новый документ?");
  // Buttons are 75 wide and 87 apart, which leaves gaps of 12 and a margin of 16 on both sides of
  // the 281 width.
  auto button = [&](const char* name, const char* caption, int left, ui::TModalResult result) {
    auto* b = new ui::TButton(this);
    b->SetName(name);
    b->SetParent(this);
    b->SetBounds(left, 52, 75, 25);
    b->SetCaption(caption);
    b->SetModalResult(result);
    return b;
  };
  ButtonYes = button("ButtonYes", "Да", 16, ui::mrYes);
  ButtonNo = button("ButtonNo", "Нет", 103, ui::mrNo);
  ButtonCancel = button("ButtonCancel", "Отмена", 190, ui::mrCancel);
  ButtonYes->SetDefault(true);
  ButtonCancel->SetCancel(true);
  // When a fragment is active, only yes and cancel are offered.
  ButtonNo->SetVisible(withActive);
  OnActivate = ui::Bind(this, &TDialCreateDoc::FormActivate);
  // Comes after all captions are set, so that each of them is translated.
  TranslateComponent(this);
  AfterConstruction();
}

void TDialCreateDoc::FormActivate(ui::TObject*) { TranslateComponent(this); }

int AskCreateDocument() {
  const bool withActive = GetActiveDocType() != dt::kDocFragment;
  TDialCreateDoc form(&ui::Application(), withActive);
  switch (form.ShowModal()) {
    case ui::mrYes:
      return 2;
    case ui::mrNo:
      return 1;
    default:
      return 0;
  }
}

}  // namespace rizizi
