/*
 * Provides the common base of the element dialogs together with the helpers for translation,
 * enabling and grid layout. The element decides whether its preview is a host group or a slide;
 * BuildPreview obtains it and OnPaintPreview draws it into the holder panel. The form owns the
 * preview group and deletes it on replacement and on destruction. The grid is painted by the form
 * itself, and its columns switch between filling the width and fitting their text. Task access in
 * the host is turned off by the constructor and on again by the destructor, so the form's lifetime
 * brackets that state.
 */
#include "forms/dlg.h"

#include <algorithm>

#include "base/lib_files.h"
#include "element/element.h"
#include "hostapi/dialogs.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"

namespace valvia {
namespace {

constexpr int kDialogTranslationBuffer = 255;
constexpr int kCellInsetX = 4;
constexpr int kHintMargin = 10;

// Empty text counts as not converted, so the callers leave the control's own text in place.
bool Convert(const std::string& text, std::string& out) {
  return !text.empty() && dt::ConvertLibText(text, out, kDialogTranslationBuffer);
}

}  // namespace

void TranslateControls(ui::TComponent* component) {
  if (component == nullptr) return;
  // A component that is not a control has no caption to translate, but its children are still
  // visited below.
  if (auto* control = dynamic_cast<ui::TControl*>(component)) {
    std::string out;
    if (Convert(control->Hint(), out)) control->SetHint(out);
    if (Convert(control->Caption(), out)) control->SetCaption(out);
  }
  for (int i = 0; i < component->ComponentCount(); ++i) TranslateControls(component->Components(i));
}

void EnableControl(bool enable, ui::TControl* control) {
  if (control) control->SetEnabled(enable);
}

void EnableControls(bool enable, ui::TControl* first, ui::TControl* second) {
  EnableControl(enable, first);
  EnableControl(enable, second);
}

int CellTextWidth(const ui::TStringGrid& grid, const std::string& text) {
  ui::TCanvas canvas;
  canvas.Font() = grid.Font();
  return canvas.TextWidth(text);
}

// Divides the client width equally after setting aside one grid line per column. With a width of
// 447, lines of 1 and 11 columns, each gets (447 - 11) / 11 = 39; 440 pixels are then used and the
// last column becomes 46.
void StretchGridColumns(ui::TStringGrid& grid) {
  const int count = grid.ColCount();
  if (count <= 0) return;
  const int width = (grid.ClientWidth() - grid.GridLineWidth() * count) / count;
  grid.SetDefaultColWidth(width);
  for (int c = 0; c < count; ++c) grid.SetColWidth(c, width);
  // The last column takes what the division leaves.
  const int used = width * count + grid.GridLineWidth() * count;
  grid.SetColWidth(count - 1, width + std::max(grid.ClientWidth() - used, 0));
}

// Sets each column to its widest text, heading included, plus the margin. The total may be wider
// or narrower than the grid.
void FitGridColumns(ui::TStringGrid& grid) {
  for (int c = 0; c < grid.ColCount(); ++c) {
    int widest = 0;
    for (int r = 0; r < grid.RowCount(); ++r) widest = std::max(widest, CellTextWidth(grid, grid.Cell(c, r)));
    // The same margin is used by the hint test in the mouse-move handler, so a column fitted here
    // does not count as cut.
    grid.SetColWidth(c, widest + kHintMargin);
  }
}

TBaseDlg::TBaseDlg(ui::TComponent* owner, CElement* element) : TDlg(owner), element_(element) {
  SetName("BaseDlg");
  SetBorderStyle(ui::bsDialog);
  SetKeyPreview(true);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(470);
  SetClientHeight(330);
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "ОК", {224, 296, 75, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {304, 296, 75, 25}, ui::mrCancel);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {384, 296, 75, 25});
  // The call is virtual and is resolved at the click, so a derived dialog's help handler runs
  // although the binding is made here.
  pButtonHelp->OnClick = [this](ui::TObject* sender) { pButtonHelpClick(sender); };
  pStringGridParam = ui::NewControl<ui::TStringGrid>(this, this, "pStringGridParam", {8, 240, 451, 44});
  pStringGridParam->SetColCount(10);
  pStringGridParam->SetRowCount(2);
  pStringGridParam->SetFixedRows(1);
  pStringGridParam->SetFixedCols(0);
  pStringGridParam->SetDefaultColWidth(35);
  pStringGridParam->SetColWidth(0, 75);
  pStringGridParam->SetDefaultRowHeight(16);
  // Default drawing is off, so pStringGridParamDrawCell has to paint both the background and the
  // text of a cell.
  pStringGridParam->SetDefaultDrawing(false);
  pStringGridParam->SetColSizing(true);
  pStringGridParam->OnDrawCell = ui::Bind(this, &TBaseDlg::pStringGridParamDrawCell);
  pStringGridParam->OnMouseDown = ui::Bind(this, &TBaseDlg::pStringGridParamMouseDown);
  pStringGridParam->OnDblClick = ui::Bind(this, &TBaseDlg::pStringGridParamDblClick);
  pStringGridParam->OnKeyPress = ui::Bind(this, &TBaseDlg::pStringGridParamKeyPress);
  pStringGridParam->OnMouseMove = ui::Bind(this, &TBaseDlg::pStringGridParamMouseMove);
  pPanelPreview = ui::NewControl<ui::TPanel>(this, this, "pPanelPreview", {310, 8, 150, 150});
  pPanelPreview->SetBevelOuter(ui::bvLowered);
  pPanelPreviewHolder = ui::NewControl<ui::TPanel>(this, pPanelPreview, "pPanelPreviewHolder", {1, 1, 148, 148});
  pPanelPreviewHolder->SetBevelOuter(ui::bvNone);
  pPaintBoxPreview = ui::NewControl<ui::TPaintBox>(this, pPanelPreviewHolder, "pPaintBoxPreview", {0, 0, 148, 148});
  pPaintBoxPreview->OnPaint = ui::Bind(this, &TBaseDlg::OnPaintPreview);
  OnKeyDown = ui::Bind(this, &TBaseDlg::FormKeyDown);
  // Paired with EnableTaskAccess(1) in the destructor.
  dt::EnableTaskAccess(0);
  // While locked is set, UpdatePreview does nothing, so the first preview is built once and
  // directly.
  locked = true;
  BuildPreview();
  const ui::TColor background = dt::BackgroundColor();
  pPanelPreview->SetColor(background);
  pPanelPreviewHolder->SetColor(background);
  locked = false;
}

