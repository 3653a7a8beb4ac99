#pragma once

#include <array>
#include <vector>

#include "girdex/dialogs/joints/joint_dialog.h"
#include "ui/button.h"
#include "ui/combobox.h"

namespace girdex {

class SpiderUnit;

// Dialog 1006 "Паук" over a work copy of the joint, in four pages: the joint and its plate, the
// upper pair (profiles 2 and 3), the middle member (profile 1) and the lower pair (4 and 5).
class SpiderUnitDialog : public JointDialog {
 public:
  SpiderUnitDialog(ui::owl::TWindow* parent, SpiderUnit& unit);
  void SetupWindow() override;
  int GetIdTopicHelp() override;
  void CmOk() override;

  void DiameterChosen(int page);
  void HolesChosen(int page);
  void BoltsChosen(int page);
  void NumberChanged(int page);
  void TextsChanged();
  void PlateTextChanged();
  void SteelChosen();
  void EditProfile(int page);
  void Apply();
  // The message map's handlers of one page.
  template <int P> void DiameterOn() { DiameterChosen(P); }
  template <int P> void HolesOn() { HolesChosen(P); }
  template <int P> void BoltsOn() { BoltsChosen(P); }
  template <int P> void NumberOn() { NumberChanged(P); }
  template <int P> void EditOn() { EditProfile(P); }

 protected:
  void ConnectTable() override;

 private:
  // The controls of a page that edits one bolt group (pages 1, 2 and 3).
  struct GroupPage {
    ui::TComboBox *diameter = nullptr, *holes = nullptr, *bolts = nullptr, *chooser = nullptr;
    ui::owl::TEdit *edge = nullptr, *gap = nullptr, *pitch = nullptr;
  };
  void ShowPage(int page);
  bool PageValid(int page, bool report);
  void Changed() override;
  void FillGroupPage(int page);

  SpiderUnit& unit_;
  bool leaderStale_ = false;
  bool lastValid_ = true;
  int page_ = 0;
  std::array<std::vector<ui::TControl*>, 4> pages_;
  std::array<GroupPage, 4> groups_{};  // index 1..3 used
  ui::owl::TTabControl* tabs_;
  ui::owl::TEdit *designation_, *plateDesignation_, *plateMarking_, *thickness_;
  ui::TComboBox* steel_;
  ui::TButton* apply_;
};

}  // namespace girdex
