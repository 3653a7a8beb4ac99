#pragma once

#include <string>

#include "girdex1/forms/lbase_dialog.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/owl/dialog.h"

// The dialogs of the detailing (400) and of the CNC data preparation (405).
namespace girdex {

class DialogDet : public girdex1::LBaseDialog {
 public:
  explicit DialogDet(ui::owl::TWindow* parent);
  void SetupWindow() override;
  int GetIdTopicHelp() override;
  void CmOk() override;

 private:
  ui::owl::TEdit* folder_;
  ui::TCheckBox *all_, *open_;
};

class DialogDXF : public girdex1::LBaseDialog {
 public:
  explicit DialogDXF(ui::owl::TWindow* parent);
  void SetupWindow() override;
  int GetIdTopicHelp() override;
  void CmOk() override;
  void ChooseFolder();

 protected:
  void ConnectTable() override;

 private:
  std::string chosen_;
  ui::owl::TEdit* folder_;
  ui::TCheckBox* all_;
};

// Each runs its dialog modally: true on OK.
bool RunDetailDialog();
bool RunCncDialog();

}  // namespace girdex
