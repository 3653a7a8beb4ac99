#pragma once

#include "roda/elements/wall_records.h"
#include "roda/openings/opening.h"

namespace roda {

// A door opening (command 10): jambs with quarters, side panels, face or threshold lines and the
// symbol of its door type, in its frame from (0, 0) to (width, depth).
class CDoor final : public COpening {
 public:
  explicit CDoor(RodaContext& context);
  // The rebuild's door: redrawn from its record into the wall of that index.
  CDoor(RodaContext& context, const CDoorData& record, int wall);

  void DrawBody() override;
  bool EditParams() override;
  void DrawPreview(std::int32_t window, const CDoorData& record);

  CDoorData& Door() { return static_cast<CDoorData&>(*data); }

  // The line style of a face line without a threshold: the one the host lends from "Graphic.lcs",
  // else 11.
  std::int32_t openingLineStyle = 11;

 protected:
  void TakeDefaults() override;
  void GiveDefaults() override;
  char* HintBuffer() override;

 private:
  void BindDoor();
  void LookUpLineStyle();
};

inline constexpr int kDoorTypes = 15;

}  // namespace roda
