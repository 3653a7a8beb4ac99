/*
 * Pans and zooms the host's view from six glyph buttons. SetupWindow reads the view's centre and
 * scale once; after that the button handlers change the dialog's own copies and Apply sends all
 * three values to the host. The pan step lives in the shared configuration object, which the step
 * box updates as the user types.
 */
#include "girdex1/forms/zoom_dialog.h"

#include "girdex1/config/cfg_ranges.h"
#include "girdex1/cfg_file.h"
#include "girdex1/forms/dialog_kit.h"
#include "girdex1/services.h"
#include "hostapi/lang_window.h"
#include "hostapi/validators.h"
#include "hostapi/view_zoom.h"
#include "girdex1/module/resource_ids.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "ui/message_map.h"

namespace girdex1 {
namespace {

constexpr int kStepTextLimit = 50;
constexpr int kGlyphSize = 28;

const ui::TMessageMap<ZoomDialog>& ZoomTable();

}  // namespace

ZoomDialog::ZoomDialog(ui::owl::TWindow* parent) : ui::owl::TDialog(parent, ids::kDlgZoom) {
  SetCaption("Масштабирование");
  SetClientWidth(204);
  SetClientHeight(84);
  const int buttons[] = {ids::kIdZoomIn, ids::kIdZoomOut, ids::kIdLeft, ids::kIdRight, ids::kIdDown, ids::kIdUp};
  // Each button takes 28 pixels plus a gap of 4, so the sixth starts at 168 and ends at 196,
  // leaving the same margin of 8 in the width of 204 as on the left.
  for (int i = 0; i < 6; ++i) {
    auto* b = kit::IdControl<ui::owl::TGlyphButton>(this, this, buttons[i], nullptr,
                                                    {8 + i * (kGlyphSize + 4), 8, kGlyphSize, kGlyphSize});
    // Bitmap ids run consecutively from kBmpZoomIn in the order of the buttons array, so
    // reordering either one swaps the pictures.
    const int bitmap = ids::kBmpZoomIn + i;
    b->SetGlyph(platform::JoinPath(OwnFolder(), "glyph" + std::to_string(bitmap) + ".bmp"), bitmap);
  }
  kit::Label(this, this, "Шаг:", {8, 52, 0, 0});
  step_ = kit::Edit(this, this, ids::kIdStep, {48, 48, 80, 21}, kStepTextLimit);
  step_->SetValidator(dt::GetValidator(kMinZoomStep, kMaxZoomStep, dt::kValidateWhole));
}

void ZoomDialog::ConnectResponses() { ZoomTable().Connect(*this); }

void ZoomDialog::SetupWindow() {
  ui::owl::TDialog::SetupWindow();
  dt::GetZoomScale(x_, y_, scale_);
  // Converts the centre in place, so x_ and y_ hold sheet coordinates from here on and the pan
  // step is added in those units.
  dt::ViewToSheet(x_, y_);
  x0_ = x_;
  y0_ = y_;
  scale0_ = scale_;
  step_->SetText(platform::FormatInt(CfgFile::cfgFile.zoomStep));
  // StepChanged stores only text marked as modified, so the value just loaded does not count as an
  // edit.
  step_->SetModified(false);
  dt::ConvertLangWindow(*this);
}

void ZoomDialog::Destroy(int retValue) {
  // A repeated call finds no window and returns, so the owner is not told twice. The cast gives
  // null for an owner that is no dialog, and then nothing is posted.
  if (!IsWindow()) return;
  if (auto* owner = dynamic_cast<ui::owl::TDialog*>(ParentWindow())) owner->PostMessage(ids::kMsgZoomClosed);
  ui::owl::TDialog::Destroy(retValue);
}

void ZoomDialog::ZoomIn() {
  // Doubling and halving undo each other exactly, so one step in and one out restore the scale.
  scale_ *= 2;
  Apply();
}
void ZoomDialog::ZoomOut() {
  scale_ *= 0.5;
  Apply();
}
void ZoomDialog::Left() {
  // The step is not divided by the scale: with a step of 10, x_ goes from 100 to 90 at any zoom.
  x_ -= CfgFile::cfgFile.zoomStep;
  Apply();
}
void ZoomDialog::Right() {
  x_ += CfgFile::cfgFile.zoomStep;
  Apply();
}
void ZoomDialog::Down() {
  y_ -= CfgFile::cfgFile.zoomStep;
  Apply();
}
void ZoomDialog::Up() {
  y_ += CfgFile::cfgFile.zoomStep;
  Apply();
}

// Sends absolute values, so a view moved by other means since the dialog opened jumps back to this
// centre and scale.
void ZoomDialog::Apply() { dt::ZoomScale(x_, y_, scale_); }

void ZoomDialog::StepChanged() {
  if (step_->Modified() && step_->IsValid(false)) CfgFile::cfgFile.zoomStep = kit::EditWhole(*step_);
}

namespace {

const ui::TMessageMap<ZoomDialog>& ZoomTable() {
  static const ui::TMessageMap<ZoomDialog> table = {
      {ids::kIdZoomIn, ui::TNotify::Clicked, &ZoomDialog::ZoomIn},
      {ids::kIdZoomOut, ui::TNotify::Clicked, &ZoomDialog::ZoomOut},
      {ids::kIdLeft, ui::TNotify::Clicked, &ZoomDialog::Left},
      {ids::kIdRight, ui::TNotify::Clicked, &ZoomDialog::Right},
      {ids::kIdDown, ui::TNotify::Clicked, &ZoomDialog::Down},
      {ids::kIdUp, ui::TNotify::Clicked, &ZoomDialog::Up},
      {ids::kIdStep, ui::TNotify::Change, &ZoomDialog::StepChanged},
  };
  return table;
}

}  // namespace
}  // namespace girdex1
