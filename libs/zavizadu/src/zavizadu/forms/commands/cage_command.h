#pragma once

#include <memory>

#include "zavizadu/forms/commands/element_command.h"
#include "zavizadu/forms/command_frame.h"
#include "zavizadu/base/element_records.h"

namespace zavizadu {

class CDlgChPrmFormCage;
class CDlgChPrmScelet;

// Command 102: a reinforcement cage, pieces of transverse bars along longitudinal and side bars.
class CDlgSkeleton : public CElementCommand {
 public:
  static constexpr int kTemplateId = 8045;
  static constexpr int kExit = kCommandExit, kHelp = kCommandHelp;
  static constexpr int kCommand = 102;

  CDlgSkeleton();
  ~CDlgSkeleton() override;

  void StoreParams(dt::reference object) override;
  void LoadEditedParams() override;
  void CollectSpecItems() override;
  bool NeedsRebuild() override;
  void EnableChildren(bool enable, int mode) override;
  bool CanClose(bool ok) override;
  // The plan and the front view piece by piece, the cross section in the side view, each with its chains.
  void DrawView(CDlgChShowSld& preview, CFormworkEntry& entry, int view) override;

  // The cover page into the record (the grid writes the rest as it is edited).
  void ReadPages();
  CSkeletonParam& Record() { return record_; }

 protected:
  bool OnInitDialog() override;

 private:
  CSkeletonParam record_;
  CSkeletonParam initial_;
  std::unique_ptr<CDlgChPrmFormCage> formwork_;
  std::unique_ptr<CDlgChPrmScelet> cage_;
};

// Whether two cage records build the same cage (view index and catalogue texts aside).
bool SameCage(const CSkeletonParam& a, const CSkeletonParam& b);

bool RunSkeletonDialog();

}  // namespace zavizadu
