#pragma once

#include <string>

#include "girdex1/forms/lbase_dialog.h"
#include "girdex1/records.h"
#include "ui/owl/controls.h"

namespace girdex1 {

// Dialog 1013 "Общие данные проекта": the project designation, the bolt standard, the working folder
// and a comment, over a work copy of the project data.
class CfgDialog : public LBaseDialog {
 public:
  CfgDialog(ui::owl::TWindow* parent, BaseData& data);
  void SetupWindow() override;
  int GetIdTopicHelp() override;
  void CmOk() override;

  void NameChanged();
  void CommentChanged();
  void GostClicked();
  void OstClicked();
  void ChooseFolder();

  std::string folder;

 protected:
  void ConnectTable() override;

 private:
  BaseData& data_;
  BaseData copy_;
  ui::owl::TEdit* name_;
  ui::owl::TEdit* comment_;
  ui::owl::TEdit* folder_;
  ui::TRadioButton* gost_;
  ui::TRadioButton* ost_;
};

}  // namespace girdex1
