#pragma once

#include "roda/elements/draw_element.h"
#include "roda/elements/wall_records.h"

namespace roda {

class CBrowser;
class RodaContext;

// A column (command 8): the plan section of a round or rectangular column style, at one of its nine
// anchor points.
class CPole final : public CDrawElement {
 public:
  explicit CPole(RodaContext& context);

  bool Run(int cmd, int runMode) override;
  void DrawBody() override;
  void OnPlaced() override;
  bool GetHotPoint(HotPointRecord* record, int index) override;
  bool SetHotPoint(const double* point, int index) override;
  bool GetHotPointHint(int index, const char** text) override;
  // A column moved by its hot points: the walls it stood in and stands in now are cut again for it
  // once the move ends.
  int EndEdit(int value, void* pointer) override;

  CPoleData& Pole() { return static_cast<CPoleData&>(*data); }
  bool EditParams();

  std::int32_t rebuildAfterPlacing = 0;

 private:
  CBrowser& browser_;
  bool movedByHotPoint_ = false;
};

}  // namespace roda
