#pragma once

#include <memory>

#include "zavizadu/forms/commands/element_command.h"
#include "zavizadu/forms/command_frame.h"
#include "zavizadu/base/element_records.h"

namespace zavizadu {

class CDlgChPrmForm;
class CDlgChSetArm;
class CDlgChSetArmBinder;
class CDlgChSetArmSide;
class CDlgChAsSetArmAmbr;

// Command 108: the reinforcement of an opening (framing bars, binding and side bars).
class CDlgAmbrasure : public CElementCommand {
 public:
  static constexpr int kTemplateId = 8049;
  static constexpr int kExit = kCommandExit, kHelp = kCommandHelp;
  static constexpr int kCommand = 108;

  CDlgAmbrasure();
  ~CDlgAmbrasure() override;

  void StoreParams(dt::reference object) override;
  void LoadEditedParams() override;
  void CollectSpecItems() override;
  bool NeedsRebuild() override;
  void EnableChildren(bool enable, int mode) override;
  bool CanClose(bool ok) override;
  // The framing, binding and side bars in the plan, the section across the opening in the front and
  // side views, each with its chains.
  void DrawView(CDlgChShowSld& preview, CFormworkEntry& entry, int view) override;

  // The bar pages and the cover page into the record.
  void ReadPages();
  CAmbrasureParam& Record() { return record_; }
  CDlgChAsSetArmAmbr* OpeningOptions() const { return openingOptions_.get(); }
  CDlgChSetArmSide* SidePage() const { return side_.get(); }

 protected:
  bool OnInitDialog() override;

 private:
  CAmbrasureParam record_;
  CAmbrasureParam initial_;
  std::unique_ptr<CDlgChSetArmSide> side_;
  std::unique_ptr<CDlgChPrmForm> formwork_;
  std::unique_ptr<CDlgChSetArm> long_;
  std::unique_ptr<CDlgChSetArm> trans_;
  std::unique_ptr<CDlgChSetArmBinder> binding_;
  std::unique_ptr<CDlgChAsSetArmAmbr> openingOptions_;
};

CDlgAmbrasure*& CurrentOpeningDialog();

// Whether two opening records build the same reinforcement (view index, nBT, nTB, the remembered
// side-bar state and the catalogue texts aside).
bool SameOpening(const CAmbrasureParam& a, const CAmbrasureParam& b);

// The extents of the open dialog's record (outputs untouched without one).
void GetOpeningExtents(double& a, double& b);

bool RunOpeningCommand();

}  // namespace zavizadu
