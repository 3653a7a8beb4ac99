#pragma once

#include "roda/elements/wall_records.h"
#include "roda/openings/opening.h"

namespace roda {

// A window opening (command 9): jambs with or without quarters, the wall faces across it and its
// glazing lines, in its frame from (0, 0) to (width, depth).
class CSlot final : public COpening {
 public:
  explicit CSlot(RodaContext& context);
  // The rebuild's window: redrawn from its record into the wall of that index.
  CSlot(RodaContext& context, const CSlotData& record, int wall);

  void DrawBody() override;
  bool EditParams() override;
  // The dialog's preview: the record drawn into the window.
  void DrawPreview(std::int32_t window, const CSlotData& record);

  CSlotData& Slot() { return static_cast<CSlotData&>(*data); }

 protected:
  void TakeDefaults() override;
  void GiveDefaults() override;
  char* HintBuffer() override;

 private:
  void BindSlot();
};

}  // namespace roda
