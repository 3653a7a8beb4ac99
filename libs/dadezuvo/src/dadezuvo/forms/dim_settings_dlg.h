#pragma once

#include <array>

#include "dadezuvo/settings/settings_records.h"
#include "appbase/forms/dlg_base.h"

namespace dadezuvo {

// "Параметры группы светильников": the least distances A, B, C and D of a luminaire group, mm.
class CDlgDimSet final : public appbase::CDlgBase {
 public:
  // The distances in the order of the edits: A, B, C, D.
  explicit CDlgDimSet(const std::array<int, 4>& distances);
  const std::array<int, 4>& Distances() const { return distances_; }

  static constexpr int kDialogId = 9067;
  static constexpr std::array<int, 4> kEdits = {9000, 9001, 9002, 9003};
  static constexpr std::array<int, 4> kSpins = {9036, 9037, 9038, 9040};
  static constexpr int kSketch = 9068;

 protected:
  bool OnInitDialog() override;
  bool CanClose(bool ok) override;

 private:
  std::array<int, 4> distances_;
};

// The luminaire group dialog's distance record: A, B, D, C.
using GroupDistances = std::array<int, 4>;

// Runs the dialog on the distances of the group record; on OK they are stored there and in `record`.
bool ShowDimSettings(CGroupParams& settings, GroupDistances& record);

}  // namespace dadezuvo
