// Dialog 1027 "Степ-болты".
#include "girdex/forms/step_dialog.h"

#include <cmath>
#include <cstdio>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex1/attr_types.h"
#include "girdex1/forms/dialog_kit.h"
#include "girdex1/services.h"
#include "hostapi/draw.h"
#include "hostapi/messages.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "hostapi/validators.h"
#include "girdex/forms/joints/joint_dialog.h"
#include "girdex/members/profile.h"
#include "ui/message_map.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace attr = girdex1::attr;
namespace {

constexpr int kDlgStep = 1027;
constexpr int kHelpStep = 1500;
constexpr int kStepIdDiameter = 2003, kStepIdStep = 2016, kStepIdOffset = 2011, kStepIdApply = 2001,
              kStepIdScale = 2220;
constexpr int kStepCircleStyle = 1;

// Rounded to a whole number, 16.0 as "16". The same form is used to find the diameter in the list,
// so its entries must be written that way.
std::string StepShown(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

}  // namespace

// preview is a reference to the caller's variable: DrawStepBolts replaces the group in it, and
// after the dialog closes the caller finds the current group there.
StepDialog::StepDialog(ui::owl::TWindow* parent, dt::reference picked, dt::reference& preview)
    : LBaseDialog(parent, kDlgStep), preview_(preview) {
  SetCaption("Степ-болты");
  SetClientWidth(330);
  SetClientHeight(150);
  kit::Label(this, this, "Диаметр болтов", {8, 12, 0, 0});
  diameters_ = kit::IdControl<ui::TComboBox>(this, this, kStepIdDiameter, nullptr, {140, 8, 100, 21});
  diameters_->SetStyle(ui::csDropDownList);
  kit::Label(this, this, "Шаг, мм", {8, 42, 0, 0});
  step_ = kit::Edit(this, this, kStepIdStep, {140, 38, 100, 21});
  kit::Label(this, this, "Смещение", {8, 72, 0, 0});
  offset_ = kit::Edit(this, this, kStepIdOffset, {140, 68, 100, 21});
  kit::Button(this, this, 1, "Создать", {8, 112, 75, 25})->SetDefault(true);
  apply_ = kit::Button(this, this, kStepIdApply, "Применить", {88, 112, 75, 25});
  kit::Button(this, this, 2, "Отмена", {168, 112, 75, 25});
  kit::Button(this, this, kStepIdScale, "Масштаб", {248, 112, 75, 25});
  kit::Button(this, this, 9, "Справка", {248, 80, 75, 25});
  const std::vector<Pt> points = LinePoints(picked);
  if (points.size() >= 2) line = {points[0], points[1]};
  // Needed before the validators below, which take the length as their upper limit.
  lineLength = static_cast<float>(std::hypot(line.b.x - line.a.x, line.b.y - line.a.y));
  // The run starts at the lower end; a level line at its first point.
  direction = line.a.y > line.b.y ? 2 : 1;
  // Read once from the resolved marking line and then stored with each bolt, linking the bolts to
  // the member.
  memberId = GetAttrDouble(ResolveMarkingLine(picked), attr::kMemberId);
  // A step of 0 would never leave the line: the step's range starts above it.
  step_->SetValidator(dt::GetValidator(0.001, lineLength, dt::kValidateReal));
  offset_->SetValidator(dt::GetValidator(0, lineLength, dt::kValidateReal));
}

int StepDialog::GetIdTopicHelp() { return kHelpStep; }

// The first preview is drawn from the fields' starting values, so bolts are visible before
// anything is edited. The apply button is then switched off because the drawing matches the
// fields.
void StepDialog::SetupWindow() {
  LBaseDialog::SetupWindow();
  if (FillListFromString(ids::kStrBoltDiameters, *diameters_)) {
    SelectListText(*diameters_, StepShown(diameter));
    step_->SetText(StepShown(step));
    offset_->SetText(StepShown(offset));
  }
  DrawStepBolts();
  apply_->SetEnabled(false);
  settingUp_ = false;
  ConvertLangSource();
}

bool StepDialog::EditsValid(bool report) const { return step_->IsValid(report) && offset_->IsValid(report); }

void StepDialog::DiameterChosen() {
  // GetListValue works on a double while the field is a float. Starting from the present diameter
  // keeps it if the call leaves d unchanged.
  double d = diameter;
  GetListValue(*diameters_, d);
  diameter = static_cast<float>(d);
  apply_->SetEnabled(true);
}

// Stores a valid step and marks the preview as out of date; the drawing waits for Apply or CmOk.
// Invalid text leaves the last valid step in place.
void StepDialog::StepChanged() {
  if (settingUp_ || !step_->IsValid(false)) return;
  step = static_cast<float>(GetEditValue(*step_));
  apply_->SetEnabled(true);
}

void StepDialog::OffsetChanged() {
  if (settingUp_ || !offset_->IsValid(false)) return;
  offset = static_cast<float>(GetEditValue(*offset_));
  apply_->SetEnabled(true);
}

void StepDialog::Apply() {
  if (!EditsValid(true)) return;
  DrawStepBolts();
  apply_->SetEnabled(false);
}

void StepDialog::CmOk() {
  if (!EditsValid(true)) return;
  // An enabled apply button means that fields have changed since the last drawing, so the bolts
  // are redrawn before closing.
  if (apply_->Enabled()) Apply();
  // The group itself stays in the drawing as the result; just its highlight is removed.
  if (preview_ != 0) dt::LightObj(preview_, 0);
  Destroy(IDOK_CODE);
}

// Replaces the preview group with one drawn from the present fields. Apply, CmOk and SetupWindow
// all come through here, so there is one group at a time.
void StepDialog::DrawStepBolts() {
  if (preview_ != 0) {
    dt::LightObj(preview_, 0);
    DeletePreviewGroup(preview_);
    preview_ = 0;
  }
  // The local x axis must run along the line from its starting end. For a = (0, 100) and b = (0,
  // 0) the direction is 2: the origin is b, and turning the downward angle from a to b by 180
  // degrees points the axis up towards a.
  const Pt origin = direction == 2 ? line.b : line.a;
  double angle = SegmentAngle(line);
  if (direction == 2) angle += 180;
  dt::Mtr(origin.x, origin.y, angle, 1.0);
  dt::NewGroup(0);
  std::string path;
  // Without the attribute file no circle is drawn, as a bolt must carry its row. The code still
  // goes on to EndGroup and DeleteMtr, which close what NewGroup and Mtr opened.
  if (girdex1::GETFULLNAME(path, attr::kTypeFile)) {
    for (double p : StepBoltPositions(offset, step, lineLength)) {
      // Positions are distances along the local x axis, so y is 0; Circle takes a radius, hence
      // half the diameter.
      const dt::reference circle = dt::Circle(p, 0, diameter / 2, kStepCircleStyle);
      // Passed on as raw bytes with its size, so the layout of StepBoltRow has to match the
      // attribute's row.
      const StepBoltRow row{memberId, diameter};
      dt::CreateAttrWithRow(circle, dt::AttrKeys{{0, 0, 0, 0}}, kStepBoltKey, path, &row, sizeof row, attr::kPassword);
    }
  } else {
    dt::Error(girdex::Text(ids::kStrNoAttrLibrary));
  }
  preview_ = dt::EndGroup();
  if (preview_ != 0) dt::LightObj(preview_, 1);
  dt::DeleteMtr();
}

void StepDialog::ConnectTable() {
  static const ui::TMessageMap<StepDialog> table = {
      {kStepIdDiameter, ui::TNotify::SelChange, &StepDialog::DiameterChosen},
      {kStepIdStep, ui::TNotify::Change, &StepDialog::StepChanged},
      {kStepIdOffset, ui::TNotify::Change, &StepDialog::OffsetChanged},
      {kStepIdApply, ui::TNotify::Clicked, &StepDialog::Apply},
  };
  table.Connect(*this);
}

}  // namespace girdex
