#pragma once

#include "girdex/commands/step_bolts.h"
#include "girdex1/forms/lbase_dialog.h"
#include "hostapi/types.h"
#include "girdex/joints/base/marking_lines.h"
#include "ui/button.h"
#include "ui/combobox.h"
#include "ui/owl/dialog.h"

namespace girdex {

// Dialog 1027 "Степ-болты": diameter, pitch and offset of the step bolts on one marking line, with
// their preview in the command's group.
class StepDialog : public girdex1::LBaseDialog {
 public:
  StepDialog(ui::owl::TWindow* parent, dt::reference line, dt::reference& preview);
  void SetupWindow() override;
  int GetIdTopicHelp() override;
  void CmOk() override;

  void DiameterChosen();
  void StepChanged();
  void OffsetChanged();
  void Apply();
  void DrawStepBolts();

  double memberId = 0;
  float step = 600;
  float diameter = 20;
  float offset = 50;
  int direction = 1;
  Segment line{};
  float lineLength = 0;

 protected:
  void ConnectTable() override;

 private:
  bool EditsValid(bool report) const;

  dt::reference& preview_;
  bool settingUp_ = true;
  ui::TComboBox* diameters_;
  ui::owl::TEdit *step_, *offset_;
  ui::TButton* apply_;
};

}  // namespace girdex
