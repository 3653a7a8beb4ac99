/*
 * Provides the common base of the element dialogs: the buttons, a parameter grid, a preview and
 * the helpers that translate controls and size grid columns. The preview works in two stages:
 * BuildPreview makes a host group or picks a slide, and OnPaintPreview draws whatever was built
 * last. UpdatePreview runs both, but does nothing while the dialog is hidden or locked. The grid
 * is painted by the dialog's own handler, and its columns switch between filling the grid and
 * fitting their captions.
 */
#include "forms/dlg.h"

#include <algorithm>

#include "base/element.h"
#include "base/library_files.h"
#include "hostapi/dialogs.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"

namespace ziru {
namespace {

constexpr int kTranslationBuffer = 255;
constexpr int kGridCellInset = 4;
constexpr int kGridTextMargin = 10;

// False for empty text or when the host converts nothing; the callers then leave the control's
// text as it is.
bool TranslateText(const std::string& text, std::string& out) {
  return !text.empty() && dt::ConvertLibText(text, out, kTranslationBuffer);
}

}  // namespace

// Walks the component and, recursively, the components listed under it. One that is not a control
// has no text to translate, but its children are still visited.
void TranslateControls(ui::TComponent* component) {
  if (component == nullptr) return;
  if (auto* control = dynamic_cast<ui::TControl*>(component)) {
    std::string out;
    if (TranslateText(control->Hint(), out)) control->SetHint(out);
    if (TranslateText(control->Caption(), out)) control->SetCaption(out);
  }
  for (int i = 0; i < component->ComponentCount(); ++i) TranslateControls(component->Components(i));
}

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

// Measures on a separate canvas given the grid's font, so the width fits the grid's text without
// touching the canvas it paints on.
int GridTextWidth(const ui::TStringGrid& grid, const std::string& text) {
  ui::TCanvas canvas;
  canvas.Font() = grid.Font();
  return canvas.TextWidth(text);
}

// Shares the client width less the grid lines equally. With 434 pixels, ten columns and one-pixel
// lines, each gets (434 - 10) / 10 = 42, and the last takes the remaining 4 as well, making 46.
void StretchGridColumns(ui::TStringGrid& grid) {
  const int count = grid.ColCount();
  if (count <= 0) return;
  const int width = (grid.ClientWidth() - grid.GridLineWidth() * count) / count;
  grid.SetDefaultColWidth(width);
  for (int c = 0; c < count; ++c) grid.SetColWidth(c, width);
  // The last column takes what the division leaves.
  const int rest = grid.ClientWidth() - grid.GridLineWidth() * count - width * count;
  if (rest > 0) grid.SetColWidth(count - 1, width + rest);
}

void FitGridColumns(ui::TStringGrid& grid, int row) {
  for (int c = 0; c < grid.ColCount(); ++c) grid.SetColWidth(c, GridTextWidth(grid, grid.Cell(c, row)) + kGridTextMargin);
}

// Builds the shared controls at the default size of 450 by 411. The element may be null, in which
// case no preview is built or painted. The element is not deleted here, so it must outlive the
// dialog.
TBaseDlg::TBaseDlg(ui::TComponent* owner, CElement* element) : TDlg(owner), element_(element) {
  SetName("BaseDlg");
  SetBorderStyle(ui::bsDialog);
  // Lets the form see keys before the focused control, which FormKeyDown needs for Enter, Escape
  // and F1.
  SetKeyPreview(true);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(450);
  SetClientHeight(411);
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "ОК", {204, 380, 75, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {284, 380, 75, 25}, ui::mrCancel);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {364, 380, 75, 25});
  pStringGridParam = ui::NewControl<ui::TStringGrid>(this, this, "pStringGridParam", {8, 326, 434, 44});
  pStringGridParam->SetColCount(10);
  pStringGridParam->SetRowCount(2);
  pStringGridParam->SetFixedRows(1);
  pStringGridParam->SetFixedCols(0);
  pStringGridParam->SetDefaultColWidth(35);
  pStringGridParam->SetColWidth(0, 75);
  pStringGridParam->SetDefaultRowHeight(16);
  // With default drawing off, the cells' background and text come from pStringGridParamDrawCell.
  pStringGridParam->SetDefaultDrawing(false);
  pStringGridParam->SetColSizing(true);
  pStringGridParam->SetShowHint(true);
  pStringGridParam->OnDrawCell = ui::Bind(this, &TBaseDlg::pStringGridParamDrawCell);
  pStringGridParam->OnMouseDown = ui::Bind(this, &TBaseDlg::pStringGridParamMouseDown);
  pStringGridParam->OnDblClick = ui::Bind(this, &TBaseDlg::pStringGridParamDblClick);
  pStringGridParam->OnKeyPress = ui::Bind(this, &TBaseDlg::pStringGridParamKeyPress);
  pStringGridParam->OnMouseMove = ui::Bind(this, &TBaseDlg::pStringGridParamMouseMove);
  pPanelPreview = ui::NewControl<ui::TPanel>(this, this, "pPanelPreview", {292, 8, 150, 150});
  pPanelPreview->SetBevelOuter(ui::bvLowered);
  pPanelPreviewHolder = ui::NewControl<ui::TPanel>(this, pPanelPreview, "pPanelPreviewHolder", {1, 1, 148, 148});
  pPanelPreviewHolder->SetBevelOuter(ui::bvNone);
  pPaintBoxPreview = ui::NewControl<ui::TPaintBox>(this, pPanelPreviewHolder, "pPaintBoxPreview", {0, 0, 148, 148});
  pPaintBoxPreview->OnPaint = ui::Bind(this, &TBaseDlg::OnPaintPreview);
  OnKeyDown = ui::Bind(this, &TBaseDlg::FormKeyDown);
  // Paired with the call in the destructor that turns task access back on, so it lasts as long as
  // the dialog.
  dt::EnableTaskAccess(0);
  // While this is set UpdatePreview returns at once, so a change event during set-up cannot
  // rebuild the preview.
  locked = true;
  BuildPreview();
  const ui::TColor background = dt::BackgroundColor();
  pPanelPreview->SetColor(background);
  pPanelPreviewHolder->SetColor(background);
  locked = false;
}

