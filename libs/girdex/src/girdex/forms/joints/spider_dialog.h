#pragma once

#include <array>

#include "girdex/forms/joints/member_page.h"
#include "girdex/forms/joints/unit_dialog.h"
#include "ui/combobox.h"

namespace girdex {

class SpiderUnit;

// Dialog 1006 "Паук" over a work copy of the joint, in four pages: the joint and its plate, the
// upper pair (profiles 2 and 3), the middle member (profile 1) and the lower pair (4 and 5).
class SpiderUnitDialog : public UnitDialog {
 public:
  SpiderUnitDialog(ui::owl::TWindow* parent, SpiderUnit& unit);
  void SetupWindow() override;
  int GetIdTopicHelp() override;

  void DiameterChosen(int page);
  void NumberChanged(int page);
  void TextsChanged();
  void PlateTextChanged();
  void SteelChosen();
  void EditProfile(int page);
  // The message map's handlers of one page; the hole and bolt lists go to the base's handlers over
  // that page's member page.
  template <int P> void DiameterOn() { DiameterChosen(P); }
  template <int P> void HolesOn() { TakeGroup(P); HolesChosen(); }
  template <int P> void BoltsOn() { TakeGroup(P); BoltsChosen(); }
  template <int P> void NumberOn() { NumberChanged(P); }
  template <int P> void EditOn() { EditProfile(P); }

 protected:
  void ConnectTable() override;

 private:
  // A page that edits one bolt group (pages 1, 2 and 3): its member page (diameter, holes, bolts,
  // the edge as the cut factor, pitch), and for a pair the gap and the member to edit.
  struct GroupPage {
    MemberPage member;
    ui::owl::TEdit* gap = nullptr;
    ui::TComboBox* chooser = nullptr;
  };
  bool PageValid(int page, bool report) override;
  // "Создать" goes on when the last Apply found its page valid (true before any).
  bool ReadyToCreate() override { return lastValid_; }
  // The group page the base's hole handlers work on next.
  void TakeGroup(int page);
  // That group's holes as its page shows them (a pair's total), stored back per member.
  MemberHoles CurrentHoles() const override;
  void StoreHoles(const MemberHoles& m) override;
  void FillGroupPage(int page);

  SpiderUnit& unit_;
  int group_;
  std::array<GroupPage, 4> groups_{};  // index 1..3 used
  ui::owl::TEdit *designation_, *plateDesignation_, *plateMarking_, *thickness_;
  ui::TComboBox* steel_;
};

}  // namespace girdex
