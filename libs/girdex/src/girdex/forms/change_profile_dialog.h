#pragma once

#include <vector>

#include "girdex1/forms/lbase_dialog.h"
#include "girdex/replace/profile_types.h"
#include "ui/button.h"
#include "ui/listbox.h"
#include "ui/owl/dialog.h"

// Dialog 1023 "Замена профилей": the sections the construction uses, the replacements chosen, and
// on OK the members rebuilt with them.
namespace girdex {

class ChangeProfileDialog : public girdex1::LBaseDialog {
 public:
  explicit ChangeProfileDialog(ui::owl::TWindow* parent);
  void SetupWindow() override;
  int GetIdTopicHelp() override;
  void CmOk() override;
  void CmReplace();
  void CmExclude();
  void PairSelected();
  void PairLeft();
  void PairChosenAgain();

  bool CollectUsedTypes();
  const std::vector<ProfileType>& UsedTypes() const { return used_; }
  const std::vector<TypeProf>& Pairs() const { return pairs_; }

 protected:
  void ConnectTable() override;

 private:
  void ShowReplacingType(int pair);
  std::vector<ProfileType> used_;
  std::vector<TypeProf> pairs_;
  ui::TListBox *usedList_, *pairList_;
  ui::owl::TEdit* replacing_;
  ui::TButton* exclude_;
};

// Command 51.
void ReplaceProfilesCommand();

}  // namespace girdex
