/*
 * Declares the full cone's form, which hands its pictures, size fields and refresh methods to the
 * shared cone form templates; they call these through a cast to the derived type.
 */
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "rizizi/base/resource_ids.h"
#include "rizizi/cone/conic.h"
#include "rizizi/forms/cone/frustum_form.h"

namespace rizizi {

// The parameter form of the full conical branch pipe (type 4).
class TConicDlg : public TFrustumForm<TConicDlg, CConic> {
 public:
  static constexpr Pictures kPictures{ids::kPicConeGeometry, ids::kPicConeSector, ids::kPicConeNoDims,
                                      ids::kPicConeDimsBelow, ids::kPicConeDimsAbove};

  TConicDlg(ui::TComponent* owner, CConic* copy);

  bool CheckParams() override;

  void RadioGroupParClick(ui::TObject* sender);
  void SectorCheckBoxClick(ui::TObject* sender);


 private:
  // The base templates reach the private members below, hence the friends.
  friend class TConeForm<TConicDlg, CConic>;
  friend class TFrustumForm<TConicDlg, CConic>;
  // Each offset must belong to a float field: SizeChange copies the bytes of a float there.
  std::array<std::pair<valvia::TValidEdit*, std::size_t>, 4> SizeFields() const {
    return {{{pEdit_D, offsetof(ConicParams, D)},
             {pEdit_H, offsetof(ConicParams, H)},
             {pEdit_A, offsetof(ConicParams, A)},
             {pEdit_C, offsetof(ConicParams, C)}}};
  }
  void ShowSizes(ui::TControl* typing = nullptr);
  void ShowMethod();
  void EnableByMethod();
};

bool ShowConicDlg(CConic& copy);

}  // namespace rizizi
