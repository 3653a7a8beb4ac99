#pragma once

#include <string>
#include <vector>

#include "hostapi/types.h"
#include "libkit/param_dlg.h"
#include "ui/vcl.h"

namespace ziru {

class CElement;

using libkit::TranslateControls;
// Enables or disables controls, ignoring the null ones.
void EnableControl(bool enable, ui::TControl* control);
void EnableControls(bool enable, ui::TControl* first, ui::TControl* second);

using TDlg = libkit::TDlg;

// The base of the element dialogs, on the libraries' one dialog base: Ziru's form, its grid fitted to
// the headings with a hint over a cut heading, and the element's preview.
class TBaseDlg : public libkit::TParamDlg {
 public:
  TBaseDlg(ui::TComponent* owner, CElement* element);

  // Puts the captions and values into the grid, one column each.
  void SetParamGrid(const std::vector<std::string>& captions, const std::vector<std::string>& values);

 protected:
  // Lays the base's controls out for the derived form's client size.
  void PlaceBaseControls();

  int PreviewKind() const override;
  dt::reference MakePreviewGroup() override;
  int PreviewSlide() override;
  std::string SlideLibrary() const override;

 private:
  CElement* element_;
};

}  // namespace ziru