TBaseDlg::~TBaseDlg() {
  // The host may already have dropped the group, so its existence is checked before deletion.
  if (previewGroup_ != 0 && dt::ExistObj(previewGroup_)) dt::DeleteGroup(previewGroup_);
  dt::EnableTaskAccess(1);
}

// Places the controls from the right and bottom edges, for use after the client size has changed.
// At 450 by 411 it gives the constructor's positions: the OK button at 450 - 246 = 204 and 411 -
// 31 = 380.
void TBaseDlg::PlaceBaseControls() {
  const int w = ClientWidth(), h = ClientHeight();
  pButtonOk->SetBounds(w - 246, h - 31, 75, 25);
  pButtonCancel->SetBounds(w - 166, h - 31, 75, 25);
  pButtonHelp->SetBounds(w - 86, h - 31, 75, 25);
  pStringGridParam->SetBounds(8, h - 85, w - 16, 44);
  pPanelPreview->SetBounds(w - 158, 8, 150, 150);
}

void TBaseDlg::BuildPreview() {
  if (element_ == nullptr) return;
  switch (element_->GetPreviewKind()) {
    case kPreviewGroup:
      // The old group is deleted before its reference is overwritten; otherwise it would stay in
      // the host with nothing left to delete it.
      if (previewGroup_ != 0 && dt::ExistObj(previewGroup_)) dt::DeleteGroup(previewGroup_);
      previewGroup_ = element_->MakePreviewGroup();
      ++previews_;
      break;
    case kPreviewSlide:
      previewSlide_ = element_->GetSlideId();
      break;
    default:
      break;
  }
}

// Paints directly after building instead of waiting for the next paint event.
void TBaseDlg::UpdatePreview() {
  if (!Visible() || locked) return;
  BuildPreview();
  OnPaintPreview(this);
}

// Draws what BuildPreview left behind and builds nothing itself. A zero group or slide leaves the
// panel as it is.
void TBaseDlg::OnPaintPreview(ui::TObject*) {
  if (element_ == nullptr) return;
  const int kind = element_->GetPreviewKind();
  if (kind == kPreviewGroup && previewGroup_ != 0) {
    dt::DrawGroupInWindow(previewGroup_, pPanelPreviewHolder->Handle(), pPanelPreviewHolder->Width(),
                          pPanelPreviewHolder->Height());
  } else if (kind == kPreviewSlide && previewSlide_ != 0) {
    dt::DrawSlide(pPanelPreviewHolder->Handle(), GetLibraryDir() + "Ziru.dtw", previewSlide_);
  }
}

