#include "libkit/dialogs/param_dlg.h"

#include "hostapi/dialogs.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "libkit/dialogs/dialog_keys.h"

namespace libkit {
namespace {

constexpr int kTranslationBuffer = 255;

bool TranslateText(const std::string& text, std::string& out) {
  return !text.empty() && dt::ConvertLibText(text, out, kTranslationBuffer);
}

}  // namespace

void TranslateControls(ui::TComponent* component) {
  if (component == nullptr) return;
  if (auto* control = dynamic_cast<ui::TControl*>(component)) {
    std::string out;
    if (TranslateText(control->Hint(), out)) control->SetHint(out);
    if (TranslateText(control->Caption(), out)) control->SetCaption(out);
  }
  for (int i = 0; i < component->ComponentCount(); ++i) TranslateControls(component->Components(i));
}

TParamDlg::TParamDlg(ui::TComponent* owner, const ParamDlgLayout& layout, ParamGridStyle gridStyle) : TDlg(owner) {
  SetName("BaseDlg");
  SetBorderStyle(ui::bsDialog);
  SetKeyPreview(true);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(layout.clientWidth);
  SetClientHeight(layout.clientHeight);
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "ОК", layout.ok, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", layout.cancel, ui::mrCancel);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", layout.help);
  pStringGridParam = ui::NewControl<ui::TStringGrid>(this, this, "pStringGridParam", layout.grid);
  pStringGridParam->SetColCount(10);
  pStringGridParam->SetRowCount(2);
  pStringGridParam->SetFixedRows(1);
  pStringGridParam->SetFixedCols(0);
  pStringGridParam->SetDefaultColWidth(35);
  pStringGridParam->SetColWidth(0, 75);
  pStringGridParam->SetDefaultRowHeight(16);
  pStringGridParam->SetDefaultDrawing(false);
  pStringGridParam->SetColSizing(true);
  grid_.Attach(pStringGridParam, gridStyle);
  pPanelPreview = ui::NewControl<ui::TPanel>(this, this, "pPanelPreview", layout.preview);
  pPanelPreview->SetBevelOuter(ui::bvLowered);
  pPanelPreviewHolder = ui::NewControl<ui::TPanel>(this, pPanelPreview, "pPanelPreviewHolder", {1, 1, 148, 148});
  pPanelPreviewHolder->SetBevelOuter(ui::bvNone);
  pPaintBoxPreview = ui::NewControl<ui::TPaintBox>(this, pPanelPreviewHolder, "pPaintBoxPreview", {0, 0, 148, 148});
  pPaintBoxPreview->OnPaint = ui::Bind(this, &TParamDlg::OnPaintPreview);
  OnKeyDown = ui::Bind(this, &TParamDlg::FormKeyDown);
  dt::EnableTaskAccess(0);
}

TParamDlg::~TParamDlg() {
  if (previewGroup_ != 0 && dt::ExistObj(previewGroup_)) dt::DeleteGroup(previewGroup_);
  dt::EnableTaskAccess(1);
}

void TParamDlg::StartPreview() {
  locked = true;
  BuildPreview();
  const ui::TColor background = dt::BackgroundColor();
  pPanelPreview->SetColor(background);
  pPanelPreviewHolder->SetColor(background);
  locked = false;
}

void TParamDlg::BuildPreview() {
  switch (PreviewKind()) {
    case kPreviewGroup:
      if (previewGroup_ != 0 && dt::ExistObj(previewGroup_)) dt::DeleteGroup(previewGroup_);
      previewGroup_ = MakePreviewGroup();
      ++previews_;
      break;
    case kPreviewSlide:
      previewSlide_ = PreviewSlide();
      break;
    default:
      break;
  }
}

void TParamDlg::UpdatePreview() {
  if (!Visible() || locked) return;
  BuildPreview();
  OnPaintPreview(this);
}

void TParamDlg::OnPaintPreview(ui::TObject*) {
  const int kind = PreviewKind();
  if (kind == kPreviewGroup && previewGroup_ != 0) {
    dt::DrawGroupInWindow(previewGroup_, pPanelPreviewHolder->Handle(), pPanelPreviewHolder->Width(),
                          pPanelPreviewHolder->Height());
  } else if (kind == kPreviewSlide && previewSlide_ != 0) {
    dt::DrawSlide(pPanelPreviewHolder->Handle(), SlideLibrary(), previewSlide_);
  }
}

void TParamDlg::FormKeyDown(ui::TObject*, ui::WORD& key, ui::TShiftState) {
  libkit::DialogKeyDown(key, pButtonOk, pButtonCancel, pButtonHelp);
}

}  // namespace libkit
