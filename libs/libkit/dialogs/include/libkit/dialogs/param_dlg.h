#pragma once

#include <string>

#include "hostapi/types.h"
#include "libkit/dialogs/param_grid.h"
#include "ui/button.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/grid.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/types.h"
#include "ui/updating.h"

namespace libkit {

// Passes the hints and captions of a component and everything it owns through the host's text
// translation.
void TranslateControls(ui::TComponent* component);

// A form of a library. `locked` is set while a derived form rebuilds (and while the base builds its
// preview); while `updating` is held its change handlers do nothing (the form is filling its controls).
class TDlg : public ui::TForm {
 public:
  explicit TDlg(ui::TComponent* owner) : ui::TForm(owner) {}
  bool locked = false;
  ui::TUpdating updating;
};

// Where a library's designed form puts the base's controls ({left, top, width, height}).
struct ParamDlgLayout {
  int clientWidth = 0;
  int clientHeight = 0;
  ui::TPlace ok, cancel, help, grid, preview;
};

// The one base of the element parameter dialogs of the libraries: OK, Cancel, Help, the parameter
// grid (row 0 headings, row 1 values) and the preview of the element drawn by the host (a group of
// its own, or a slide of the library). The host's windows are disabled while it lives. Enter moves the
// focus to OK, Esc presses Cancel, F1 Help. A library's dialog base derives from it and answers for
// its element through the preview hooks.
class TParamDlg : public TDlg {
 public:
  static constexpr int kPreviewGroup = 0;
  static constexpr int kPreviewSlide = 1;
  static constexpr int kPreviewNone = 2;

  TParamDlg(ui::TComponent* owner, const ParamDlgLayout& layout, ParamGridStyle gridStyle);
  ~TParamDlg() override;

  void BuildPreview();
  // Rebuilds and repaints the preview, unless the form is not showing or is locked.
  void UpdatePreview();
  void StretchParamGrid() { grid_.Stretch(); }
  // Each column as wide as its text in that row + 10 pixels.
  void FitParamGrid(int row) { grid_.Fit(row); }
  // Each column as wide as its widest text + 10 pixels.
  void FitParamGridToWidest() { grid_.FitToWidest(); }
  // Spread when some columns are out of sight, else fitted (the double click on the headings, space).
  void ToggleParamGridFit() { grid_.Toggle(); }
  dt::reference PreviewGroup() const { return previewGroup_; }
  // How many preview groups were built.
  int PreviewCount() const { return previews_; }

  ui::TButton* pButtonOk;
  ui::TButton* pButtonCancel;
  ui::TButton* pButtonHelp;
  ui::TStringGrid* pStringGridParam;
  ui::TPanel* pPanelPreview;
  ui::TPanel* pPanelPreviewHolder;
  ui::TPaintBox* pPaintBoxPreview;

 protected:
  // The element under edit: its preview kind, a new preview group, its slide, and the library file
  // holding the slide.
  virtual int PreviewKind() const = 0;
  virtual dt::reference MakePreviewGroup() = 0;
  virtual int PreviewSlide() = 0;
  virtual std::string SlideLibrary() const = 0;
  // The first preview, in the host's background colour; the derived base calls it once its hooks
  // answer (at the end of its constructor).
  void StartPreview();

  void OnPaintPreview(ui::TObject* sender);
  void FormKeyDown(ui::TObject* sender, ui::WORD& key, ui::TShiftState shift);

 private:
  ParamGrid grid_;
  int previewSlide_ = 0;
  dt::reference previewGroup_ = 0;
  int previews_ = 0;
};

}  // namespace libkit
