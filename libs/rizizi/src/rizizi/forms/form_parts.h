#pragma once

#include <cstdint>

#include "rizizi/forms/base_dlg.h"
#include "rizizi/forms/form_layout.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/form_kit.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/messagebox.h"
#include "ui/pagecontrol.h"
#include "ui/panel.h"
#include "ui/radiobutton.h"
#include "ui/radiogroup.h"
#include "ui/types.h"

// Behaviour the development forms share: the default material taken over, the wall and section
// switches, refusing a check on a page, and showing a form on a working copy.

namespace rizizi {

// A copy that starts from the configured default material takes its thickness, density, k and mode.
// True when it did.
template <class Draft>
bool TakeDefaultMaterial(Draft& draft) {
  if (!draft.block.defaultInUse) return false;
  const MaterialPart& def = draft.block.defaults;
  draft.p.S = def.thickness;
  draft.block.material.thickness = def.thickness;
  draft.block.material.density = def.density;
  draft.block.material.k = def.k;
  draft.block.material.mode = def.mode;
  return true;
}

// The wall and section switches as stored; the section switch only acts with the wall shown.
void ShowWallSwitches(TBaseDlg& form, std::uint8_t wallShown, std::uint8_t section);
// The wall switch clicked: a hidden wall clears and locks the section switch, a shown wall frees it
// where `sectionAllowed`.
void TakeWallSwitch(TBaseDlg& form, std::uint8_t& wallShown, std::uint8_t& section, bool sectionAllowed = true);

// Makes a page active without the form's handlers acting (the updating flag is set).
void ShowPageQuietly(TBaseDlg& form, ui::TTabSheet* page);
// A check refused: its page is shown and the warning given. Always false.
bool RefuseOnPage(TBaseDlg& form, ui::TTabSheet* page, int message);

// Shows a development's form on its working copy; true on OK.
template <class Form, class Draft>
bool ShowFormOn(Draft& copy) {
  Form form(&ui::Application(), &copy);
  ArrangeForm(form);
  return form.ShowModal() == ui::mrOk;
}

}  // namespace rizizi
