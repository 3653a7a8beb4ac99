#pragma once

#include "hostapi/types.h"
#include "ui/vcl.h"
#include "validedit/validedit.h"

namespace valvia {

class CElement;

// Passes the hints and captions of a component and everything it owns through the host's text
// translation.
void TranslateControls(ui::TComponent* component);
// Enables or disables controls, ignoring the null ones.
void EnableControl(bool enable, ui::TControl* control);
void EnableControls(bool enable, ui::TControl* first, ui::TControl* second);

// A form of the library. `locked` is set while a derived form rebuilds; while `updating` is held its
// change handlers do nothing (the form is filling its controls).
class TDlg : public ui::TForm {
 public:
  explicit TDlg(ui::TComponent* owner) : ui::TForm(owner) {}
  bool locked = false;
  ui::TUpdating updating;
};

// The base of the element dialogs: OK, Cancel, Help, the parameter grid (one heading row) and the
// preview of the element drawn by the host. Enter moves the focus to OK, Esc presses Cancel, F1 Help.
class TBaseDlg : public TDlg {
 public:
  TBaseDlg(ui::TComponent* owner, CElement* element);
  ~TBaseDlg() override;

  void BuildPreview();
  // Rebuilds and repaints the preview, unless the form is not showing or is locked.
  void UpdatePreview();
  void StretchParamGrid();
  void FitParamGrid();
  dt::reference PreviewGroup() const { return previewGroup_; }
  CElement* Element() const { return element_; }

  ui::TButton* pButtonOk;
  ui::TButton* pButtonCancel;
  ui::TButton* pButtonHelp;
  ui::TStringGrid* pStringGridParam;
  ui::TPanel* pPanelPreview;
  ui::TPanel* pPanelPreviewHolder;
  ui::TPaintBox* pPaintBoxPreview;

  virtual void pButtonHelpClick(ui::TObject*) {}

 protected:
  void OnPaintPreview(ui::TObject* sender);
  void FormKeyDown(ui::TObject* sender, ui::WORD& key, ui::TShiftState shift);
  void pStringGridParamDrawCell(ui::TObject* sender, int col, int row, ui::TRect rect, unsigned state);
  void pStringGridParamMouseDown(ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift, int x, int y);
  void pStringGridParamDblClick(ui::TObject* sender);
  void pStringGridParamKeyPress(ui::TObject* sender, ui::TChar& key);
  void pStringGridParamMouseMove(ui::TObject* sender, ui::TShiftState shift, int x, int y);

 private:
  void RefitParamGrid();
  CElement* element_;
  int previewSlide_ = 0;
  dt::reference previewGroup_ = 0;
  int mouseX_ = 0, mouseY_ = 0;
};

// Grid layout helpers of the library's forms.
void StretchGridColumns(ui::TStringGrid& grid);
void FitGridColumns(ui::TStringGrid& grid);
// The text width of a cell as the grid's font draws it (pixels).
int CellTextWidth(const ui::TStringGrid& grid, const std::string& text);

}  // namespace valvia
