#pragma once

#include <string>

#include "hostapi/types.h"
#include "ui/vcl.h"

namespace ziru {

class CElement;

// Passes the hints and captions of a component and everything it owns through the host's text
// translation.
void TranslateControls(ui::TComponent* component);
// Enables or disables controls, ignoring the null ones.
void EnableControl(bool enable, ui::TControl* control);
void EnableControls(bool enable, ui::TControl* first, ui::TControl* second);

// Grid layout helpers of the library's forms.
void StretchGridColumns(ui::TStringGrid& grid);
void FitGridColumns(ui::TStringGrid& grid, int row);
// The text width of a cell as the grid's font draws it (pixels).
int GridTextWidth(const ui::TStringGrid& grid, const std::string& text);

// A form of the library: its texts go through the host's translation. `locked` is set while the
// preview is built; while `updating` is held the change handlers do nothing.
class TDlg : public ui::TForm {
 public:
  explicit TDlg(ui::TComponent* owner) : ui::TForm(owner) {}
  bool locked = false;
  ui::TUpdating updating;
};

// The base of the element dialogs: OK, Cancel, Help, the parameter grid (captions in row 0, values in
// row 1) and the element's preview drawn by the host. The host's windows are disabled while it lives.
class TBaseDlg : public TDlg {
 public:
  TBaseDlg(ui::TComponent* owner, CElement* element);
  ~TBaseDlg() override;

  void BuildPreview();
  // Rebuilds and repaints the preview, unless the form is not showing or is locked.
  void UpdatePreview();
  void StretchParamGrid();
  void FitParamGrid(int row);
  void ToggleParamGridFit();
  // Puts the captions and values into the grid, one column each, and fits the columns to the values.
  void SetParamGrid(const std::vector<std::string>& captions, const std::vector<std::string>& values);
  dt::reference PreviewGroup() const { return previewGroup_; }
  int PreviewCount() const { return previews_; }

  ui::TButton* pButtonOk;
  ui::TButton* pButtonCancel;
  ui::TButton* pButtonHelp;
  ui::TStringGrid* pStringGridParam;
  ui::TPanel* pPanelPreview;
  ui::TPanel* pPanelPreviewHolder;
  ui::TPaintBox* pPaintBoxPreview;

 protected:
  void OnPaintPreview(ui::TObject* sender);
  void FormKeyDown(ui::TObject* sender, ui::WORD& key, ui::TShiftState shift);
  void pStringGridParamDrawCell(ui::TObject* sender, int col, int row, ui::TRect rect, unsigned state);
  void pStringGridParamMouseDown(ui::TObject* sender, ui::TMouseButton button, ui::TShiftState shift, int x, int y);
  void pStringGridParamDblClick(ui::TObject* sender);
  void pStringGridParamKeyPress(ui::TObject* sender, ui::TChar& key);
  void pStringGridParamMouseMove(ui::TObject* sender, ui::TShiftState shift, int x, int y);
  // Lays the base's controls out for the derived form's client size.
  void PlaceBaseControls();

 private:
  CElement* element_;
  int previewSlide_ = 0;
  dt::reference previewGroup_ = 0;
  int previews_ = 0;
  int mouseX_ = 0, mouseY_ = 0;
};

}  // namespace ziru
