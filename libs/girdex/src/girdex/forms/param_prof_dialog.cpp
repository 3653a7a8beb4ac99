// Dialog 249 "Параметры профиля".
#include "girdex/forms/param_prof_dialog.h"

#include <cstdio>

#include "girdex/base/records.h"
#include "girdex1/forms/dialog_kit.h"
#include "hostapi/objects.h"
#include "hostapi/validators.h"
#include "girdex/members/profile.h"
#include "girdex/members/sortament.h"
#include "ui/message_map.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

constexpr int kDlgParamProf = 249;
constexpr int kParamIdWidth = 250, kParamIdFlange = 251, kParamIdHole = 252, kParamIdCut = 2024,
              kParamIdMarkOffset = 2125;
constexpr double kParamSizeMax = 1000;

// Six significant digits without trailing zeros: 12.50 gives "12.5" and 1000 gives "1000".
std::string ParamShown(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

ParamProfDialog::ParamProfDialog(ui::owl::TWindow* parent, Profile& copy)
    : LBaseDialog(parent, kDlgParamProf), copy_(copy) {
  SetCaption("Параметры профиля");
  SetClientWidth(300);
  SetClientHeight(196);
  kit::Label(this, this, "Ширина профиля", {8, 12, 0, 0});
  width_ = kit::Edit(this, this, kParamIdWidth, {180, 8, 110, 21});
  kit::Label(this, this, "Ширина полки", {8, 40, 0, 0});
  flange_ = kit::Edit(this, this, kParamIdFlange, {180, 36, 110, 21});
  kit::Label(this, this, "Диаметр отверстий", {8, 68, 0, 0});
  hole_ = kit::Edit(this, this, kParamIdHole, {180, 64, 110, 21});
  kit::Label(this, this, "Размер обреза", {8, 96, 0, 0});
  cut_ = kit::Edit(this, this, kParamIdCut, {180, 92, 110, 21});
  kit::Label(this, this, "Риска, мм", {8, 124, 0, 0});
  markOffset_ = kit::Edit(this, this, kParamIdMarkOffset, {180, 120, 110, 21});
  kit::Button(this, this, 1, "ОК", {8, 162, 85, 25})->SetDefault(true);
  kit::Button(this, this, 2, "Отмена", {106, 162, 85, 25});
  kit::Button(this, this, 9, "Справка", {204, 162, 85, 25});
  // These four edits share the range 0 to 1000, and CmOk checks the same four before it closes.
  for (ui::owl::TEdit* e : {width_, flange_, hole_, markOffset_})
    e->SetValidator(dt::GetValidator(0, kParamSizeMax, dt::kValidateReal));
}

bool ParamProfDialog::TopView() const { return (copy_.block.flags & profile_flag::kTopView) != 0; }

// Decides which block field the flange edit stands for. An I-beam or a channel seen from the top
// uses webThickness; the other kinds, and those two in other views, use thickness. SetupWindow and
// Changed must both ask here, or a value would be shown from one field and stored in the other.
bool ParamProfDialog::WebCounts() const {
  const int kind = ProfileKind(copy_.block.gost);
  return (kind == kKindIBeam || kind == kKindChannel) && TopView();
}

// The edits are filled while settingUp_ is still true. Changed reads all four edits at once, so a
// notification from the first SetText would otherwise store edits that are not filled yet.
void ParamProfDialog::SetupWindow() {
  LBaseDialog::SetupWindow();
  const ProfileStruct& b = copy_.block;
  width_->SetText(ParamShown(TopView() ? b.width : b.height));
  flange_->SetText(ParamShown(WebCounts() ? b.webThickness : b.thickness));
  hole_->SetText(ParamShown(b.holeDiameter));
  cut_->SetText("0");
  markOffset_->SetText(ParamShown(b.markOffset));
  settingUp_ = false;
  ConvertLangSource();
}

// One handler for four edits: whichever changed, all the valid ones are stored again. An edit
// whose text is invalid at the moment, such as a half-typed number, leaves its field at the last
// valid value. IsValid(false) keeps this check quiet while the user types.
void ParamProfDialog::Changed() {
  if (settingUp_) return;
  ProfileStruct& b = copy_.block;
  // The block is packed: each field is written by value.
  if (width_->IsValid(false)) {
    const float v = static_cast<float>(kit::EditNumber(*width_));
    // The same choice as in SetupWindow: the top view shows width, other views height.
    if (TopView())
      b.width = v;
    else
      b.height = v;
  }
  if (flange_->IsValid(false)) {
    const float v = static_cast<float>(kit::EditNumber(*flange_));
    if (WebCounts())
      b.webThickness = v;
    else
      b.thickness = v;
  }
  if (hole_->IsValid(false)) b.holeDiameter = static_cast<float>(kit::EditNumber(*hole_));
  if (markOffset_->IsValid(false)) b.markOffset = static_cast<float>(kit::EditNumber(*markOffset_));
}

// Stops at the first invalid edit with a report and keeps the dialog open. The block is already up
// to date from Changed, so what remains is to redraw the copy.
void ParamProfDialog::CmOk() {
  for (ui::owl::TEdit* e : {width_, flange_, hole_, markOffset_})
    if (!e->IsValid(true)) return;
  // The old groups go before the new ones are built from the edited block. This replaces drawing
  // objects, not just data, which is why the caller must take the group references from the copy.
  copy_.DeleteGroups(true);
  copy_.BuildHoles(false);
  // A reference of 0 means there is no such group, so there is nothing to highlight.
  if (copy_.outlineGroup != 0) dt::LightObj(copy_.outlineGroup, 1);
  if (copy_.holeGroup != 0) dt::LightObj(copy_.holeGroup, 1);
  Destroy(IDOK_CODE);
}

void ParamProfDialog::ConnectTable() {
  // Built once, on the first call, and shared by later dialogs; Connect ties it to this instance.
  static const ui::TMessageMap<ParamProfDialog> table = {
      {kParamIdWidth, ui::TNotify::Change, &ParamProfDialog::Changed},
      {kParamIdFlange, ui::TNotify::Change, &ParamProfDialog::Changed},
      {kParamIdHole, ui::TNotify::Change, &ParamProfDialog::Changed},
      {kParamIdMarkOffset, ui::TNotify::Change, &ParamProfDialog::Changed},
  };
  table.Connect(*this);
}

}  // namespace girdex
