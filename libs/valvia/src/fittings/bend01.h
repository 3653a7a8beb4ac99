#pragma once

#include <memory>
#include <string>

#include "fittings/bend01_records.h"
#include "fittings/steep_bend.h"

namespace valvia {

// The steep bend of type 3D to the 2001 standard: command 36.
class COtvod_01 : public TSteepBend<Otvod01Params> {
 public:
  COtvod_01();
  bool GetBasePos(int index, BasePosition& position) override {
    return SteepBendBasePos(rec_, GetView(), index, position);
  }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override { DrawOtvod01View(rec_, view, GetAxis()); }
  void DrawPreview(int view) override;
  bool FillSpcObject() override;
  // The row of the record's size; false (record kept) without one.
  bool ReadRow();
  // The mass text of the angle from a row.
  void SetMassText(int angle, const Otvod01Params& row);
  std::string MassText() const;
};

std::unique_ptr<CElement> NewOtvod01();

}  // namespace valvia
