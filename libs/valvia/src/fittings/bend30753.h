#pragma once

#include <memory>
#include <string>

#include "fittings/bend30753_records.h"
#include "fittings/steep_bend.h"

namespace valvia {

// The steep bend of type 2D to the 2001 standard: command 41.
class COtvod30753_01 : public TSteepBend<Otvod30753Params> {
 public:
  COtvod30753_01();
  bool GetBasePos(int index, BasePosition& position) override {
    return SteepBendBasePos(rec_, GetView(), index, position);
  }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override { DrawOtvod30753View(rec_, view, GetAxis()); }
  void DrawPreview(int view) override;
  bool FillSpcObject() override;
  bool ReadRow();
  void SetMassText(int angle, const Otvod30753Params& row);
  std::string MassText() const;
};

std::unique_ptr<CElement> NewOtvod30753();

}  // namespace valvia
