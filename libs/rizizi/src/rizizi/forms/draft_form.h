#pragma once

#include "rizizi/forms/base_dlg.h"
#include "rizizi/forms/form_parts.h"

namespace rizizi {

// A form over the working copy of a development of one part (`C()`), whose wall and section
// switches are the record's `p.wallShown` and `p.section`. `Base` is the base form or a family's.
template <class Draft, class Base = TBaseDlg>
class TDraftForm : public Base {
 public:
  TDraftForm(ui::TComponent* owner, Draft* copy) : Base(owner, copy), draft_(copy) {}

  void HiddenLinesCheckBoxClick(ui::TObject*) override {
    if (this->updating) return;
    TakeWallSwitch(*this, C().p.wallShown, C().p.section, SectionAllowed());
    WallSwitched();
  }

  void CutCheckBoxClick(ui::TObject*) override {
    if (this->updating) return;
    C().p.section = this->CutCheckBox->Checked() ? 1 : 0;
  }

 protected:
  Draft& C() { return *draft_; }

  // A shown wall frees the section switch unless the development says no.
  virtual bool SectionAllowed() { return true; }
  // The wall switch was taken: what shows it (a picture, a sketch) follows.
  virtual void WallSwitched() {}

  Draft* draft_;
};

}  // namespace rizizi
