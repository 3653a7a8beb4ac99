#pragma once

#include "forms/base_dlg.h"

namespace rizizi {

// What the cone forms do alike on top of the base form: k and material changes reach the cone's
// dimension steps, and a recompute shows the sizes and steps again. `Form` shows them with its own
// ShowSizes(typing) and ShowSteps(); `Draft` gives ApplyMethod, RecalcSteps and SetThickness.
template <class Form, class Draft>
class TConeForm : public TBaseDlg {
 public:
  TConeForm(ui::TComponent* owner, Draft* copy) : TBaseDlg(owner, copy), cone_(copy) {}

  void pRadioButton_k05Click(ui::TObject* sender) override {
    TBaseDlg::pRadioButton_k05Click(sender);
    if (updating) return;
    C().RecalcSteps();
    Self().ShowSteps();
  }

  void pEdit_kxChange(ui::TObject* sender) override {
    TBaseDlg::pEdit_kxChange(sender);
    if (updating || !pEdit_kx->IsValid(false)) return;
    C().RecalcSteps();
    Self().ShowSteps();
  }

  void MaterialChosen() override {
    // A thickness from the materials server reaches the cone although its edit has no focus.
    if (pEdit_S->IsValid(false)) C().SetThickness(static_cast<float>(pEdit_S->Value()));
    Recompute();
  }

 protected:
  Draft& C() { return *cone_; }

  // The edit being typed in keeps its text.
  void Recompute(ui::TControl* typing = nullptr) {
    C().ApplyMethod();
    C().RecalcSteps();
    Self().ShowSizes(typing);
    Self().ShowSteps();
  }

  Draft* cone_;

 private:
  Form& Self() { return static_cast<Form&>(*this); }
};

}  // namespace rizizi
