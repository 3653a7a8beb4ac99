/*
 * Gives the element dialogs their common ground: the layout of buttons, grid and preview, the
 * handlers for the checks they share, and the answers the preview asks of the element. A derived
 * form sets its client size, calls PlaceBaseControls, and later hands its ParamRows to
 * SetParamGrid. The element is held by pointer and changed directly by the handlers, which do
 * nothing while `updating` is held.
 */
#include "ziru/forms/dlg.h"

#include <algorithm>
#include <utility>

#include "ziru/base/element.h"
#include "ziru/base/lib_strings.h"
#include "ziru/base/library_files.h"
#include "platform/numtext.h"

namespace ziru {
namespace {

// The same offsets as in PlaceBaseControls, worked out for a client area of 450 by 411: the OK
// button stands at 450 - 246 = 204 and 411 - 31 = 380.
const libkit::ParamDlgLayout kLayout{450, 411, {204, 380, 75, 25}, {284, 380, 75, 25}, {364, 380, 75, 25},
                                     {8, 326, 434, 44}, {292, 8, 150, 150}};
constexpr libkit::ParamGridStyle kGridStyle{.fitToWidestText = false, .hintOnEveryCell = false, .hintAfterMove = false};

}  // namespace

void EnableControl(bool enable, ui::TControl* control) {
  if (control == nullptr) return;
  control->SetEnabled(enable);
  // A windowed control shows the window colour while it can be used and the button face when not.
  if (auto* windowed = dynamic_cast<ui::TWinControl*>(control)) windowed->SetColor(enable ? ui::clWindow : ui::clBtnFace);
}

void EnableControls(bool enable, ui::TControl* first, ui::TControl* second) {
  EnableControl(enable, first);
  EnableControl(enable, second);
}

TBaseDlg::TBaseDlg(ui::TComponent* owner, CElement* element)
    : libkit::TParamDlg(owner, kLayout, kGridStyle), element_(element) {
  pStringGridParam->SetShowHint(true);
  // By now `element_` is set and virtual calls reach the overrides below, which would not be so
  // inside TParamDlg's constructor.
  StartPreview();
}

// Measures from the right and bottom edges, so the client size has to be set before the call.
void TBaseDlg::PlaceBaseControls() {
  const int w = ClientWidth(), h = ClientHeight();
  pButtonOk->SetBounds(w - 246, h - 31, 75, 25);
  pButtonCancel->SetBounds(w - 166, h - 31, 75, 25);
  pButtonHelp->SetBounds(w - 86, h - 31, 75, 25);
  pStringGridParam->SetBounds(8, h - 85, w - 16, 44);
  pPanelPreview->SetBounds(w - 158, 8, 150, 150);
}

// A null element is answered with `kPreviewNone`; MakePreviewGroup and PreviewSlide need a real
// one.
int TBaseDlg::PreviewKind() const { return element_ ? element_->GetPreviewKind() : kPreviewNone; }
dt::reference TBaseDlg::MakePreviewGroup() { return element_->MakePreviewGroup(); }
int TBaseDlg::PreviewSlide() { return element_->GetSlideId(); }
std::string TBaseDlg::SlideLibrary() const { return GetLibraryDir() + "Ziru.dtw"; }

void ParamRows::Add(const std::string& caption, std::string value) {
  captions.push_back(caption);
  values.push_back(std::move(value));
}

void ParamRows::Add(int captionId, std::string value) { Add(LoadLibStr(captionId), std::move(value)); }

void ParamRows::Number(int captionId, double value) { Add(captionId, platform::Format("%g", value)); }

// The handlers keep the pointers passed in, so the controls have to live as long as their handlers
// can run. Points 1 and 2 are stored in the element as bases 0 and 1.
void TBaseDlg::BindElementChecks(ui::TCheckBox* axis, ui::TCheckBox* spc, ui::TRadioButton* point1,
                                 ui::TRadioButton* point2) {
  axis->OnClick = [this, axis](ui::TObject*) {
    if (updating) return;
    element_->SetAxis(axis->Checked());
    UpdatePreview();
  };
  spc->OnClick = [this, spc](ui::TObject*) {
    if (!updating) element_->SetSpc(spc->Checked());
  };
  point1->OnClick = [this](ui::TObject*) {
    if (!updating) element_->SetBase(0);
  };
  point2->OnClick = [this](ui::TObject*) {
    if (!updating) element_->SetBase(1);
  };
}

void TBaseDlg::SetParamGrid(const std::vector<int>& captionIds, const std::vector<std::string>& values) {
  std::vector<std::string> captions;
  for (int id : captionIds) captions.push_back(LoadLibStr(id));
  SetParamGrid(captions, values);
}

void TBaseDlg::SetParamGrid(const std::vector<std::string>& captions, const std::vector<std::string>& values) {
  // The longer list sets the number of columns and the shorter is padded with blanks: three
  // captions and two values give a third column with an empty value. The count stays at one or
  // more even for empty lists.
  const int count = static_cast<int>(std::max(captions.size(), values.size()));
  pStringGridParam->SetColCount(std::max(count, 1));
  for (int c = 0; c < count; ++c) {
    const auto at = static_cast<std::size_t>(c);
    pStringGridParam->SetCell(c, 0, at < captions.size() ? captions[at] : std::string());
    pStringGridParam->SetCell(c, 1, at < values.size() ? values[at] : std::string());
  }
}

}  // namespace ziru
