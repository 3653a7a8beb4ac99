/*
 * The members edit the Profile behind copy_, a reference, so that object must outlive the dialog.
 * Nothing declared here hands the result back: RunProfileDialog assigns the copy to the member
 * after OK and takes over just its two group references after a cancel. Marking lines taken out
 * are collected in removedLines for that same caller to deal with.
 */
#pragma once

#include <vector>

#include "girdex1/forms/lbase_dialog.h"
#include "girdex/members/profile.h"
#include "ui/owl/controls.h"

namespace girdex {

// Dialog 99 "Профиль": the member's sortament and drawing (page 0), its marking and end cuts (page
// 1) and its part data (page 2), over a work copy; "Применить" redraws the copy.
class TPDialog : public girdex1::LBaseDialog {
 public:
  TPDialog(ui::owl::TWindow* parent, Profile& copy, bool isNew);
  void SetupWindow() override;
  int GetIdTopicHelp() override;
  void CmOk() override;
  void EvMessage(unsigned message, long wParam, long lParam) override;

  // Read by RunProfileDialog after OK, which deletes those of these line objects that still exist;
  // after a cancel the list is ignored.
  std::vector<AddMarkStruct> removedLines;

  void ChooseSize();
  void GradeChanged();
  void ProjectionChanged();
  void FlangeUpClicked();
  void InvisibleClicked();
  void TopViewClicked();
  void RebuildClicked();
  void MarkOffsetChanged();
  void CutChanged();
  void LoadChanged();
  void CoefficientChanged();
  void LineOffsetChanged();
  void AddLine();
  void RemoveLine();
  void Apply();

 protected:
  void ConnectTable() override;

 private:
  double FlangeHeight() const;
  void ShowPage(int page);
  bool PageValid(int page);
  void KindRule();
  void CutRule();
  void ProjectionRule();
  void ShowEnd();
  bool StoreEnd();
  void Changed() { apply_->SetEnabled(true); }

  Profile& copy_;
  bool isNew_;
  int page_ = 0;
  int end_ = 0;
  bool settingUp_ = true;
  // The braces give three empty inner vectors, one per page: an int does not convert implicitly to
  // a vector, so the count constructor is chosen.
  std::vector<std::vector<ui::TControl*>> pages_{3};
  ui::owl::TTabControl* tabs_;
  ui::owl::TTabControl* endTabs_;
  ui::owl::TEdit *title_, *size_, *markOffset_, *lineOffset_, *notch1_, *notch2_, *bevel1_, *bevel2_;
  ui::owl::TEdit *designation_, *name_, *marking_, *quantity_, *load_, *coefficient_;
  ui::TComboBox *grade_, *projection_;
  ui::TCheckBox *flangeUp_, *invisible_, *topView_, *rebuild_;
  ui::TGroupBox* flangeGroup_;
  ui::TListBox* lines_;
  ui::TButton *addLine_, *removeLine_, *apply_;
};

}  // namespace girdex
