#pragma once

#include "zavizadu/forms/commands/formwork/formwork_page.h"

namespace zavizadu {

class CSkeletonParam;

// The formwork page of the cage: its sizes and covers lay the cage's pieces out again.
class CDlgChPrmFormCage : public CDlgChPrmForm {
 public:
  CDlgChPrmFormCage();

  void InitSubPage() override;
  void OnDimensionsChanged(int axis) override;
  void OnCoverChanged(bool first, bool refresh) override;

  // The cage record the parameters page edits, and whether it is an edited object's.
  CSkeletonParam* cage = nullptr;
  bool editing = false;
};

}  // namespace zavizadu