TBaseDlg::~TBaseDlg() {
  // The group lives in the host, so its existence is checked there before it is deleted.
  if (previewGroup_ && dt::ExistObj(previewGroup_)) dt::DeleteGroup(previewGroup_);
  dt::EnableTaskAccess(1);
}

// Gets the preview without drawing it. A null element or another preview kind leaves the stored
// handles unchanged.
void TBaseDlg::BuildPreview() {
  if (element_ == nullptr) return;
  switch (element_->GetPreviewKind()) {
    case kPreviewGroup:
      // The previous group is deleted before its handle is overwritten; otherwise nothing would
      // refer to it any more.
      if (previewGroup_ && dt::ExistObj(previewGroup_)) dt::DeleteGroup(previewGroup_);
      previewGroup_ = element_->MakePreviewGroup();
      break;
    case kPreviewSlide:
      previewSlide_ = element_->GetPreviewSlide();
      break;
    default:
      break;
  }
}

void TBaseDlg::UpdatePreview() {
  if (!Visible() || locked) return;
  BuildPreview();
  // Paints at once instead of waiting for the paint box's next paint event.
  OnPaintPreview(this);
}

void TBaseDlg::OnPaintPreview(ui::TObject*) {
  if (element_ == nullptr) return;
  const int kind = element_->GetPreviewKind();
  // A zero handle means there is nothing to draw yet, and the panel keeps its plain background.
  if (kind == kPreviewGroup && previewGroup_) {
    dt::DrawGroupInWindow(previewGroup_, pPanelPreviewHolder->Handle(), pPanelPreviewHolder->Width(),
                          pPanelPreviewHolder->Height());
  } else if (kind == kPreviewSlide && previewSlide_) {
    dt::DrawSlide(pPanelPreviewHolder->Handle(), LibraryModulePath(), previewSlide_);
  }
}

void TBaseDlg::StretchParamGrid() { StretchGridColumns(*pStringGridParam); }
void TBaseDlg::FitParamGrid() { FitGridColumns(*pStringGridParam); }

void TBaseDlg::RefitParamGrid() {
  // Works as a toggle. When some columns are out of sight they are stretched to share the width;
  // when all are visible they are fitted to their text.
  if (pStringGridParam->VisibleColCount() < pStringGridParam->ColCount()) {
    StretchParamGrid();
  } else {
    FitParamGrid();
  }
}

void TBaseDlg::FormKeyDown(ui::TObject*, ui::WORD& key, ui::TShiftState) {
  switch (key) {
    case ui::VK_RETURN:
      if (pButtonOk->CanFocus()) pButtonOk->SetFocus();
      // Zeroing the key marks it as handled, so the focused control does not receive it as well.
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
  canvas.TextOut(rect.Left + kCellInsetX, rect.Top + 1, pStringGridParam->Cell(col, row));
}

void TBaseDlg::pStringGridParamMouseDown(ui::TObject*, ui::TMouseButton, ui::TShiftState, int x, int y) {
  // The double-click event carries no coordinates, so the last press is kept for finding the cell.
  mouseX_ = x;
  mouseY_ = y;
}

void TBaseDlg::pStringGridParamDblClick(ui::TObject*) {
  int col = 0, row = 0;
  pStringGridParam->MouseToCell(mouseX_, mouseY_, col, row);
  // Only a double click on the heading row refits the columns.
  if (row == 0) RefitParamGrid();
}

void TBaseDlg::pStringGridParamKeyPress(ui::TObject*, ui::TChar& key) {
  if (key == U' ') RefitParamGrid();
}

void TBaseDlg::pStringGridParamMouseMove(ui::TObject*, ui::TShiftState, int x, int y) {
  int col = 0, row = 0;
  pStringGridParam->MouseToCell(x, y, col, row);
  const std::string text = col >= 0 ? pStringGridParam->Cell(col, row) : std::string();
  // The full text becomes a hint only when the cell can't show it with the margin: a text of 40 in
  // a column of 45 counts as cut, since 45 < 50.
  const bool cut = col >= 0 && pStringGridParam->ColWidth(col) < CellTextWidth(*pStringGridParam, text) + kHintMargin;
  pStringGridParam->SetHint(cut ? text : std::string());
  pStringGridParam->SetShowHint(cut);
}

}  // namespace valvia
