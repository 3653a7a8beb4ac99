#pragma once

#include <string>
#include <vector>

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
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/pagecontrol.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/radiobutton.h"
#include "ui/timer.h"
#include "ui/treeview.h"
#include "ui/types.h"

namespace ziru {

class CElement;

using libkit::TranslateControls;
// Enables or disables controls, ignoring the null ones.
void EnableControl(bool enable, ui::TControl* control);
void EnableControls(bool enable, ui::TControl* first, ui::TControl* second);

using TDlg = libkit::TDlg;

// The parameter grid's columns as a dialog collects them: a caption (a string id or a text) and the
// value shown under it.
struct ParamRows {
  std::vector<std::string> captions, values;

  void Add(const std::string& caption, std::string value);
  void Add(int captionId, std::string value);
  // The value as "%g" gives it.
  void Number(int captionId, double value);
};

// The base of the element dialogs, on the libraries' one dialog base: Ziru's form, its grid fitted to
// the headings with a hint over a cut heading, and the element's preview.
class TBaseDlg : public libkit::TParamDlg {
 public:
  TBaseDlg(ui::TComponent* owner, CElement* element);

  // Puts the captions and values into the grid, one column each.
  void SetParamGrid(const std::vector<std::string>& captions, const std::vector<std::string>& values);
  void SetParamGrid(const std::vector<int>& captionIds, const std::vector<std::string>& values);
  void SetParamGrid(const ParamRows& rows) { SetParamGrid(rows.captions, rows.values); }

 protected:
  // Lays the base's controls out for the derived form's client size.
  void PlaceBaseControls();
  // Binds the checks every element dialog has alike to the element: the axis (the preview drawn
  // again), the specification object and base points 1 and 2.
  void BindElementChecks(ui::TCheckBox* axis, ui::TCheckBox* spc, ui::TRadioButton* point1, ui::TRadioButton* point2);

  int PreviewKind() const override;
  dt::reference MakePreviewGroup() override;
  int PreviewSlide() override;
  std::string SlideLibrary() const override;

 private:
  CElement* element_;
};

}  // namespace ziru
