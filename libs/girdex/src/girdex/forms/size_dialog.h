#pragma once

#include <string>

#include "girdex1/forms/lbase_dialog.h"
#include "girdex/members/profile_tables.h"
#include "ui/owl/controls.h"
#include "ui/panel.h"

namespace girdex {

class Profile;

// Dialog 100 "Выбор профиля": the sortament and the size of a work copy from the profile tables.
class TSDialog : public girdex1::LBaseDialog {
 public:
  TSDialog(ui::owl::TWindow* parent, Profile& copy, ProfileTables& tables);
  void SetupWindow() override;
  int GetIdTopicHelp() override;
  void CmOk() override;

  void FillSizes();
  void ShowAll();
  void TakeSize();
  // The sortament's picture (a slide of the library) in control 134.
  void DrawPicture();

 protected:
  void ConnectTable() override;

 private:
  void SelectSortament();

  Profile& copy_;
  ProfileTables& tables_;
  bool ready_ = false;
  bool taken_ = false;
  ui::TListBox* sortaments_;
  ui::TListBox* sizes_;
  ui::owl::TEdit* height_;
  ui::owl::TEdit* width_;
  ui::owl::TEdit* thickness_;
  ui::TLabel* heightLabel_;
  ui::TLabel* widthLabel_;
  ui::TLabel* thicknessLabel_;
  ui::TPanel* picture_;
};

// The slide of a sortament's picture; 0 for a standard without one.
int SortamentSlide(int gost, bool execution2);

}  // namespace girdex
