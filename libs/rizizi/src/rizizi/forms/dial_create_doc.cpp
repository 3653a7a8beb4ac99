#include "rizizi/forms/dial_create_doc.h"

#include "hostapi/types.h"
#include "rizizi/base/lib_texts.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace rizizi {

TDialCreateDoc::TDialCreateDoc(ui::TComponent* owner, bool withActive) : ui::TForm(owner) {
  SetName("DialCreateDoc");
  SetCaption("Сообщение библиотеки");
  SetBorderStyle(ui::bsDialog);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(281);
  SetClientHeight(89);
  Label1 = ui::NewControl<ui::TLabel>(this, this, "Label1", "Создать новый документ?", {16, 16, 250, 13});
  ButtonYes = ui::NewButton(this, this, "ButtonYes", "Да", {16, 52, 75, 25}, ui::mrYes);
  ButtonNo = ui::NewButton(this, this, "ButtonNo", "Нет", {103, 52, 75, 25}, ui::mrNo);
  ButtonCancel = ui::NewButton(this, this, "ButtonCancel", "Отмена", {190, 52, 75, 25}, ui::mrCancel);
  ButtonYes->SetDefault(true);
  ButtonCancel->SetCancel(true);
  ButtonNo->SetVisible(withActive);
  OnActivate = ui::Bind(this, &TDialCreateDoc::FormActivate);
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
