#pragma once

#include <string>

#include "hostapi/types.h"
#include "libkit/dialogs/param_dlg.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/edit.h"
#include "ui/file_dialogs.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/grid.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/messagebox.h"
#include "ui/pagecontrol.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/radiobutton.h"
#include "ui/radiogroup.h"
#include "ui/splitter.h"
#include "ui/treeview.h"
#include "ui/types.h"
#include "validedit/validedit.h"

namespace valvia {

class CElement;

using libkit::TranslateControls;
// Enables or disables controls, ignoring the null ones.
void EnableControl(bool enable, ui::TControl* control);
void EnableControls(bool enable, ui::TControl* first, ui::TControl* second);

// A numeric edit that takes values from min to max.
TValidEdit* NewNumberEdit(ui::TComponent* owner, ui::TWinControl* parent, const char* name, ui::TPlace place, double min,
                          double max);

using TDlg = libkit::TDlg;

// The base of the element dialogs, on the libraries' one dialog base: Valvia's form, its grid fitted
// to the widest text of each column with a hint over every cut cell, and the element's preview.
class TBaseDlg : public libkit::TParamDlg {
 public:
  TBaseDlg(ui::TComponent* owner, CElement* element);

  // Fits every column to its widest text.
  void FitParamGrid() { FitParamGridToWidest(); }
  CElement* Element() const { return element_; }

  virtual void pButtonHelpClick(ui::TObject*) {}

 protected:
  // Binds a flag box to the element's flag: a click outside an update sets it; the axis also redraws
  // the preview.
  void BindAxisBox(ui::TCheckBox* box);
  void BindSpcBox(ui::TCheckBox* box);
  void BindTrendBox(ui::TCheckBox* box);
  // Binds the radios of base points 0 and 1: a click outside an update sets the element's base point.
  void BindBaseRadios(ui::TRadioButton* first, ui::TRadioButton* second);
  // Makes room for a taller group: every control of the form from `top` down, the grid and the
  // buttons with them, moves down by `by` and the form grows as much.
  void LowerFrom(int top, int by);
  // Puts `group` under `above` (a group's caption stands clear of what is over it), lowering what
  // lies below the group's bottom edge as far as the group goes down.
  void PlaceUnder(const ui::TControl& above, ui::TControl& group);

  int PreviewKind() const override;
  dt::reference MakePreviewGroup() override;
  int PreviewSlide() override;
  std::string SlideLibrary() const override;

 private:
  void BindFlagBox(ui::TCheckBox* box, bool (CElement::*set)(bool), bool redraw);
  CElement* element_;
};

}  // namespace valvia
