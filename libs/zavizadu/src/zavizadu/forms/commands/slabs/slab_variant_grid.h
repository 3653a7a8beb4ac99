#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "zavizadu/forms/grid_wnd_lib.h"
#include "zavizadu/slabs/slab_fitting.h"

namespace zavizadu {

class CPlateParamBase;

// The group "Вариант подбора" of the slab dialog: up to four groups of slabs, each of one width and a
// count, along the section of the record; column 5 shows the infill strip left. Every value lives in
// the record.
class CSlabVariantGrid : public CGridWndLib {
 public:
  static constexpr int kControlId = 8072;
  static constexpr int kWidthRow = 1;
  static constexpr int kCountRow = 2;
  static constexpr int kRemainderCol = 5;
  // An infill strip up to this is no fault of the layout.
  static constexpr double kWideInfill = 500.01;
  static constexpr ui::TColor kWarnText = 0x000000FF;  // RGB 255, 0, 0
  static constexpr ui::TColor kWarnBack = 0x0080FFFF;  // RGB 255, 255, 128

  CSlabVariantGrid(ui::TComponent* owner, CPlateParamBase& record);

  // Header texts, widths, alignment and the row titles; filled when the record has a group 1 width.
  void Setup();
  // The person's choice of a cell's list: a width in row 1, a count in row 2.
  void OnCellChosen(int row, int col);

  // The widths of the chosen length that fit the section, ascending; with clear, groups that no longer
  // fit are emptied from the first too wide one on.
  void SetCandidateWidths(const std::vector<std::int32_t>& widths, bool clear);
  // The search ("Подобрать"): true, and the record takes the best groups, when one was found.
  bool Fit();
  void FitOrFill();
  void Refill(bool fit);
  // Recomputes the groups from group k (counted from 0).
  void Update(int k);
  void Clear();

  const std::vector<std::int32_t>& CandidateWidths() const { return candidates_; }
  bool fitted = false;
  bool filled = false;
  // Told whether "Подобрать" is to be enabled.
  std::function<void(bool)> enableFit;

 private:
  SlabSection Section() const;
  SlabGroups Groups() const;
  int UsedGroups() const;
  // The refresh of one group: its largest count, count and lists; false (the group and those after it
  // emptied) when it no longer fits.
  bool RefreshGroup(int k, bool offerAll);
  void FillWidthList(int k, bool offerAll);
  void FillCountList(int k);
  void ClearFrom(int k);
  void ShowGroup(int k);
  void ShowRemainder();
  void TellFit(bool on) {
    if (enableFit) enableFit(on);
  }

  CPlateParamBase& record_;
  std::vector<std::int32_t> candidates_;
  bool refresh_ = true;
};

}  // namespace zavizadu
