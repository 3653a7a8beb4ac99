#pragma once

#include <cstdint>

#include "roda/elements/draw_element.h"
#include "roda/elements/stair_room_records.h"

namespace roda {

class CBrowser;
class RodaContext;

// A straight single-flight stair (command 11), drawn from its stair style in one of four views.
class CLadder final : public CDrawElement {
 public:
  explicit CLadder(RodaContext& context);

  bool Run(int cmd, int runMode) override;
  void DrawBody() override;
  void OnPlaced() override;
  bool GetHotPoint(HotPointRecord* record, int index) override;
  bool SetHotPoint(const double* point, int index) override;
  bool GetHotPointHint(int index, const char** text) override;

  CLadderData& Ladder() { return static_cast<CLadderData&>(*data); }
  bool EditParams();

  // Set by the dialog when a stair style was changed from it: every stair is redrawn after placing.
  std::int32_t rebuildStairsAfterPlacing = 0;

 private:
  CBrowser& browser_;
};

inline constexpr int kStairHotPoints = 4;

}  // namespace roda
