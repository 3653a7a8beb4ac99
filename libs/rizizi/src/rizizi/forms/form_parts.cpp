/*
 * Keeps the section check box subordinate to the wall one, both when a form is filled and when the
 * wall switch is clicked, and turns pages under the updating flag so that handlers testing it stay
 * idle.
 */
#include "rizizi/forms/form_parts.h"

#include "rizizi/forms/form_controls.h"

namespace rizizi {

void ShowWallSwitches(TBaseDlg& form, std::uint8_t wallShown, std::uint8_t section) {
  form.HiddenLinesCheckBox->SetChecked(wallShown != 0);
  form.CutCheckBox->SetChecked(wallShown && section);
  form.CutCheckBox->SetEnabled(wallShown != 0);
}

void TakeWallSwitch(TBaseDlg& form, std::uint8_t& wallShown, std::uint8_t& section, bool sectionAllowed) {
  wallShown = form.HiddenLinesCheckBox->Checked() ? 1 : 0;
  if (!wallShown) {
    form.CutCheckBox->SetEnabled(false);
    form.CutCheckBox->SetChecked(false);
    section = 0;
  } else if (sectionAllowed) {
    // Only unlocks the box; its tick and the section value stay as they are.
    form.CutCheckBox->SetEnabled(true);
  }
}

void ShowPageQuietly(TBaseDlg& form, ui::TTabSheet* page) {
  const auto quiet = form.updating.Hold();
  form.pPageControl->SetActivePage(page);
}

bool RefuseOnPage(TBaseDlg& form, ui::TTabSheet* page, int message) {
  ShowPageQuietly(form, page);
  WarnById(message);
  return false;
}

}  // namespace rizizi
