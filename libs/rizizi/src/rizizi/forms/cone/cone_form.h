#pragma once

#include "rizizi/forms/draft_form.h"

namespace rizizi {

// What the cone forms do alike on top of the base form: k and material changes reach the cone's
// dimension steps, and a recompute shows the sizes and steps again. `Form` shows them with its own
// ShowSizes(typing) and ShowSteps(); `Draft` gives ApplyMethod, RecalcSteps and SetThickness; `Base`
// is the base form or a form of a family built on it.
template <class Form, class Draft, class Base = TBaseDlg>
class TConeForm : public TDraftForm<Draft, Base> {
 public:
  using TDraftForm<Draft, Base>::TDraftForm;

  void pRadioButton_k05Click(ui::TObject* sender) override {
    Base::pRadioButton_k05Click(sender);
    if (this->updating) return;
    C().RecalcSteps();
    Self().ShowSteps();
  }

  void pEdit_kxChange(ui::TObject* sender) override {
    Base::pEdit_kxChange(sender);
    if (this->updating || !this->pEdit_kx->IsValid(false)) return;
    C().RecalcSteps();
    Self().ShowSteps();
  }

  void MaterialChosen() override {
    // A thickness from the materials server reaches the cone although its edit has no focus.
    if (this->pEdit_S->IsValid(false)) C().SetThickness(static_cast<float>(this->pEdit_S->Value()));
    Recompute();
  }

 protected:
  using TDraftForm<Draft, Base>::C;

  // The building method's radio clicked. While the form switches pages itself (`internalSwitch`) the
  // radio shows the record's method again; else the item's method is taken and the form enables the
  // edits by it (Form::EnableByMethod). True when the method was taken. `methodOfItem` maps the radio's
  // items to methods, `itemOfMethod` back.
  bool TakeMethod(ui::TRadioGroup* radio, bool internalSwitch, int (*methodOfItem)(int), int (*itemOfMethod)(int)) {
    if (this->updating) return false;
    if (internalSwitch) {
      const auto quiet = this->updating.Hold();
      radio->SetItemIndex(itemOfMethod(C().p.method));
      return false;
    }
    C().p.method = static_cast<std::uint8_t>(methodOfItem(radio->ItemIndex()));
    Self().EnableByMethod();
    return true;
  }
  // The radio's first three items are the methods 0 to 2 (none chosen counts as 0).
  static int FirstThreeMethods(int item) { return item >= 0 && item <= 2 ? item : 0; }
  static int SameItem(int method) { return method; }

  // The edit being typed in keeps its text.
  void Recompute(ui::TControl* typing = nullptr) {
    C().ApplyMethod();
    C().RecalcSteps();
    Self().ShowSizes(typing);
    Self().ShowSteps();
  }

 private:
  Form& Self() { return static_cast<Form&>(*this); }
};

}  // namespace rizizi
