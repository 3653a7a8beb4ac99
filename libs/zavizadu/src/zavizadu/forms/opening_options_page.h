#pragma once

#include "appbase/forms/dlg_base.h"

namespace zavizadu {

class CAmbrasureParam;
class CDlgChSetArmBinder;
class CDlgChSetArmSide;

// The opening's two switches: binding bars (8051) and side bars (8052). Side bars need binding bars:
// switching binding bars off empties and disables the side-bar box, and on again restores what it
// showed.
class CDlgChAsSetArmAmbr : public appbase::CDlgBase2 {
 public:
  static constexpr int kTemplateId = 8055;
  static constexpr int kBinding = 8051, kSide = 8052;

  CDlgChAsSetArmAmbr();

  // The template id; 0 when nothing was made (no record, or a page missing).
  int Create(appbase::CDlgBase& parent, CAmbrasureParam* record, CDlgChSetArmBinder* binding,
             CDlgChSetArmSide* side);
  void SetBindingBars(bool on, bool refresh);
  void OnSideClicked();
  void EnableChecks(bool enable);

 protected:
  bool OnCommand(int id) override;

 private:
  CAmbrasureParam* record_ = nullptr;
  CDlgChSetArmSide* side_ = nullptr;
  CDlgChSetArmBinder* binding_ = nullptr;
};

}  // namespace zavizadu
