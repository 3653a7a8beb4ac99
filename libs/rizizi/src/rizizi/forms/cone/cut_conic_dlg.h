#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "rizizi/base/resource_ids.h"
#include "rizizi/cone/cut_conic.h"
#include "rizizi/forms/cone/frustum_form.h"

namespace rizizi {

// The parameter form of the conical branch pipe, type 1.
class TCutConDlg : public TFrustumForm<TCutConDlg, CCutConic> {
 public:
  static constexpr Pictures kPictures{ids::kPicCutConeGeometry, ids::kPicCutConeSector, ids::kPicCutConeNoDims,
                                      ids::kPicCutConeDimsBelow, ids::kPicCutConeDimsAbove};

  TCutConDlg(ui::TComponent* owner, CCutConic* copy);

  bool CheckParams() override;
  void WallSwitched() override { ShowPictures(); }
  void pMaterialChange(ui::TObject* sender) override;

  void RadioGroupParClick(ui::TObject* sender);
  void SectorCheckBoxClick(ui::TObject* sender);
  void Radio_Internal_ExternalClick(ui::TObject* sender);

  // Radio items stand for methods 0, 1, 3 and 2 (the same mapping both ways).
  static int MethodOfItem(int item);

  ui::TLabel* pLabel_DM;
  valvia::TValidEdit* pEdit_DM;
  ui::TRadioGroup* Radio_Internal_External;

 private:
  friend class TConeForm<TCutConDlg, CCutConic>;
  friend class TFrustumForm<TCutConDlg, CCutConic>;
  std::array<std::pair<valvia::TValidEdit*, std::size_t>, 5> SizeFields() const {
    return {{{pEdit_DM, offsetof(CutConicParams, d)},
             {pEdit_D, offsetof(CutConicParams, D)},
             {pEdit_H, offsetof(CutConicParams, H)},
             {pEdit_A, offsetof(CutConicParams, A)},
             {pEdit_C, offsetof(CutConicParams, C)}}};
  }
  void ShowSizes(ui::TControl* typing = nullptr);
  void ShowMethod();
  void EnableByMethod();
};

// Shows the form on a working copy; true on OK.
bool ShowCutConDlg(CCutConic& copy);

}  // namespace rizizi
