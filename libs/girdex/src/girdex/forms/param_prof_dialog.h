#pragma once

#include "girdex1/forms/lbase_dialog.h"
#include "ui/owl/controls.h"

namespace girdex {

class Profile;

// Dialog 249 "Параметры профиля" (detail mode): the drawn width and flange thickness, the hole
// diameter and the marking offset of a work copy.
class ParamProfDialog : public girdex1::LBaseDialog {
 public:
  ParamProfDialog(ui::owl::TWindow* parent, Profile& copy);
  void SetupWindow() override;
  void CmOk() override;
  void Changed();

 protected:
  void ConnectTable() override;

 private:
  bool TopView() const;
  bool WebCounts() const;

  Profile& copy_;
  bool settingUp_ = true;
  ui::owl::TEdit *width_, *flange_, *hole_, *cut_, *markOffset_;
};

}  // namespace girdex
