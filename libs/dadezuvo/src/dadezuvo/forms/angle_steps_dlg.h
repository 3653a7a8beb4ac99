#pragma once

#include "dadezuvo/settings/settings_records.h"
#include "appbase/forms/dlg_base.h"

namespace dadezuvo {

// "Параметры групповой линии": the angle steps of the group-line drawing and the dimension C.
class CDlgAngSet final : public appbase::CDlgBase {
 public:
  explicit CDlgAngSet(const CAngleSteps& steps);
  const CAngleSteps& Steps() const { return steps_; }

  static constexpr int kDialogId = 9116;
  static constexpr int kEditObj = 9001, kSpinObj = 9037, kEditLine = 9085, kSpinLine = 9086, kEditDim = 9087,
                       kSpinDim = 9088, kCheckLine = 9040, kCheckObj = 9041, kCheckHotPoint = 9042,
                       kSketch = 9128;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id) override;

 private:
  void EnableSteps();
  CAngleSteps steps_;
};

// Runs the dialog on a copy of the record; on OK the values go back into it.
bool ShowAngleSteps(CAngleSteps& steps);

}  // namespace dadezuvo