// The longer list sets the number of columns, and the shorter one is padded with empty cells,
// which also clears text from an earlier call. The grid keeps at least one column even when both
// lists are empty.
void TBaseDlg::SetParamGrid(const std::vector<std::string>& captions, const std::vector<std::string>& values) {
  const int count = static_cast<int>(std::max(captions.size(), values.size()));
  pStringGridParam->SetColCount(std::max(count, 1));
  for (int c = 0; c < count; ++c) {
    const auto at = static_cast<std::size_t>(c);
    pStringGridParam->SetCell(c, 0, at < captions.size() ? captions[at] : std::string());
    pStringGridParam->SetCell(c, 1, at < values.size() ? values[at] : std::string());
  }
}

void TBaseDlg::StretchParamGrid() { StretchGridColumns(*pStringGridParam); }
void TBaseDlg::FitParamGrid(int row) { FitGridColumns(*pStringGridParam, row); }

// The present state is read from the grid, not from a stored flag: if some columns are out of view
// they are stretched to fit, otherwise they are sized to the captions in row 0.
void TBaseDlg::ToggleParamGridFit() {
  if (pStringGridParam->VisibleColCount() < pStringGridParam->ColCount()) StretchParamGrid();
  else FitParamGrid(0);
}

void TBaseDlg::FormKeyDown(ui::TObject*, ui::WORD& key, ui::TShiftState) {
  switch (key) {
    case ui::VK_RETURN:
      // Enter moves the focus to the OK button without pressing it, so the dialog stays open.
      // Setting the key to 0 marks it as handled, as in the other cases.
      if (pButtonOk->CanFocus()) pButtonOk->SetFocus();
      key = 0;
      break;
    case ui::VK_ESCAPE:
      pButtonCancel->Click();
      key = 0;
      break;
    case ui::VK_F1:
      pButtonHelp->Click();
      key = 0;
      break;
    default:
      break;
  }
}

void TBaseDlg::pStringGridParamDrawCell(ui::TObject*, int col, int row, ui::TRect rect, unsigned) {
  ui::TCanvas& canvas = pStringGridParam->Canvas();
  canvas.Brush().Color = row == 0 ? ui::clBtnFace : ui::clWindow;
  canvas.FillRect(rect);
  canvas.TextOut(rect.Left + kGridCellInset, rect.Top + 1, pStringGridParam->Cell(col, row));
}

// The double-click event carries no position, so the last press is remembered for
// pStringGridParamDblClick.
void TBaseDlg::pStringGridParamMouseDown(ui::TObject*, ui::TMouseButton, ui::TShiftState, int x, int y) {
  mouseX_ = x;
  mouseY_ = y;
}

void TBaseDlg::pStringGridParamDblClick(ui::TObject*) {
  int col = 0, row = 0;
  pStringGridParam->MouseToCell(mouseX_, mouseY_, col, row);
  if (row == 0) ToggleParamGridFit();
}

void TBaseDlg::pStringGridParamKeyPress(ui::TObject*, ui::TChar& key) {
  if (key == U' ') ToggleParamGridFit();
}

// Offers a caption as a hint when its column is too narrow to show it whole. Cells below the
// caption row, and places outside the grid, clear the hint.
void TBaseDlg::pStringGridParamMouseMove(ui::TObject*, ui::TShiftState, int x, int y) {
  int col = -1, row = -1;
  pStringGridParam->MouseToCell(x, y, col, row);
  const std::string text = col >= 0 && row == 0 ? pStringGridParam->Cell(col, row) : std::string();
  // Uses the same margin as FitGridColumns, so a column fitted to its caption counts as wide
  // enough: a 60-pixel caption needs 70, and it is cut at 69.
  const bool cut = !text.empty() && GridTextWidth(*pStringGridParam, text) + kGridTextMargin > pStringGridParam->ColWidth(col);
  pStringGridParam->SetHint(cut ? text : std::string());
}

}  // namespace ziru
